#include "net/multicast_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/stream_port.h"
#include "net/command_texts.h"
#include "net/net_addresses.h"

namespace rivo {
namespace {

constexpr Ipv4 Ip(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  return Ipv4::FromOctets(a, b, c, d);
}

InputNode Planned(Ipv4 address, int32_t channel, const char* type) {
  InputNode input;
  input.address = address;
  input.channel = channel;
  input.type = type;
  input.name = address.ToText();
  input.main_stream = PlannedStreamAddress(input, kMainStream);
  input.sub_stream = PlannedStreamAddress(input, kSubStream);
  input.snapshot_stream = PlannedStreamAddress(input, kSnapshotStream);
  input.stream_pair = input.main_stream + "," + input.sub_stream;
  return input;
}

TEST(MulticastPlan, AddressesFollowThePortRule) {
  struct Case {
    Ipv4 node;
    int32_t channel;
    const char* main;
    const char* sub;
    const char* snapshot;
  };
  const Case cases[] = {
      {Ip(192, 168, 1, 20), 0, "udp://224.168.1.20:31104", "udp://224.168.1.20:31105",
       "224.169.1.20:31107"},
      {Ip(10, 0, 13, 200), 0, "udp://224.168.13.200:33872", "udp://224.168.13.200:33873",
       "224.169.13.200:33875"},
      {Ip(192, 168, 1, 20), 2, "udp://224.168.1.20:45244", "udp://224.168.1.20:45245",
       "224.169.1.20:45247"},
  };
  for (const Case& c : cases) {
    const InputNode input = Planned(c.node, c.channel, "S");
    EXPECT_EQ(input.main_stream, c.main);
    EXPECT_EQ(input.sub_stream, c.sub);
    EXPECT_EQ(input.snapshot_stream, c.snapshot);
  }
  EXPECT_EQ(CellSnapshotPort(Ip(192, 168, 1, 20)), 50276);
}

TEST(MulticastPlan, StreamAddressesSplitIntoGroupAndPort) {
  auto udp = SplitUdpStream("udp://224.168.1.20:31104");
  ASSERT_TRUE(udp);
  EXPECT_EQ(udp->group, "224.168.1.20");
  EXPECT_EQ(udp->port, "31104");
  EXPECT_FALSE(SplitUdpStream("rtsp://admin:wexol@10.0.0.7"));
  EXPECT_FALSE(SplitUdpStream("udp://224.168.1.20"));
  EXPECT_FALSE(SplitUdpStream("udp:"));
  EXPECT_FALSE(SplitGroupAndPort("224.169.1.20"));
}

// One model for both sets: an encoder channel in use on channel 0 and on
// channel 1, one with an RTSP main stream, one not in use, a camera, a
// sending output node with a broken snapshot address, and an unset entry.
DesignModel TransmitModel() {
  DesignModel model;
  InputNode encoder = Planned(Ip(192, 168, 1, 20), 0, "S");
  encoder.in_use = true;
  model.inputs.push_back(encoder);
  InputNode channel1 = Planned(Ip(192, 168, 1, 21), 1, "S");
  channel1.in_use = true;
  model.inputs.push_back(channel1);
  InputNode rtsp = Planned(Ip(192, 168, 1, 22), 0, "S");
  rtsp.in_use = true;
  rtsp.main_stream = "rtsp://192.168.1.22/main";
  model.inputs.push_back(rtsp);
  model.inputs.push_back(Planned(Ip(192, 168, 1, 23), 0, "S"));
  InputNode camera = Planned(Ip(10, 0, 0, 7), 0, "I");
  camera.main_stream = "rtsp://admin:wexol@10.0.0.7";
  model.inputs.push_back(camera);
  InputNode sender = Planned(Ip(10, 0, 0, 8), 0, "D1");
  sender.snapshot_stream = "224.169.0.8";
  model.inputs.push_back(sender);
  model.inputs.push_back(Planned(Ipv4(), 0, "S"));
  return model;
}

TEST(MulticastPlan, TransmitOnSetPointsEveryStreamAtItsGroup) {
  const DesignModel model = TransmitModel();
  const Ipv4 encoder = Ip(192, 168, 1, 20), channel1 = Ip(192, 168, 1, 21),
             rtsp = Ip(192, 168, 1, 22), idle = Ip(192, 168, 1, 23), camera = Ip(10, 0, 0, 7),
             sender = Ip(10, 0, 0, 8);
  const uint16_t config = kEncoderConfigPort, control = kNodeControlPort;
  Datagrams expected = {
      {encoder, config, SetMulticast(0, "main", "224.168.1.20", "31104")},
      {encoder, config, SetAuMulticastHdmi(0, "224.168.1.20", "31104")},
      {encoder, config, SetAuMulticastAnalogue(0, "224.168.1.20", "31104")},
      {encoder, config, SetMulticast(0, "sub0", "224.168.1.20", "31105")},
      {encoder, config, SetSnapMulticast(0, "224.169.1.20", "31107")},
      {channel1, config, SetMulticast(1, "main", "224.168.1.21", "45252")},
      {channel1, config, SetAuMulticastHdmi(1, "224.168.1.21", "45252")},
      {channel1, config, SetAuMulticastAnalogue(1, "224.168.1.21", "45252")},
      {channel1, config, SetMulticast(1, "sub0", "224.168.1.21", "45253")},
      {channel1, config, SetSnapMulticast(1, "224.169.1.21", "45255")},
      // An RTSP main stream: no main and no audio commands.
      {rtsp, config, SetMulticast(0, "sub0", "224.168.1.22", "31113")},
      {rtsp, config, SetSnapMulticast(0, "224.169.1.22", "31115")},
      // Not in use: the encoder keeps its own settings.
      {idle, config, TaggedSetMulticast("main", Multicast::kOn)},
      {idle, config, TaggedSetMulticast("sub0", Multicast::kOn)},
      {idle, config, TaggedSetSnapMulticast(Multicast::kOn)},
  };
  for (const char* audio : {"hdmi0", "hdmi1", "hdmi2", "hdmi3", "3.5mm", "3.5mm1"})
    expected.push_back({idle, config, TaggedSetAuMulticast(audio, Multicast::kOn)});
  const Datagrams rest = {
      {camera, control, VencMulticast("sub0", "224.168.0.7", "30029")},
      {camera, control, VencSnapMulticast("224.169.0.7", "30031")},
      {sender, control, VencMulticast("main", "224.168.0.8", "30032")},
      {sender, control, VencMulticast("audio", "224.168.0.8", "30032")},
      {sender, control, VencMulticast("sub0", "224.168.0.8", "30033")},
      // Its snapshot address has no port: no snapshot command.
  };
  expected.insert(expected.end(), rest.begin(), rest.end());
  EXPECT_EQ(TransmitOnSet(model), expected);
}

TEST(MulticastPlan, TransmitOffSetStopsEveryStream) {
  const DesignModel model = TransmitModel();
  Datagrams expected;
  for (const InputNode& input : model.inputs) {
    if (input.address.IsZero()) continue;
    if (input.type != "S") {
      for (const char* name : {"main", "sub0", "audio", "snap"})
        expected.push_back({input.address, kNodeControlPort, VencMulticastOff(name)});
      continue;
    }
    expected.push_back(
        {input.address, kEncoderConfigPort, TaggedSetMulticast("main", Multicast::kOff)});
    expected.push_back(
        {input.address, kEncoderConfigPort, TaggedSetMulticast("sub0", Multicast::kOff)});
    for (const char* audio : {"hdmi0", "hdmi1", "hdmi2", "hdmi3", "3.5mm", "3.5mm1"})
      expected.push_back(
          {input.address, kEncoderConfigPort, TaggedSetAuMulticast(audio, Multicast::kOff)});
    expected.push_back(
        {input.address, kEncoderConfigPort, TaggedSetSnapMulticast(Multicast::kOff)});
    expected.push_back({input.address, kEncoderMarksPort, "{ClearMark;255}"});
    expected.push_back({input.address, kEncoderMarksPort, "{EndMark;255}"});
  }
  const Datagrams actual = TransmitOffSet(model);
  EXPECT_EQ(actual.size(), 4u * 11 + 2 * 4);
  EXPECT_EQ(actual, expected);
}

// Two cameras, four nodes: a wall cell, a plain node, an E700 and another
// plain node; a video matrix in use lists the first camera.
struct RelayFixture : ::testing::Test {
  void SetUp() override {
    for (uint32_t d : {1, 2, 3, 4}) {
      NodeInfo node;
      node.ip = Ip(192, 168, 5, d);
      nodes.Insert(node);
    }
    nodes[2].model = "X_E700_V1";
    PanelItem& panel = model.panels[0];
    panel.uuid = 6000;
    panel.rows = 1;
    panel.columns = 1;
    panel.cells[0].address = nodes[0].ip;
    for (uint32_t d : {7, 8, 9}) {
      InputNode camera = Planned(Ip(10, 0, 0, d), 0, "I");
      camera.main_stream = "rtsp://cam" + std::to_string(d);
      model.inputs.push_back(camera);
    }
    MatrixItem& matrix = model.matrices[0];
    matrix.uuid = 9000;
    matrix.mode = kMatrixVideo;
    matrix.inputs[3].address = Ip(10, 0, 0, 7);
  }
  const std::string& MatrixText() const { return model.matrices[0].inputs[3].texts[1]; }

