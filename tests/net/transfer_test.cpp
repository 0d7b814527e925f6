// File transfer against simulated nodes, inside a private network namespace.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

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

// The designer's own address. The acknowledgement receiver, the sender and every download worker
// use it, and it is the reply address at the end of each request the nodes receive.
constexpr Ipv4 kDesigner = Ipv4::FromOctets(127, 0, 0, 1);
// Simulated nodes take further loopback addresses, so every node runs on this host.
constexpr Ipv4 Node(uint32_t last) { return Ipv4::FromOctets(127, 0, 0, last); }

// Builds a simulated panel that acknowledges as `ack` says and loses `loss` percent of its
// packets.
sim::SimulatedNode Panel(Ipv4 ip, sim::AckMode ack = sim::AckMode::kOk, int loss = 0) {
  sim::SimulatedNode sim_node;
  sim_node.kind = sim::NodeKind::kPanel;
  sim_node.ip = ip;
  sim_node.role = "C";
  sim_node.ack = ack;
  sim_node.loss_percent = loss;
  return sim_node;
}

// Deterministic content: each byte comes only from its index and the seed, so equal arguments give
// equal files. For example, i = 8 with seed 1 gives (1048 + 7) >> 3 = 131, stored as a char.
std::string Bytes(size_t size, uint32_t seed) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + seed * 7) >> 3);
  return bytes;
}

// One designer side for a test. A node table, acknowledgement receiver, recording view, sender and
// translation table are shared by every upload the test makes, plus the simulator the nodes live
// in. TextsTo needs StartNodes first, since it reads the simulator's log.
class Transfer : public ::testing::Test {
 protected:
  // Enters the nodes into the table in the order given, so nodes[0] is the first node passed; the
  // tests below index the table that way.
  void StartNodes(std::vector<sim::SimulatedNode> sim_nodes) {
    simulator = std::make_unique<sim::NodeSimulator>(sim::SimulatorOptions{sim_nodes, "", ""});
    std::string error;
    ASSERT_TRUE(simulator->Start(&error)) << error;
    for (const sim::SimulatedNode& sim_node : sim_nodes) {
      NodeInfo node;
      node.ip = sim_node.ip;
      node.present = true;  // as the scan found it: file sets go only to such nodes
      node.upload_state = kUploadWaiting;
      nodes.Insert(node);
    }
  }
  // Collects, in log order, the text messages one node received, leaving out file packets; the
  // tests read the designer's requests from it.
  std::vector<std::string> TextsTo(Ipv4 node) const {
    std::vector<std::string> texts;
    for (const sim::LogEntry& entry : simulator->Log())
      if (entry.node == node && !entry.is_packet) texts.push_back(entry.text);
    return texts;
  }
  // Uploads name files relative to the temporary folder, hence the trailing slash on its path.
  UploadContext Context() {
    return UploadContext{kDesigner, folder.path() + "/", nodes, acks, view, sender, translation};
  }

  testing::TempDir folder;
  NodeTable nodes;
  AckReceiver acks;
  testing::RecordingView view;
  Sender sender{kDesigner};
  TranslationTable translation;
  std::unique_ptr<sim::NodeSimulator> simulator;
};

// Both present, waiting panels store the file under the remote name the request announces, not the
// local one. Each ends confirmed, and the view shows one progress title: the local name.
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
    // FindNodeByIp gives the node's row, so the check reads the state the acknowledgements set
    // there.
    EXPECT_EQ(nodes[static_cast<size_t>(nodes.FindNodeByIp(node))].upload_state, kUploadConfirmed);
  }
  EXPECT_EQ(view.titles, std::vector<std::string>{"config.txt"});
}

