// File transfer against simulated nodes, inside a private network namespace.

#include <gtest/gtest.h>

#include <algorithm>

#include "net/ack_receiver.h"
#include "net/download_worker.h"
#include "net/net_addresses.h"
#include "net/transfer_packet.h"
#include "net/upload.h"
#include "node_simulator/node_simulator.h"
#include "platform/text_file.h"
#include "platform/udp.h"
#include "support/temp_dir.h"
#include "support/recording_view.h"

namespace rivo {
namespace {

using namespace std::chrono_literals;

constexpr Ipv4 kDesigner = Ipv4::FromOctets(127, 0, 0, 1);
constexpr Ipv4 Node(uint32_t last) { return Ipv4::FromOctets(127, 0, 0, last); }

sim::SimulatedNode Panel(Ipv4 ip, sim::AckMode ack = sim::AckMode::kOk, int loss = 0) {
  sim::SimulatedNode sim_node;
  sim_node.kind = sim::NodeKind::kPanel;
  sim_node.ip = ip;
  sim_node.role = "C";
  sim_node.ack = ack;
  sim_node.loss_percent = loss;
  return sim_node;
}

std::string Bytes(size_t size, uint32_t seed) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + seed * 7) >> 3);
  return bytes;
}

class Transfer : public ::testing::Test {
 protected:
  void StartNodes(std::vector<sim::SimulatedNode> sim_nodes) {
    simulator = std::make_unique<sim::NodeSimulator>(sim::SimulatorOptions{sim_nodes, "", ""});
    std::string error;
    ASSERT_TRUE(simulator->Start(&error)) << error;
    for (const sim::SimulatedNode& sim_node : sim_nodes) {
      NodeInfo node;
      node.ip = sim_node.ip;
      node.upload_state = kUploadWaiting;
      nodes.Insert(node);
    }
  }
  std::vector<std::string> TextsTo(Ipv4 node) const {
    std::vector<std::string> texts;
    for (const sim::LogEntry& entry : simulator->Log())
      if (entry.node == node && !entry.is_packet) texts.push_back(entry.text);
    return texts;
  }
  UploadContext Context() {
    return UploadContext{kDesigner, folder.path() + "/", nodes, acks, view, sender};
  }

  testing::TempDir folder;
  NodeTable nodes;
  AckReceiver acks;
  testing::RecordingView view;
  Sender sender{kDesigner};
  std::unique_ptr<sim::NodeSimulator> simulator;
};

TEST_F(Transfer, ADesignFileReachesEveryTargetUnderItsAnnouncedName) {
  StartNodes({Panel(Node(2)), Panel(Node(3))});
  const std::string design = Bytes(1201, 1);  // two packets, the second of 1 byte
  ASSERT_TRUE(WriteFileAtomically(folder.path() + "/config.txt", design));
  ASSERT_TRUE(acks.Start(kDesigner));
  UploadContext context = Context();
  ASSERT_TRUE(UploadFile(context, "config.txt"));
  for (Ipv4 node : {Node(2), Node(3)}) {
    EXPECT_EQ(simulator->StoredFile(node, "config_host.cfg"), design);
    EXPECT_EQ(TextsTo(node).front(),
              "{UploadFile;0;config_host.cfg;224.168.1.3,5006,1208;127.0.0.1,5006}");
    EXPECT_EQ(nodes[static_cast<size_t>(nodes.FindNodeByIp(node))].upload_state, kUploadConfirmed);
  }
  EXPECT_EQ(view.titles, std::vector<std::string>{"config.txt"});
}

TEST_F(Transfer, ARefusingNodeIsAskedThreeTimesAndTheUploadFails) {
  StartNodes({Panel(Node(2)), Panel(Node(3), sim::AckMode::kRefuse)});
  ASSERT_TRUE(WriteFileAtomically(folder.path() + "/pic.dat", Bytes(3000, 2)));
  ASSERT_TRUE(acks.Start(kDesigner));
  UploadContext context = Context();
  EXPECT_FALSE(UploadFile(context, "pic.dat", 3));
  const auto requests = [this](Ipv4 node) {
    std::vector<std::string> texts = TextsTo(node);
    return std::count_if(texts.begin(), texts.end(),
                         [](const std::string& t) { return t.starts_with("{UploadFile;0;pic.dat;"); });
  };
  EXPECT_EQ(requests(Node(2)), 1);  // confirmed at once, never asked again
  EXPECT_EQ(requests(Node(3)), 3);
  EXPECT_EQ(nodes[1].upload_state, kUploadRefused);
}

TEST_F(Transfer, AnUploadWithoutTargetsOrFileFails) {
  StartNodes({Panel(Node(2))});
  ASSERT_TRUE(acks.Start(kDesigner));
  UploadContext context = Context();
  EXPECT_FALSE(UploadFile(context, "missing.dat"));
  ASSERT_TRUE(WriteFileAtomically(folder.path() + "/a.dat", "x"));
  nodes[0].upload_state = kUploadNotConcerned;
  EXPECT_FALSE(UploadFile(context, "a.dat"));
  EXPECT_TRUE(UploadFile(context, ""));  // nothing to send
  EXPECT_TRUE(TextsTo(Node(2)).empty());
}

