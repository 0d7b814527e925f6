// Painting only what changed: after every step of a table of gestures
// (hovers, drags, clicks, keys, undo and redo, property edits), the frame
// the host shows (composed from the changed rectangles over the frames
// before) equals the window painted whole, pixel for pixel, at the sizes of
// integrators' screens; a pointer move that changes nothing presents
// nothing, and an edit presents its own rectangles.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "app/main_window.h"
#include "app/start_up.h"
#include "editor/arrange_bar.h"
#include "editor/design_screen.h"
#include "editor/page_operations_bar.h"
#include "model/groups.h"
#include "platform/headless_host.h"
#include "platform/scaled_host.h"
#include "support/fonts.h"
#include "support/model_builder.h"
#include "support/temp_dir.h"

namespace rivo {
namespace {

Point Centre(const Rect& r) {
  return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

struct Display {
  Size device;
  double scale;
};

// The window over a page of a few items and a group of two, on a host of
// `screen`'s size and scale.
struct DamagedWindow {
  explicit DamagedWindow(Display screen) : device(screen.device), host(headless, screen.scale) {
    testing::PinFonts();
    workspace = std::make_unique<Workspace>(home.path());
    PrepareWorkspace(*workspace, 0);
    DesignModel& model = *workspace->model;
    model.page_count = 2;
    testing::EnsureGroups(model, 1, 1);
    const struct {
      ItemKind kind;
      Rect rect;
      int32_t group;
    } items[] = {{ItemKind::kRectangle, {100, 100, 500, 400}, -1},
                 {ItemKind::kText, {600, 150, 900, 220}, -1},
                 {ItemKind::kButton, {300, 500, 460, 580}, -1},
                 {ItemKind::kButton, {1000, 600, 1150, 680}, 0},
                 {ItemKind::kRectangle, {1200, 750, 1400, 900}, 0}};
    for (const auto& item : items) {
      const int32_t slot = testing::AddItem(model, 1, item.kind, item.group);
      *FieldsOf(model, item.kind, slot).rect = item.rect;
      if (item.kind == ItemKind::kText) model.texts[static_cast<size_t>(slot)].text = "Hall lights";
    }
    RebuildGroups(model);
    window = std::make_unique<CMyRivoDesignerDlg>(*workspace, host);
    window->design_view().current_page = 1;
    window->PaintWindow();
  }

  // Where design point `p` of the current page is on the window.
  Point OnCanvas(Point p) const {
    const Canvas& canvas = window->design().view().canvas;
    return Point{canvas.X(p.x), canvas.Y(p.y)};
  }
  void Send(EventType type, Point at) { window->HandleEvent(MouseEvent(type, at)); }
  // A tick of the render timer: the window paints what changed, if anything.
  void Tick() {
    InputEvent tick;
    tick.type = EventType::kTimer;
    tick.id = kRenderTimer;
    window->HandleEvent(tick);
  }
  // A click at `at`, then the frame that shows it.
  void Click(Point at) {
    Send(EventType::kLeftDown, at);
    Send(EventType::kLeftUp, at);
    Tick();
  }
  // Key `key` (with `character`, and Ctrl when `ctrl`) pressed and let go,
  // then the frame that shows it.
  void Type(Key key, char character = 0, bool ctrl = false) {
    InputEvent down;
    down.type = EventType::kKeyDown;
    down.key = key;
    down.character = character;
    down.ctrl = ctrl;
    window->HandleEvent(down);
    InputEvent up = down;
    up.type = EventType::kKeyUp;
    window->HandleEvent(up);
    Tick();
  }
  // Ctrl with each of `characters` ('Z' undoes, 'Y' redoes), each frame
  // checked.
  void CtrlKeys(std::initializer_list<char> characters, const std::function<void()>& check) {
    for (const char c : characters) {
      Type(Key::kCharacter, c, true);
      check();
    }
  }
  // Clicks at each of `points`, each frame checked.
  void Clicks(std::initializer_list<Point> points, const std::function<void()>& check) {
    for (const Point p : points) {
      Click(p);
      check();
    }
  }
  // A click on row `row` of the open property panel.
  Point PropertyRow(int row) const {
    const Rect& w = window->layout().window;
    return Point{w.right - 395 + 250, w.top + 30 + 22 * row + 11};
  }
  // The pointer moves to each of `points`, each frame checked.
  void Hover(std::initializer_list<Point> points, const std::function<void()>& check) {
    for (const Point p : points) {
      Send(EventType::kMouseMove, p);
      Tick();
      check();
    }
  }
  // A press at `from`, moves in `steps` to `to`, each step painted. A drag
  // follows the pointer from kDragThreshold moves on.
  void Drag(Point from, Point to, int steps, const std::function<void()>& after_each) {
    Send(EventType::kLeftDown, from);
    Tick();
    after_each();
    for (int i = 1; i <= steps; ++i) {
      Send(EventType::kMouseMove,
           Point{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
      Tick();
      after_each();
    }
    Send(EventType::kLeftUp, to);
    Tick();
    after_each();
  }

  testing::TempDir home;
  Size device;
  HeadlessHost headless{device};
  ScaledHost host;
  std::unique_ptr<Workspace> workspace;
  std::unique_ptr<CMyRivoDesignerDlg> window;
};

// Counts the pixels where the shown frame differs from the window painted
// whole, with nothing a drag kept painted, and names the first.
std::string Difference(DamagedWindow& w) {
  Surface whole = FrameFor(w.host);
  CanvasBackdrop& backdrop = w.window->design().backdrop();
  backdrop.set_paused(true);
  w.window->Compose(whole);
  backdrop.set_paused(false);
  const Surface* shown = w.headless.last_frame();
  if (!shown) return "nothing shown";
  int differing = 0;
  std::string first;
  for (int y = 0; y < whole.height(); ++y) {
    for (int x = 0; x < whole.width(); ++x) {
      if (shown->PixelAt(x, y) == whole.PixelAt(x, y)) continue;
      if (differing++ == 0) first = " first at " + std::to_string(x) + "," + std::to_string(y);
    }
  }
  return differing == 0 ? "" : std::to_string(differing) + " pixels differ;" + first;
}

struct Gesture {
  const char* what;
  std::function<void(DamagedWindow&, const std::function<void()>&)> run;
};

const Gesture kGestures[] = {
    {"pointer moves over the canvas",
     [](DamagedWindow& w, const std::function<void()>& check) {
       w.Hover(
           {w.OnCanvas(Point{700, 450}), w.OnCanvas(Point{720, 460}), w.OnCanvas(Point{150, 120})},
           check);
     }},
    {"hover over tools, title buttons and the arrange bar",
     [](DamagedWindow& w, const std::function<void()>& check) {
       const MainLayout& layout = w.window->layout();
       const Rect bar = ArrangeBarButtons(w.window->design().view().canvas)[2];
       w.Hover(
           {Centre(layout.tool_buttons[1]), Centre(layout.tool_buttons[2]),
            Centre(layout.title_buttons[kButtonSaveAs]), Centre(layout.title_buttons[kButtonExit]),
            Centre(bar), w.OnCanvas(Point{700, 450})},
           check);
     }},
    {"hover over the page operations with the arrange bar hidden",
     [](DamagedWindow& w, const std::function<void()>& check) {
       EditorView& view = w.window->design().view();
       view.page_list_shown = true;
       view.arrange_bar_shown = false;
       w.window->LayoutScreen(kScreenDesign);
       w.Tick();
       const auto buttons = PageOperationButtons(w.window->design().page_list());
       w.Hover({Centre(buttons[0]), Centre(buttons[1]), Centre(buttons[4]),
                w.OnCanvas(Point{700, 450})},
               check);
     }},
    {"a drag of one item",
     [](DamagedWindow& w, const std::function<void()>& check) {
       const Point at = w.OnCanvas(Point{380, 540});
       w.Click(at);
       w.Drag(at, w.OnCanvas(Point{700, 300}), 16, check);
     }},
    {"a drag of a group with the page list and the property panel open",
     [](DamagedWindow& w, const std::function<void()>& check) {
       EditorView& view = w.window->design().view();
       view.page_list_shown = view.property_panel_shown = true;
       w.window->LayoutScreen(kScreenDesign);
       const Point at = w.OnCanvas(Point{1075, 640});
       w.Click(at);
       w.Drag(at, w.OnCanvas(Point{600, 420}), 16, check);
     }},
    {"a resize by the corner handle",
     [](DamagedWindow& w, const std::function<void()>& check) {
       const Point inside = w.OnCanvas(Point{300, 250});
       w.Click(inside);
       w.Drag(w.OnCanvas(Point{500, 400}), w.OnCanvas(Point{800, 700}), 16, check);
     }},
    {"a drag of one item while every item is marked",
     [](DamagedWindow& w, const std::function<void()>& check) {
       const Point at = w.OnCanvas(Point{380, 540});
       w.Click(at);
       // Every item shows its marks, and their dimension markers cross the
       // parts the dragged item changes.
       Selection& selection = w.window->design().view().selection;
       for (size_t n = 0; n < 5; ++n)
         selection.entries.set(n);
       w.window->LayoutScreen(kScreenDesign);
       w.Tick();
       w.Drag(at, w.OnCanvas(Point{700, 300}), 16, check);
     }},
    {"clicks that change the selection, into a group and out",
     [](DamagedWindow& w, const std::function<void()>& check) {
       w.Clicks({w.OnCanvas(Point{300, 250}), w.OnCanvas(Point{750, 185}),
                 w.OnCanvas(Point{380, 540}), w.OnCanvas(Point{1075, 640}),
                 w.OnCanvas(Point{1075, 640}), w.OnCanvas(Point{700, 450})},
                check);
     }},
    {"arrow-key nudges, then undo and redo",
     [](DamagedWindow& w, const std::function<void()>& check) {
       w.Click(w.OnCanvas(Point{380, 540}));
       check();
       for (const Key key : {Key::kRight, Key::kRight, Key::kDown, Key::kLeft, Key::kUp}) {
         w.Type(key);
         check();
       }
       w.CtrlKeys({'Z', 'Z', 'Y'}, check);
     }},
    {"a drag undone and redone",
     [](DamagedWindow& w, const std::function<void()>& check) {
       const Point at = w.OnCanvas(Point{1075, 640});
       w.Click(at);
       w.Drag(at, w.OnCanvas(Point{600, 420}), 6, [] {});
       check();
       w.CtrlKeys({'Z', 'Y', 'Z'}, check);
     }},
    {"property panel edits of a rectangle's fill",
     [](DamagedWindow& w, const std::function<void()>& check) {
       w.window->design().view().property_panel_shown = true;
       w.window->LayoutScreen(kScreenDesign);
       w.Tick();
       w.Click(w.OnCanvas(Point{300, 250}));
       check();
       // Rows 11 and 10: the vertical gradient and the plain colour.
       w.Clicks({w.PropertyRow(11), w.PropertyRow(10)}, check);
       w.CtrlKeys({'Z'}, check);
     }},
    {"a rubber band",
     [](DamagedWindow& w, const std::function<void()>& check) {
       w.Drag(w.OnCanvas(Point{50, 50}), w.OnCanvas(Point{950, 620}), 6, check);
     }},
    {"pointer moves on a settings screen",
     [](DamagedWindow& w, const std::function<void()>& check) {
       w.window->SwitchScreen(kScreenInput);
       w.Tick();
       w.Hover({Point{300, 300}, Point{600, 400}}, check);
     }},
};

const Display kScreens[] = {{{1024, 600}, 1}, {{1920, 1080}, 1}, {{3840, 2160}, 2}};
// Where the sanitizers make every frame many times slower, the smallest
// window: the larger frames take the same paths with more pixels, and the
// other build compares them.
#ifdef __SANITIZE_ADDRESS__
constexpr size_t kScreensChecked = 1;
#else
constexpr size_t kScreensChecked = std::size(kScreens);
#endif

// One case a screen size and gesture, so that a parallel run spreads them.
class PartialRepaintCase : public ::testing::TestWithParam<std::tuple<size_t, size_t>> {};

TEST_P(PartialRepaintCase, FramesComposedFromChangedRectanglesEqualFramesPaintedWhole) {
  const Display& screen = kScreens[std::get<0>(GetParam())];
  const Gesture& gesture = kGestures[std::get<1>(GetParam())];
  DamagedWindow w(screen);
  int step = 0;
  gesture.run(w, [&]() {
    ++step;
    EXPECT_EQ(Difference(w), "") << gesture.what << " at " << screen.device.width << "x"
                                 << screen.device.height << ", step " << step;
  });
}

INSTANTIATE_TEST_SUITE_P(ScreensAndGestures, PartialRepaintCase,
                         ::testing::Combine(::testing::Range<size_t>(0, kScreensChecked),
                                            ::testing::Range<size_t>(0, std::size(kGestures))));

TEST(PartialRepaint, ADragPaintsWhatItLeavesAsItIsOnce) {
  DamagedWindow w(Display{{1920, 1080}, 1});
  const CanvasBackdrop& backdrop = w.window->design().backdrop();
  // The button over the rectangle and the text: those two and the global
  // page stay as they are.
  const Point at = w.OnCanvas(Point{380, 540});
  w.Click(at);
  const int before = backdrop.paints();
  w.Drag(at, w.OnCanvas(Point{700, 300}), 16, [] {});
  EXPECT_EQ(backdrop.paints(), before + 1);
}

// The pixels the host was given since `frames` frames were presented.
int64_t PresentedSince(DamagedWindow& w, int frames) {
  if (w.headless.frames_presented() == frames) return 0;
  int64_t pixels = 0;
  for (const Rect& r : w.headless.last_presented())
    pixels += int64_t{r.Width()} * r.Height();
  return pixels;
}

TEST(PartialRepaint, PresentsOnlyWhatAMoveChanged) {
  DamagedWindow w(Display{{1920, 1080}, 1});
  auto presented = [&](Point at) {
    w.Send(EventType::kMouseMove, at);
    const int frames = w.headless.frames_presented();
    w.Tick();
    return PresentedSince(w, frames);
  };
  // The window paints nothing for a move that changes nothing.
  presented(w.OnCanvas(Point{700, 450}));
  EXPECT_EQ(presented(w.OnCanvas(Point{710, 455})), 0);
  // A tool's caption paints its own rectangle, not the window.
  const int64_t caption = presented(Centre(w.window->layout().tool_buttons[1]));
  EXPECT_GT(caption, 0);
  EXPECT_LT(caption, 1920 * 1080 / 50);
}

TEST(PartialRepaint, EditsPresentOnlyWhatTheyChanged) {
  DamagedWindow w(Display{{1920, 1080}, 1});
  constexpr int64_t kWindow = 1920 * 1080;
  w.Click(w.OnCanvas(Point{380, 540}));
  int frames = w.headless.frames_presented();
  w.Type(Key::kRight);
  EXPECT_LT(PresentedSince(w, frames), kWindow / 10) << "a nudge";
  frames = w.headless.frames_presented();
  w.Click(w.OnCanvas(Point{750, 185}));
  EXPECT_LT(PresentedSince(w, frames), kWindow / 10) << "a click on another item";
  frames = w.headless.frames_presented();
  w.Type(Key::kCharacter, 'Z', true);
  EXPECT_LT(PresentedSince(w, frames), kWindow / 10) << "the nudge undone";
}

}  // namespace
}  // namespace rivo
