#include "net/publish_steps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/stream_port.h"
#include "net/command_texts.h"
#include "net/net_addresses.h"

namespace rivo {
namespace {

constexpr Ipv4 Ip(uint32_t c, uint32_t d) {
  return Ipv4::FromOctets(192, 168, c, d);
}

NodeInfo Node(Ipv4 ip, const char* role = "S", const char* model = "") {
  NodeInfo node;
  node.ip = ip;
  node.role = role;
  node.model = model;
  return node;
}

std::vector<std::string> TextsTo(const Datagrams& datagrams, Ipv4 to) {
  std::vector<std::string> texts;
  for (const Datagram& datagram : datagrams) {
    if (datagram.to == to) texts.push_back(datagram.text);
  }
  return texts;
}

TEST(PublishSteps, ANodeTakesPartWhenItAnsweredAndTheDesignUsesIt) {
  auto model = std::make_unique<DesignModel>();
  KvmDef seat;
  seat.rows = 1;
  seat.columns = 1;
  seat.Screen(0, 0) = Ip(7, 2);
  model->kvms.push_back(seat);
  InputNode camera;
  camera.type = "I";
  camera.relay_address = Ip(7, 3);
  model->inputs.push_back(camera);
  struct Case {
    const char* what;
    NodeInfo node;
    bool present;
    int32_t camera_slots;
    bool takes_part;
  };
  const Case cases[] = {
      {"a control panel", Node(Ip(7, 1), "C"), true, 0, true},
      {"a control panel that did not answer", Node(Ip(7, 1), "C"), false, 0, false},
      {"a seat's screen", Node(Ip(7, 2)), true, 0, true},
      {"the relay of a camera", Node(Ip(7, 3)), true, 9, true},
      {"a relay without a camera of the design", Node(Ip(7, 4)), true, 9, false},
      {"a node the design does not use", Node(Ip(7, 5)), true, 0, false},
  };
  for (const Case& c : cases) {
    NodeTable nodes;
    NodeInfo node = c.node;
    node.present = c.present;
    node.camera_slots = c.camera_slots;
    nodes.Insert(node);
    EXPECT_EQ(AnyNodeTakesPart(*model, nodes), c.takes_part) << c.what;
  }
}

TEST(PublishSteps, ScreensAndResetReachEveryNodeInOrder) {
  NodeTable nodes;
  nodes.Insert(Node(Ip(1, 1)));
  nodes.Insert(Node(Ip(1, 2), "C"));
  nodes[0].assignment = 4;
  nodes[1].assignment = 99;

  EXPECT_EQ(LightenOffCommands(nodes),
            (Datagrams{{Ip(1, 1), kNodeControlPort, std::string(kLightenOff)}}));
  EXPECT_EQ(LightenOnCommand(nodes[0]),
            (Datagrams{{Ip(1, 1), kNodeControlPort, std::string(kLightenOn)}}));
  EXPECT_TRUE(LightenOnCommand(nodes[1]).empty()) << "control panels keep their screens";

  const Datagrams reset = ResetCommands(nodes);
  ASSERT_EQ(reset.size(), 2u * (10 + 4 + 5));
  Datagrams expected;
  for (std::string_view text : kResetTexts) {
    for (const NodeInfo& node : nodes)
      expected.push_back({node.ip, kNodeControlPort, std::string(text)});
  }
  for (const NodeInfo& node : nodes) {
    for (const char* word : {"PREVIEWQUIT", "OSDQUIT", "KVMQUIT", "DRAGQUIT:S"})
      expected.push_back({node.ip, kScreenAppsPort, word});
  }
  for (const NodeInfo& node : nodes) {
    for (const char* text : {"PREVIEWQUIT", "OSDQUIT", "KVMQUIT", "hotkey&", "relation&"})
      expected.push_back({node.ip, kKvmServicePort, text});
  }
  EXPECT_EQ(reset, expected);
  EXPECT_EQ(nodes[0].assignment, -1);
  EXPECT_EQ(nodes[1].assignment, -1);

  SetControlPanelAssignments(nodes);
  EXPECT_EQ(nodes[0].assignment, -1);
  EXPECT_EQ(nodes[1].assignment, 99);
  EXPECT_EQ(SnapResumeCommands(nodes).size(), 2u);
  EXPECT_EQ(UploadedNotice(), (Datagram{kNodeGroup, kNodeControlPort, "{Uploaded}"}));
}

// Nodes: 2.1 a wall cell and a KVM screen (E700), 2.2 a matrix output,
// 2.3 a wall cell and a matrix output, 2.9 a control panel. 2.5 drives a KVM
// screen but is missing from the table.
struct RolesFixture : ::testing::Test {
  void SetUp() override {
    nodes.Insert(Node(Ip(2, 1), "S", "X_E700_V1"));
    nodes.Insert(Node(Ip(2, 2)));
    nodes.Insert(Node(Ip(2, 3)));
    nodes.Insert(Node(Ip(2, 9), "C"));

    PanelItem& wall = model.panels[5];
    wall.uuid = 6005;
    wall.rows = 1;
    wall.columns = 3;
    wall.wall_width = 5760;
    wall.wall_height = 1080;
    wall.cells[0] = PanelCell{Ip(2, 1), Rect{0, 0, 1920, 1080}};
    wall.cells[1] = PanelCell{Ipv4(), Rect{1920, 0, 3840, 1080}};
    wall.cells[2] = PanelCell{Ip(2, 3), Rect{3840, 0, 5760, 1080}};
    MatrixItem& matrix = model.matrices[0];
    matrix.uuid = 9000;
    matrix.outputs[0].address = Ip(2, 2);
    matrix.outputs[1].address = Ip(2, 3);

    KvmDef broken;  // 2 x 2 with one empty cell: left out
    broken.rows = 2;
    broken.columns = 2;
    broken.Screen(0, 0) = Ip(3, 1);
    broken.Screen(0, 1) = Ip(3, 2);
    broken.Screen(1, 0) = Ip(3, 3);
    model.kvms.push_back(broken);
    KvmDef seat;
    seat.rows = 1;
    seat.columns = 2;
    seat.uhd = true;
    seat.background_colour = Rgb(1, 2, 255);
    seat.Screen(0, 0) = Ip(2, 1);
    seat.Screen(0, 1) = Ip(2, 5);
    model.kvms.push_back(seat);
    KvmDef pictured;
    pictured.rows = 1;
    pictured.columns = 1;
    pictured.picture = "bk.jpg";
    pictured.Screen(0, 0) = Ip(3, 9);
    model.kvms.push_back(pictured);
    KvmDef empty;
    empty.rows = 0;
    empty.columns = 0;
    model.kvms.push_back(empty);
    MarkSkippedKvms(model);
  }

