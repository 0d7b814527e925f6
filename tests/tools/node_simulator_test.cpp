#include "node_simulator/node_simulator.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "net/net_addresses.h"
#include "node_simulator/transfer_texts.h"
#include "platform/udp.h"
#include "support/temp_dir.h"

// The simulator driven in-process, with plain sockets playing the designer
// at 127.0.0.1. Every case runs inside a private network namespace.

namespace rivo::sim {
namespace {

using std::chrono::milliseconds;

constexpr Ipv4 kDesigner = Ipv4::FromOctets(127, 0, 0, 1);
constexpr milliseconds kPatience(5000);  // only ever waited out when a test fails
// How long Receive waits for a datagram that is expected to come.
constexpr int kReceiveMs = 5000;
constexpr int kQuietMs = 200;  // for "nothing more comes"

// Simulated nodes live on loopback addresses 127.0.0.x.
constexpr Ipv4 Node(uint32_t last) {
  return Ipv4::FromOctets(127, 0, 0, last);
}

// A line that fails to parse fails the test but is dropped, so the remaining nodes still start.
SimulatorOptions Options(std::initializer_list<const char*> lines, std::string root = "") {
  SimulatorOptions options;
  options.root = std::move(root);
  for (const char* line : lines) {
    std::string error;
    std::optional<SimulatedNode> node = ParseNodeLine(line, &error);
    EXPECT_TRUE(node) << line << ": " << error;
    if (node) options.nodes.push_back(*node);
  }
  return options;
}

// Counts entries of /proc/self/fd. The iterator's own descriptor is included each time, so counts
// are only meaningful against each other.
size_t OpenDescriptors() {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    ++count;
  return count;
}

struct Received {
  Ipv4 from;
  std::string bytes;
};

// A socket of the designer's at 127.0.0.1.
class Designer {
 public:
  // Port 0 lets the system pick a free port. The large receive buffer keeps bursts such as 1024
  // replies or a whole download from being dropped before they are read. Broadcast must be enabled
  // for sends to kBroadcast.
  explicit Designer(uint16_t port = 0) {
    EXPECT_TRUE(socket_.Open(kDesigner, port)) << "port " << port;
    socket_.SetReceiveBuffer(24 << 20);
    socket_.EnableBroadcast();
  }

  // The bound port, which FromPort matches against the log's from_port.
  uint16_t port() const { return socket_.LocalPort(); }

  void Send(Ipv4 to, uint16_t port, std::string_view bytes) {
    EXPECT_TRUE(socket_.SendTo(to, port, bytes)) << to.ToText() << ":" << port;
  }

  // Returns nullopt on timeout or error; the 64 KiB buffer covers the largest UDP datagram.
  std::optional<Received> Receive(int timeout_ms = kReceiveMs) {
    std::vector<uint8_t> buffer(65536);
    Received got;
    int length = socket_.Receive(buffer, &got.from, nullptr, timeout_ms);
    if (length < 0) return std::nullopt;
    got.bytes.assign(buffer.begin(), buffer.begin() + length);
    return got;
  }

