#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "net/reply_ring.h"
#include "platform/geometry.h"

namespace rivo {

// Scan flags.
inline constexpr int kInputScan = 1;   // encoders
inline constexpr int kOutputScan = 2;  // decoders, KVM seats, relays, panels

struct ScanTiming {
  // A scan ends after this long without any datagram...
  std::chrono::milliseconds silence{2000};
  // ...and in any case after this long, even on a network that never falls
  // silent.
  std::chrono::milliseconds deadline{30000};
};

// Node discovery: a worker thread sends the search requests and copies every
// answer into the reply ring; it never parses. `notify` is called from the
// worker when the interface thread asked to be told of the next answer
// (the window posts itself a message; see DrainReplies).
class Discovery {
 public:
  explicit Discovery(std::function<void()> notify, ScanTiming timing = {});
  ~Discovery();
  Discovery(const Discovery&) = delete;
  Discovery& operator=(const Discovery&) = delete;

  // Starts a scan with `flags` from a socket bound to `bind`, sweeping the
  // `sweep` addresses as well, unless a scan runs (then false). The caller
  // clears the presence flags first (PrepareScan), on its own thread.
  bool Start(int flags, Ipv4 bind, std::vector<Ipv4> sweep);
  bool idle() const { return idle_.load(); }
  // The flags of the running (or last) scan; 0 before the first.
  int flags() const { return flags_.load(); }
  // Ends a running scan and waits for its thread.
  void Stop();

  ReplyRing& ring() { return ring_; }
  // The port the running (or last) scan listens on; 0 before the first.
  uint16_t local_port() const { return local_port_.load(); }

 private:
  void Run(int flags, Ipv4 bind, std::vector<Ipv4> sweep);

  std::function<void()> notify_;
  ScanTiming timing_;
  ReplyRing ring_;
  std::atomic<bool> idle_{true};
  std::atomic<bool> stop_{false};
  std::atomic<uint16_t> local_port_{0};
  std::atomic<int> flags_{0};
  std::thread worker_;
};

}  // namespace rivo