TEST_F(Transfer, ConfirmationsCountOnlyFromCurrentTargets) {
  StartNodes({Panel(Node(2))});
  nodes[0].upload_state = kUploadNotConcerned;
  FileAcks({{Node(2), true}, {Node(9), true}}, nodes);
  EXPECT_EQ(nodes[0].upload_state, kUploadNotConcerned);
  nodes[0].upload_state = kUploadWaiting;
  FileAcks({{Node(2), false}}, nodes);
  EXPECT_EQ(nodes[0].upload_state, kUploadRefused);
  FileAcks({{Node(2), true}}, nodes);
  EXPECT_EQ(nodes[0].upload_state, kUploadConfirmed);
}

TEST_F(Transfer, AFileSetGoesToEachJobsOwnNodesAndItsFilesAreDeleted) {
  StartNodes({Panel(Node(2)), Panel(Node(3)), Panel(Node(4))});
  auto model = std::make_unique<DesignModel>();
  KvmDef seat;
  seat.columns = 2;
  seat.Screen(0, 0) = Node(2);
  seat.Screen(0, 1) = Node(3);
  model->kvms.push_back(seat);
  const std::string whole = Bytes(5000, 3), single = Bytes(100, 4);
  ASSERT_TRUE(WriteFileAtomically(folder.path() + "/a.txt", whole));
  ASSERT_TRUE(WriteFileAtomically(folder.path() + "/b.txt", single));
  ASSERT_TRUE(acks.Start(kDesigner));
  UploadContext context = Context();
  const std::vector<UploadJob> jobs = {{folder.path() + "/a.txt", Ipv4(), 0},
                                       {folder.path() + "/b.txt", Node(4), -1}};
  EXPECT_TRUE(UploadFileSet(context, *model, "kvm.txt", jobs, "KVM Config", 2ms));
  EXPECT_EQ(simulator->StoredFile(Node(2), "kvm.txt"), whole);
  EXPECT_EQ(simulator->StoredFile(Node(3), "kvm.txt"), whole);
  EXPECT_EQ(simulator->StoredFile(Node(4), "kvm.txt"), single);
  EXPECT_FALSE(FileExists(folder.path() + "/a.txt"));
  EXPECT_FALSE(FileExists(folder.path() + "/b.txt"));
}

TEST_F(Transfer, ADownloadWithLostPacketsCompletesByteForByte) {
  StartNodes({Panel(Node(2), sim::AckMode::kOk, 10)});
  const std::string container = Bytes(300 * 1200 + 17, 5);
  simulator->PlaceFile(Node(2), "a.png", container);
  simulator->PlaceFile(Node(2), "config_host.cfg", "design");
  DownloadWorker worker;
  worker.Start(kDesigner, Node(2), "a.png|config_host.cfg|", folder.path() + "/", kPicturesAwaited);
  for (int i = 0; i < 200 && worker.running(); ++i) std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(worker.failed());
  EXPECT_EQ(worker.status(), kConfigurationStored);
  EXPECT_EQ(ReadFileBytes(folder.path() + "/a.png"), container);
  EXPECT_EQ(ReadFileBytes(folder.path() + "/config.txt"), "design");
  // Every re-request fits in one datagram.
  for (const std::string& text : TextsTo(Node(2))) EXPECT_LE(text.size(), 1400u);
}

TEST_F(Transfer, ASilentNodeEndsTheDownloadInsteadOfHangingIt) {
  sim::SimulatedNode silent = Panel(Node(2));
  silent.serves_downloads = false;
  StartNodes({silent});
  DownloadWorker worker(DownloadTiming{200ms, 1000ms});
  worker.Start(kDesigner, Node(2), "pic.dat|", folder.path() + "/", kPicturesAwaited);
  // A stranger's packets do not count.
  UdpSocket stranger;
  ASSERT_TRUE(stranger.Open(Node(9), 0));
  const std::string bytes = Bytes(10, 6);
  stranger.SendTo(kDesigner, kDownloadPort,
                  TransferPacket(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0));
  for (int i = 0; i < 100 && worker.running(); ++i) std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(worker.running());
  EXPECT_TRUE(worker.failed());
  EXPECT_EQ(worker.status(), kPicturesAwaited);
  EXPECT_FALSE(FileExists(folder.path() + "/pic.dat"));
  // Before the first packet the whole file is asked for again, never a list.
  for (const std::string& text : TextsTo(Node(2)))
    EXPECT_EQ(text, "{DownloadFile;0;pic.dat;127.0.0.1,41236,1208,500}");
}

TEST_F(Transfer, ADownloadThatCouldLeaveTheDataFolderIsRefused) {
  StartNodes({Panel(Node(2))});
  simulator->PlaceFile(Node(2), "x", "bytes");
  DownloadWorker worker;
  worker.Start(kDesigner, Node(2), "../x|", folder.path() + "/", kPicturesAwaited);
  for (int i = 0; i < 100 && worker.running(); ++i) std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(worker.failed());
  EXPECT_TRUE(TextsTo(Node(2)).empty());
}

TEST_F(Transfer, StoppingTheWorkerEndsItAtOnce) {
  sim::SimulatedNode silent = Panel(Node(2));
  silent.serves_downloads = false;
  StartNodes({silent});
  DownloadWorker worker;
  worker.Start(kDesigner, Node(2), "pic.dat|", folder.path() + "/", kPicturesAwaited);
  worker.Stop();  // a worker that did not stop would hang the test here
  EXPECT_FALSE(worker.running());
  EXPECT_FALSE(FileExists(folder.path() + "/pic.dat"));
}

}  // namespace
}  // namespace rivo
