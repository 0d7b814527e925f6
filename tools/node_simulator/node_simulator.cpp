/*
 * Simulates a set of network nodes over loopback UDP: Start binds a socket for each node port plus
 * shared listeners for the multicast groups and the broadcast port, then one thread waits on all
 * sockets while a second sends downloads. Each received datagram is logged once per receiving
 * node, then handled as a discovery query, an upload command, an upload packet or a download
 * request. Uploads are assembled on the socket thread in the node's Upload and stored once
 * complete, while download requests are queued under the shared mutex for the serve thread. That
 * mutex guards the log, the log file, every node's file map and the serve queue, and `changed`
 * wakes test code waiting on log entries or files.
 */
#include "node_simulator.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "net/net_addresses.h"
#include "platform/file_names.h"
#include "platform/text_file.h"
#include "platform/udp.h"
#include "transfer_texts.h"

namespace rivo::sim {
namespace {

// Discovery texts are compared as whole datagrams, so any extra byte, such as a trailing line end,
// leaves a query unanswered.
constexpr std::string_view kGetNodes = "{GetNodes}";
constexpr std::string_view kFindMulticast = "FIND_NODE_MULTICAST";
constexpr std::string_view kFindBroadcast = "FIND_NODE_UNI";

// Ports every node binds on its own address; encoders add the search port.
constexpr std::array<uint16_t, 6> kNodePorts = {kNodeControlPort,  kKvmServicePort,
                                                kScreenAppsPort,   kEncoderConfigPort,
                                                kEncoderMarksPort, kTransferPort};

// Receive buffers: the transfer and control ports take bursts (two copies
// of every upload packet, a discovery reply per node), the rest see a few
// texts. A limit, not an allocation, so thousands of sockets cost little.
constexpr int kLargeBuffer = 4 << 20;
constexpr int kSmallBuffer = 256 << 10;

// Downloads are sent in bursts with a short pause between, so loopback
// buffers keep up without a lossless link pretending to be lossy.
constexpr int kBurstPackets = 32;
// Example: with no loss, a 3200-packet download pauses after every 32nd packet, 100 times in all,
// adding at least 100 ms.
constexpr auto kBurstPause = std::chrono::milliseconds(1);

constexpr int kWaitMs = 50;          // how soon the socket thread notices Stop
constexpr int kDrainPerSocket = 64;  // per wake, so one busy socket cannot starve the rest

// A kNone socket belongs to the one node in Binding::node; the other three are shared listeners
// whose datagrams Dispatch hands to every output node or every encoder node.
enum class Listener { kNone, kNodeGroup, kEncoderGroup, kBroadcast };

struct Binding {
  size_t node = 0;  // for Listener::kNone
  uint16_t port = 0;
  Listener listener = Listener::kNone;
};

// Sized to `total` by the first accepted packet; `received` counts distinct indices, so duplicate
// packets cannot complete an upload early.
struct Upload {
  bool active = false;
  std::string name;
  Ipv4 ack_to;
  uint16_t ack_port = 0;
  uint32_t total = 0;  // 0 until the first packet
  uint32_t received = 0;
  std::vector<std::string> payloads;
  std::vector<bool> got;
};

// Holds a copy of the file taken when the request arrived, so a later upload or PlaceFile of the
// same name does not change what is being sent.
struct ServeJob {
  size_t node = 0;
  std::string bytes;
  Ipv4 to;
  uint16_t port = 0;
  std::vector<uint32_t> indices;  // empty: all packets
  bool resend = false;
};

// Marks a node socket that was never bound; `search` keeps this value for output nodes.
constexpr size_t kNoSocket = SIZE_MAX;

// Where and when a datagram came in.
struct Arrival {
  Ipv4 from;
  uint16_t from_port = 0;
  // Stamped by the socket; Deliver subtracts State::started from it to get LogEntry::microseconds.
  std::chrono::system_clock::time_point at;
};

struct Node {
  SimulatedNode setup;
  // These are indexes into State::sockets, set by BindAll.
  size_t control = kNoSocket;   // ip:41234, answers and download packets go out here
  size_t transfer = kNoSocket;  // ip:5006, acknowledgements go out here
  size_t search = kNoSocket;    // ip:3701 of an encoder
  Upload upload;                // socket thread only
  uint64_t loss_state = 0;      // serve thread only
  std::map<std::string, std::string, std::less<>> files;  // under State::mutex
};

// Deterministic drop decisions: the same node drops the same packets on
// every run (splitmix64).
uint32_t NextRandom(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  // Keeps the top 32 bits of the mixed value; SendPackets takes it modulo 100.
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

// Reinterprets the bytes without copying, so the view is valid only until the next Receive
// overwrites the buffer.
std::string_view AsText(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

bool CheckNodeList(const std::vector<SimulatedNode>& nodes, std::string* error) {
  std::set<Ipv4> seen;
  for (const SimulatedNode& node : nodes) {
    if (!seen.insert(node.ip).second) {
      if (error) *error = "two nodes have the address " + node.ip.ToText();
      return false;
    }
  }
  return true;
}

struct NodeSimulator::State {
  SimulatorOptions options;
  std::vector<Node> nodes;
  std::map<Ipv4, size_t> node_by_ip;
  // The constructor puts each node into exactly one of these two lists, chosen by IsOutputKind.
  std::vector<size_t> output_nodes;
  std::vector<size_t> encoder_nodes;

  // Fixed while the threads run.
  std::vector<UdpSocket> sockets;
  std::vector<Binding> bindings;
  std::chrono::system_clock::time_point started;  // the clock of the arrival stamps

  std::thread socket_thread;
  std::thread serve_thread;
  std::atomic<bool> stopping{false};
  bool running = false;

  // Log, files and the serve queue.
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  std::vector<LogEntry> log;
  std::ofstream log_file;
  std::deque<ServeJob> serve_queue;
  std::condition_variable serve_wanted;

  std::string NodeFolder(const Node& node) const {
    return options.root.empty() ? std::string() : options.root + "/" + node.setup.ip.ToText() + "/";
  }

  // Each socket is appended together with its Binding at the same index, which is how RunSockets
  // maps a ready socket back to its node and port; a failed open changes neither vector.
  bool Bind(Ipv4 address, uint16_t port, UdpSocket::Sharing sharing, int buffer, Binding binding,
            std::string* error) {
    UdpSocket socket;
    if (!socket.Open(address, port, sharing)) {
      if (error)
        *error = "cannot bind " + address.ToText() + ":" + std::to_string(port) + ": " +
                 std::strerror(errno);
      return false;
    }
    socket.SetReceiveBuffer(buffer);
    socket.StampArrivals();
    sockets.push_back(std::move(socket));
    bindings.push_back(binding);
    return true;
  }

  bool BindAll(std::string* error) {
    for (size_t i = 0; i < nodes.size(); ++i) {
      Node& node = nodes[i];
      for (uint16_t port : kNodePorts) {
        const bool busy = port == kNodeControlPort || port == kTransferPort;
        // Bind appends, so the current size is the index the new socket is about to take.
        if (port == kNodeControlPort) node.control = sockets.size();
        if (port == kTransferPort) node.transfer = sockets.size();
        if (!Bind(node.setup.ip, port, UdpSocket::Sharing::kExclusive,
                  busy ? kLargeBuffer : kSmallBuffer, Binding{i, port, Listener::kNone}, error))
          return false;
      }
      // Encoder nodes also bind the search port and keep its index in `search`, the socket their
      // discovery replies go out from.
      if (!IsOutputKind(node.setup.kind)) {
        node.search = sockets.size();
        if (!Bind(node.setup.ip, kEncoderSearchPort, UdpSocket::Sharing::kExclusive, kSmallBuffer,
                  Binding{i, kEncoderSearchPort, Listener::kNone}, error))
          return false;
      }
    }
    // One listener per group, shared by every member: a node's interface
    // can join a group only once, and all nodes sit on loopback.
    if (!output_nodes.empty() && !BindGroup(kNodeGroup, kNodeControlPort, Listener::kNodeGroup,
                                            nodes[output_nodes.front()].setup.ip, error))
      return false;
    if (!encoder_nodes.empty()) {
      if (!BindGroup(kEncoderSearchGroup, kEncoderSearchPort, Listener::kEncoderGroup,
                     nodes[encoder_nodes.front()].setup.ip, error))
        return false;
      // Encoder broadcasts arrive on one socket bound to Ipv4() with the port shared, and Dispatch
      // fans them out to every encoder; this socket is bound only when at least one encoder
      // exists.
      if (!Bind(Ipv4(), kEncoderBroadcastPort, UdpSocket::Sharing::kSharePort, kLargeBuffer,
                Binding{0, kEncoderBroadcastPort, Listener::kBroadcast}, error))
        return false;
    }
    return true;
  }

  // Binds on the group address with the port shared, then joins the group on one member's address;
  // if the join fails, the socket stays in `sockets` until Start's cleanup clears it.
  bool BindGroup(Ipv4 group, uint16_t port, Listener listener, Ipv4 interface_address,
                 std::string* error) {
    if (!Bind(group, port, UdpSocket::Sharing::kSharePort, kLargeBuffer, Binding{0, port, listener},
              error))
      return false;
    if (!sockets.back().JoinGroup(group, interface_address)) {
      if (error)
        *error = "cannot join " + group.ToText() + " on " + interface_address.ToText() + ": " +
                 std::strerror(errno);
      return false;
    }
    return true;
  }

  // --- the socket thread ---------------------------------------------------

  void RunSockets() {
    // Larger than any IPv4 UDP datagram, so one buffer serves every socket.
    std::vector<uint8_t> buffer(65536);
    while (!stopping.load()) {
      // WaitAny gives the indexes of ready sockets, or none after kWaitMs, so `stopping` is
      // rechecked at least that often.
      for (size_t index : UdpSocket::WaitAny(sockets, kWaitMs)) {
        // A negative result means this socket has nothing more for now, so the drain moves on to
        // the next ready socket.
        for (int round = 0; round < kDrainPerSocket; ++round) {
          Arrival arrival;
          int got =
              sockets[index].Receive(buffer, &arrival.from, &arrival.from_port, 0, &arrival.at);
          if (got < 0) break;
          Dispatch(bindings[index], arrival,
                   std::span<const uint8_t>(buffer.data(), static_cast<size_t>(got)));
        }
      }
    }
  }

  // A datagram on a shared listener becomes one Deliver call, and so one log entry, per member: a
  // {GetNodes} to the node group with three output nodes logs three entries and can draw three
  // replies.
  void Dispatch(const Binding& binding, const Arrival& arrival, std::span<const uint8_t> bytes) {
    switch (binding.listener) {
      case Listener::kNone:
        Deliver(binding.node, binding.port, std::nullopt, arrival, bytes);
        break;
      case Listener::kNodeGroup:
        for (size_t node : output_nodes)
          Deliver(node, binding.port, kNodeGroup, arrival, bytes);
        break;
      case Listener::kEncoderGroup:
        for (size_t node : encoder_nodes)
          Deliver(node, binding.port, kEncoderSearchGroup, arrival, bytes);
        break;
      case Listener::kBroadcast:
        for (size_t node : encoder_nodes)
          Deliver(node, binding.port, kBroadcast, arrival, bytes);
        break;
    }
  }

  void Deliver(size_t index, uint16_t port, std::optional<Ipv4> group, const Arrival& arrival,
               std::span<const uint8_t> bytes) {
    Node& node = nodes[index];
    const Ipv4 from = arrival.from;
    const uint16_t from_port = arrival.from_port;
    LogEntry entry;
    // Example: a datagram arriving 1.25 s after Start gives 1250000, which the log prints as
    // "t":1.250000.
    entry.microseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(arrival.at - started).count();
    entry.node = node.setup.ip;
    entry.port = port;
    entry.group = group;
    entry.from = from;
    entry.from_port = from_port;
    entry.length = bytes.size();
    std::optional<PacketHeader> header;
    // Only datagrams at the transfer port are read as packets; one there of 8 to 1208 bytes counts
    // as a packet whatever its content, and any other is logged as text and then ignored.
    if (port == kTransferPort) header = ReadPacketHeader(bytes);
    if (header) {
      entry.is_packet = true;
      entry.total = header->total;
      entry.index = header->index;
    } else {
      entry.text.assign(AsText(bytes));
    }
    // The entry is in the log before any reply leaves, so a test waiting for the entry never sees
    // the reply first.
    Append(std::move(entry));

    const std::string_view text = AsText(bytes);
    if (header) {
      TakePacket(node, *header, text.substr(kPacketHeader));
    } else if (port == kNodeControlPort) {
      // The reply leaves from the node's control socket straight to the sender, whether the query
      // came to the node's own address or to the group.
      if (text == kGetNodes && IsOutputKind(node.setup.kind) && node.setup.answers_discovery) {
        sockets[node.control].SendTo(from, from_port, DiscoveryReply(node.setup));
      } else if (text.starts_with("{UploadFile;")) {
        BeginUpload(node, text);
      } else if (text.starts_with("{DownloadFile;")) {
        // The index is passed instead of the Node because the queued job names its node by index
        // for the serve thread.
        Serve(index, text);
      }
    } else if (port == kEncoderSearchPort || port == kEncoderBroadcastPort) {
      if ((text == kFindMulticast || text == kFindBroadcast) && !IsOutputKind(node.setup.kind) &&
          node.setup.answers_discovery) {
        sockets[node.search].SendTo(from, from_port, DiscoveryReply(node.setup));
      }
    }
  }

  // Writing and appending under one lock keeps the file lines in the same order as the in-memory
  // log; notify_all wakes both WaitForLog and WaitForFile callers, each of which rechecks its own
  // condition.
  void Append(LogEntry entry) {
    std::lock_guard lock(mutex);
    if (log_file.is_open()) log_file << LogEntryJson(entry) << '\n' << std::flush;
    log.push_back(std::move(entry));
    changed.notify_all();
  }

  // --- uploads -------------------------------------------------------------

  void BeginUpload(Node& node, std::string_view text) {
    // An unparsable command leaves any upload in progress untouched, while a parsed one always
    // discards it, even when its name is then refused.
    std::optional<UploadRequest> request = ParseUploadRequest(text);
    if (!request) return;
    node.upload = Upload{};
    if (!IsPlainFileName(request->name)) {
      // A name that would leave the node's folder is refused at once.
      if (node.setup.ack != AckMode::kSilent)
        sockets[node.transfer].SendTo(request->ack_to, request->ack_port,
                                      UploadAck(request->name, false));
      return;
    }
    // `total` stays 0, so the first accepted packet fixes the packet count.
    node.upload.active = true;
    node.upload.name = request->name;
    node.upload.ack_to = request->ack_to;
    node.upload.ack_port = request->ack_port;
  }

  void TakePacket(Node& node, PacketHeader header, std::string_view payload) {
    Upload& upload = node.upload;
    // Packets are ignored when no upload is active, when the total is 0 or above kMaxPackets, or
    // when the index is past the total.
    if (!upload.active || header.total == 0 || header.total > kMaxPackets ||
        header.index >= header.total)
      return;
    if (upload.total == 0) {
      upload.total = header.total;
      upload.payloads.resize(header.total);
      upload.got.resize(header.total);
    }
    // Example: the first packet says total 3, so a packet saying total 4 is ignored, a second copy
    // of index 1 is ignored, and the third distinct index finishes the upload.
    if (header.total != upload.total || upload.got[header.index]) return;
    upload.got[header.index] = true;
    upload.payloads[header.index].assign(payload);
    if (++upload.received == upload.total) FinishUpload(node);
  }

  // Every packet has arrived: store the file and acknowledge once. Later
  // copies of the packets (the designer sends each twice, in two passes)
  // find the upload finished and are only logged.
  void FinishUpload(Node& node) {
    // Moving the state out and resetting it first makes later copies of the packets fail the
    // active check in TakePacket.
    Upload upload = std::move(node.upload);
    node.upload = Upload{};
    std::string bytes;
    for (const std::string& payload : upload.payloads)
      bytes += payload;

    // kRefuse drops the file and acknowledges a refusal; with a root folder, the write's result
    // decides instead, and without one the file is kept only in memory; kSilent sends no
    // acknowledgement either way.
    bool stored = node.setup.ack != AckMode::kRefuse;
    const std::string folder = NodeFolder(node);
    if (stored && !folder.empty())
      stored = static_cast<bool>(WriteFileAtomically(folder + upload.name, bytes));
    if (node.setup.ack != AckMode::kSilent)
      sockets[node.transfer].SendTo(upload.ack_to, upload.ack_port, UploadAck(upload.name, stored));
    if (stored) {
      std::lock_guard lock(mutex);
      // The in-memory copy is kept even with a root folder, so StoredFile and WaitForFile work in
      // both setups.
      node.files[upload.name] = std::move(bytes);
      changed.notify_all();
    }
  }

  // --- downloads -----------------------------------------------------------

  std::optional<std::string> FileOf(const Node& node, const std::string& name) const {
    // The node's folder is read first, so a file on disk wins over a same-named file in memory;
    // without a root, only memory is consulted.
    const std::string folder = NodeFolder(node);
    if (!folder.empty()) {
      if (auto bytes = ReadFileBytes(folder + name)) return std::move(*bytes);
    }
    std::lock_guard lock(mutex);
    auto found = node.files.find(name);
    if (found == node.files.end()) return std::nullopt;
    return found->second;
  }

  // Runs on the socket thread; a node that does not serve, a bad text, a name leaving the folder,
  // or an unknown or empty file all drop the request without any answer.
  void Serve(size_t index, std::string_view text) {
    const Node& node = nodes[index];
    if (!node.setup.serves_downloads) return;
    std::optional<DownloadRequest> request = ParseDownloadRequest(text);
    if (!request || !IsPlainFileName(request->name)) return;
    std::optional<std::string> bytes = FileOf(node, request->name);
    if (!bytes || bytes->empty()) return;
    std::lock_guard lock(mutex);
    serve_queue.push_back(ServeJob{index, std::move(*bytes), request->to, request->port,
                                   std::move(request->indices), request->resend});
    serve_wanted.notify_all();
  }

  void RunServe() {
    while (true) {
      ServeJob job;
      {
        std::unique_lock lock(mutex);
        // Stop sets the flag under this mutex before notifying, so the predicate cannot miss it;
        // jobs still queued are abandoned.
        serve_wanted.wait(lock, [this] { return stopping.load() || !serve_queue.empty(); });
        if (stopping.load()) return;
        job = std::move(serve_queue.front());
        serve_queue.pop_front();
      }
      SendPackets(job);
    }
  }

  void SendPackets(ServeJob& job) {
    Node& node = nodes[job.node];
    // Example: a 2500-byte file gives count 3; with wrong_total 2, every packet announces a total
    // of 5, and indexes 3 and 4 are never sent.
    const uint32_t count = PacketCount(job.bytes.size());
    const uint32_t total = count + static_cast<uint32_t>(node.setup.wrong_total);
    // A first request, or any request to a node with a wrong total, sends every packet in order;
    // only a resend to a node with the correct total uses the listed indexes.
    if (!job.resend || node.setup.wrong_total > 0) {
      job.indices.resize(count);
      for (uint32_t i = 0; i < count; ++i)
        job.indices[i] = i;
    }
    int in_burst = 0;
    for (uint32_t index : job.indices) {
      if (stopping.load()) return;
      // Listed indexes past the end of the file are skipped before a random number is drawn for
      // them.
      if (index >= count) continue;
      // Each in-range packet draws one number, so the drops depend on how many packets the node
      // has been asked for since Start; loss_percent 0 never drops, and 100 drops every packet.
      if (static_cast<int>(NextRandom(node.loss_state) % 100) < node.setup.loss_percent) continue;
      std::string_view payload =
          std::string_view(job.bytes).substr(size_t{index} * kPacketPayload, kPacketPayload);
      sockets[node.control].SendTo(job.to, job.port, MakePacket(total, index, payload));
      if (++in_burst == kBurstPackets) {
        in_burst = 0;
        std::this_thread::sleep_for(kBurstPause);
      }
    }
  }
};

NodeSimulator::NodeSimulator(SimulatorOptions options) : state_(std::make_unique<State>()) {
  state_->options = std::move(options);
  for (size_t i = 0; i < state_->options.nodes.size(); ++i) {
    Node node;
    node.setup = state_->options.nodes[i];
    // Seeding from the address gives each node its own fixed drop sequence, and Start reseeds it
    // so every run repeats it.
    node.loss_state = node.setup.ip.value();
    state_->node_by_ip.emplace(node.setup.ip, i);
    (IsOutputKind(node.setup.kind) ? state_->output_nodes : state_->encoder_nodes).push_back(i);
    state_->nodes.push_back(std::move(node));
  }
}

NodeSimulator::~NodeSimulator() {
  Stop();
}

bool NodeSimulator::Start(std::string* error) {
  State& s = *state_;
  // A second Start while running does nothing and reports success.
  if (s.running) return true;
  if (!CheckNodeList(s.options.nodes, error)) return false;
  UdpSocket::RaiseSocketLimit();

  if (!s.options.root.empty()) {
    if (!MakeDirectory(s.options.root)) {
      if (error) *error = "cannot create the folder " + s.options.root;
      return false;
    }
    for (const Node& node : s.nodes) {
      if (!MakeDirectory(s.NodeFolder(node))) {
        if (error) *error = "cannot create the folder " + s.NodeFolder(node);
        return false;
      }
    }
  }
  {
    std::lock_guard lock(s.mutex);
    // The old log is cleared and the file truncated, so entries from an earlier run never mix with
    // this one.
    s.log.clear();
    if (!s.options.log_path.empty()) {
      s.log_file.open(s.options.log_path, std::ios::binary | std::ios::trunc);
      if (!s.log_file.is_open()) {
        if (error) *error = "cannot write the log " + s.options.log_path;
        return false;
      }
    }
  }
  for (Node& node : s.nodes) {
    // Unfinished uploads from an earlier run are discarded and drop sequences start over.
    node.upload = Upload{};
    node.loss_state = node.setup.ip.value();
  }
  // On a bind failure, every socket opened so far is closed and the log file is closed, leaving
  // the simulator stopped.
  if (!s.BindAll(error)) {
    s.sockets.clear();
    s.bindings.clear();
    std::lock_guard lock(s.mutex);
    s.log_file.close();
    return false;
  }
  s.started = std::chrono::system_clock::now();
  // Reset before the threads exist, so a restart after Stop does not end them at once.
  s.stopping = false;
  s.socket_thread = std::thread([&s] { s.RunSockets(); });
  s.serve_thread = std::thread([&s] { s.RunServe(); });
  s.running = true;
  return true;
}

void NodeSimulator::Stop() {
  State& s = *state_;
  if (!s.running) return;
  {
    std::lock_guard lock(s.mutex);
    // Setting the flag under the mutex lets the serve thread's wait see it; the socket thread
    // notices within kWaitMs.
    s.stopping = true;
    s.serve_wanted.notify_all();
  }
  s.socket_thread.join();
  s.serve_thread.join();
  // Sockets are closed only after both threads have joined, because both threads use them.
  s.sockets.clear();
  s.bindings.clear();
  std::lock_guard lock(s.mutex);
  s.serve_queue.clear();
  s.log_file.close();
  s.running = false;
}

bool NodeSimulator::running() const {
  return state_->running;
}

size_t NodeSimulator::socket_count() const {
  return state_->sockets.size();
}

// Returns a copy taken under the lock, so callers can read it while the threads keep appending.
std::vector<LogEntry> NodeSimulator::Log() const {
  std::lock_guard lock(state_->mutex);
  return state_->log;
}

bool NodeSimulator::WaitForLog(const LogMatch& match, size_t count,
                               std::chrono::milliseconds timeout) const {
  State& s = *state_;
  std::unique_lock lock(s.mutex);
  // Entries are only ever appended, so each is tested once.
  size_t tested = 0;
  size_t matched = 0;
  // Matches count across every entry since Start, not only new ones: with count 2, one earlier
  // match plus one arriving later return true.
  return s.changed.wait_for(lock, timeout, [&] {
    for (; tested < s.log.size(); ++tested)
      matched += match(s.log[tested]) ? 1 : 0;
    return matched >= count;
  });
}

// Looks only at the in-memory map, so a file a test wrote straight into the root folder is not
// found here.
std::optional<std::string> NodeSimulator::StoredFile(Ipv4 node, const std::string& name) const {
  State& s = *state_;
  auto found = s.node_by_ip.find(node);
  if (found == s.node_by_ip.end()) return std::nullopt;
  std::lock_guard lock(s.mutex);
  const auto& files = s.nodes[found->second].files;
  auto file = files.find(name);
  if (file == files.end()) return std::nullopt;
  return file->second;
}

// An unknown address returns false at once; node_by_ip and nodes are read before the lock because
// only the constructor fills them.
bool NodeSimulator::WaitForFile(Ipv4 node, const std::string& name,
                                std::chrono::milliseconds timeout) const {
  State& s = *state_;
  auto found = s.node_by_ip.find(node);
  if (found == s.node_by_ip.end()) return false;
  const auto& files = s.nodes[found->second].files;
  std::unique_lock lock(s.mutex);
  return s.changed.wait_for(lock, timeout, [&] { return files.contains(name); });
}

// An unknown address is ignored; the bytes replace any same-named file in memory, but with a root
// folder a file on disk still wins in FileOf.
void NodeSimulator::PlaceFile(Ipv4 node, const std::string& name, std::string bytes) {
  State& s = *state_;
  auto found = s.node_by_ip.find(node);
  if (found == s.node_by_ip.end()) return;
  std::lock_guard lock(s.mutex);
  s.nodes[found->second].files[name] = std::move(bytes);
  s.changed.notify_all();
}

}  // namespace rivo::sim