 private:
  UdpSocket socket_;
};

// Selects log entries caused by one Designer socket.
NodeSimulator::LogMatch FromPort(uint16_t port) {
  return [port](const LogEntry& entry) { return entry.from_port == port; };
}

// --- discovery ---------------------------------------------------------------

constexpr const char* kEncoderA =
    R"({"device_id":"DEVKD0004_D300_V1","node_name":"Enc-A","input_num":4,"rtsp":"rtsp://127.0.0.5/main"})";

struct DiscoveryCase {
  const char* what;
  Ipv4 to;
  uint16_t port;
  const char* text;
  // The group or broadcast address the datagram was sent to, or nullopt for a send straight to the
  // node.
  std::optional<Ipv4> group;            // how the nodes see it arrive
  std::map<Ipv4, std::string> replies;  // by sender
  std::set<Ipv4> receivers;             // nodes that log it
};

TEST(NodeSimulator, NodesAnswerTheSearchesOfTheirKind) {
  // Nodes 6 and 7 keep quiet on discovery, but they still receive and log what reaches them.
  NodeSimulator simulator(Options({
      "kind=decoder ip=127.0.0.2 name=Wall-1 model=DEVKA_D100_V1 role=S assignment=-1 tag=0",
      "kind=panel ip=127.0.0.3 name=Front%20Desk assignment=2",
      "kind=kvm ip=127.0.0.4 reply={GetNodes;3;a,b;M1,C,Hall;x}",
      "kind=encoder ip=127.0.0.5 id=DEVKD0004_D300_V1 name=Enc-A",
      "kind=encoder ip=127.0.0.6 discovery=off",
      "kind=relay ip=127.0.0.7 discovery=off",
  }));
  std::string error;
  ASSERT_TRUE(simulator.Start(&error)) << error;

  const std::string wall = "{GetNodes;-1;0;DEVKA_D100_V1,S,Wall-1;0}";
  const std::string desk = "{GetNodes;2;0;PANEL_C100_V1,C,Front Desk;0}";
  const std::string hall = "{GetNodes;3;a,b;M1,C,Hall;x}";
  // The group scan reaches decoder, panel, kvm and relay but not the encoders, and only nodes 2 to
  // 4 answer. Encoder searches reach both encoders, and only node 5 answers. An encoder ignores
  // {GetNodes} but logs it.
  const DiscoveryCase cases[] = {
      {"output scan to the group",
       kNodeGroup,
       kNodeControlPort,
       "{GetNodes}",
       kNodeGroup,
       {{Node(2), wall}, {Node(3), desk}, {Node(4), hall}},
       {Node(2), Node(3), Node(4), Node(7)}},
      {"output scan to one node",
       Node(3),
       kNodeControlPort,
       "{GetNodes}",
       std::nullopt,
       {{Node(3), desk}},
       {Node(3)}},
      {"output scan to a node that keeps quiet",
       Node(7),
       kNodeControlPort,
       "{GetNodes}",
       std::nullopt,
       {},
       {Node(7)}},
      {"output scan to an encoder",
       Node(5),
       kNodeControlPort,
       "{GetNodes}",
       std::nullopt,
       {},
       {Node(5)}},
      {"encoder search to the group",
       kEncoderSearchGroup,
       kEncoderSearchPort,
       "FIND_NODE_MULTICAST",
       kEncoderSearchGroup,
       {{Node(5), kEncoderA}},
       {Node(5), Node(6)}},
      {"encoder search by broadcast",
       kBroadcast,
       kEncoderBroadcastPort,
       "FIND_NODE_UNI",
       kBroadcast,
       {{Node(5), kEncoderA}},
       {Node(5), Node(6)}},
      {"encoder search to one node",
       Node(5),
       kEncoderSearchPort,
       "FIND_NODE_MULTICAST",
       std::nullopt,
       {{Node(5), kEncoderA}},
       {Node(5)}},
      {"a notice to the group is only logged",
       kNodeGroup,
       kNodeControlPort,
       "{Uploaded}",
       kNodeGroup,
       {},
       {Node(2), Node(3), Node(4), Node(7)}},
  };
  // A deque keeps earlier Designers in place as new ones are added, so the reference taken below
  // stays valid and no port is reused.
  std::deque<Designer> designers;
  for (const DiscoveryCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A port of its own per case (kept to the end, so no later case gets
    // it again), so no answer or log entry is mistaken for another case's.
    Designer& designer = designers.emplace_back();
    designer.Send(c.to, c.port, c.text);

    std::map<Ipv4, std::string> replies;
    // Stops when the expected number of senders has answered or a receive times out; a second
    // answer from one sender is flagged.
    while (replies.size() < c.replies.size()) {
      std::optional<Received> reply = designer.Receive();
      if (!reply) break;
      EXPECT_TRUE(replies.emplace(reply->from, reply->bytes).second)
          << "two answers from " << reply->from.ToText() << ": " << reply->bytes;
    }
    EXPECT_EQ(replies, c.replies);
    // Waits until every expected receiver has logged, so the quiet check below is not cut short by
    // a late node.
    ASSERT_TRUE(simulator.WaitForLog(FromPort(designer.port()), c.receivers.size(), kPatience));
    std::optional<Received> extra = designer.Receive(kQuietMs);
    // gtest builds this message only when the expectation fails, that is only when extra holds a
    // datagram.
    EXPECT_FALSE(extra) << "an answer too many from " << extra->from.ToText() << ": "
                        << extra->bytes;

    std::set<Ipv4> receivers;
    for (const LogEntry& entry : simulator.Log()) {
      // Entries from other cases' Designers are skipped.
      if (entry.from_port != designer.port()) continue;
      EXPECT_TRUE(receivers.insert(entry.node).second) << "logged twice: " << LogEntryJson(entry);
      EXPECT_EQ(entry.port, c.port);
      EXPECT_EQ(entry.group, c.group);
      EXPECT_EQ(entry.from, kDesigner);
      EXPECT_FALSE(entry.is_packet);
      EXPECT_EQ(entry.text, c.text);
    }
    EXPECT_EQ(receivers, c.receivers);
  }
}

// One decoder is checked on six service ports and one encoder on two; the same text goes to each.
TEST(NodeSimulator, EveryServicePortOfANodeIsLogged) {
  NodeSimulator simulator(Options({"kind=decoder ip=127.0.0.2", "kind=encoder ip=127.0.0.5"}));
  std::string error;
  ASSERT_TRUE(simulator.Start(&error)) << error;
  Designer designer;
  const std::vector<std::pair<Ipv4, uint16_t>> targets = {
      {Node(2), kNodeControlPort},   {Node(2), kKvmServicePort},    {Node(2), kScreenAppsPort},
      {Node(2), kEncoderConfigPort}, {Node(2), kEncoderMarksPort},  {Node(2), kTransferPort},
      {Node(5), kEncoderConfigPort}, {Node(5), kEncoderSearchPort},
  };
  for (const auto& [node, port] : targets)
    designer.Send(node, port, "hotkey&");
  ASSERT_TRUE(simulator.WaitForLog(FromPort(designer.port()), targets.size(), kPatience));
  std::set<std::pair<Ipv4, uint16_t>> logged;
  for (const LogEntry& entry : simulator.Log()) {
    EXPECT_EQ(entry.text, "hotkey&");
    logged.emplace(entry.node, entry.port);
  }
  // Each node and port pair is logged, which also shows that no entry landed on a wrong node or
  // port.
  EXPECT_EQ(logged, std::set(targets.begin(), targets.end()));
  // A zero timeout checks at once that no ninth entry exists.
  EXPECT_FALSE(
      simulator.WaitForLog(FromPort(designer.port()), targets.size() + 1, milliseconds(0)));
}

// --- uploads -----------------------------------------------------------------

std::string FileBytes(size_t size, uint32_t seed) {
  // A linear congruential sequence: the same seed always gives the same bytes, and different seeds
  // give different files, so a file mixed up with another shows.
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) {
    seed = seed * 1103515245u + 12345u;
    bytes[i] = static_cast<char>(seed >> 16);
  }
  return bytes;
}

// Compares file contents without printing megabytes when they differ.
::testing::AssertionResult SameBytes(const std::optional<std::string>& actual,
                                     const std::string& expected) {
  if (!actual) return ::testing::AssertionFailure() << "no file";
  if (*actual == expected) return ::testing::AssertionSuccess();
  // Finds the index of the first differing byte, or the shorter length when one is a prefix of the
  // other.
  size_t at = 0;
  while (at < actual->size() && at < expected.size() && (*actual)[at] == expected[at])
    ++at;
  return ::testing::AssertionFailure() << actual->size() << " bytes instead of " << expected.size()
                                       << ", first difference at byte " << at;
}

std::string UploadRequestText(std::string_view name) {
  return "{UploadFile;0;" + std::string(name) + ";224.168.1.3,5006,1208;127.0.0.1,5006}";
}

// Sends the file the way the designer does: every packet twice, two passes.
void SendFilePackets(Designer& sender, Ipv4 node, const std::string& bytes) {
  // Each packet goes out four times in all, which is why the upload test waits for 4 * total
  // packet entries.
  const uint32_t total = PacketCount(bytes.size());
  for (int pass = 0; pass < 2; ++pass) {
    for (uint32_t index = 0; index < total; ++index) {
      std::string packet = MakePacket(
          total, index, std::string_view(bytes).substr(index * kPacketPayload, kPacketPayload));
      sender.Send(node, kTransferPort, packet);
      sender.Send(node, kTransferPort, packet);
    }
  }
}

NodeSimulator::LogMatch Text(Ipv4 node, std::string text) {
  return [node, text](const LogEntry& entry) { return entry.node == node && entry.text == text; };
}

NodeSimulator::LogMatch Packet(Ipv4 node) {
  return [node](const LogEntry& entry) { return entry.node == node && entry.is_packet; };
}

struct UploadCase {
  Ipv4 node;
  const char* node_line;
  const char* name;
  // nullopt when no acknowledgement may come.
  std::optional<std::string> ack;
  bool stored;
};

TEST(NodeSimulator, UploadsAreStoredAndAcknowledgedOnceAsTheNodeIsTold) {
  testing::TempDir root;
  // ack=refuse answers 1 and stores nothing, and ack=silent stores the file without answering. A
  // name with "../" is refused, and nothing is written outside the node's folder.
  const UploadCase cases[] = {
      {Node(2), "kind=decoder ip=127.0.0.2 ack=ok", "pic.dat", "{UploadFile;0;pic.dat;0}", true},
      {Node(3), "kind=kvm ip=127.0.0.3 ack=refuse", "kvm.txt", "{UploadFile;0;kvm.txt;1}", false},
      {Node(4), "kind=panel ip=127.0.0.4 ack=silent", "config_host.cfg", std::nullopt, true},
      {Node(5), "kind=decoder ip=127.0.0.5", "../escape.txt", "{UploadFile;0;../escape.txt;1}",
       false},
  };
  SimulatorOptions options;
  options.root = root.path();
  for (const UploadCase& c : cases)
    options.nodes.push_back(*ParseNodeLine(c.node_line, nullptr));
  NodeSimulator simulator(options);
  std::string error;
  ASSERT_TRUE(simulator.Start(&error)) << error;

  // Bound to kTransferPort, the port named in the upload requests, to receive the
  // acknowledgements.
  Designer acks(kTransferPort);
  Designer sender;
  uint32_t seed = 1;
  for (const UploadCase& c : cases) {
    SCOPED_TRACE(c.node_line);
    const Ipv4 node = c.node;
    // 10 full payloads plus 7 bytes make 11 packets, so 44 packet entries are logged.
    const std::string bytes = FileBytes(10 * kPacketPayload + 7, seed++);
    const uint32_t total = PacketCount(bytes.size());

    sender.Send(node, kNodeControlPort, UploadRequestText(c.name));
    // The designer pauses here; the log says the request has been taken.
    ASSERT_TRUE(simulator.WaitForLog(Text(node, UploadRequestText(c.name)), 1, kPatience));
    SendFilePackets(sender, node, bytes);
    ASSERT_TRUE(simulator.WaitForLog(Packet(node), 4 * total, kPatience));

    // Waits long when an acknowledgement is expected and only briefly when silence is expected.
    std::optional<Received> ack = acks.Receive(c.ack ? kReceiveMs : kQuietMs);
    EXPECT_EQ(ack ? std::optional(ack->bytes) : std::nullopt, c.ack);
    if (ack) {
      EXPECT_EQ(ack->from, node);
    }
    EXPECT_FALSE(acks.Receive(kQuietMs)) << "acknowledged twice";

    // Files are stored under root/<node address>/<name>.
    const std::string on_disk = root.File(node.ToText() + "/" + c.name);
    if (c.stored) {
      EXPECT_TRUE(SameBytes(simulator.StoredFile(node, c.name), bytes));
      EXPECT_TRUE(SameBytes(root.Read(node.ToText() + "/" + c.name), bytes));
    } else {
      EXPECT_FALSE(simulator.StoredFile(node, c.name));
      EXPECT_FALSE(std::filesystem::exists(on_disk));
    }
  }
  // escape.txt in the root folder is where "../escape.txt" would land if the path were followed
  // from a node's folder.
  EXPECT_FALSE(root.Exists("escape.txt"));
}

TEST(NodeSimulator, ARepeatedUploadRequestStartsTheFileOver) {
  NodeSimulator simulator(Options({"kind=decoder ip=127.0.0.2"}));
  std::string error;
  ASSERT_TRUE(simulator.Start(&error)) << error;
  Designer acks(kTransferPort);
  Designer sender;
  const std::string first = FileBytes(3 * kPacketPayload, 7);
  const std::string second = FileBytes(2 * kPacketPayload + 1, 8);

  // Half of the first file, then the request again and all of the second:
  // nothing of the first may be mixed in.
  sender.Send(Node(2), kNodeControlPort, UploadRequestText("a.jpg"));
  ASSERT_TRUE(simulator.WaitForLog(Text(Node(2), UploadRequestText("a.jpg")), 1, kPatience));
  // Packets 0 and 1 of a 3-packet file, so the first upload is left unfinished.
  sender.Send(Node(2), kTransferPort, MakePacket(3, 0, first.substr(0, kPacketPayload)));
  sender.Send(Node(2), kTransferPort,
              MakePacket(3, 1, first.substr(kPacketPayload, kPacketPayload)));
  // Both packets are logged before the request is repeated, so they arrive before it and not
  // after.
  ASSERT_TRUE(simulator.WaitForLog(Packet(Node(2)), 2, kPatience));
  sender.Send(Node(2), kNodeControlPort, UploadRequestText("a.jpg"));
  // Count 2: the repeated request itself has now been taken.
  ASSERT_TRUE(simulator.WaitForLog(Text(Node(2), UploadRequestText("a.jpg")), 2, kPatience));
  SendFilePackets(sender, Node(2), second);

  std::optional<Received> ack = acks.Receive();
  ASSERT_TRUE(ack);
  EXPECT_EQ(ack->bytes, "{UploadFile;0;a.jpg;0}");
  // Waits until the file is stored before reading it back.
  ASSERT_TRUE(simulator.WaitForFile(Node(2), "a.jpg", kPatience));
  EXPECT_TRUE(SameBytes(simulator.StoredFile(Node(2), "a.jpg"), second));
}

// --- downloads ---------------------------------------------------------------

std::string DownloadRequestText(std::string_view name, const std::vector<uint32_t>* missing) {
  std::string text = "{DownloadFile;0;" + std::string(name) + ";127.0.0.1,41236,1208,500";
  // Indices to send again go in a fifth field, comma-separated: {3, 1, 99} gives ";3,1,99".
  if (missing) {
    text += ";";
    for (size_t i = 0; i < missing->size(); ++i)
      text += (i ? "," : "") + std::to_string((*missing)[i]);
  }
  return text + "}";
}

// Collects packets until none comes for a while; keeps the payloads by index.
void CollectPackets(Designer& designer, std::map<uint32_t, std::string>& packets, uint32_t& total) {
  // Ends after kQuietMs without a datagram. A repeated index overwrites the same map entry, and
  // total follows the latest header.
  while (std::optional<Received> got = designer.Receive(kQuietMs)) {
    auto header = ReadPacketHeader(
        std::span(reinterpret_cast<const uint8_t*>(got->bytes.data()), got->bytes.size()));
    // Inside this void helper, ASSERT only returns from the helper; the caller goes on.
    ASSERT_TRUE(header);
    total = header->total;
    // The payload is everything after the kPacketHeader bytes.
    packets[header->index] = got->bytes.substr(kPacketHeader);
  }
}

TEST(NodeSimulator, ALossyDownloadIsRecoveredByAskingAgain) {
  testing::TempDir root;
  // loss=30 makes the node drop packets, so the first pass must leave gaps.
  NodeSimulator simulator(Options({"kind=panel ip=127.0.0.2 loss=30"}, root.path()));
  std::string error;
  ASSERT_TRUE(simulator.Start(&error)) << error;  // makes the node's folder
  // 249 full payloads plus one 100 bytes short make 250 packets.
  const std::string file = FileBytes(250 * kPacketPayload - 100, 3);
  // Written after Start, into the node's folder that Start made.
  root.Write("127.0.0.2/pic.dat", file);

  Designer designer(kDownloadPort);
  designer.Send(Node(2), kNodeControlPort, DownloadRequestText("pic.dat", nullptr));
  std::map<uint32_t, std::string> packets;
  uint32_t total = 0;
  CollectPackets(designer, packets, total);
  ASSERT_EQ(total, 250u);
  EXPECT_GT(packets.size(), 100u);
  // The bounds are loose so that a random loss rate near 30% passes while no loss at all fails.
  EXPECT_LT(packets.size(), 250u) << "the first pass lost nothing";

  // Each round asks only for the indices still missing, for at most 40 rounds.
  for (int round = 0; round < 40 && packets.size() < total; ++round) {
    std::vector<uint32_t> missing;
    for (uint32_t index = 0; index < total; ++index)
      if (!packets.contains(index)) missing.push_back(index);
    designer.Send(Node(2), kNodeControlPort, DownloadRequestText("pic.dat", &missing));
    CollectPackets(designer, packets, total);
  }
  ASSERT_EQ(packets.size(), total);
  std::string assembled;
  // The map is ordered by index, so concatenation rebuilds the file in order.
  for (const auto& [index, payload] : packets)
    assembled += payload;
  EXPECT_TRUE(SameBytes(assembled, file));
  // The last packet carries the short tail: kPacketPayload - 100 bytes.
  EXPECT_EQ(packets.at(249).size(), kPacketPayload - 100);
}

TEST(NodeSimulator, DownloadsAreServedFromMemoryAndNotByQuietNodes) {
  NodeSimulator simulator(
      Options({"kind=panel ip=127.0.0.2", "kind=panel ip=127.0.0.3 serve=silent"}));
  std::string error;
  ASSERT_TRUE(simulator.Start(&error)) << error;
  const std::string file = FileBytes(3 * kPacketPayload + 1, 9);
  // Node 3 holds the file but is serve=silent, while node 2 does not have it yet.
  simulator.PlaceFile(Node(3), "config_host.cfg", file);
  Designer designer(kDownloadPort);

  // Nothing comes for a file the node lacks, or from a node told to keep quiet.
  for (Ipv4 node : {Node(2), Node(3)}) {
    SCOPED_TRACE(node.ToText());
    const std::string request = DownloadRequestText("config_host.cfg", nullptr);
    designer.Send(node, kNodeControlPort, request);
    // The request is logged first, so the silence that follows is not just a late reply.
    ASSERT_TRUE(simulator.WaitForLog(Text(node, request), 1, kPatience));
    EXPECT_FALSE(designer.Receive(kQuietMs));
  }

  // A file the node holds in memory, whole and then two packets of it.
  simulator.PlaceFile(Node(2), "config_host.cfg", file);
  designer.Send(Node(2), kNodeControlPort, DownloadRequestText("config_host.cfg", nullptr));
  std::map<uint32_t, std::string> packets;
  uint32_t total = 0;
  CollectPackets(designer, packets, total);
  // 3 full payloads plus 1 byte make 4 packets.
  ASSERT_EQ(packets.size(), 4u);
  std::string assembled;
  for (const auto& [index, payload] : packets)
    assembled += payload;
  EXPECT_TRUE(SameBytes(assembled, file));

  // Index 99 lies past the last packet and brings nothing; only packets 1 and 3 come back, with
  // total still 4.
  const std::vector<uint32_t> again = {3, 1, 99};
  designer.Send(Node(2), kNodeControlPort, DownloadRequestText("config_host.cfg", &again));
  packets.clear();
  CollectPackets(designer, packets, total);
  EXPECT_EQ(total, 4u);
  ASSERT_EQ(packets.size(), 2u);
  EXPECT_TRUE(SameBytes(packets.at(1), file.substr(kPacketPayload, kPacketPayload)));
  // Packet 3 holds the single last byte.
  EXPECT_TRUE(SameBytes(packets.at(3), file.substr(3 * kPacketPayload)));
}

TEST(NodeSimulator, AnUploadedFileCanBeDownloadedAgain) {
  NodeSimulator simulator(Options({"kind=panel ip=127.0.0.2"}));
  std::string error;
  ASSERT_TRUE(simulator.Start(&error)) << error;
  Designer acks(kTransferPort);
  Designer sender;
  const std::string file = FileBytes(5 * kPacketPayload, 11);
  sender.Send(Node(2), kNodeControlPort, UploadRequestText("pic.dat"));
  ASSERT_TRUE(simulator.WaitForLog(Text(Node(2), UploadRequestText("pic.dat")), 1, kPatience));
  SendFilePackets(sender, Node(2), file);
  // The acknowledgement shows the upload is complete before the download is asked for.
  ASSERT_TRUE(acks.Receive());

  Designer designer(kDownloadPort);
  designer.Send(Node(2), kNodeControlPort, DownloadRequestText("pic.dat", nullptr));
  std::map<uint32_t, std::string> packets;
  uint32_t total = 0;
  CollectPackets(designer, packets, total);
  std::string assembled;
  for (const auto& [index, payload] : packets)
    assembled += payload;
  EXPECT_TRUE(SameBytes(assembled, file));
}

// --- start, stop, log --------------------------------------------------------

TEST(NodeSimulator, AThousandNodesStartAnswerAndGiveBackEverySocket) {
  SimulatorOptions options;
  for (uint32_t i = 0; i < 1024; ++i) {
    SimulatedNode node;
    node.kind = NodeKind::kDecoder;
    node.ip = Ipv4::FromOctets(127, 1, i / 250, 1 + i % 250);
    node.name = "n" + std::to_string(i);
    node.model = "DEVKA_D100_V1";
    node.role = "S";
    options.nodes.push_back(node);
  }
  const size_t before = OpenDescriptors();
  {
    NodeSimulator simulator(options);
    std::string error;
    ASSERT_TRUE(simulator.Start(&error)) << error;
    // Six sockets per node and one more: 6145 for 1024 nodes.
    EXPECT_EQ(simulator.socket_count(), 1024u * 6 + 1);
    // At least, since other descriptors may be open too.
    EXPECT_GE(OpenDescriptors(), before + simulator.socket_count());

    std::set<Ipv4> answered;
    {
      Designer designer;
      designer.Send(kNodeGroup, kNodeControlPort, "{GetNodes}");
      while (answered.size() < 1024) {
        std::optional<Received> reply = designer.Receive();
        if (!reply) break;
        answered.insert(reply->from);
      }
    }
    EXPECT_EQ(answered.size(), 1024u);
    simulator.Stop();
    EXPECT_FALSE(simulator.running());
    // Stop gives back every socket the simulator opened.
    EXPECT_EQ(OpenDescriptors(), before);
    // The log survives Stop: one entry per node for the single group search.
    EXPECT_EQ(simulator.Log().size(), 1024u);
  }
}

TEST(NodeSimulator, StartFailsWithTheAddressThatCannotBeBound) {
  UdpSocket taken;
  ASSERT_TRUE(taken.Open(Node(3), kTransferPort));
  // Counted after the blocking socket is open, so the equality below means Start closed every
  // socket it had opened for node 2.
  const size_t before = OpenDescriptors();

  NodeSimulator simulator(Options({"kind=decoder ip=127.0.0.2", "kind=encoder ip=127.0.0.3"}));
  std::string error;
  EXPECT_FALSE(simulator.Start(&error));
  EXPECT_NE(error.find("127.0.0.3:5006"), std::string::npos) << error;
  EXPECT_FALSE(simulator.running());
  EXPECT_EQ(OpenDescriptors(), before);

  // Two nodes on one address are refused, and the error names the address.
  NodeSimulator twins(Options({"kind=decoder ip=127.0.0.2", "kind=panel ip=127.0.0.2"}));
  EXPECT_FALSE(twins.Start(&error));
  EXPECT_NE(error.find("127.0.0.2"), std::string::npos) << error;
}

TEST(NodeSimulator, TheLogFileHoldsOneEscapedJsonLinePerDatagram) {
  testing::TempDir folder;
  SimulatorOptions options = Options({"kind=decoder ip=127.0.0.2", "kind=panel ip=127.0.0.3"});
  options.log_path = folder.File("log.jsonl");
  NodeSimulator simulator(options);
  std::string error;
  ASSERT_TRUE(simulator.Start(&error)) << error;

  // One at a time, so the order of the lines is known.
  Designer designer;
  // Holds a quote, a backslash, a newline, a 0x01 byte and two bytes above 0x7f, all of which need
  // escaping in the log file.
  const std::string odd = "{\"Name\":\"a\\b\"}\n\x01\xc3\xa9";
  designer.Send(Node(2), kKvmServicePort, odd);
  ASSERT_TRUE(simulator.WaitForLog(FromPort(designer.port()), 1, kPatience));
  designer.Send(kNodeGroup, kNodeControlPort, "{Uploaded}");
  // Count 3: the group notice is logged once by each of the two nodes, on top of the first entry.
  ASSERT_TRUE(simulator.WaitForLog(FromPort(designer.port()), 3, kPatience));
  // An 8-byte header plus "x" gives a logged length of 9.
  designer.Send(Node(3), kTransferPort, MakePacket(2, 1, "x"));
  ASSERT_TRUE(simulator.WaitForLog(FromPort(designer.port()), 4, kPatience));
  // Stopped before reading, so no line is added while the file is checked.
  simulator.Stop();

  std::vector<LogEntry> log = simulator.Log();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].text, odd);
  EXPECT_TRUE(log[3].is_packet);
  EXPECT_EQ(log[3].length, 9u);

