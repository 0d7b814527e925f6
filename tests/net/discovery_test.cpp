// Scans against simulated nodes, inside a private network namespace.

#include "net/discovery.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "net/reply_handling.h"
#include "node_simulator/node_simulator.h"
#include "platform/udp.h"

namespace rivo {
namespace {

using namespace std::chrono_literals;

constexpr Ipv4 kDesigner = Ipv4::FromOctets(127, 0, 0, 1);
constexpr Ipv4 Node(uint32_t third, uint32_t last) { return Ipv4::FromOctets(127, 0, third, last); }

sim::SimulatedNode Output(Ipv4 ip, const char* role = "S") {
  sim::SimulatedNode sim_node;
  sim_node.ip = ip;
  sim_node.name = "n" + ip.ToText();
  sim_node.role = role;
  sim_node.model = "DEVKA_D100_V1";
  return sim_node;
}

class Scanning : public ::testing::Test {
 protected:
  void Start(std::vector<sim::SimulatedNode> sim_nodes) {
    simulator = std::make_unique<sim::NodeSimulator>(sim::SimulatorOptions{std::move(sim_nodes), "", ""});
    std::string error;
    ASSERT_TRUE(simulator->Start(&error)) << error;
  }
  // One scan to its end, the answers drained as the window would: whenever
  // the worker says some wait.
  void Scan(int flags, std::vector<Ipv4> sweep = {}) {
    std::atomic<int> notices{0};
    Discovery discovery([&notices]() { ++notices; }, ScanTiming{500ms, 10000ms});
    PrepareScan(flags, nodes, *model);
    ASSERT_TRUE(discovery.Start(flags, kDesigner, std::move(sweep)));
    if (on_start) on_start(discovery);
    while (!discovery.idle()) {
      if (notices.exchange(0) > 0) DrainReplies(discovery.ring(), tables());
      std::this_thread::sleep_for(5ms);
    }
    DrainReplies(discovery.ring(), tables());
    dropped = discovery.ring().dropped();
  }
  ReplyTables tables() { return ReplyTables{nodes, *model, code_page}; }

  std::unique_ptr<sim::NodeSimulator> simulator;
  NodeTable nodes;
  std::unique_ptr<DesignModel> model = std::make_unique<DesignModel>();
  CodePage code_page{"CP936"};
  std::function<void(Discovery&)> on_start;
  size_t dropped = 0;
};

TEST_F(Scanning, FindsOutputNodesAndEncodersInAddressOrder) {
  sim::SimulatedNode encoder;
  encoder.kind = sim::NodeKind::kEncoder;
  encoder.ip = Node(0, 5);
  encoder.name = "Enc";
  encoder.device_id = "DEVKD0004_D300_V1";
  Start({Output(Node(0, 20)), Output(Node(0, 3), "C"), encoder, Output(Node(1, 2))});
  Scan(kInputScan | kOutputScan);
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[0].ip, Node(0, 3));
  EXPECT_EQ(nodes[1].ip, Node(0, 20));
  EXPECT_EQ(nodes[2].ip, Node(1, 2));
  EXPECT_EQ(nodes[0].role, "C");
  EXPECT_TRUE(std::all_of(nodes.begin(), nodes.end(), [](const NodeInfo& n) { return n.present; }));
  ASSERT_EQ(model->inputs.size(), 4u);
  EXPECT_EQ(model->inputs[3].name, "Enc-3");

  // A node that stops answering keeps its record, marked absent.
  simulator->Stop();
  Start({Output(Node(0, 20))});
  Scan(kOutputScan);
  EXPECT_EQ(nodes.size(), 3u);
  EXPECT_FALSE(nodes[0].present);
  EXPECT_TRUE(nodes[1].present);
  EXPECT_EQ(model->inputs.size(), 4u);  // an output scan leaves the encoders alone
}

TEST_F(Scanning, AThousandAndTwentyFourNodesAnsweringAtOnceAreAllFound) {
  std::vector<sim::SimulatedNode> sim_nodes;
  for (uint32_t i = 0; i < 1024; ++i) sim_nodes.push_back(Output(Node(1 + i / 250, 1 + i % 250)));
  Start(sim_nodes);
  Scan(kOutputScan);
  EXPECT_EQ(dropped, 0u);
  EXPECT_EQ(nodes.size(), 1024u);
  EXPECT_TRUE(std::is_sorted(nodes.begin(), nodes.end(),
                             [](const NodeInfo& a, const NodeInfo& b) { return a.ip < b.ip; }));
}

TEST_F(Scanning, OurOwnDatagramsAreNeverTakenForAnswers) {
  Start({Output(Node(0, 9))});
  on_start = [](Discovery& discovery) {
    UdpSocket echo;
    ASSERT_TRUE(echo.Open(kDesigner, 0));
    while (discovery.local_port() == 0) std::this_thread::sleep_for(1ms);
    echo.SendTo(kDesigner, discovery.local_port(), "{GetNodes;0;t;M,C,Echo;0}");
  };
  Scan(kOutputScan);
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_EQ(nodes[0].ip, Node(0, 9));
}

TEST_F(Scanning, TheScanListSweepsRangesByUnicast) {
  sim::SimulatedNode quiet = Output(Node(3, 77));
  Start({quiet});
  Scan(kOutputScan, {Node(3, 76), Node(3, 77)});
  ASSERT_EQ(nodes.size(), 1u);
  // The node heard the group search and the unicast one.
  EXPECT_TRUE(simulator->WaitForLog(
      [](const sim::LogEntry& e) { return e.text == "{GetNodes}" && !e.group; }, 1, 1000ms));
}

TEST_F(Scanning, AnOutputNodeListedAsAnInputIsWithdrawnAndASendingOneListedOnce) {
  const Ipv4 decoder = Node(0, 30), sender = Node(0, 31);
  for (Ipv4 ip : {decoder, sender}) {
    InputNode input = model->templates.input;
    input.address = ip;
    model->inputs.push_back(input);
    SignalGroup group;
    group.members.push_back({ip, 0});
    model->signal_groups.push_back(group);
  }
  Start({Output(decoder), Output(sender, "D1")});
  Scan(kOutputScan);
  ASSERT_EQ(model->inputs.size(), 1u);
  EXPECT_EQ(model->inputs[0].address, sender);
  EXPECT_EQ(model->inputs[0].type, "D1");
  EXPECT_TRUE(model->signal_groups[0].members.empty());
  EXPECT_TRUE(model->signal_groups[1].members.empty());
}

}  // namespace
}  // namespace rivo
