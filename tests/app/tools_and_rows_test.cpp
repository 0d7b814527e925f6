// What the screens declare: the tools of their tool row, in order with
// what each shows (and the window's list of those it shows), and the rows of the settings screens'
// information panels with where each stands; a press on a row's rectangle acts on that row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/new_records.h"
#include "model/users.h"
#include "model/wall_grid.h"
#include "settings_replay_fixture.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

// Checks what each screen reports through Tools() and PanelLabelledRects(), and what the window
// reports through ToolTargets(), on windows built by the SettingsReplay fixture. Installation
// builds one design text that every test loads. Captions and Labels reduce tool and row lists to
// their texts, so a whole list compares in one EXPECT_EQ and a failure prints both lists. The
// panel and KVM screens change their tools and rows with the selection, so tests that need a
// selection make it with ClickInWindow before reading the lists. model() reads the workspace the
// window was built on, so the effect of a click shows there directly.
class ToolsAndRows : public SettingsReplay {
 protected:
  // Two KVM seats, a panel with a 1 x 1 wall on the global page, and the
  // administrator.
  std::string Installation() {
    return Design([](DesignModel& model) {
      NormaliseAdministrator(model);
      TranslationTable translation;
      AddKvmSeat(model, 1, 2, translation);
      AddKvmSeat(model, 2, 2, translation);
      const int32_t panel = testing::AddItem(model, 0, ItemKind::kPanel);
      // AddItem returns the panel's slot, which indexes model.panels directly.
      SetWallGrid(model.panels[static_cast<size_t>(panel)], 1, 1);
    });
  }
  static std::vector<std::string> Captions(const std::vector<rivo::Tool>& tools) {
    std::vector<std::string> captions;
    for (const rivo::Tool& tool : tools)
      captions.push_back(tool.caption);
    return captions;
  }
  // Blank labels are kept, so blank rows still count toward the row positions checked later.
  static std::vector<std::string> Labels(const std::vector<LabelledRect>& rows) {
    std::vector<std::string> labels;
    for (const LabelledRect& row : rows)
      labels.push_back(row.label);
    return labels;
  }
  DesignModel& model() { return *layout_workspace->model; }
};

TEST_F(ToolsAndRows, EachScreenListsItsToolsInTheOrderOfTheRow) {
  struct Case {
    int screen;
    std::vector<std::string> captions;
  };
  const Case cases[] = {
      {kScreenDesign,
       {"New Page", "Rectangle", "Text", "Button", "Slider", "Signal", "Panel", "List", "Get Back",
        "Matrix"}},
      // No panel is selected yet: only the scan.
      {kScreenPanel, {"Scan Output"}},
      {kScreenKvm,
       {"Scan Output", "1x1 KVM", "1x2 KVM", "1x3 KVM", "1x4 KVM", "2x1 KVM", "2x2 KVM", "2x3 KVM",
        "2x4 KVM"}},
      {kScreenInput,
       {"Scan Input", "New Group", "1x2 Group", "1x3 Group", "1x4 Group", "2x2 Group", "2x3 Group",
        "2x4 Group", "Import CSV", "Export CSV"}},
      {kScreenTransmit, {"Scan Output", "Auto Assign"}},
      {kScreenUser, {"New User", "Import CSV", "Export CSV"}},
  };
  // screen(c.screen) reads each screen's tools without switching to it, so one window opened on
  // the panel screen serves every case.
  Window(Installation(), kScreenPanel);
  for (const Case& c : cases) {
    const std::vector<rivo::Tool> tools = window->screen(c.screen).Tools();
    EXPECT_EQ(Captions(tools), c.captions) << "screen " << c.screen;
    // Nothing is selected or running, so no tool may be highlighted, yet every tool must still
    // carry an action to call.
    for (const rivo::Tool& tool : tools) {
      EXPECT_FALSE(tool.highlighted) << tool.caption << " with nothing going on";
      EXPECT_TRUE(tool.action) << tool.caption;
    }
  }
}

TEST_F(ToolsAndRows, APanelsToolsCarryItsDocksAndShowTheDockShown) {
  SettingsScreen& screen = Window(Installation(), kScreenPanel);
  ClickInWindow(Point{200, 148});  // the panel
  std::vector<rivo::Tool> tools = screen.Tools();
  // The layout is Add at 1, Dock 1 to Dock 8 at indices 2 to 9, and Audio Follow at 10; index 0 is
  // not checked here.
  ASSERT_EQ(tools.size(), 11u);
  EXPECT_EQ(tools[1].caption, "Add");
  EXPECT_EQ(tools[2].label, "Dock 1");
  EXPECT_EQ(tools[2].caption, tools[2].label) << "a dock's tool goes by its dock's name";
  EXPECT_EQ(tools[9].label, "Dock 8");
  EXPECT_EQ(tools[10].caption, "Audio Follow");
  EXPECT_EQ(tools[10].label, "") << "only the docks carry a label";

  // Calling the third dock's action shows that dock. Tools() returns a vector by value, so it is
  // fetched again to see the new flags, and only index 4 may be highlighted.
  tools[4].action();
  tools = screen.Tools();
  for (size_t k = 0; k < tools.size(); ++k)
    EXPECT_EQ(tools[k].highlighted, k == 4) << k;
}

