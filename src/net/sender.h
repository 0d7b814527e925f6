#pragma once

#include <string_view>

#include "net/datagram.h"
#include "platform/udp.h"

namespace rivo {

// A socket opened for one operation, bound to the bind address with a free
// port. Sends are fire-and-forget: a failed send is not reported, as no
// command is acknowledged.
class Sender {
 public:
  explicit Sender(Ipv4 bind_address) { socket_.Open(bind_address, 0); }

  void Send(Ipv4 to, uint16_t port, std::string_view text) {
    // Address 0 is an empty cell or an unset input: never a destination.
    if (!to.IsZero()) socket_.SendTo(to, port, text);
  }
  void Send(const Datagram& datagram) { Send(datagram.to, datagram.port, datagram.text); }
  void Send(const Datagrams& datagrams) {
    for (const Datagram& datagram : datagrams) Send(datagram);
  }
  UdpSocket& socket() { return socket_; }

 private:
  UdpSocket socket_;
};

}  // namespace rivo
