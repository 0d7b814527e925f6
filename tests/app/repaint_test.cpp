// Repainting only when the frame would differ: the rule, and the window and
// a dialog left alone, counted in presented frames (never timed).

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "app/main_window.h"
#include "app/start_up.h"
#include "editor/clocks.h"
#include "platform/headless_host.h"
#include "support/fonts.h"
#include "support/model_builder.h"
#include "support/temp_dir.h"
#include "ui/ok_dialog.h"
#include "ui/repaint_tracker.h"

namespace rivo {
namespace {

// Builds a timer event carrying `id`; the cases below tell timers apart only by this id.
InputEvent Timer(int id) {
  InputEvent event;
  event.type = EventType::kTimer;
  event.id = id;
  return event;
}

// A tracker is due when an event other than a render tick was seen after the last presented frame,
// or when a shown clock's second changed. For example, presented at 1000 with a clock: asking at
// 1000 gives false, and asking at 1001 gives true.
TEST(RepaintTracker, RepaintsAfterChangesAndWhenAClockShownTurnsOver) {
  constexpr std::time_t kShownAt = 1000;
  InputEvent posted;
  posted.type = EventType::kPosted;
  posted.id = 0x0BE3;
  struct Case {
    const char* what;
    bool clock_shown;
    std::vector<InputEvent> seen;
    std::time_t tick_at;
    bool due;
  };
  const Case cases[] = {
      {"nothing happened", false, {}, kShownAt, false},
      {"nothing happened for an hour", false, {}, kShownAt + 3600, false},
      {"render ticks change nothing",
       false,
       {Timer(kRenderTimer), Timer(kRenderTimer)},
       kShownAt,
       false},
      {"a mouse move", false, {MouseEvent(EventType::kMouseMove, Point{5, 5})}, kShownAt, true},
      {"the download timer", false, {Timer(102)}, kShownAt, true},
      {"a worker's message", false, {posted}, kShownAt, true},
      {"a clock within its second", true, {}, kShownAt, false},
      {"a clock in the next second", true, {}, kShownAt + 1, true},
  };
  // Each case gets a fresh tracker, so events seen in one case cannot make another case due.
  for (const Case& c : cases) {
    RepaintTracker tracker;
    // Before the first Presented call there is no frame, so the tracker must ask for one whatever
    // the time.
    EXPECT_TRUE(tracker.Due(kShownAt)) << "nothing shown yet";
    tracker.Presented(c.clock_shown, kShownAt);
    for (const InputEvent& event : c.seen)
      tracker.Saw(event);
    EXPECT_EQ(tracker.Due(c.tick_at), c.due) << c.what;
  }
}

// Asks about page 1 of three pages. Page 0 is the global page drawn beneath every page, so its
// clocks count; page 2 is not shown, so its clocks do not.
TEST(RepaintTracker, ClocksCountOnTheCurrentPageAndTheGlobalPageBeneathIt) {
  struct Case {
    const char* what;
    std::function<void(DesignModel&)> build;
    bool shown;
  };
  // Adds a time clock text to `page` and sets the hidden flag on that page's last draw entry.
  auto clock_on = [](int32_t page, bool hidden) {
    return [page, hidden](DesignModel& model) {
      const int32_t slot = testing::AddItem(model, page, ItemKind::kText);
      model.texts[static_cast<size_t>(slot)].clock_type = kClockTime;
      model.pages[static_cast<size_t>(page)].draw.back().hidden = hidden;
    };
  };
  // Puts a date clock in the text of state 1 of a new button on page 1; `text_enabled` decides
  // whether that caption counts.
  auto button_caption = [](bool text_enabled) {
    return [text_enabled](DesignModel& model) {
      ButtonItem& button =
          model.buttons[static_cast<size_t>(testing::AddItem(model, 1, ItemKind::kButton))];
      button.states[1].text.clock_type = kClockDate;
      button.text_enabled = text_enabled;
    };
  };
  const Case cases[] = {
      {"a plain text", [](DesignModel& model) { testing::AddItem(model, 1, ItemKind::kText); },
       false},
      {"a clock on the current page", clock_on(1, false), true},
      {"a clock on the global page", clock_on(0, false), true},
      {"a clock on another page", clock_on(2, false), false},
      {"a hidden clock", clock_on(1, true), false},
      {"a button's clock caption", button_caption(true), true},
      {"a button without captions", button_caption(false), false},
  };
  for (const Case& c : cases) {
    // A new model per case keeps items added by earlier cases out of the check.
    auto model = std::make_unique<DesignModel>();
    model->page_count = 3;
    c.build(*model);
    EXPECT_EQ(CanvasShowsClock(*model, 1), c.shown) << c.what;
  }
}

// The window on a headless host, fed by steps as the program's loop asks
// for events.
class IdleWindow : public ::testing::Test {
 protected:
  // Fonts are pinned before the workspace is made, so the pixels compared below do not depend on
  // the machine's fonts.
  IdleWindow() : host(Size{1920, 1080}) {
    testing::PinFonts();
    workspace = std::make_unique<Workspace>(home.path());
    PrepareWorkspace(*workspace, 0);
  }