TEST_F(ToolsAndRows, TheWindowListsTheToolsItShowsByCaption) {
  Window(Installation(), kScreenKvm);
  // At full size all nine KVM tools are listed, and each target's rect is the layout's tool button
  // at the same index.
  const std::vector<LabelledRect> all = window->ToolTargets();
  ASSERT_EQ(all.size(), 9u);
  EXPECT_EQ(all[2].label, "1x2 KVM");
  EXPECT_EQ(all[2].rect, window->layout().tool_buttons[2]);

  // The first window is dropped before a second one is built on the same workspace.
  window.reset();
  // At 1280 x 720 the row holds fewer tools. The shown ones must still be a prefix of the full
  // list, in the same order, each with the narrow layout's button rect.
  HeadlessHost small(Size{1280, 720});
  CMyRivoDesignerDlg narrow(*layout_workspace, small);
  narrow.SwitchScreen(kScreenKvm);
  const std::vector<LabelledRect> shown = narrow.ToolTargets();
  EXPECT_LT(shown.size(), all.size()) << "the tools scrolled out of sight are not listed";
  for (size_t k = 0; k < shown.size(); ++k) {
    EXPECT_EQ(shown[k].label, all[k].label);
    EXPECT_EQ(shown[k].rect, narrow.layout().tool_buttons[k]);
  }
}

TEST_F(ToolsAndRows, TheInformationPanelListsItsRowsWhereItPaintsThem) {
  struct Case {
    int screen;
    Point select;  // a click before, or none at (0, 0)
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {kScreenKvm, Point{}, {"No KVM Selected"}},
      {kScreenKvm,
       Point{200, 148},
       {"Backgroud Picture", "Color", "Picture", "Single Screen", "Full", "Basic Attribute", "Rows",
        "Columes", "4K KVM"}},
      // The blank rows keep the multi-input's rows in their place.
      {kScreenInput, Point{}, {"No Input Selected", "", "", "", "", "", "No Group Selected"}},
      {kScreenPanel, Point{}, {"No Panel Selected"}},
      {kScreenPanel, Point{200, 148}, {"Basic Attribute", "Rows", "Columes", "No Screen Selected"}},
      // The administrator is selected as the screen is entered.
      {kScreenUser,
       Point{},
       {"User", "User Name", "Password", "User Level", "Mark", "Share Login"}},
  };
  const std::string project = Installation();
  for (const Case& c : cases) {
    window.reset();  // before the workspace it shows goes
    SettingsScreen& screen = Window(project, c.screen);
    // Point{} doubles as the no-click marker, so no case can click at (0, 0).
    if (c.select != Point{}) ClickInWindow(c.select);
    const std::vector<LabelledRect> rows = screen.PanelLabelledRects();
    EXPECT_EQ(Labels(rows), c.labels) << "screen " << c.screen;
    const Rect& panel = screen.regions().right_panel;
    for (size_t i = 0; i < rows.size(); ++i) {
      // Rows stack down from the panel's top in steps of 22 and span its full width. In a panel
      // whose top is 100, row 2 runs from 144 to 166.
      const int top = panel.top + 22 * static_cast<int>(i);
      EXPECT_EQ(rows[i].rect, (Rect{panel.left, top, panel.right, top + 22})) << c.labels[i];
    }
  }
}

TEST_F(ToolsAndRows, APressOnARowsRectangleActsOnThatRow) {
  SettingsScreen& screen = Window(Installation(), kScreenKvm);
  ClickInWindow(Point{200, 170});  // the second seat
  // Each lookup rebuilds the row list, so a row is found where it stands after any click that
  // changed the panel. A missing label fails the test and yields an empty Rect.
  const auto row = [&screen](const std::string& label) {
    for (const LabelledRect& target : screen.PanelLabelledRects()) {
      if (target.label == label) return target.rect;
    }
    ADD_FAILURE() << "no row " << label;
    return Rect{};
  };
  // A check takes presses on its box's side only.
  ClickInWindow(Point{row("4K KVM").left + 20, row("4K KVM").top + 11});
  // A press 20 px in from the row's left, at top + 11 (the middle of the 22-px row), leaves uhd
  // off. The one 200 px in turns it on.
  EXPECT_FALSE(model().kvms[1].uhd);
  ClickInWindow(Point{row("4K KVM").left + 200, row("4K KVM").top + 11});
  EXPECT_TRUE(model().kvms[1].uhd);
  // The Full row sets background_mode to 1 on the selected seat only, kvms[1].
  ClickInWindow(Point{row("Full").left + 200, row("Full").top + 11});
  EXPECT_EQ(model().kvms[1].background_mode, 1);
  EXPECT_EQ(model().kvms[0].background_mode, 0) << "the other seat stays as it was";
}

}  // namespace
}  // namespace rivo
