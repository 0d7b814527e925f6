// "Panel Setting" on its own: the walls of the panels of the current page.

#include <gtest/gtest.h>

#include "model/new_items.h"
#include "model/wall_grid.h"
#include "screen_fixture.h"
#include "settings/panel_screen.h"

namespace rivo {
namespace {

// The information panel's rows as the screen shows them for a wall: the
// heading, "Rows", "Columes", a gap, then "X", "Y", "Width", "Height" of
// the cell chosen.
constexpr int kRows = 1;
constexpr int kColumns = 2;
constexpr int kX = 4;
constexpr int kWidth = 6;

class PanelScreenTest : public SettingsScreenTest {
 protected:
  // `count` panels on page 1, which is shown.
  void PanelsOnPage(int count) {
    model->page_count = 2;
    design_view.current_page = 1;
    ItemTemplates tools = model->templates;
    Selection placed;
    for (int n = 0; n < count; ++n) {
      ASSERT_TRUE(PlaceNewItem(*model, 1, ItemKind::kPanel,
                               Point{100 + (n % 8) * 220, 100 + (n / 8) * 120}, tools,
                               "Wall " + std::to_string(n), placed));
    }
  }
  PanelScreen& OpenPanels() {
    return Open<PanelScreen>(selection, std::make_unique<ClosedPageList>());
  }
  PanelItem& Panel(size_t slot) { return model->panels[slot]; }

  // The design screen's selection, which the panel list chooses in.
  Selection selection;
};

TEST_F(PanelScreenTest, APanelChosenBringsItsToolsAndEachGridEditIsAStepNamedForItsRow) {
  PanelsOnPage(1);
  PanelScreen& screen = OpenPanels();
  EXPECT_FALSE(PressTool("Add")) << "no panel chosen: only the scan";
  Click(ItemOf(screen.left_pane(), 0));
  EXPECT_EQ(selection.Of(ItemKind::kPanel), 0);
  EXPECT_EQ(window.relayouts, 1) << "the panel's tools come to the tool row";

  Type("3");
  Click(ValueOf(screen, kRows));
  EXPECT_EQ(Panel(0).rows, 3);
  EXPECT_EQ(Undoable(), "Rows");
  Type("99");
  Click(ValueOf(screen, kColumns));
  EXPECT_EQ(Panel(0).columns, kWallMaxColumns) << "held within the grid";
  EXPECT_EQ(Undoable(), "Columes");
  Cancel();
  Click(ValueOf(screen, kRows));
  EXPECT_EQ(history->undo_count(), 2u) << "a cancelled edit is no step";

  UndoKey();
  EXPECT_EQ(Panel(0).columns, 2);
  UndoKey();
  EXPECT_EQ(Panel(0).rows, 2);
  RedoKey();
  EXPECT_EQ(Panel(0).rows, 3);
  EXPECT_EQ(Undoable(), "Rows");
}

TEST_F(PanelScreenTest, TheWallsOuterEdgesCannotBeTypedAndAnInnerOneIsAStep) {
  PanelsOnPage(1);
  PanelScreen& screen = OpenPanels();
  Click(ItemOf(screen.left_pane(), 0));
  Click(Centre(screen.CellRect(0, 0)));
  // The first column's left edge is the wall's: no dialog opens for it.
  Click(ValueOf(screen, kX));
  EXPECT_EQ(window.dialogs, 0);
  EXPECT_EQ(history->undo_count(), 0u);

  Type("1000");
  Click(ValueOf(screen, kWidth));
  EXPECT_EQ(window.dialogs, 1);
  EXPECT_EQ(Panel(0).cells[PanelItem::CellIndex(0, 0)].rect.Width(), 1000);
  EXPECT_EQ(Undoable(), "Position/Size");
}

// A double click on a node fetches its design only when it holds one, and
// only once the working project is saved, which may fail.
TEST_F(PanelScreenTest, ADownloadFromANodeWaitsForTheWorkingProjectToBeSaved) {
  struct Case {
    const char* what;
    std::string role;
    int32_t assignment;
    bool save_succeeds;
    int saves;
    bool downloads;
  };
  const Case cases[] = {
      {"a control panel", "C", kAssignedNothing, true, 1, true},
      {"a wall's node", "S", 0, true, 1, true},
      {"the save fails", "C", kAssignedNothing, false, 1, false},
      {"a node that shows nothing", "S", kAssignedNothing, true, 0, false},
      {"a KVM seat's node", "S", kAssignedKvm, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nodes = NodeTable();
    network = FakeNetwork();
    window.saves = 0;
    window.save_succeeds = c.save_succeeds;
    NodeInfo node;
    node.ip = Ipv4::FromOctets(127, 0, 0, 21);
    node.role = c.role;
    node.assignment = c.assignment;
    nodes.Insert(node);
    PanelsOnPage(0);
    PanelScreen& screen = OpenPanels();
    DoubleClick(ItemOf(screen.right_pane(), 0));
    EXPECT_EQ(window.saves, c.saves);
    EXPECT_EQ(network.downloads.size(), c.downloads ? 1u : 0u);
    EXPECT_EQ(history->undo_count(), 0u);
  }
}

TEST_F(PanelScreenTest, TheSixtyFourthPanelIsReachedByPagingTheList) {
  PanelsOnPage(kMaxPanels);
  PanelScreen& screen = OpenPanels();
  ASSERT_LT(screen.left_pane().rows, kMaxPanels);
  while (screen.left_pane().RowOf(kMaxPanels - 1).Empty()) {
    const int scroll = screen.left_pane().scroll;
    Click(Centre(screen.left_pane().Button(ListPane::kScrollDown)));
    ASSERT_NE(screen.left_pane().scroll, scroll) << "the list pages on";
  }
  Click(ItemOf(screen.left_pane(), kMaxPanels - 1));
  EXPECT_EQ(selection.Of(ItemKind::kPanel), kMaxPanels - 1);
  Paint();
}

TEST_F(PanelScreenTest, ADockHoldsTwoHundredFortyPositionsAndAFullOneAddsNoStep) {
  PanelsOnPage(1);
  Panel(0).docks[0].name = "Left";
  while (Panel(0).docks[0].positions.size() + 1 < DockDef::kMaxPositions)
    AddDockPosition(Panel(0), Panel(0).docks[0]);
  PanelScreen& screen = OpenPanels();
  Click(ItemOf(screen.left_pane(), 0));
  ASSERT_TRUE(PressTool("Left"));
  EXPECT_EQ(screen.dock_mode(), PanelScreen::kFirstDockMode);
  ASSERT_TRUE(PressTool("Add"));
  EXPECT_EQ(Panel(0).docks[0].positions.size(), DockDef::kMaxPositions);
  EXPECT_EQ(Undoable(), "Add Position");
  ASSERT_TRUE(PressTool("Add"));
  EXPECT_EQ(Panel(0).docks[0].positions.size(), DockDef::kMaxPositions);
  EXPECT_EQ(history->undo_count(), 1u);
  EXPECT_TRUE(window.reports.empty());
  Paint();
}

}  // namespace
}  // namespace rivo
