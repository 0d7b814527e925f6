// "Transmit" driven by an event script with simulated nodes (in the test's
// private network namespace): nodes made relays, cameras bound to the
// selected node and released, a node that drives a seat left out.

#include <gtest/gtest.h>

#include "model/new_records.h"
#include "node_simulator/node_simulator.h"
#include "settings_replay_fixture.h"

namespace rivo {
namespace {

constexpr Ipv4 Node(int d) {
  return Ipv4::FromOctets(127, 0, 0, static_cast<uint32_t>(d));
}

class TransmitReplay : public SettingsReplay {
 protected:
  static std::string CancelAll() { return "click @listbutton:Cancel All\n"; }
  // The cameras are given the addresses after 10.0.0.9, in order.
  static std::string Camera(int c) {
    return "click @list:" + Ipv4::FromOctets(10, 0, 0, static_cast<uint32_t>(10 + c)).ToText() +
           "\n";
  }
};

TEST_F(TransmitReplay, NodesRelayTheCamerasBoundToThem) {
  sim::SimulatedNode free_node, e700, seat;
  free_node.ip = Node(41);
  e700.ip = Node(42);
  e700.model = "DEV_E700_V1";
  seat.ip = Node(43);
  sim::NodeSimulator simulator(sim::SimulatorOptions{{free_node, e700, seat}, "", ""});
  std::string error;
  ASSERT_TRUE(simulator.Start(&error)) << error;

  const std::string project = Design([](DesignModel& model) {
    for (int c = 0; c < 3; ++c)
      AddCamera(model, Ipv4::FromOctets(10, 0, 0, 9));
    TranslationTable translation;
    AddKvmSeat(model, 1, 1, translation);
    model.kvms[0].Screen(0, 0) = Node(43);
  });
  // Both free nodes relay; the E700 gets cameras 0 and 1, then 0 goes
  // back; the other gets camera 2.
  const std::string script = "key Enter\ntick 10\n" + Tab(kScreenTransmit) + Check("127.0.0.41") +
                             Check("127.0.0.42") + "click @list:127.0.0.42\n" + Camera(0) +
                             Camera(1) + Camera(0) + "click @list:127.0.0.41\n" + Camera(2) +
                             "shot " + File("relays.png") + "\n";
  const DesignModel& model = RunAndLoad(script, project, Node(1));
  ASSERT_EQ(model.inputs.size(), 3u);
  EXPECT_TRUE(model.inputs[0].relay_address.IsZero());
  EXPECT_EQ(model.inputs[1].relay_address, Node(42));
  EXPECT_EQ(model.inputs[2].relay_address, Node(41));
  // Only the two free nodes are listed: a third row would be blank.
  EXPECT_EQ(ShotPixel(File("relays.png"), Point{1529, 332 + 3 * 22}), Opaque(UiSettings().list));

  const DesignModel& cancelled =
      RunAndLoad(script + CancelAll() + "shot " + File("cancelled.png") + "\n", project, Node(1));
  for (const InputNode& camera : cancelled.inputs)
    EXPECT_TRUE(camera.relay_address.IsZero()) << "Cancel All releases every camera";
}

}  // namespace
}  // namespace rivo
