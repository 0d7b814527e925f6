/*
 * Wraps one POSIX UDP socket descriptor that a UdpSocket owns alone: moving passes the descriptor
 * on and destroying closes it. Open must come first; the option setters, SendTo and Receive answer
 * false or -1 while the socket is closed. Receive waits with poll and then reads one datagram with
 * recvmsg, taking the kernel's arrival stamp from control data when asked. WaitAny polls many
 * sockets at once, and RaiseSocketLimit lifts the descriptor limit so thousands of them can be
 * opened.
 */
#include "platform/udp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <utility>

namespace rivo {
namespace {

sockaddr_in SocketAddress(Ipv4 address, uint16_t port) {
  // Port and address are turned to network byte order here, so callers pass host values.
  sockaddr_in in{};
  in.sin_family = AF_INET;
  in.sin_port = htons(port);
  in.sin_addr.s_addr = htonl(address.value());
  return in;
}

in_addr InAddr(Ipv4 address) {
  in_addr in{};
  in.s_addr = htonl(address.value());
  return in;
}

}  // namespace

UdpSocket::~UdpSocket() { Close(); }

// The source is left at -1, so its destructor closes nothing.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
  // Moving onto itself would close the descriptor it then tries to keep.
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

bool UdpSocket::Open(Ipv4 address, uint16_t port, Sharing sharing) {
  // Reopening closes the old descriptor first, so it is not leaked.
  Close();
  fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return false;
  int one = 1;
  if (sharing == Sharing::kSharePort) {
    // Both options are set before bind, where they take effect for the shared port.
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    setsockopt(fd_, SOL_SOCKET, SO_REUSEPORT, &one, sizeof one);
  }
  sockaddr_in local = SocketAddress(address, port);
  // A failed bind closes the descriptor, so is_open() reports false afterwards.
  if (bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
    Close();
    return false;
  }
  // Multicast leaves through the bound interface, never through whatever
  // the routing table prefers.
  if (!address.IsZero() && address.Octet(0) < 224) {
    in_addr out = InAddr(address);
    setsockopt(fd_, IPPROTO_IP, IP_MULTICAST_IF, &out, sizeof out);
  }
  return true;
}

void UdpSocket::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

uint16_t UdpSocket::LocalPort() const {
  sockaddr_in local{};
  socklen_t length = sizeof local;
  // 0 stands for a closed socket or a failed query.
  if (fd_ < 0 || getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &length) != 0) return 0;
  return ntohs(local.sin_port);
}

bool UdpSocket::SetReceiveBuffer(int bytes) {
  if (fd_ < 0) return false;
  // The system caps the plain request at its limit; a privileged process
  // gets the whole buffer.
  return setsockopt(fd_, SOL_SOCKET, SO_RCVBUFFORCE, &bytes, sizeof bytes) == 0 ||
         setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes) == 0;
}

bool UdpSocket::EnableBroadcast() {
  int one = 1;
  return fd_ >= 0 && setsockopt(fd_, SOL_SOCKET, SO_BROADCAST, &one, sizeof one) == 0;
}

bool UdpSocket::JoinGroup(Ipv4 group, Ipv4 interface_address) {
  ip_mreq request{};
  request.imr_multiaddr = InAddr(group);
  request.imr_interface = InAddr(interface_address);
  return fd_ >= 0 &&
         setsockopt(fd_, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request) == 0;
}

bool UdpSocket::SendTo(Ipv4 address, uint16_t port, std::span<const uint8_t> bytes) {
  if (fd_ < 0) return false;
  sockaddr_in to = SocketAddress(address, port);
  // MSG_NOSIGNAL keeps a send failure from raising SIGPIPE; success means the whole datagram went
  // out.
  return sendto(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&to),
                sizeof to) == static_cast<ssize_t>(bytes.size());
}

bool UdpSocket::SendTo(Ipv4 address, uint16_t port, std::string_view text) {
  return SendTo(address, port,
                std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool UdpSocket::StampArrivals() {
  int one = 1;
  return fd_ >= 0 && setsockopt(fd_, SOL_SOCKET, SO_TIMESTAMPNS, &one, sizeof one) == 0;
}

int UdpSocket::Receive(std::span<uint8_t> buffer, Ipv4* source, uint16_t* source_port,
                       int timeout_ms, std::chrono::system_clock::time_point* arrival) {
  if (fd_ < 0) return -1;
  pollfd wait{fd_, POLLIN, 0};
  // poll gives 0 on time-out and -1 on error, and both become -1 here.
  if (poll(&wait, 1, timeout_ms) <= 0) return -1;
  sockaddr_in from{};
  iovec data{buffer.data(), buffer.size()};
  // Room for one control message holding a timespec, the stamp SO_TIMESTAMPNS adds.
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
  msghdr message{};
  message.msg_name = &from;
  message.msg_namelen = sizeof from;
  message.msg_iov = &data;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  // MSG_DONTWAIT keeps recvmsg from blocking even if poll's readiness no longer holds. Bytes
  // beyond buffer.size() are dropped, and `got` counts only those copied.
  const ssize_t got = recvmsg(fd_, &message, MSG_DONTWAIT);
  if (got < 0) return -1;
  if (source) *source = Ipv4(ntohl(from.sin_addr.s_addr));
  if (source_port) *source_port = ntohs(from.sin_port);
  if (arrival) {
    *arrival = std::chrono::system_clock::now();
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
      if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_TIMESTAMPNS) continue;
      timespec stamp{};
      std::memcpy(&stamp, CMSG_DATA(c), sizeof stamp);
      *arrival = std::chrono::system_clock::time_point(
          std::chrono::duration_cast<std::chrono::system_clock::duration>(
              std::chrono::seconds(stamp.tv_sec) + std::chrono::nanoseconds(stamp.tv_nsec)));
    }
  }
  return static_cast<int>(got);
}

std::vector<size_t> UdpSocket::WaitAny(std::span<const UdpSocket> sockets, int timeout_ms) {
  std::vector<pollfd> waits;
  std::vector<size_t> indices;
  waits.reserve(sockets.size());
  indices.reserve(sockets.size());
  for (size_t i = 0; i < sockets.size(); ++i) {
    // Closed sockets get no poll slot, so `indices` maps each slot back to its place in `sockets`.
    if (sockets[i].fd_ < 0) continue;
    waits.push_back(pollfd{sockets[i].fd_, POLLIN, 0});
    indices.push_back(i);
  }
  std::vector<size_t> ready;
  if (poll(waits.data(), waits.size(), timeout_ms) <= 0) return ready;
  for (size_t i = 0; i < waits.size(); ++i) {
    // Any event counts, errors and hang-ups too, so a ready socket may hold an error rather than a
    // datagram.
    if (waits[i].revents != 0) ready.push_back(indices[i]);
  }
  return ready;
}

size_t UdpSocket::RaiseSocketLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  if (limit.rlim_cur < limit.rlim_max) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    // If raising fails, the old soft limit is kept and returned.
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
  }
  return static_cast<size_t>(limit.rlim_cur);
}

}  // namespace rivo
