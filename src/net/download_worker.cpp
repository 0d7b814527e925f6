/*
 * Fetches a list of files from one node over UDP on a worker thread. Run splits the name list,
 * fetches each file through Fetch and writes it into the data folder. Fetch collects packets
 * through a Reception that places each payload by index in one buffer, and it re-requests what is
 * missing on a timer. The thread writes status_, failure_, running_, held_ and total_ for the
 * owner's polling; the owner writes stop_.
 */
#include "net/download_worker.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "net/command_texts.h"
#include "net/net_addresses.h"
#include "net/transfer_packet.h"
#include "platform/file_names.h"
#include "platform/text_file.h"
#include "platform/udp.h"

namespace rivo {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPollMs = 100;
constexpr int kReceiveBufferBytes = 24'160'000;
// Room for the largest file a total may announce, so every accepted index times a full payload
// stays inside it.
constexpr size_t kBufferBytes = size_t{kMaxDownloadPackets} * kPacketPayloadBytes;

// One file being received.
class Reception {
 public:
  explicit Reception(uint8_t* buffer) : buffer_(buffer) {}

  // Takes one datagram. True only when it brings the file further than it
  // ever was: a packet not held before, beyond what the node had sent
  // before it last started over. Anything that is not a packet of a file
  // the buffer can hold is ignored.
  bool Take(std::span<const uint8_t> datagram) {
    const std::optional<PacketHeader> header = ReadPacketHeader(datagram);
    if (!header || datagram.size() > kPacketBytes) return false;  // not a packet
    const uint32_t total = header->total;
    if (total == 0 || total > kMaxDownloadPackets || header->index >= total) return false;
    const size_t payload = datagram.size() - kPacketHeaderBytes;
    const bool last = header->index + 1 == total;
    if (!last && payload != kPacketPayloadBytes) return false;
    // Only the last packet may be short, and it may be empty only as the sole packet: total 1 with
    // no payload is an empty file.
    if (last && payload == 0 && total > 1) return false;
    // Only a sound first packet means the node starts over.
    if (header->index == 0) Restart(total);
    // Until packet 0 arrives total_ is 0 and matches nothing, so no packet before it is held.
    if (total != total_) return false;
    if (received_[header->index]) return false;  // a copy: same bytes
    received_[header->index] = true;
    ++count_;
    if (last) last_payload_ = payload;
    std::copy(datagram.begin() + kPacketHeaderBytes, datagram.end(),
              buffer_ + size_t{header->index} * kPacketPayloadBytes);
    // best_ survives Restart. A node that starts over after 50 packets stores them again, but
    // progress resumes only with the 51st.
    if (count_ <= best_) return false;
    best_ = count_;
    return true;
  }

  bool started() const { return total_ > 0; }
  bool complete() const { return started() && count_ == total_; }
  uint32_t total() const { return total_; }
  uint32_t count() const { return count_; }
  std::vector<int32_t> Missing() const {
    std::vector<int32_t> missing;
    for (uint32_t i = 0; i < total_; ++i)
      if (!received_[i]) missing.push_back(static_cast<int32_t>(i));
    return missing;
  }
  std::string_view Bytes() const {
    // For example, total 3 with a last payload of 500 gives two full payloads plus 500 bytes.
    const size_t size = size_t{total_ - 1} * kPacketPayloadBytes + last_payload_;
    return {reinterpret_cast<const char*>(buffer_), size};
  }

 private:
  void Restart(uint32_t total) {
    total_ = total;
    count_ = 0;
    last_payload_ = 0;
    received_.assign(total, false);
  }

  uint8_t* buffer_;
  uint32_t total_ = 0;
  uint32_t count_ = 0;
  uint32_t best_ = 0;  // the most packets ever held at once
  size_t last_payload_ = 0;
  std::vector<bool> received_;
};

}  // namespace

DownloadWorker::DownloadWorker(DownloadTiming timing) : timing_(timing) {}

DownloadWorker::~DownloadWorker() { Stop(); }

void DownloadWorker::Start(Ipv4 bind, Ipv4 node, std::string names, std::string data_folder,
                           int32_t initial_status) {
  Stop();
  // Allocated on the first Start and reused by every later fetch.
  if (!buffer_) buffer_ = std::make_unique<uint8_t[]>(kBufferBytes);
  status_ = initial_status;
  failure_ = DownloadFailure::kNone;
  held_ = total_ = 0;
  stop_ = false;
  // Set before the thread exists, so a tick right after Start never sees a stopped worker.
  running_ = true;
  thread_ = std::thread(&DownloadWorker::Run, this, bind, node, std::move(names),
                        std::move(data_folder));
}