// Node 3 refuses every request. With 3 as the last argument it is asked three times in all, while
// node 2, having confirmed the first request, is left out of later rounds.
TEST_F(Transfer, ARefusingNodeIsAskedThreeTimesAndTheUploadFails) {
  StartNodes({Panel(Node(2)), Panel(Node(3), sim::AckMode::kRefuse)});
  ASSERT_TRUE(WriteFileAtomically(folder.path() + "/pic.dat", Bytes(3000, 2)));
  ASSERT_TRUE(acks.Start(kDesigner));
  UploadContext context = Context();
  const UploadResult result = UploadFile(context, "pic.dat", 3);
  EXPECT_FALSE(result);
  // The failure names the refusing node and the file it refused.
  EXPECT_EQ(result.failure, "127.0.0.3 refused pic.dat");
  const auto requests = [this](Ipv4 node) {
    std::vector<std::string> texts = TextsTo(node);
    return std::count_if(texts.begin(), texts.end(),
                         [](const std::string& t) { return t.starts_with("{UploadFile;0;pic.dat;"); });
  };
  EXPECT_EQ(requests(Node(2)), 1);  // confirmed at once, never asked again
  EXPECT_EQ(requests(Node(3)), 3);
  // nodes[1] is Node(3), the second node StartNodes entered.
  EXPECT_EQ(nodes[1].upload_state, kUploadRefused);
}

TEST_F(Transfer, AFailedUploadSaysWhichNodesFailedAndHow) {
  StartNodes({Panel(Node(2), sim::AckMode::kSilent), Panel(Node(3), sim::AckMode::kRefuse),
              Panel(Node(4), sim::AckMode::kSilent), Panel(Node(5), sim::AckMode::kSilent),
              Panel(Node(6), sim::AckMode::kSilent), Panel(Node(7))});
  ASSERT_TRUE(WriteFileAtomically(folder.path() + "/config.txt", Bytes(100, 7)));
  ASSERT_TRUE(acks.Start(kDesigner));
  UploadContext context = Context();
  const UploadResult result = UploadFile(context, "config.txt", 1);
  EXPECT_EQ(result.outcome, UploadResult::Outcome::kFailed);
  EXPECT_EQ(result.failure,
            "127.0.0.3 refused config_host.cfg; no acknowledgement from 127.0.0.2, 127.0.0.4 "
            "and 2 more after 3 attempts");
}

// A missing file fails only while some node waits for it. Once the only node is not concerned, a
// missing file and even an empty name report no target.
TEST_F(Transfer, AnUploadWithoutTargetsIsSkippedAndAMissingFileFails) {
  StartNodes({Panel(Node(2))});
  ASSERT_TRUE(acks.Start(kDesigner));
  UploadContext context = Context();
  const UploadResult missing = UploadFile(context, "missing.dat");
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.failure, "cannot read missing.dat");
  ASSERT_TRUE(WriteFileAtomically(folder.path() + "/a.dat", "x"));
  nodes[0].upload_state = kUploadNotConcerned;
  EXPECT_EQ(UploadFile(context, "a.dat").outcome, UploadResult::Outcome::kNoTarget);
  EXPECT_EQ(UploadFile(context, "missing.dat").outcome, UploadResult::Outcome::kNoTarget);
  EXPECT_EQ(UploadFile(context, "").outcome, UploadResult::Outcome::kNoTarget);
  // A file set whose nodes the table does not know has nobody to go to.
  auto model = std::make_unique<DesignModel>();
  // The job names Node(9), which the table lacks, so the set has no target; the last argument is
  // the pause after each packet.
  const UploadResult set = UploadFileSet(
      context, *model, "kvm.txt", {{folder.path() + "/a.dat", Node(9), -1}}, "KVM Config", 2ms);
  EXPECT_EQ(set.outcome, UploadResult::Outcome::kNoTarget);
  EXPECT_FALSE(FileExists(folder.path() + "/a.dat"));  // job files go in any case
  // Nothing was sent to the one known node by any of these calls.
  EXPECT_TRUE(TextsTo(Node(2)).empty());
}

// A view whose progress panel now and then takes long to paint, as the
// window's does: the pause after each packet must hold all the same.
class SlowPaintingView : public testing::RecordingView {
 public:
  // Records as the base does, then every sixteenth call stalls 6 ms, longer than either pause
  // under test; the gaps at the node must still reach the pause.
  void Progress(std::string_view title, double fraction) override {
    RecordingView::Progress(title, fraction);
    if (++calls_ % 16 == 0) std::this_thread::sleep_for(6ms);
  }

