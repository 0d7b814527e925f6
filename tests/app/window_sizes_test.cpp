// The window at the sizes integrators' screens have, from 1024 x 600 to
// 1920 x 1080: no control of any screen lies under another, every tool can
// be reached, and the same event scripts (positions taken from the window
// at that size) do the same to the design.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/start_up.h"
#include "editor/arrange_bar.h"
#include "editor/design_screen.h"
#include "editor/page_list_parts.h"
#include "model/new_records.h"
#include "platform/headless_host.h"
#include "platform/painter.h"
#include "platform/picture.h"
#include "platform/surface.h"
#include "replay_fixture.h"
#include "settings/input_screen.h"
#include "settings/settings_paint.h"
#include "settings/user_screen.h"

namespace rivo {
namespace {

// Checks the main window at each size in kSizes, from the smallest to the largest. SizedWindow
// loads a project into its own workspace under a temporary home and builds the window on a
// headless host of that size, so tests can read layout rectangles and click directly. The first
// test gathers named rectangles for the title band, the current screen and its side panels,
// requires every pair to be apart, and pages the tool row until every tool has shown. The replay
// tests take their click positions from a SizedWindow of the same size and mirror each paging
// click on it, so later positions match. They then run the script with RunReplay and load the
// saved design.
const Size kSizes[] = {{1024, 600}, {1280, 800}, {1366, 768}, {1920, 1080}};

// Integer midpoint: Rect{10, 10, 21, 21} gives (15, 15).
Point Centre(const Rect& r) {
  return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::string SizeName(Size size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// The window on a design, at one size.
struct SizedWindow {
  // host is built from size in the initialiser list. The workspace is prepared before the project
  // loads into its model, and the window is made last on that workspace and host. Members are
  // destroyed in reverse order, so the window goes before the workspace and host it was built on.
  SizedWindow(const std::string& project, Size size) : host(size) {
    workspace = std::make_unique<Workspace>(home.path());
    PrepareWorkspaceForCommands(*workspace);
    ReadReport report;
    EXPECT_TRUE(LoadProject(project, *workspace->model, workspace->ProjectEnvironment(), report));
    window = std::make_unique<CMyRivoDesignerDlg>(*workspace, host);
  }
  // Sends a press and a release at the same point straight to the window, without a replay script.
  void Click(Point at) {
    window->HandleEvent(MouseEvent(EventType::kLeftDown, at));
    window->HandleEvent(MouseEvent(EventType::kLeftUp, at));
  }

  testing::TempDir home;
  HeadlessHost host;
  std::unique_ptr<Workspace> workspace;
  std::unique_ptr<CMyRivoDesignerDlg> window;
};

// Pairs a rectangle with a name, so an overlap failure names both controls.
struct Named {
  std::string name;
  Rect rect;
};

// Every control of the title band that the window and the current screen
// show, by name.
std::vector<Named> TitleBandControls(const CMyRivoDesignerDlg& window) {
  const MainLayout& layout = window.layout();
  std::vector<Named> controls;
  for (int b = 0; b < kTitleButtonCount; ++b) {
    controls.push_back({"title button " + std::to_string(b), layout.title_buttons[b]});
  }
  for (int s = 0; s < kScreenCount; ++s)
    controls.push_back({"tab " + std::to_string(s), layout.tabs[s]});
  // Tool buttons scrolled out of the row have empty rects and are skipped. The scroll button is
  // skipped the same way when the row needs no paging.
  for (int k = 0; k < kToolButtonCount; ++k) {
    if (!layout.tool_buttons[k].Empty())
      controls.push_back({"tool " + std::to_string(k), layout.tool_buttons[k]});
  }
  if (!layout.tool_scroll.Empty()) controls.push_back({"tool scroll", layout.tool_scroll});
  return controls;
}

// Checks each pair once (j > i): 30 controls make 435 checks.
void ExpectApart(const std::vector<Named>& controls) {
  for (size_t i = 0; i < controls.size(); ++i) {
    for (size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_TRUE(Intersection(controls[i].rect, controls[j].rect).Empty())
          << controls[i].name << " and " << controls[j].name;
    }
  }
}

TEST(WindowSizes, NoControlLiesUnderAnotherAndEveryToolIsReached) {
  for (const Size size : kSizes) {
    SCOPED_TRACE(SizeName(size));
    SizedWindow sized(RIVO_GOLDEN_DESIGN, size);
    CMyRivoDesignerDlg& window = *sized.window;
    for (int screen = 0; screen < kScreenCount; ++screen) {
      SCOPED_TRACE("screen " + std::to_string(screen));
      window.SwitchScreen(screen);
      // The design screen bare, with each side panel, then with the page
      // list open too.
      for (int state = 0; state < (screen == kScreenDesign ? 4 : 1); ++state) {
        if (screen == kScreenDesign && state > 0) {
          const DesignScreen& design = window.design();
          const PropertyPanel& side = design.properties();
          sized.Click(Centre(state == 1 ? side.SettingTab()
                             : state == 2
                                 ? side.LinkTab()
                                 : LeftTabRect(design.page_list(), false, LeftTab::kPageList)));
        }
        std::vector<Named> controls = TitleBandControls(window);
        if (screen == kScreenDesign) {
          const DesignScreen& design = window.design();
          const PropertyPanel& side = design.properties();
          controls.push_back({"Setting tab", side.SettingTab()});
          controls.push_back({"Link tab", side.LinkTab()});
          controls.push_back({"canvas", design.view().canvas.rect});
          const Rect& list = design.page_list();
          // The two left tabs stand in different places depending on whether the page list is
          // open, so they are placed from the current state.
          const bool open = design.view().page_list_shown;
          if (open) controls.push_back({"page list", list});
          controls.push_back({"Page List tab", LeftTabRect(list, open, LeftTab::kPageList)});
          controls.push_back({"Layer tab", LeftTabRect(list, open, LeftTab::kLayer)});
          // The box spans bar.back().top to bar[0].bottom, so bar[0] is the lowest button and
          // bar.back() the highest. The bar must lie between the title box and the bottom of the
          // window.
          const auto bar = ArrangeBarButtons(design.view().canvas);
          controls.push_back(
              {"arrange bar", Rect{bar[0].left, bar.back().top, bar[0].right, bar[0].bottom}});
          EXPECT_GE(bar.back().top, window.layout().title_box.bottom);
          EXPECT_LE(bar[0].bottom, size.height);
        }
        if (screen != kScreenDesign) {
          // The lists of a settings screen, their buttons within them.
          const auto& settings = dynamic_cast<const SettingsScreen&>(window.screen(screen));
          std::vector<const ListPane*> panes = {&settings.left_pane(), &settings.right_pane()};
          if (screen == kScreenUser) {
            const auto& users = dynamic_cast<const UserScreen&>(settings);
            for (int c = 0; c < UserScreen::kColumnCount; ++c)
              panes.push_back(&users.column(UserScreen::Column(c)));
            // The panel column's caption, as wide as it gets in Chinese,
            // shows whole left of the functions' captions.
            const Rect header = users.column(UserScreen::kPanels).Header();
            // The function header must lie inside the panel column's header. The room left of it,
            // less 8 and 4 px, must hold the caption measured in that font.
            const Rect functions = users.FunctionHeader();
            EXPECT_EQ(Intersection(functions, header), functions);
            // The 4 x 4 surface only gives the Painter something to measure text against.
            Surface scratch(4, 4);
            Painter measure(scratch);
            const FontStyle font{"黑体", 15, 0, false};
            EXPECT_GE(functions.left - header.left - 8 - 4,
                      measure.MeasureText("面板(99)", font).width);
          }
          for (size_t p = 0; p < panes.size(); ++p) {
            controls.push_back({"list " + std::to_string(p), panes[p]->area});
            // Each pane has four buttons, and each must lie wholly in its list area: its
            // intersection with the area is the button itself.
            for (int b = 0; b < 4; ++b) {
              const Rect button = panes[p]->Button(b);
              EXPECT_EQ(Intersection(button, panes[p]->area), button)
                  << "list " << p << " button " << b;
            }
          }
          controls.push_back({"information panel", settings.regions().right_panel});
        }
        ExpectApart(controls);
        // Every tool, one page of the row after another.
        std::vector<bool> seen(kToolButtonCount, false);
        // Runs at most kToolButtonCount passes. Each pass marks the buttons that have a rect, then
        // stops if the row has no scroll button, and otherwise clicks it to show the next page.
        for (int page = 0; page < kToolButtonCount; ++page) {
          for (int k = 0; k < kToolButtonCount; ++k) {
            if (!window.layout().tool_buttons[k].Empty()) seen[k] = true;
          }
          if (window.layout().tool_scroll.Empty()) break;
          sized.Click(Centre(window.layout().tool_scroll));
        }
        const size_t tools = window.screen(screen).Tools().size();
        // Only indices below the screen's own tool count must have been seen. A screen with 3
        // tools needs 0, 1 and 2.
        for (int k = 0; k < kToolButtonCount; ++k) {
          EXPECT_TRUE(seen[k] || static_cast<size_t>(k) >= tools) << "tool " << k;
        }
      }
    }
  }
}

class WindowSizeReplay : public Replay {
 protected:
  // Runs `script` at `size` on `project` and loads the design it saved.
  DesignModel& RunAt(Size size, const std::string& script, const std::string& project) {
    // A save of end.txt is appended to the script, so every run ends by writing the design that
    // Saved then loads.
    const std::string path = scratch.Write("script.txt", script + "\nsave " + File("end.txt"));
    // A non-zero exit fails the check and prints what the run wrote to err.
    EXPECT_EQ(RunReplay(ReplayOptions{home.path(), path, project, size.width, size.height,
                                      std::nullopt, ""},
                        out, err),
              0)
        << err.str();
    saved = Saved("end.txt");
    return *saved->model;
  }
  static std::string Click(const Rect& r) { return "click " + At(r) + "\n"; }
};

TEST_F(WindowSizeReplay, TheSideTabsAndEveryToolWorkAtEverySize) {
  for (const Size size : kSizes) {
    SCOPED_TRACE(SizeName(size));
    SizedWindow sized(RIVO_GOLDEN_DESIGN, size);
    CMyRivoDesignerDlg& window = *sized.window;
    const PropertyPanel& side = window.design().properties();
    // "Setting" opens the project settings (nothing is selected on the
    // global page): the design's width typed into its first value row.
    const std::string setting = Click(side.SettingTab());
    sized.Click(Centre(side.SettingTab()));
    const Rect panel = side.panel();
    // The width row is the side panel's second 22-px row, pressed in its value part from 200 px
    // in.
    const Rect width_row{panel.left + 200, panel.top + 22, panel.right - 20, panel.top + 44};
    // End followed by six Backspaces clears an old width of up to six characters before 1600 is
    // typed.
    std::string script = setting + Click(width_row) + "key End\n";
    for (int i = 0; i < 6; ++i)
      script += "key Backspace\n";
    // The script clicks Setting again, and sized does the same below, so both windows leave the
    // side panel alike before the tools are dragged.
    script += "type 1600\nkey Enter\n" + setting;
    sized.Click(Centre(side.SettingTab()));
    // Each item tool dragged onto the canvas, paging the tool row as a user
    // would.
    const Canvas& canvas = window.design().view().canvas;
    const Point target{(canvas.rect.left + canvas.rect.right) / 2,
                       (canvas.rect.top + canvas.rect.bottom) / 2};
    // Tools 1 to 9 are the nine item tools that follow New Page in the design screen's row.
    for (int k = 1; k <= 9; ++k) {
      // A tool scrolled out of the row has an empty rect. The scroll is clicked both in the script
      // and on sized until the tool shows, so the drag starts where the replayed window has the
      // tool.
      while (window.layout().tool_buttons[k].Empty()) {
        script += Click(window.layout().tool_scroll);
        sized.Click(Centre(window.layout().tool_scroll));
      }
      script += "drag " + At(window.layout().tool_buttons[k]) + " " + std::to_string(target.x) +
                " " + std::to_string(target.y) + "\nkey Esc\n";
    }
    const DesignModel& model = RunAt(size, script, RIVO_GOLDEN_DESIGN);
    EXPECT_EQ(model.ui.design_width, 1600);
    const size_t placed = model.pages[0].draw.size();
    // Page 0 must end up with at least nine more draw entries than the loaded design had.
    EXPECT_GE(placed, 9u + sized.workspace->model->pages[0].draw.size()) << "one of each kind";
  }
}

TEST_F(WindowSizeReplay, EveryMultiInputPageIsReachedAndLongNamesStayInTheirPanel) {
  const std::string project = Design([](DesignModel& model) {
    TranslationTable translation;
    InputNode input = model.templates.input;
    input.address = Ipv4::FromOctets(10, 0, 0, 1);
    // The 100000-character name is far longer than any panel can show.
    input.name = std::string(100000, 'W');
    model.inputs.push_back(input);
    for (int n = 0; n < 90; ++n)
      AddMultiInput(model, 1, 2, translation);
  });
  for (const Size size : kSizes) {
    SCOPED_TRACE(SizeName(size));
    SizedWindow sized(project, size);
    CMyRivoDesignerDlg& window = *sized.window;
    window.SwitchScreen(kScreenInput);
    auto& screen = dynamic_cast<InputScreen&>(window.screen(kScreenInput));
    std::string script = Click(window.layout().tabs[kScreenInput]);
    // The last page (multi-inputs 89 and 90): the strip scrolled on until
    // its tab shows, then its second cell selected and removed.
    const int last = 89 / InputScreen::kMultiInputsPerPage;
    // The assertion stops the test if the arrow disappears while the last tab is still hidden.
    while (screen.PageTab(last).Empty()) {
      ASSERT_FALSE(screen.TabArrow(1).Empty());
      script += Click(screen.TabArrow(1));
      sized.Click(Centre(screen.TabArrow(1)));
    }
    script += Click(screen.PageTab(last));
    sized.Click(Centre(screen.PageTab(last)));
    // The cell is read only after sized has reached the same page the script will be on.
    const Rect cell = screen.cells()[1];
    script += "click " + std::to_string(cell.left + 20) + " " + std::to_string(cell.top + 10) +
              "\n" + Click(RemoveBox(cell)) + "shot " + File("inputs.png") + "\n";
    const DesignModel& model = RunAt(size, script, project);
    EXPECT_EQ(model.multi_inputs.size(), 89u) << "the 90th was removed";

    // Nothing of the long name beyond the right list.
    const auto shot = Picture::Load(File("inputs.png"));
    ASSERT_TRUE(shot);
    // The background colour is sampled near the top-right corner. Every pixel in the last four
    // columns from y = 300 down must match it.
    const uint32_t background = shot->PixelAt(size.width - 2, 5);
    for (int y = 300; y < size.height; ++y) {
      for (int x = size.width - 4; x < size.width; ++x)
        ASSERT_EQ(shot->PixelAt(x, y), background) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace rivo