  // Runs the window until `steps` are done, each given once the window
  // waits for input.
  void Run(std::vector<std::function<void()>> steps) {
    // `next` lives on this frame and the source captures it by reference. That is valid only while
    // window->Run() is inside this call. The source returns false after the last step, and that
    // ends Run.
    size_t next = 0;
    host.SetSource([&](HeadlessHost&) {
      if (next == steps.size()) return false;
      steps[next++]();
      return true;
    });
    window->Run();
  }

  testing::TempDir home;
  HeadlessHost host;
  std::unique_ptr<Workspace> workspace;
  std::unique_ptr<CMyRivoDesignerDlg> window;
};

Point Centre(const Rect& r) {
  return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST_F(IdleWindow, ComposesNothingAfterItsFirstFrameUntilSomethingChanges) {
  window = std::make_unique<CMyRivoDesignerDlg>(*workspace, host);
  const Rect tool = window->layout().tool_buttons[1];
  // Three pixels below the tool button is where its hover caption shows. The pixel there is
  // compared before and after the hover.
  const Point below_tool{Centre(tool).x, tool.bottom + 3};
  uint32_t before_hover = 0;
  Run({
      [&] { host.AdvanceTime(5000); },  // 100 ticks with nothing happening
      [&] {
        // 100 idle ticks must not repaint: nothing changed after the first frame.
        EXPECT_EQ(host.frames_presented(), 1) << "only the first frame";
        before_hover = host.last_frame()->PixelAt(below_tool.x, below_tool.y);
        host.MoveTo(Centre(tool));
        host.AdvanceTime(50);
      },
      [&] {
        EXPECT_EQ(host.frames_presented(), 2) << "the move is shown at the next tick";
        EXPECT_NE(host.last_frame()->PixelAt(below_tool.x, below_tool.y), before_hover)
            << "with the tool's hover caption";
        host.AdvanceTime(5000);
      },
  });
  // The last 5000 ms of idle ticks after the hover add no frame.
  EXPECT_EQ(host.frames_presented(), 2);
}

TEST_F(IdleWindow, TheWindowComesBackOnceADialogCloses) {
  // Three pages give the Esc check something to keep: had the clear gone ahead, the count would
  // differ.
  workspace->model->page_count = 3;
  window = std::make_unique<CMyRivoDesignerDlg>(*workspace, host);
  const Point clear = Centre(window->layout().title_buttons[kButtonBackOrClear]);
  int shown_with_question = 0;
  Run({
      [&] {
        host.Push(MouseEvent(EventType::kLeftDown, clear));  // asks first
      },
      [&] {
        // Counted once the question is on screen, so later checks measure only frames painted
        // while it waits.
        shown_with_question = host.frames_presented();
        host.AdvanceTime(2000);  // the question waits, painted once
      },
      [&] {
        EXPECT_EQ(host.frames_presented(), shown_with_question);
        host.MoveTo(Point{10, 500});
        host.AdvanceTime(50);
      },
      [&] {
        // The mouse move while the question is open is painted once, at the following tick.
        EXPECT_EQ(host.frames_presented(), shown_with_question + 1) << "the move, at a tick";
        host.PressKey(Key::kEscape);
      },
      [&] { host.AdvanceTime(50); },
  });
  EXPECT_EQ(workspace->model->page_count, 3) << "Esc cancelled";
  // The window is composed into a fresh surface and compared byte for byte over all 1080 rows of
  // `stride` bytes. Any leftover question pixels would fail the check.
  Surface expected(1920, 1080);
  window->Compose(expected);
  ASSERT_NE(host.last_frame(), nullptr);
  EXPECT_EQ(std::memcmp(host.last_frame()->pixels(), expected.pixels(),
                        static_cast<size_t>(expected.stride()) * 1080),
            0)
      << "the tick after the question shows the window, not the question";
}

TEST_F(IdleWindow, AClockOnScreenIsRepaintedOnceASecond) {
  // The clock sits on page 0, the global page, so it is on screen whichever page is current.
  const int32_t slot = testing::AddItem(*workspace->model, 0, ItemKind::kText);
  workspace->model->texts[static_cast<size_t>(slot)].clock_type = kClockTime;
  window = std::make_unique<CMyRivoDesignerDlg>(*workspace, host);
  // Ticks at the window's own pace for a little over two seconds.
  constexpr int kTicks = 44;
  // Each step sleeps 50 ms of real time as well as advancing the host. The shown second therefore
  // follows the wall clock, and the test runs for about 2.2 seconds.
  std::vector<std::function<void()>> steps(kTicks, [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    host.AdvanceTime(50);
  });
  const auto start = std::chrono::steady_clock::now();
  Run(steps);
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start)
          .count();
  // The first frame, then one each time the shown second turned over: at
  // least twice in over two seconds, and never more than the seconds that
  // passed (a slow machine takes longer).
  EXPECT_GE(host.frames_presented(), 3);
  // One first frame plus at most one frame per second turned over. `seconds` rounds down, so 2
  // covers the first frame and a partly elapsed second.
  EXPECT_LE(host.frames_presented(), 2 + seconds);
  // kTicks / 4 is 11, far below the 44 ticks, so the window is not repainting on every tick.
  EXPECT_LT(host.frames_presented(), kTicks / 4);
}

}  // namespace
}  // namespace rivo
