// "Panel Setting" driven by event scripts: the wall grid, its cells, the
// docks and the audio area, the dock tools with their names, the page list
// that reaches the panels of other pages, and linking nodes that light up
// one after the other, the list following them (simulated nodes in the
// test's private network namespace).

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/page_list_parts.h"
#include "model/wall_grid.h"
#include "net/command_texts.h"
#include "node_simulator/node_simulator.h"
#include "settings/panel_screen.h"
#include "settings_replay_fixture.h"
#include "support/test_pictures.h"

namespace rivo {
namespace {

constexpr Ipv4 Node(int d) {
  return Ipv4::FromOctets(127, 0, 0, static_cast<uint32_t>(d));
}

class PanelReplay : public SettingsReplay {
 protected:
  // A panel of 2 x 2 screens on the global page, in slot 0.
  std::string WallDesign() {
    return Design([](DesignModel& model) {
      const int32_t slot = testing::AddItem(model, 0, ItemKind::kPanel);
      model.panels[static_cast<size_t>(slot)].name = "Hall";
      SetWallGrid(model.panels[static_cast<size_t>(slot)], 2, 2);
    });
  }
  // The panel screen of a window on `project` with the panel selected.
  PanelScreen& PanelWindow(const std::string& project) {
    auto& screen = dynamic_cast<PanelScreen&>(Window(project, kScreenPanel));
    ClickInWindow(Point{200, 148});
    return screen;
  }
};

TEST_F(PanelReplay, RowsAndColumnsAreHeldWithinTheGrid) {
  // Rows: a text gives 1; columns: 30 give 20.
  const DesignModel& model = RunAndLoad(Tab(kScreenPanel) + "click @list:Panel\n" + Row("Rows") +
                                            Type("abc") + Row("Columes") + Type("30"),
                                        WallDesign());
  EXPECT_EQ(model.panels[0].rows, 1);
  EXPECT_EQ(model.panels[0].columns, 20);
  EXPECT_EQ(model.panels[0].wall_width, 20 * 1920);
}

TEST_F(PanelReplay, CellsDocksAndTheAudioArea) {
  const std::string project = WallDesign();
  const std::string script =
      Tab(kScreenPanel) + "click @list:Panel\n" +
      // Cell (0, 1): its column moves to 2000 and is 1000 wide.
      "click @cell:1,2\n" + Row("X") + Type("2000") + Row("Width") + Type("1000") +
      // Dock 1: named, divided 2X3, a position added, moved and typed.
      Tool("Dock 1") + Row("Reference Case Name") + Type("Left") + Row("Divide") + Type("2X3") +
      Tool("Add") + Row("X") + Type("1001") + Row("Y") + Type("603") + Row("Width") + Type("501") +
      Row("Main-stream") +
      // Dock 2 divided by a text without "x": nothing.
      Tool("Dock 2") + Row("Divide") + Type("6") +
      // The audio area: a position linked to a typed address.
      Tool("Audio Follow") + Tool("Add") + Row("Link Node") + Type("10,0,0,9");
  const DesignModel& model = RunAndLoad(script, project);

  const PanelItem& panel = model.panels[0];
  for (int row = 0; row < 2; ++row)
    EXPECT_EQ(panel.cells[PanelItem::CellIndex(row, 1)].rect,
              (Rect{2000, 1080 * row, 3000, 1080 * (row + 1)}));
  EXPECT_EQ(panel.wall_width, 3000);
  const DockDef& dock = panel.docks[0];
  EXPECT_EQ(dock.name, "Left");
  ASSERT_EQ(dock.positions.size(), 7u) << "six of Divide and one added";
  EXPECT_EQ(dock.positions[0].rect, (Rect{0, 0, 1000, 1080}));
  // The added one covered the wall; moved to x 1001, y 603 and 501 wide it
  // lies on the grid of 4 and within the wall.
  EXPECT_EQ(dock.positions[6].rect, (Rect{1000, 600, 1500, 2160}));
  EXPECT_EQ(dock.positions[6].value, 1) << "Main-stream";
  EXPECT_TRUE(panel.docks[1].positions.empty());
  ASSERT_EQ(panel.docks[PanelItem::kAudioDock].positions.size(), 1u);
  EXPECT_EQ(panel.docks[PanelItem::kAudioDock].positions[0].value,
            static_cast<int32_t>(Ipv4::FromOctets(10, 0, 0, 9).value()));
}

TEST_F(PanelReplay, TheDockToolsShowTheirDocksNames) {
  // Docks 1 to 3 with a position each, named "Left", "Dock 3" and, in the
  // file, nothing.
  const std::string project = Design([](DesignModel& model) {
    const auto slot = static_cast<size_t>(testing::AddItem(model, 0, ItemKind::kPanel));
    PanelItem& panel = model.panels[slot];
    SetWallGrid(panel, 1, 1);
    const char* names[] = {"Left", "Dock 3", "Nameless"};
    for (size_t d = 0; d < 3; ++d) {
      panel.docks[d].name = names[d];
      AddDockPosition(panel, panel.docks[d]);
    }
  });
  std::string text = scratch.Read("start.txt");
  ASSERT_NE(text.find("Nameless"), std::string::npos);
  scratch.Write("start.txt", text.replace(text.find("Nameless"), 8, ""));

  // The docks' picture, one colour all over.
  std::filesystem::create_directories(home.File("pic"));
  testing::WriteSolidPicture(home.File("pic/panel_dock.png"), 70, 60, PictureFormat::kPng);

  // The tool row with the panel selected and the mouse away from it.
  const DesignModel& model = RunAndLoad(
      Tab(kScreenPanel) + "click @list:Panel\n" + "move 960 600\nshot " + File("tools.png") + "\n",
      project);
  // Tool k spans 100 pixels from 25 + 100 k, down the title box; its
  // picture is centred in it.
  auto tool = [](int k) { return Rect{25 + 100 * k, 30, 125 + 100 * k, 110}; };
  const std::string shot = File("tools.png");
  for (int k = 2; k <= 4; ++k) {
    EXPECT_EQ(ShotPixel(shot, Point{tool(k).left + 17, tool(k).top + 12}), 0xFF336699u)
        << "dock tool " << k << " shows the docks' picture";
  }
  EXPECT_TRUE(SamePixels(shot, tool(3), shot, Point{tool(4).left, tool(4).top}))
      << "the nameless dock 3 goes by \"Dock 3\", as dock 2 is named";
  EXPECT_FALSE(SamePixels(shot, tool(2), shot, Point{tool(3).left, tool(3).top}))
      << "dock 1 shows \"Left\"";
  const PanelItem& panel = model.panels[0];
  EXPECT_EQ(panel.docks[0].name, "Left");
  EXPECT_EQ(panel.docks[2].name, "Dock 3") << "saved under the name it shows";
}

TEST_F(PanelReplay, ThePageListReachesThePanelsOfOtherPages) {
  // A panel on page 1 (slot 0) and one on page 2 (slot 1), 2 x 2 screens
  // each.
  const std::string project = Design([](DesignModel& model) {
    model.page_count = 3;
    for (int32_t page : {1, 2}) {
      SetWallGrid(
          model.panels[static_cast<size_t>(testing::AddItem(model, page, ItemKind::kPanel))], 2, 2);
    }
  });
  const std::string tab = "click @side:Page List\n";
  const std::string script =
      Tab(kScreenPanel) + tab + "shot " + File("open.png") + "\nclick @page:2\n" + tab +
      "click @list:Panel\n" + Row("Rows") + Type("3") + "shot " + File("closed.png") + "\n" +
      // Back on page 1 through the list, to its panel.
      tab + "click @page:1\n" + tab + "click @list:Panel\n" + Row("Columes") + Type("1");
  const DesignModel& model = RunAndLoad(script, project);

  EXPECT_EQ(model.panels[0].rows, 2);
  EXPECT_EQ(model.panels[0].columns, 1) << "page 1's panel";
  EXPECT_EQ(model.panels[1].rows, 3) << "page 2's panel";
  EXPECT_EQ(model.panels[1].columns, 2);

  // Open: the tab lit beside the list, the current page (the global page)
  // backed by the selection colour. Closed: the tab at the column's top
  // left, the selected panel's row lit beside it.
  const Rect column{5, 115, 395, 1075};  // the list column of the 1920 x 1080 window
  const Rect closed_tab = LeftTabRect(column, false, LeftTab::kPageList);
  const Rect open_tab = LeftTabRect(column, true, LeftTab::kPageList);
  const uint32_t lit = Opaque(UiSettings().selection);
  const Rect first = PageListLayout(column, 1920, 1080).Thumbnail(0);
  EXPECT_EQ(ShotPixel(File("open.png"), Point{open_tab.left + 3, open_tab.top + 3}), lit);
  EXPECT_EQ(ShotPixel(File("open.png"), Point{first.left - 5, first.top + 5}), lit);
  EXPECT_EQ(ShotPixel(File("closed.png"), Point{closed_tab.left + 3, closed_tab.top + 3}),
            Opaque(theme::kDialogBackground));
  EXPECT_EQ(ShotPixel(File("closed.png"), Point{closed_tab.right + 3, 150}), lit);
}

TEST_F(PanelReplay, LinkingNodesLightsThemOneAfterTheOther) {
  std::vector<sim::SimulatedNode> nodes;
  for (int d = 41; d <= 43; ++d) {
    sim::SimulatedNode node;
    node.ip = Node(d);
    nodes.push_back(node);
  }
  sim::NodeSimulator simulator(sim::SimulatorOptions{nodes, "", ""});
  std::string error;
  ASSERT_TRUE(simulator.Start(&error)) << error;

  const std::string project = WallDesign();
  PanelScreen& screen = PanelWindow(project);
  const std::string script = "key Enter\ntick 10\n" + Tab(kScreenPanel) + "click @list:Panel\n" +
                             "click @list:127.0.0.41\nclick @cell:1,1\nclick @cell:2,2\nshot " +
                             File("linked.png") + "\n";
  const DesignModel& model = RunAndLoad(script, project, Node(1));
  const PanelItem& panel = model.panels[0];
  EXPECT_EQ(panel.cells[PanelItem::CellIndex(0, 0)].address, Node(41));
  EXPECT_EQ(panel.cells[PanelItem::CellIndex(1, 1)].address, Node(42));
  // The frame: node 43 is the one selected now, the cell clicked last is.
  const Colour selection = UiSettings().selection;
  EXPECT_EQ(ShotPixel(File("linked.png"), Point{1900, 332 + 2 * 22}), Opaque(selection));
  EXPECT_EQ(ShotPixel(File("linked.png"),
                      Point{screen.CellRect(1, 1).left + 30, screen.CellRect(1, 1).bottom - 10}),
            Opaque(selection));

  // Each node's screen: what it was last told.
  auto lighten = [&simulator](Ipv4 node) {
    std::string told;
    for (const sim::LogEntry& entry : simulator.Log()) {
      if (entry.node != node) continue;
      if (entry.text == kLightenOn) told += "on ";
      if (entry.text == kLightenOff) told += "off ";
    }
    return told;
  };
  // The row lights 41 (all off first); linking 41 puts it out and lights
  // 42, linking 42 lights 43.
  EXPECT_TRUE(lighten(Node(41)).ends_with("off on off ")) << lighten(Node(41));
  EXPECT_TRUE(lighten(Node(42)).ends_with("off on off ")) << lighten(Node(42));
  EXPECT_TRUE(lighten(Node(43)).ends_with("off on ")) << lighten(Node(43));
}

TEST_F(PanelReplay, LinkingTheLastNodeShownScrollsToTheNextOne) {
  const std::string project = WallDesign();
  PanelScreen& screen = PanelWindow(project);
  const int rows = screen.right_pane().rows;
  ASSERT_GT(rows, 0);
  // One node more than the list shows at once.
  std::vector<sim::SimulatedNode> nodes;
  for (int d = 0; d <= rows; ++d) {
    sim::SimulatedNode node;
    node.ip = Node(100 + d);
    nodes.push_back(node);
  }
  sim::NodeSimulator simulator(sim::SimulatorOptions{nodes, "", ""});
  std::string error;
  ASSERT_TRUE(simulator.Start(&error)) << error;

  const std::string script = "key Enter\ntick 10\n" + Tab(kScreenPanel) + "click @list:Panel\n" +
                             "click @list:" + Node(100 + rows - 1).ToText() +
                             "\nclick @cell:1,1\nshot " + File("next.png") + "\n";
  const DesignModel& model = RunAndLoad(script, project, Node(1));
  EXPECT_FALSE(model.panels[0].cells[PanelItem::CellIndex(0, 0)].address.IsZero());
  // The next node, the first of the next screenful, is shown selected.
  EXPECT_EQ(ShotPixel(File("next.png"), Point{1900, 332}), Opaque(UiSettings().selection));
}

}  // namespace
}  // namespace rivo