  DesignModel model;
  NodeTable nodes;
};

TEST_F(RolesFixture, EveryNodeEndsWithTheRoleOfItsLastStep) {
  EXPECT_EQ(MatrixOutputCommands(model, nodes),
            (Datagrams{{Ip(2, 2), kNodeControlPort, std::string(kMatrixOutputVideoWall)}}))
      << "a wall cell that is also a matrix line stays a wall cell";

  const Datagrams walls = VideoWallCommands(model, nodes);
  EXPECT_EQ(
      walls,
      (Datagrams{{Ip(2, 1), kNodeControlPort, "{SetVideoWall;6005;5760,1080;0,0,1920,1080}"},
                 {Ip(2, 1), kNodeControlPort, std::string(kSnapOff)},
                 {Ip(2, 3), kNodeControlPort, "{SetVideoWall;6005;5760,1080;3840,0,1920,1080}"},
                 {Ip(2, 3), kNodeControlPort, std::string(kSnapOff)}}));
  EXPECT_EQ(nodes[2].assignment, 5);

  const Datagrams seats = KvmSeatCommands(model, nodes);
  const std::string relations = "relation&0,0,192.168.2.1#1,0,192.168.2.5";
  EXPECT_EQ(seats, (Datagrams{
                       {Ip(2, 1), kKvmServicePort, relations},
                       {Ip(2, 1), kKvmServicePort, "hotkey&"},
                       {Ip(2, 1), kNodeControlPort, std::string(kKvmVideoWallFullHd)},
                       {Ip(2, 1), kNodeControlPort, std::string(kKvmOsdOn)},
                       {Ip(2, 1), kNodeControlPort, std::string(kSnapOff)},
                       {Ip(2, 5), kKvmServicePort, relations},
                       {Ip(2, 5), kKvmServicePort, "hotkey&"},
                       {Ip(2, 5), kNodeControlPort, std::string(kKvmVideoWallUhd)},
                       {Ip(2, 5), kNodeControlPort, std::string(kKvmOsdOn)},
                       {Ip(2, 5), kNodeControlPort, std::string(kSnapOff)},
                       {Ip(3, 9), kKvmServicePort, "relation&0,0,192.168.3.9"},
                       {Ip(3, 9), kKvmServicePort, "hotkey&"},
                       {Ip(3, 9), kNodeControlPort, std::string(kKvmVideoWallFullHd)},
                       {Ip(3, 9), kNodeControlPort, std::string(kKvmOsdOn)},
                       {Ip(3, 9), kNodeControlPort, std::string(kSnapOff)},
                   }));
  SetControlPanelAssignments(nodes);
  EXPECT_EQ(nodes[0].assignment, 100) << "wall cell and KVM screen: the seat comes last";
  EXPECT_EQ(nodes[1].assignment, 101);
  EXPECT_EQ(nodes[2].assignment, 5);
  EXPECT_EQ(nodes[3].assignment, 99);
}

TEST_F(RolesFixture, ASeatWithAnEmptyCellGetsNothing) {
  EXPECT_TRUE(model.kvms[0].skipped);
  EXPECT_FALSE(model.kvms[1].skipped);
  EXPECT_FALSE(model.kvms[3].skipped);
  for (const Datagrams& step :
       {KvmSeatCommands(model, nodes), KvmBaseMapCommands(model), KvmUploadNotices(model)}) {
    for (uint32_t d : {1, 2, 3})
      EXPECT_TRUE(TextsTo(step, Ip(3, d)).empty());
  }
  EXPECT_EQ(KvmBaseMapCommands(model),
            (Datagrams{{Ip(2, 1), kNodeControlPort, BaseMapColour(Rgb(1, 2, 255))},
                       {Ip(2, 5), kNodeControlPort, BaseMapColour(Rgb(1, 2, 255))},
                       {Ip(3, 9), kNodeControlPort, std::string(kBaseMapPicture)}}));
  EXPECT_EQ(KvmUploadNotices(model), (Datagrams{{Ip(2, 1), kScreenAppsPort, "UploadFile"},
                                                {Ip(2, 5), kScreenAppsPort, "UploadFile"},
                                                {Ip(3, 9), kScreenAppsPort, "UploadFile"}}));
  // Filling the cell brings the seat back at the next publish.
  model.kvms[0].Screen(1, 1) = Ip(3, 4);
  MarkSkippedKvms(model);
  EXPECT_FALSE(model.kvms[0].skipped);
  EXPECT_EQ(TextsTo(KvmSeatCommands(model, nodes), Ip(3, 4)).size(), 5u);
}

PanelItem Wall(int32_t uuid, int rows, int columns, Size wall) {
  PanelItem panel;
  panel.uuid = uuid;
  panel.rows = rows;
  panel.columns = columns;
  panel.wall_width = wall.width;
  panel.wall_height = wall.height;
  return panel;
}

TEST(PublishSteps, ClonesShowTheClonedCellsAsTiles) {
  DesignModel model;
  // A large wall of two screens shows one cell stretched over both: the
  // tile's snapshot goes to the cell's group, at 30 frames for such screens.
  PanelItem& big = model.panels[0] = Wall(6000, 1, 2, Size{5120, 1440});
  big.clone = 6001;
  big.cells[0] = PanelCell{Ip(4, 1), Rect{0, 0, 2560, 1440}};
  big.cells[1] = PanelCell{Ip(4, 2), Rect{2560, 0, 5120, 1440}};
  PanelItem& one = model.panels[1] = Wall(6001, 1, 1, Size{1920, 1080});
  one.cells[0] = PanelCell{Ip(5, 1), Rect{0, 0, 1920, 1080}};
  // A small single screen shows three cells side by side (one empty); each
  // tile goes to that screen alone.
  PanelItem& small = model.panels[2] = Wall(6002, 1, 1, Size{1000, 600});
  small.clone = 6003;
  small.cells[0] = PanelCell{Ip(4, 3), Rect{0, 0, 1000, 600}};
  PanelItem& three = model.panels[3] = Wall(6003, 1, 3, Size{5760, 1080});
  three.cells[0] = PanelCell{Ip(5, 2), Rect{0, 0, 1920, 1080}};
  three.cells[1] = PanelCell{Ip(5, 3), Rect{1920, 0, 3840, 1080}};
  three.cells[2] = PanelCell{Ipv4(), Rect{3840, 0, 5760, 1080}};
  // Cloning itself or a panel not in use does nothing.
  model.panels[4] = Wall(6004, 1, 1, Size{1920, 1080});
  model.panels[4].clone = 6004;
  model.panels[5] = Wall(6005, 1, 1, Size{1920, 1080});
  model.panels[5].clone = 6040;
  // A wall with an empty screen shows one cell over both screens: the empty
  // screen counts, so the tile goes to the cell's group.
  PanelItem& half = model.panels[6] = Wall(6006, 1, 2, Size{3840, 1080});
  half.clone = 6007;
  half.cells[0] = PanelCell{Ip(4, 4), Rect{0, 0, 1920, 1080}};
  half.cells[1] = PanelCell{Ipv4(), Rect{1920, 0, 3840, 1080}};
  PanelItem& source = model.panels[7] = Wall(6007, 1, 1, Size{1920, 1080});
  source.cells[0] = PanelCell{Ip(5, 4), Rect{0, 0, 1920, 1080}};

  const Datagrams clones = CloneCommands(model);
  const H264Snapshot whole{CellSnapshotPort(Ip(5, 1)), 30, 1920, 1080, 1920, 1080, 50};
  // 1000 / 3 = 333.3: tiles end at 333, 667 and 1000; pictures of 333
  // pixels are sent as 332.
  const H264Snapshot left{CellSnapshotPort(Ip(5, 2)), 60, 332, 600, 1920, 1080, 5};
  H264Snapshot middle = left;
  middle.server_port = CellSnapshotPort(Ip(5, 3));
  const H264Snapshot spread{CellSnapshotPort(Ip(5, 4)), 60, 1920, 1080, 1920, 1080, 50};
  EXPECT_EQ(clones, (Datagrams{
                        {kNodeGroup, kNodeControlPort,
                         "{SetWindows;6000;192.168.5.1,udp://224.168.5.1:51281,0,0,5120,1440}"},
                        {Ip(5, 1), kNodeControlPort, H264SnapshotToGroup(Ip(5, 1), whole)},
                        // The empty cell keeps its place in the list.
                        {kNodeGroup, kNodeControlPort,
                         "{SetWindows;6002;192.168.5.2,udp://224.168.5.2:51282,0,0,333,600;"
                         "192.168.5.3,udp://224.168.5.3:51283,333,0,334,600;"
                         "0.0.0.0,udp://224.168.0.0:50000,667,0,333,600}"},
                        {Ip(5, 2), kNodeControlPort, H264SnapshotToNode(Ip(4, 3), left)},
                        {Ip(5, 3), kNodeControlPort, H264SnapshotToNode(Ip(4, 3), middle)},
                        {kNodeGroup, kNodeControlPort,
                         "{SetWindows;6006;192.168.5.4,udp://224.168.5.4:51284,0,0,3840,1080}"},
                        {Ip(5, 4), kNodeControlPort, H264SnapshotToGroup(Ip(5, 4), spread)},
                    }));
}

struct MultiviewCase {
  const char* model;
  int cameras;
  bool sub_only;
  std::vector<Point> windows;
  Size snapshot;
};

TEST(PublishSteps, CameraRelaysLayOutTheirCameras) {
  const MultiviewCase cases[] = {
      {"X_E700_V1", 3, false, {{0, 0}, {640, 0}, {0, 360}}, {1280, 720}},
      {"", 1, false, {{0, 0}}, {640, 360}},
      {"", 2, true, {{0, 0}, {640, 0}}, {1280, 360}},
      {"", 4, false, {{0, 0}, {640, 0}, {1280, 0}, {0, 360}}, {1920, 720}},
  };
  for (const MultiviewCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.model << " " << c.cameras);
    DesignModel model;
    NodeTable nodes;
    const Ipv4 relay = Ip(6, 1);
    nodes.Insert(Node(Ip(6, 0)));  // no relay
    nodes.Insert(Node(relay, "S", c.model));
    nodes[1].camera_slots = 9;
    KvmDef seat;
    seat.rows = 1;
    seat.columns = 1;
    seat.Screen(0, 0) = relay;
    model.kvms.push_back(seat);
    InputNode stranger;  // relayed by another node
    stranger.address = Ipv4::FromOctets(10, 0, 1, 99);
    stranger.relay_address = Ip(6, 0);
    model.inputs.push_back(stranger);
    std::vector<RelayedCamera> expected;
    for (int k = 0; k < c.cameras; ++k) {
      InputNode camera;
      camera.address = Ipv4::FromOctets(10, 0, 1, static_cast<uint32_t>(10 + k));
      camera.main_stream = "rtsp://main" + std::to_string(k);
      camera.sub_stream = "rtsp://sub" + std::to_string(k);
      camera.relay_address = relay;
      model.inputs.push_back(camera);
      const std::string c_d = "1." + std::to_string(10 + k);
      const int port = 30000 + 1024 + 4 * (10 + k);
      const std::string sub = "udp://224.168." + c_d + ":" + std::to_string(port + 1);
      const std::string main =
          c.sub_only ? sub : "udp://224.168." + c_d + ":" + std::to_string(port);
      const Point at = c.windows[static_cast<size_t>(k)];
      expected.push_back(RelayedCamera{camera.address, camera.main_stream, camera.sub_stream, main,
                                       sub, Rect{at.x, at.y, at.x + 640, at.y + 360}});
    }

    const Datagrams commands = CameraMultiviewCommands(model, nodes, c.sub_only);
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0], (Datagram{relay, kNodeControlPort, CameraWindows(100, expected)}));
    EXPECT_EQ(commands[1], (Datagram{relay, kNodeControlPort, CameraTransmit(100, expected)}));
    EXPECT_EQ(commands[2], (Datagram{relay, kNodeControlPort,
                                     MjpegSnapshot("224.169.1.10", "31067", c.snapshot)}));
    for (int k = 0; k < c.cameras; ++k) {
      const InputNode& camera = model.inputs[static_cast<size_t>(k + 1)];
      const RelayedCamera& want = expected[static_cast<size_t>(k)];
      EXPECT_EQ(camera.stream_pair, want.main_url + "," + want.sub_url);
      EXPECT_EQ(camera.snapshot_stream,
                "224.169.1." + std::to_string(10 + k) + ":" + std::to_string(31067 + 4 * k));
      EXPECT_EQ(camera.main_stream, want.main_source) << "the source stays the camera's";
    }
    EXPECT_TRUE(model.inputs[0].stream_pair.empty()) << "a camera of a node that is no relay";
  }
}

