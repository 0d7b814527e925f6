/*
 * Runs a background thread that reads datagrams from the socket opened by Start and keeps those
 * beginning with the upload prefix in a mutex-guarded list. Take hands that list to the caller and
 * empties it. FileAcks then applies a batch to the node table on the caller's own thread, so the
 * node table is never touched by the receiving thread. Stop sets the flag, joins, then closes the
 * socket, so the thread is out of Receive before the socket goes.
 */
#include "net/ack_receiver.h"

#include <array>
#include <string_view>
#include <utility>

#include "net/net_addresses.h"

namespace rivo {

namespace {

// Each Receive waits at most this long, so the loop rechecks stop_ about every 200 ms and Stop's
// join is bounded by it.
constexpr int kPollMs = 200;
constexpr std::string_view kAckPrefix = "{UploadFile;";

}  // namespace

AckReceiver::~AckReceiver() { Stop(); }

bool AckReceiver::Start(Ipv4 bind) {
  // A second Start while running returns true and keeps the first bind address; the socket is not
  // reopened.
  if (thread_.joinable()) return true;
  if (!socket_.Open(bind, kTransferPort)) return false;
  socket_.SetReceiveBuffer(262144);
  bind_ = bind;
  // stop_ starts true and must be cleared before the thread starts, or Run would leave its loop at
  // once.
  stop_ = false;
  thread_ = std::thread(&AckReceiver::Run, this);
  return true;
}

void AckReceiver::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  socket_.Close();
}

std::vector<AckReceiver::Ack> AckReceiver::Take() {
  std::lock_guard lock(mutex_);
  return std::exchange(acks_, {});
}

void AckReceiver::Run() {
  std::array<uint8_t, 256> buffer{};
  while (!stop_) {
    Ipv4 source;
    const int got = socket_.Receive(buffer, &source, nullptr, kPollMs);
    // A timeout or error just loops back to the stop check; a datagram whose source is the bind
    // address itself is skipped.
    if (got <= 0 || source == bind_) continue;
    std::string_view text(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(got));
    // Cut at the first NUL; with none, find gives npos and substr keeps the whole text, so
    // "{UploadFile;a;0}\0\0" becomes "{UploadFile;a;0}".
    text = text.substr(0, text.find('\0'));
    if (!text.starts_with(kAckPrefix)) continue;
    std::lock_guard lock(mutex_);
    acks_.push_back(Ack{source, text.ends_with("0}")});
  }
}

void FileAcks(const std::vector<AckReceiver::Ack>& acks, NodeTable& nodes) {
  for (const AckReceiver::Ack& ack : acks) {
    const int32_t index = nodes.FindNodeByIp(ack.node);
    if (index < 0) continue;
    int32_t& state = nodes[static_cast<size_t>(index)].upload_state;
    // A node already confirmed, or not waiting, keeps its state; a refused node can still turn
    // confirmed by a later ack.
    if (state != kUploadWaiting && state != kUploadRefused) continue;
    state = ack.confirmed ? kUploadConfirmed : kUploadRefused;
  }
}

}  // namespace rivo
