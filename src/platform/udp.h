#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace rivo {

// One IPv4 UDP socket. Every socket of the program binds to the bind address
// the user chose, so nothing is ever sent from another interface. Failures
// are answered with false or -1 and never throw: the callers decide what a
// lost datagram means.
class UdpSocket {
 public:
  UdpSocket() = default;
  ~UdpSocket();
  UdpSocket(UdpSocket&& other) noexcept;
  UdpSocket& operator=(UdpSocket&& other) noexcept;
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;

  // Creates the socket and binds it to `address`:`port` (port 0: any free
  // port). Multicast sent from it leaves through the interface of `address`.
  // With `share_port`, several sockets may bind the same address and port
  // (the node simulator's group listeners).
  enum class Sharing { kExclusive, kSharePort };
  bool Open(Ipv4 address, uint16_t port, Sharing sharing = Sharing::kExclusive);
  void Close();
  bool is_open() const { return fd_ >= 0; }
  uint16_t LocalPort() const;

  bool SetReceiveBuffer(int bytes);
  // Has the system stamp every datagram with the moment it arrived, for
  // Receive's `arrival` (a measurement that a late reader cannot blur).
  bool StampArrivals();
  bool EnableBroadcast();
  // Joins `group` on the interface that holds `interface_address`.
  bool JoinGroup(Ipv4 group, Ipv4 interface_address);

  bool SendTo(Ipv4 address, uint16_t port, std::span<const uint8_t> bytes);
  bool SendTo(Ipv4 address, uint16_t port, std::string_view text);

  // Waits at most `timeout_ms` for one datagram and copies up to
  // buffer.size() bytes of it. Returns the number of bytes copied (0 for an
  // empty datagram), or -1 on time-out or error. `arrival` gets the system's
  // stamp when StampArrivals is on, else the moment it was read.
  int Receive(std::span<uint8_t> buffer, Ipv4* source, uint16_t* source_port, int timeout_ms,
              std::chrono::system_clock::time_point* arrival = nullptr);

  // Waits at most `timeout_ms` until one or more of `sockets` hold a
  // datagram and returns their indices in order (empty on time-out). Closed
  // sockets are skipped. Lets one thread serve thousands of sockets (the
  // node simulator).
  static std::vector<size_t> WaitAny(std::span<const UdpSocket> sockets, int timeout_ms);

  // Raises the process's limit of open descriptors to the system's hard
  // limit, for programs that hold thousands of sockets, and returns the
  // limit now in force.
  static size_t RaiseSocketLimit();

 private:
  int fd_ = -1;
};

}  // namespace rivo
