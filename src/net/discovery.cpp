/*
 * Runs one node scan at a time on a worker thread. Start claims the idle flag and launches Run,
 * which sends search requests and copies each answer into the ring. Run stops when asked, after a
 * silence, or at the deadline, and releases the idle flag as its last step. Stop and the
 * destructor join the thread, so it never outlives the object.
 */
#include "net/discovery.h"

#include <algorithm>
#include <cstring>

#include "net/command_texts.h"
#include "net/net_addresses.h"
#include "platform/udp.h"

namespace rivo {
namespace {

constexpr int kReceiveBufferBytes = 4 * 1024 * 1024;
// The receive wait for each turn, so a stop request is noticed within about this long.
constexpr int kStopCheckMs = 100;

}  // namespace

Discovery::Discovery(std::function<void()> notify, ScanTiming timing)
    : notify_(std::move(notify)), timing_(timing) {}

Discovery::~Discovery() { Stop(); }

bool Discovery::Start(int flags, Ipv4 bind, std::vector<Ipv4> sweep) {
  bool expected = true;
  // Only the caller that turns idle_ from true to false starts a scan; a Start while one runs
  // returns false.
  if (!idle_.compare_exchange_strong(expected, false)) return false;
  // The old thread set idle_ before returning but may still be exiting; assigning to a joinable
  // std::thread would terminate the program.
  if (worker_.joinable()) worker_.join();  // the previous scan has finished
  stop_ = false;
  flags_ = flags;
  worker_ = std::thread(&Discovery::Run, this, flags, bind, std::move(sweep));
  return true;
}

void Discovery::Stop() {
  stop_ = true;
  if (worker_.joinable()) worker_.join();
}

void Discovery::Run(int flags, Ipv4 bind, std::vector<Ipv4> sweep) {
  UdpSocket socket;
  if (socket.Open(bind, 0)) {
    local_port_ = socket.LocalPort();
    socket.SetReceiveBuffer(kReceiveBufferBytes);
    if (flags & kOutputScan) {
      socket.JoinGroup(kNodeGroup, bind);
      socket.SendTo(kNodeGroup, kNodeControlPort, kGetNodes);
      for (Ipv4 address : sweep)
        socket.SendTo(address, kNodeControlPort, kGetNodes);
    }
    if (flags & kInputScan) {
      socket.EnableBroadcast();
      socket.SendTo(kBroadcast, kEncoderBroadcastPort, kFindNodeUni);
      socket.JoinGroup(kEncoderSearchGroup, bind);
      socket.SendTo(kEncoderSearchGroup, kEncoderSearchPort, kFindNodeMulticast);
      for (Ipv4 address : sweep)
        socket.SendTo(address, kEncoderSearchPort, kFindNodeMulticast);
    }

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timing_.deadline;
    auto last_datagram = Clock::now();
    std::array<uint8_t, ReplyRing::kDataBytes> overflow{};
    // With the default timing, a scan whose last answer came at 5 s ends near 7 s; one that never
    // falls silent ends at 30 s.
    while (!stop_ && Clock::now() < deadline && Clock::now() - last_datagram < timing_.silence) {
      ReplyRing::Slot* slot = ring_.FreeSlot();
      // With every slot full the datagram is still read, into scratch, so it leaves the socket and
      // counts as activity before being dropped.
      std::span<uint8_t> into = slot ? std::span<uint8_t>(slot->data) : std::span<uint8_t>(overflow);
      std::fill(into.begin(), into.end(), uint8_t{0});
      Ipv4 source;
      uint16_t port = 0;
      const int got = socket.Receive(into, &source, &port, kStopCheckMs);
      // A timeout or failed receive leaves last_datagram alone, so the silence keeps counting.
      if (got < 0) continue;
      if (got == 0) break;  // an empty datagram ends the scan, as a failed receive does
      last_datagram = Clock::now();
      if (source == bind) continue;  // our own search, echoed back
      if (!slot) {
        ring_.CountDropped();  // every slot holds an unread answer: drop the newest
        continue;
      }
      slot->source = source;
      slot->source_port = port;
      slot->length = static_cast<uint16_t>(got);
      if (ring_.Commit() && notify_) notify_();
    }
  }
  idle_ = true;
}

}  // namespace rivo