 private:
  int calls_ = 0;
};

// For a plain upload and for a file set, every gap between consecutive packets at the node must be
// no shorter than the pause less 250 us.
TEST_F(Transfer, EveryPacketIsFollowedByItsPauseAtTheNode) {
  struct Case {
    const char* what;
    bool file_set;
    std::chrono::microseconds pause;
  };
  const Case cases[] = {
      {"a file, 2 ms after each packet", false, 2ms},
      {"KVM pictures, 5 ms after each packet", true, 5ms},
  };
  StartNodes({Panel(Node(2))});
  ASSERT_TRUE(acks.Start(kDesigner));
  auto model = std::make_unique<DesignModel>();
  // With 1200 bytes per packet, the file below is exactly 150 full packets, giving at least 149
  // gaps to measure.
  constexpr uint32_t kPackets = 150;
  // Arrival times as the node's system stamped them; a small allowance for
  // the two clocks involved.
  constexpr std::chrono::microseconds kTolerance(250);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Restarting the simulator empties its log, so each case measures only its own packets.
    simulator->Stop();
    std::string error;
    ASSERT_TRUE(simulator->Start(&error)) << error;  // a fresh log
    // The earlier case left the node confirmed; it must wait again to be a target.
    nodes[0].upload_state = kUploadWaiting;
    ASSERT_TRUE(WriteFileAtomically(folder.path() + "/config.txt", Bytes(kPackets * 1200, 8)));
    SlowPaintingView slow;
    UploadContext context{kDesigner, folder.path() + "/", nodes, acks, slow, sender, translation};
    // The file set takes its pause in milliseconds; 2 ms and 5 ms convert exactly.
    const UploadResult result =
        c.file_set ? UploadFileSet(context, *model, "kvm_bk.jpg",
                                   {{folder.path() + "/config.txt", Node(2), -1}}, "KVM Picture",
                                   std::chrono::duration_cast<std::chrono::milliseconds>(c.pause))
                   : UploadFile(context, "config.txt");
    ASSERT_TRUE(result) << result.failure;

    // The copies of one packet arrive together; the gap is from the last
    // copy of one packet to the first copy of the next.
    const std::vector<sim::LogEntry> log = simulator->Log();
    std::vector<int64_t> gaps;
    const sim::LogEntry* previous = nullptr;
    for (const sim::LogEntry& entry : log) {
      if (entry.node != Node(2) || !entry.is_packet) continue;
      // A change of index marks the next packet; entries repeating an index are copies and add no
      // gap.
      if (previous && previous->index != entry.index)
        gaps.push_back(entry.microseconds - previous->microseconds);
      previous = &entry;
    }
    // A transfer of 150 packets yields at least 149 index changes at the node.
    ASSERT_GE(gaps.size(), kPackets - 1);
    const auto short_gaps = std::count_if(gaps.begin(), gaps.end(), [&](int64_t gap) {
      // With a 2 ms pause any gap under 1750 us counts as short; with 5 ms, any under 4750 us.
      return gap < (c.pause - kTolerance).count();
    });
    EXPECT_EQ(short_gaps, 0) << "shortest gap " << *std::min_element(gaps.begin(), gaps.end())
                             << " us of " << gaps.size();
  }
}

