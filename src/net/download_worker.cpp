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
constexpr size_t kBufferBytes = size_t{kMaxDownloadPackets} * kPacketPayloadBytes;

// One file being received.
class Reception {
 public:
  explicit Reception(uint8_t* buffer) : buffer_(buffer) {}

  // Takes one datagram. False when the file cannot be received at all.
  bool Take(std::span<const uint8_t> datagram) {
    const std::optional<PacketHeader> header = ReadPacketHeader(datagram);
    if (!header || datagram.size() > kPacketBytes) return true;  // not a packet
    if (header->total == 0) return true;
    if (header->total > kMaxDownloadPackets) return false;  // larger than the buffer
    if (header->index == 0) Restart(header->total);  // the node starts over
    if (header->total != total_ || header->index >= total_) return true;
    const size_t payload = datagram.size() - kPacketHeaderBytes;
    const bool last = header->index + 1 == total_;
    if (!last && payload != kPacketPayloadBytes) return true;
    if (last && payload == 0 && total_ > 1) return true;
    if (received_[header->index]) return true;  // a copy: same bytes
    received_[header->index] = true;
    ++count_;
    if (last) last_payload_ = payload;
    std::copy(datagram.begin() + kPacketHeaderBytes, datagram.end(),
              buffer_ + size_t{header->index} * kPacketPayloadBytes);
    return true;
  }

  bool started() const { return total_ > 0; }
  bool complete() const { return started() && count_ == total_; }
  std::vector<int32_t> Missing() const {
    std::vector<int32_t> missing;
    for (uint32_t i = 0; i < total_; ++i)
      if (!received_[i]) missing.push_back(static_cast<int32_t>(i));
    return missing;
  }
  std::string_view Bytes() const {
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
  size_t last_payload_ = 0;
  std::vector<bool> received_;
};

}  // namespace

DownloadWorker::DownloadWorker(DownloadTiming timing) : timing_(timing) {}

DownloadWorker::~DownloadWorker() { Stop(); }

void DownloadWorker::Start(Ipv4 bind, Ipv4 node, std::string names, std::string data_folder,
                           int32_t initial_status) {
  Stop();
  if (!buffer_) buffer_ = std::make_unique<uint8_t[]>(kBufferBytes);
  status_ = initial_status;
  failed_ = false;
  stop_ = false;
  running_ = true;
  thread_ = std::thread(&DownloadWorker::Run, this, bind, node, std::move(names),
                        std::move(data_folder));
}

void DownloadWorker::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  running_ = false;
}

void DownloadWorker::Run(Ipv4 bind, Ipv4 node, std::string names, std::string data_folder) {
  UdpSocket socket;
  auto end = [this](bool failed) {
    failed_ = failed;
    running_ = false;
  };
  if (!socket.Open(bind, kDownloadPort)) return end(true);
  socket.SetReceiveBuffer(kReceiveBufferBytes);
  std::array<uint8_t, kPacketBytes + 1> datagram{};

  for (;;) {
    const size_t bar = names.find('|');
    if (names.empty() || bar == std::string::npos) {
      status_ = kListExhausted;
      return end(false);
    }
    const std::string name = names.substr(0, bar);
    names.erase(0, bar + 1);
    const bool configuration = EndsWith(name, ".cfg");
    if (!configuration && !IsPlainFileName(name)) return end(true);

    const std::string request = DownloadRequest(name, bind);
    socket.SendTo(node, kNodeControlPort, request);
    Reception reception(buffer_.get());
    auto last_packet = Clock::now();
    auto last_request = last_packet;
    while (!reception.complete()) {
      if (stop_) return end(true);
      const auto now = Clock::now();
      if (now - last_packet >= timing_.give_up) return end(true);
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
      if (!reception.Take(std::span(datagram.data(), static_cast<size_t>(got)))) return end(true);
      last_packet = last_request = Clock::now();
    }

    const std::string stored_name = configuration ? "config.txt" : name;
    if (!WriteFileAtomically(data_folder + stored_name, reception.Bytes())) return end(true);
    if (configuration) {
      status_ = kConfigurationStored;
      return end(false);
    }
    ++status_;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

}  // namespace rivo
