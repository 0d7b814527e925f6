// Ctrl+Z and Ctrl+Y as users reach them in event scripts: alike on every
// screen, with the modifiers pressed together or held by themselves; hundreds of
// drawing-order steps on a busy page, a save between an edit and its undo,
// scans that change the input table between steps, and a relay whose
// cameras a link took away (nodes played by the simulator, in the test's
// private network namespace).

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "model/arrange.h"
#include "model/new_items.h"
#include "model/new_records.h"
#include "model/wall_grid.h"
#include "node_simulator/node_simulator.h"
#include "settings/panel_screen.h"
#include "settings_replay_fixture.h"

namespace rivo {
namespace {

constexpr Ipv4 Node(int d) {
  return Ipv4::FromOctets(127, 0, 0, static_cast<uint32_t>(d));
}

class HistoryReplay : public SettingsReplay {
 protected:
  std::string Read(const std::string& name) const { return scratch.Read(name); }
  static std::string AtDesign(int32_t x, int32_t y) {
    return "@canvas:" + std::to_string(x) + "," + std::to_string(y);
  }
  static std::string BarButton(ArrangeCommand command) {
    return "click @arrange:" + std::string(ArrangeCommandName(command)) + "\n";
  }
  static std::string Keys(const std::string& key, int times) {
    std::string script;
    for (int i = 0; i < times; ++i)
      script += "key " + key + "\n";
    return script;
  }
  std::string Save(const std::string& name) const { return "save " + File(name) + "\n"; }
};

TEST_F(HistoryReplay, HundredsOfDrawingOrderStepsOnABusyPageAllComeBack) {
  // 10 panels and 10 matrices with their companions, and rectangles up to
  // 241 draw entries: a reorder renumbers every one of them.
  const std::string project = Design([](DesignModel& model) {
    ItemTemplates tools = model.templates;
    Selection selection;
    for (int n = 0; n < 10; ++n) {
      PlaceNewItem(model, 0, ItemKind::kPanel, Point{150 + 170 * n, 200}, tools, "Wall", selection);
      PlaceNewItem(model, 0, ItemKind::kMatrix, Point{150 + 170 * n, 500}, tools, "", selection);
    }
    for (int n = 0; model.pages[0].draw.size() < 241; ++n) {
      PlaceNewItem(model, 0, ItemKind::kRectangle,
                   Point{60 + (n * 137) % 1800, 60 + (n * 89) % 960}, tools, "", selection);
    }
  });
  std::mt19937 random(5);
  std::string edits;
  constexpr int kEdits = 300;
  for (int i = 0; i < kEdits; ++i) {
    edits += "click " +
             AtDesign(static_cast<int32_t>(60 + random() % 1800),
                      static_cast<int32_t>(60 + random() % 960)) +
             "\n" + BarButton(i % 3 ? ArrangeCommand::kSetTop : ArrangeCommand::kSetBottom);
  }
  ASSERT_EQ(Run(Save("start.txt") + edits + Save("edited.txt") + Keys("ctrl+z", kEdits) +
                    Save("undone.txt") + Keys("ctrl+y", kEdits) + Save("redone.txt"),
                project),
            0)
      << err.str();
  ASSERT_NE(Read("edited.txt"), Read("start.txt"));
  EXPECT_EQ(Read("undone.txt"), Read("start.txt")) << "every step was kept";
  EXPECT_EQ(Read("redone.txt"), Read("edited.txt"));
}

TEST_F(HistoryReplay, ASaveIsNoStepAndDeletingNothingNeither) {
  // A hand-made design whose input has no snapshot address: every save
  // works one out.
  const std::string project =
      scratch.Write("hand.txt",
                    "Encrypt=1\r\nInNodes{\r\n10.0.0.5-0,Lobby,udp://224.168.0.5:45240,"
                    "udp://224.168.0.5:45241\r\n}\r\nUI{\r\nUISize=1920x1080\r\n}\r\n");
  const std::string script = "drag @tool:Rectangle " + AtDesign(500, 500) +
                             "\nkey ctrl+s\nkey Esc\nkey Delete\nkey ctrl+z\n";
  const DesignModel& model = RunAndLoad(script, project);
  EXPECT_TRUE(model.pages[0].draw.empty()) << "Ctrl+Z took the new rectangle back";
  EXPECT_NE(home.Read("data/local_config.txt").find("Rect{"), std::string::npos)
      << "Ctrl+S saved it";
}

TEST_F(HistoryReplay, TheHistoryKeysWorkAlikeOnEveryScreen) {
  struct Case {
    const char* name;
    std::string change;                               // one step
    std::function<size_t(const DesignModel&)> count;  // what the step adds to
  };
  const Case cases[] = {
      {"UI Design", "drag @tool:Rectangle " + AtDesign(500, 500) + "\nkey Esc\n",
       [](const DesignModel& m) { return m.pages[0].draw.size(); }},
      {"KVM Setting", Tab(kScreenKvm) + Tool("1x1 KVM"),
       [](const DesignModel& m) { return m.kvms.size(); }},
      {"Input Setting", Tab(kScreenInput) + Tool("New Group"),
       [](const DesignModel& m) { return m.signal_groups.size(); }},
      {"User", Tab(kScreenUser) + Tool("New User"),
       [](const DesignModel& m) { return m.users.size(); }},
  };
  const std::string project = Design([](DesignModel&) {});
  for (const Case& c : cases) {
    // Ctrl+Z, Ctrl+Y, Ctrl+Z again and Ctrl+Shift+Z with the modifiers held
    // down by themselves.
    const std::string script = c.change + "key ctrl+z\n" + Save("undone.txt") + "key ctrl+y\n" +
                               Save("redone.txt") + "key ctrl+z\nkeydown Ctrl\nkeydown Shift\n" +
                               "key z\nkeyup Shift\nkeyup Ctrl\n" + Save("again.txt");
    ASSERT_EQ(Run(script, project), 0) << c.name << err.str();
    const size_t before = c.count(*Saved("undone.txt")->model);
    EXPECT_EQ(c.count(*Saved("redone.txt")->model), before + 1) << c.name;
    EXPECT_EQ(c.count(*Saved("again.txt")->model), before + 1) << c.name;
  }
}

class HistoryNetworkReplay : public HistoryReplay {
 protected:
  HistoryNetworkReplay() {
    sim::SimulatedNode encoder;
    encoder.kind = sim::NodeKind::kEncoder;
    encoder.ip = Node(21);
    encoder.name = "Encoder";
    sim::SimulatedNode relay;
    relay.ip = Node(41);
    simulator =
        std::make_unique<sim::NodeSimulator>(sim::SimulatorOptions{{encoder, relay}, "", ""});
    std::string error;
    EXPECT_TRUE(simulator->Start(&error)) << error;
  }
  // A camera and the encoder's input, in group "G0" together; a wall of
  // 2 x 2 screens on the global page.
  std::string Installation() {
    return Design([](DesignModel& model) {
      AddCamera(model, Ipv4::FromOctets(10, 0, 0, 8));
      InputNode lobby = model.templates.input;
      lobby.address = Node(21);
      lobby.type = "S";
      lobby.name = "Encoder";
      model.inputs.push_back(lobby);
      AddSignalGroup(model);
      model.signal_groups[0].name = "G0";
      for (const InputNode& input : model.inputs)
        model.signal_groups[0].members.push_back({input.address, input.channel});
      const int32_t slot = testing::AddItem(model, 0, ItemKind::kPanel);
      SetWallGrid(model.panels[static_cast<size_t>(slot)], 2, 2);
    });
  }
  static constexpr Ipv4 kCamera = Ipv4::FromOctets(10, 0, 0, 9);
  // The bind address chosen and the scan that follows run to its end (two
  // seconds of silence), so that a later scan can start.
  static constexpr const char* kStartUpScan = "key Enter\ntick 60\n";