// A not-concerned node keeps its state even when confirmed, and an address the table lacks changes
// nothing. A waiting node becomes refused on a false answer, and a refused one becomes confirmed
// on a later true answer.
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
  // A job goes either to the address it names, when its last field is -1, or to the screens of the
  // seat whose index it gives. Here seat 0 has two columns with screens Node(2) and Node(3).
  const std::vector<UploadJob> jobs = {{folder.path() + "/a.txt", Ipv4(), 0},
                                       {folder.path() + "/b.txt", Node(4), -1}};
  // Every node stores its file under the one remote name; the local job files are deleted
  // afterwards.
  EXPECT_EQ(UploadFileSet(context, *model, "kvm.txt", jobs, "KVM Config", 2ms).outcome,
            UploadResult::Outcome::kConfirmed);
  EXPECT_EQ(simulator->StoredFile(Node(2), "kvm.txt"), whole);
  EXPECT_EQ(simulator->StoredFile(Node(3), "kvm.txt"), whole);
  EXPECT_EQ(simulator->StoredFile(Node(4), "kvm.txt"), single);
  EXPECT_FALSE(FileExists(folder.path() + "/a.txt"));
  EXPECT_FALSE(FileExists(folder.path() + "/b.txt"));
}

// A node losing 10 percent of packets still yields both files whole, through the worker's
// re-requests.
TEST_F(Transfer, ADownloadWithLostPacketsCompletesByteForByte) {
  StartNodes({Panel(Node(2), sim::AckMode::kOk, 10)});
  // 300 full packets and a last one of 17 bytes.
  const std::string container = Bytes(300 * 1200 + 17, 5);
  simulator->PlaceFile(Node(2), "a.png", container);
  simulator->PlaceFile(Node(2), "config_host.cfg", "design");
  DownloadWorker worker;
  // The file list is separated and ended by '|'; config_host.cfg from the node is stored locally
  // as config.txt.
  worker.Start(kDesigner, Node(2), "a.png|config_host.cfg|", folder.path() + "/", kPicturesAwaited);
  // Polls for up to 10 s, 200 times 50 ms.
  for (int i = 0; i < 200 && worker.running(); ++i) std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(worker.failed());
  // The status moves on from kPicturesAwaited only once the design file is stored.
  EXPECT_EQ(worker.status(), kConfigurationStored);
  EXPECT_EQ(*ReadFileBytes(folder.path() + "/a.png"), container);
  EXPECT_EQ(*ReadFileBytes(folder.path() + "/config.txt"), "design");
  // Every re-request fits in one datagram.
  for (const std::string& text : TextsTo(Node(2))) EXPECT_LE(text.size(), 1400u);
}

// A node that never serves downloads must make the worker give up on its own, with short timing,
// writing nothing.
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
  // Up to 5 s of polling.
  for (int i = 0; i < 100 && worker.running(); ++i) std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(worker.running());
  EXPECT_TRUE(worker.failed());
  EXPECT_EQ(worker.status(), kPicturesAwaited);
  EXPECT_FALSE(FileExists(folder.path() + "/pic.dat"));
  // Before the first packet the whole file is asked for again, never a list.
  for (const std::string& text : TextsTo(Node(2)))
    EXPECT_EQ(text, "{DownloadFile;0;pic.dat;127.0.0.1,41236,1208,500}");
}

// Sends malformed and useless datagrams from `from` to the designer's
// download port, every few milliseconds, until it goes.
class JunkSender {
 public:
  // The socket is opened before the thread starts, and the thread runs until the destructor sets
  // stop_, so junk flows for as long as the object lives.
  explicit JunkSender(Ipv4 from) {
    socket_.Open(from, 0);
    thread_ = std::thread([this] {
      // One full packet's payload of 1200 bytes.
      const std::string full(1200, 'j');
      const std::vector<std::string> junk = {
          "abc",                      // too short for a header
          std::string(1300, 'x'),     // too long for a packet
          Header(0, 0) + "payload",   // no packets at all
          Header(30000, 1) + full,    // more than the buffer holds
          Header(2, 5) + "late",      // index past the total
          Header(9999, 0) + "short",  // a first packet too short
          Header(9999, 3) + full,     // a file of another size
      };
      // Each round sends all seven datagrams, then sleeps 2 ms.
      while (!stop_) {
        for (const std::string& datagram : junk)
          socket_.SendTo(kDesigner, kDownloadPort, datagram);
        std::this_thread::sleep_for(2ms);
      }
    });
  }
  // Setting stop_ before join ends the loop at its next check, within one round.
  ~JunkSender() {
    stop_ = true;
    thread_.join();
  }