  DesignModel model;
  NodeTable nodes;
};

TEST_F(RelayFixture, RelaysAreTheFreeNodesAndTakeSlotsByModel) {
  EXPECT_EQ(ListRelayCandidates(model, nodes), (std::vector<int32_t>{1, 2, 3}));
  ToggleRelay(model, nodes, 1);
  ToggleRelay(model, nodes, 2);
  EXPECT_EQ(nodes[1].camera_slots, 9);
  EXPECT_EQ(nodes[2].camera_slots, 4);

  ToggleCamera(model, nodes, 0, 1);
  ToggleCamera(model, nodes, 1, 1);
  EXPECT_EQ(model.inputs[0].relay_address, nodes[1].ip);
  EXPECT_EQ(MatrixText(), "udp://224.168.0.7:30028") << "bound: first address of the pair";
  EXPECT_EQ(CountRelayedCameras(model, nodes[1].ip), 2);

  // Off again: every camera of the node is released.
  ToggleRelay(model, nodes, 1);
  EXPECT_EQ(nodes[1].camera_slots, 0);
  EXPECT_TRUE(model.inputs[0].relay_address.IsZero());
  EXPECT_TRUE(model.inputs[1].relay_address.IsZero());
  EXPECT_EQ(MatrixText(), "rtsp://cam7") << "released: the camera's own main stream";
}

TEST_F(RelayFixture, ToggleCameraReleasesOrBindsWhileThereIsRoom) {
  nodes[3].camera_slots = 1;
  ToggleCamera(model, nodes, 1, 3);
  EXPECT_EQ(model.inputs[1].relay_address, nodes[3].ip);
  ToggleCamera(model, nodes, 2, 3);
  EXPECT_TRUE(model.inputs[2].relay_address.IsZero()) << "a full node leaves the camera";
  ToggleCamera(model, nodes, 2, 1);
  EXPECT_TRUE(model.inputs[2].relay_address.IsZero()) << "a node that is no relay is full";
  ToggleCamera(model, nodes, 1, 3);
  EXPECT_TRUE(model.inputs[1].relay_address.IsZero()) << "the same node again releases";
  ToggleCamera(model, nodes, 1, 3);
  ToggleCamera(model, nodes, 1, -1);
  EXPECT_TRUE(model.inputs[1].relay_address.IsZero()) << "no node selected releases";
}

TEST_F(RelayFixture, AutoAssignFillsRelaysInTableOrder) {
  nodes[1].camera_slots = 2;
  nodes[3].camera_slots = 9;
  InputNode encoder = Planned(Ip(10, 0, 0, 20), 0, "S");
  encoder.relay_address = nodes[2].ip;  // stale: encoders relay nothing
  model.inputs.push_back(encoder);
  model.inputs[2].relay_address = nodes[0].ip;
  MatrixItem& switchless = model.matrices[1];
  switchless.uuid = 9001;
  switchless.inputs[0].address = Ip(10, 0, 0, 7);
  switchless.inputs[0].texts[1] = "kept";

  AutoAssign(model, nodes, ListRelayCandidates(model, nodes));
  EXPECT_EQ(model.inputs[0].relay_address, nodes[1].ip);
  EXPECT_EQ(model.inputs[1].relay_address, nodes[1].ip);
  EXPECT_EQ(model.inputs[2].relay_address, nodes[3].ip) << "node 2 is no relay";
  EXPECT_TRUE(model.inputs[3].relay_address.IsZero());
  EXPECT_EQ(MatrixText(), "udp://224.168.0.7:30028");
  EXPECT_EQ(switchless.inputs[0].texts[1], "kept") << "a matrix that switches nothing";

  nodes[1].camera_slots = 0;
  nodes[3].camera_slots = 0;
  AutoAssign(model, nodes, ListRelayCandidates(model, nodes));
  for (const InputNode& input : model.inputs)
    EXPECT_TRUE(input.relay_address.IsZero());
  EXPECT_EQ(MatrixText(), "rtsp://cam7");
}

TEST(MulticastPlan, CollisionsNameBothInputsOfDifferentNodes) {
  DesignModel model;
  InputNode a = Planned(Ip(192, 168, 1, 20), 0, "S");
  a.name = "Lobby";
  InputNode b = Planned(Ip(10, 0, 1, 20), 0, "S");  // the same last two octets
  b.name = "Hall";
  model.inputs.push_back(a);
  model.inputs.push_back(Planned(Ip(192, 168, 1, 20), 1, "S"));  // same node, other channel
  model.inputs.push_back(Planned(Ip(192, 168, 1, 21), 0, "S"));
  // Its own groups, but the same ports (11 counts as 1): a collision.
  model.inputs.push_back(Planned(Ip(192, 168, 11, 20), 0, "S"));
  model.inputs.push_back(b);
  InputNode camera = Planned(Ip(10, 0, 2, 21), 0, "I");  // relayed under its planned pair
  camera.main_stream = "rtsp://x";
  camera.sub_stream = "rtsp://y";
  model.inputs.push_back(camera);
  model.inputs.push_back(Planned(Ip(172, 16, 2, 21), 0, "S"));

  const std::vector<std::string> collisions = FindStreamCollisions(model, TranslationTable());
  ASSERT_EQ(collisions.size(), 4u) << ::testing::PrintToString(collisions);
  EXPECT_EQ(collisions[0],
            "Inputs \"Lobby\" (192.168.1.20) and \"192.168.11.20\" (192.168.11.20) share the "
            "stream port "
            "31104");
  EXPECT_EQ(collisions[1],
            "Inputs \"Lobby\" (192.168.1.20) and \"Hall\" (10.0.1.20) share the stream port "
            "31104");
  EXPECT_NE(collisions[3].find("(10.0.2.21)"), std::string::npos) << collisions[3];
  EXPECT_NE(collisions[3].find("(172.16.2.21)"), std::string::npos) << collisions[3];

  // One node listed twice never collides with itself.
  model.inputs[4].address = Ip(192, 168, 1, 20);
  EXPECT_EQ(FindStreamCollisions(model, TranslationTable()).size(), 3u);
}

}  // namespace
}  // namespace rivo