  std::unique_ptr<sim::NodeSimulator> simulator;
};

TEST_F(HistoryNetworkReplay, AScanKeepsEveryEarlierStepAndUndoKeepsWhatItFound) {
  const std::string project = Installation();
  // On "Input Setting": the group renamed, the encoder's input removed,
  // then "Scan Input", which finds the encoder again.
  const std::string script = kStartUpScan + Tab(kScreenInput) + "dclick @list:G0\n" +
                             Type("Renamed") + "click @list:Encoder\nclick @listbutton:Remove\n" +
                             Save("removed.txt") + "click @tool:Scan Input\ntick 40\n" +
                             Save("scanned.txt") + Keys("ctrl+z", 3);
  const DesignModel& model = RunAndLoad(script, project, Node(1));
  ASSERT_EQ(Saved("removed.txt")->model->inputs.size(), 1u);
  const std::unique_ptr<Workspace> scanned = Saved("scanned.txt");
  ASSERT_EQ(scanned->model->inputs.size(), 2u) << "the scan brought the encoder back";
  EXPECT_EQ(scanned->model->signal_groups[0].name, "Renamed");
  EXPECT_EQ(scanned->model->signal_groups[0].members.size(), 1u);

  ASSERT_EQ(model.inputs.size(), 2u) << "the encoder once";
  EXPECT_EQ(model.inputs[0].address, kCamera);
  EXPECT_EQ(model.inputs[1].address, Node(21));
  ASSERT_EQ(model.signal_groups.size(), 1u);
  EXPECT_EQ(model.signal_groups[0].name, "G0");
  EXPECT_EQ(model.signal_groups[0].members.size(), 2u);
}

TEST_F(HistoryNetworkReplay, ClearThenNewOfTheInputsIsUndoneAfterTheScanItStarts) {
  const std::string project = Installation();
  const std::string script = kStartUpScan + Tab(kScreenInput) + "click @title:Clear then New\n" +
                             "click @dialog:OK\ntick 40\n" + Save("cleared.txt") + "key ctrl+z\n";
  const DesignModel& model = RunAndLoad(script, project, Node(1));
  const std::unique_ptr<Workspace> cleared = Saved("cleared.txt");
  EXPECT_TRUE(cleared->model->signal_groups.empty());
  ASSERT_EQ(cleared->model->inputs.size(), 1u) << "the encoder answered the scan";

  ASSERT_EQ(model.signal_groups.size(), 1u);
  EXPECT_EQ(model.signal_groups[0].members.size(), 2u);
  ASSERT_EQ(model.inputs.size(), 2u);
  EXPECT_EQ(model.inputs[0].address, kCamera);
  EXPECT_EQ(model.inputs[1].address, Node(21));
}

TEST_F(HistoryNetworkReplay, UndoGivesARelayItsCameraSlotsBackWithItsCamera) {
  const std::string project = Installation();
  // "Transmit": node 41 made a relay and given the camera; "Panel Setting":
  // node 41 linked to a cell, which releases the camera and the relay;
  // Ctrl+Z; then on "Transmit" the camera released and bound again, which
  // a relay without slots refuses.
  const std::string node_row = "click @list:127.0.0.41\n";
  const std::string camera_row = "click @list:10.0.0.9\n";
  const std::string script = "key Enter\ntick 10\n" + Tab(kScreenTransmit) +
                             "click @check:127.0.0.41\n" + node_row + camera_row +
                             Save("relayed.txt") + Tab(kScreenPanel) + "click @list:Panel\n" +
                             node_row + "click @cell:1,1\n" + Save("linked.txt") + "key ctrl+z\n" +
                             Tab(kScreenTransmit) + node_row + camera_row + camera_row;
  const DesignModel& model = RunAndLoad(script, project, Node(1));
  const std::string relay_line = "9,10.0.0.9-0,";
  ASSERT_NE(Read("relayed.txt").find(relay_line), std::string::npos) << Read("relayed.txt");
  EXPECT_EQ(Read("linked.txt").find("10.0.0.9-0,rtsp"), std::string::npos) << "released";
  EXPECT_TRUE(model.panels[0].cells[0].address.IsZero());
  EXPECT_EQ(model.inputs[0].relay_address, Node(41));
  EXPECT_NE(Read("end.txt").find(relay_line), std::string::npos) << Read("end.txt");
}

}  // namespace
}  // namespace rivo