 private:
  // Packs total, then index, as two 32-bit values, least significant byte first: Header(2, 5)
  // gives bytes 02 00 00 00 05 00 00 00.
  static std::string Header(uint32_t total, uint32_t index) {
    std::string header;
    for (uint32_t value : {total, index})
      for (int shift = 0; shift < 32; shift += 8)
        header += static_cast<char>(value >> shift);
    return header;
  }
  UdpSocket socket_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Each case must end within 15 s of polling with the failure its timing and node lead to. Only a
// download without failure leaves the file; every other case leaves none.
TEST_F(Transfer, EveryDownloadEnds) {
  struct Case {
    const char* what;
    int loss = 0;
    bool serves = true;
    int wrong_total = 0;
    bool junk = false;
    DownloadTiming timing;
    DownloadFailure expected;
  };
  // Only the last two timing fields differ between the two lossy cases. With 0us, the 300 ms bound
  // ends the transfer as too long; with 10ms, the same file finishes.
  const DownloadTiming quick{100ms, 500ms, 20000ms, 0us};
  const Case cases[] = {
      {"junk beside a sound download is ignored", 0, true, 0, true, quick, DownloadFailure::kNone},
      {"junk from a silent node does not keep it waiting", 0, false, 0, true, quick,
       DownloadFailure::kNoAnswer},
      {"packets that claim a wrong total stop counting", 0, true, 2, false, quick,
       DownloadFailure::kStalled},
      {"a lossy node that keeps sending meets the overall bound", 50, true, 0, false,
       DownloadTiming{100ms, 5000ms, 300ms, 0us}, DownloadFailure::kTooLong},
      {"the bound grows with the file", 50, true, 0, false,
       DownloadTiming{100ms, 5000ms, 300ms, 10ms}, DownloadFailure::kNone},
  };
  // 400 full packets.
  const std::string file = Bytes(400 * 1200, 9);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::SimulatedNode sim_node = Panel(Node(2), sim::AckMode::kOk, c.loss);
    sim_node.serves_downloads = c.serves;
    sim_node.wrong_total = c.wrong_total;
    // Each case runs its own simulator, apart from the fixture's, so the node starts fresh.
    sim::NodeSimulator node_sim(sim::SimulatorOptions{{sim_node}, "", ""});
    std::string error;
    ASSERT_TRUE(node_sim.Start(&error)) << error;
    node_sim.PlaceFile(Node(2), "pic.dat", file);
    // Clears the previous case's file, so the existence checks below see only this case's outcome.
    RemoveFile(folder.path() + "/pic.dat");
    std::optional<JunkSender> junk;
    // Junk is sent from the very node being asked, so it reaches the worker as if from that node.
    if (c.junk) junk.emplace(Node(2));
    DownloadWorker worker(c.timing);
    worker.Start(kDesigner, Node(2), "pic.dat|", folder.path() + "/", kPicturesAwaited);
    for (int i = 0; i < 300 && worker.running(); ++i)
      std::this_thread::sleep_for(50ms);
    ASSERT_FALSE(worker.running());
    EXPECT_EQ(worker.failure(), c.expected);
    if (c.expected == DownloadFailure::kNone) {
      EXPECT_EQ(*ReadFileBytes(folder.path() + "/pic.dat"), file);
    } else {
      EXPECT_FALSE(FileExists(folder.path() + "/pic.dat"));
    }
  }
}

// A name with ".." is refused before any request, so the node never receives a text.
TEST_F(Transfer, ADownloadThatCouldLeaveTheDataFolderIsRefused) {
  StartNodes({Panel(Node(2))});
  simulator->PlaceFile(Node(2), "x", "bytes");
  DownloadWorker worker;
  worker.Start(kDesigner, Node(2), "../x|", folder.path() + "/", kPicturesAwaited);
  for (int i = 0; i < 100 && worker.running(); ++i) std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(worker.failed());
  EXPECT_TRUE(TextsTo(Node(2)).empty());
}

// Stop must return promptly even when the node never answers, and must leave no partial file.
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