TEST(PublishSteps, AReusedHotkeyCountsOnlyBetweenInputsInUseAndNamesThem) {
  DesignModel model;
  const TranslationTable translation;
  for (const char* hotkey : {"F1", "", "", "F1", "F2"}) {
    InputNode input;
    input.hotkey = hotkey;
    input.in_use = true;
    model.inputs.push_back(input);
  }
  model.inputs[0].name = "Lobby";
  model.inputs[0].address = Ipv4::FromOctets(192, 168, 1, 20);
  model.inputs[3].name = "Hall";
  model.inputs[3].address = Ipv4::FromOctets(10, 0, 1, 20);
  EXPECT_EQ(FindReusedHotkeys(model, translation),
            std::vector<std::string>{"Inputs \"Lobby\" (192.168.1.20) and \"Hall\" (10.0.1.20) "
                                     "share the hotkey F1"});
  model.inputs[3].in_use = false;
  EXPECT_TRUE(FindReusedHotkeys(model, translation).empty()) << "empty hotkeys never clash";
  model.inputs[4].hotkey = "F1";
  EXPECT_EQ(FindReusedHotkeys(model, translation).size(), 1u);
  model.inputs[0].in_use = false;
  EXPECT_TRUE(FindReusedHotkeys(model, translation).empty());
}

}  // namespace
}  // namespace rivo