void DownloadWorker::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  running_ = false;
}

double DownloadWorker::fraction() const {
  const uint32_t total = total_.load();
  // For example, 150 of 600 packets held gives 0.25.
  return total == 0 ? 0.0 : static_cast<double>(held_.load()) / total;
}

void DownloadWorker::Run(Ipv4 bind, Ipv4 node, std::string names, std::string data_folder) {
  // failure_ is written before running_ clears, so an owner that sees the worker stopped also sees
  // why.
  auto end = [this](DownloadFailure failure) {
    failure_ = failure;
    running_ = false;
  };
  UdpSocket socket;
  if (!socket.Open(bind, kDownloadPort)) return end(DownloadFailure::kCannotListen);
  socket.SetReceiveBuffer(kReceiveBufferBytes);

  for (;;) {
    const size_t bar = names.find('|');
    // An empty list, or a last name without its bar, ends with kListExhausted and no failure.
    if (names.empty() || bar == std::string::npos) {
      status_ = kListExhausted;
      return end(DownloadFailure::kNone);
    }
    const std::string name = names.substr(0, bar);
    names.erase(0, bar + 1);
    // A ".cfg" name skips the plain-name check because it is stored as config.txt, not under its
    // own name.
    const bool configuration = EndsWith(name, ".cfg");
    if (!configuration && !IsPlainFileName(name)) return end(DownloadFailure::kBadName);
    size_t size = 0;
    if (const DownloadFailure failure = Fetch(socket, bind, node, name, &size);
        failure != DownloadFailure::kNone)
      return end(failure);

    const std::string stored_name = configuration ? "config.txt" : name;
    const std::string_view bytes(reinterpret_cast<const char*>(buffer_.get()), size);
    if (!WriteFileAtomically(data_folder + stored_name, bytes))
      return end(DownloadFailure::kCannotStore);
    if (configuration) {
      status_ = kConfigurationStored;
      return end(DownloadFailure::kNone);
    }
    // After "pic.dat|" the status goes from 100 to 101, then the empty list sets kListExhausted.
    ++status_;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

DownloadFailure DownloadWorker::Fetch(UdpSocket& socket, Ipv4 bind, Ipv4 node,
                                      const std::string& name, size_t* size) {
  // One byte more than a packet, so a longer datagram can show as longer than kPacketBytes and
  // Take rejects it.
  std::array<uint8_t, kPacketBytes + 1> datagram{};
  const std::string request = DownloadRequest(name, bind);
  socket.SendTo(node, kNodeControlPort, request);
  Reception reception(buffer_.get());
  // total_ back at 0 marks this file's deadline as not yet extended.
  held_ = total_ = 0;
  const auto start = Clock::now();
  auto deadline = start + timing_.overall;
  auto last_progress = start;
  auto last_request = start;
  while (!reception.complete()) {
    if (stop_) return DownloadFailure::kStopped;
    const auto now = Clock::now();
    if (now >= deadline) return DownloadFailure::kTooLong;
    // With the defaults, 8 s without progress ends the file: kNoAnswer if packet 0 never came,
    // else kStalled.
    if (now - last_progress >= timing_.give_up)
      return reception.started() ? DownloadFailure::kStalled : DownloadFailure::kNoAnswer;
    if (now - last_request >= timing_.re_request) {
      // Before the first packet the total is unknown: ask again for the
      // whole file rather than list 20000 indices.
      if (!reception.started()) {
        socket.SendTo(node, kNodeControlPort, request);
      } else {
        for (const std::string& text : DownloadReRequests(name, bind, reception.Missing()))
          socket.SendTo(node, kNodeControlPort, text);
      }
      last_request = now;
    }
    Ipv4 source;
    const int got = socket.Receive(datagram, &source, nullptr, kPollMs);
    if (got < 0 || source != node) continue;
    const bool progress = reception.Take(std::span(datagram.data(), static_cast<size_t>(got)));
    // This runs once per file: with the defaults, a total of 600 packets adds 600 × 10 ms, so the
    // bound becomes 36 s.
    if (reception.started() && total_ == 0) deadline += timing_.per_packet * reception.total();
    held_ = reception.count();
    total_ = reception.total();
    // Progress also resets the re-request timer, so missing packets are asked for only after 1 s
    // without progress.
    if (progress) last_progress = last_request = Clock::now();
  }
  *size = reception.Bytes().size();
  return DownloadFailure::kNone;
}

}  // namespace rivo