  const std::string text = folder.Read("log.jsonl");
  // Lines are matched without their leading timestamp, which varies from run to run.
  const std::string lines[] = {
      R"("node":"127.0.0.2","port":41236,"from":"127.0.0.1","text":"{\"Name\":\"a\\b\"}\n\u0001\u00c3\u00a9"})",
      R"("node":"127.0.0.2","port":41234,"group":"224.168.1.1","from":"127.0.0.1","text":"{Uploaded}"})",
      R"("node":"127.0.0.3","port":41234,"group":"224.168.1.1","from":"127.0.0.1","text":"{Uploaded}"})",
      R"("node":"127.0.0.3","port":5006,"from":"127.0.0.1","length":9,"total":2,"index":1})",
  };
  size_t at = 0;
  for (const std::string& line : lines) {
    // Each search starts after the previous match, so the lines must appear in this order.
    size_t found = text.find(line + "\n", at);
    ASSERT_NE(found, std::string::npos) << line << "\nnot after offset " << at << " in\n" << text;
    // The nearest {"t": before the match must start right after the preceding newline, so each
    // match is the tail of one whole line.
    EXPECT_EQ(text.rfind("{\"t\":", found), text.rfind('\n', found) + 1) << line;
    at = found + line.size();
  }
  // Exactly four lines, one per datagram.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
}

}  // namespace
}  // namespace rivo::sim
