#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "model/node_table.h"
#include "platform/geometry.h"
#include "platform/udp.h"

namespace rivo {

// Listens on the bind address, port 5006, for the nodes' confirmations of an
// upload ("{UploadFile;" ... "0}" for success, anything else after that
// prefix for a refusal). The thread only collects them; the uploading loop
// files them into the node table on its own thread.
class AckReceiver {
 public:
  struct Ack {
    Ipv4 node;
    bool confirmed = false;
  };

  AckReceiver() = default;
  ~AckReceiver();
  AckReceiver(const AckReceiver&) = delete;
  AckReceiver& operator=(const AckReceiver&) = delete;

  // Starts listening unless it already does. False when the port cannot be
  // bound (every upload will then fail for want of confirmations).
  bool Start(Ipv4 bind);
  // Ends the thread and waits for it.
  void Stop();
  bool running() const { return thread_.joinable(); }

  // The confirmations that arrived since the last call, oldest first.
  std::vector<Ack> Take();
  // Forgets what arrived so far (a new request is about to go out).
  void Forget() { Take(); }

 private:
  void Run();

  std::atomic<bool> stop_{true};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<Ack> acks_;
  Ipv4 bind_;
  UdpSocket socket_;
};

// Files confirmations into the node table. Only a node that is a target of
// the current upload (state waiting or refused) changes; a late
// confirmation from a node that is not concerned counts for nothing.
void FileAcks(const std::vector<AckReceiver::Ack>& acks, NodeTable& nodes);

}  // namespace rivo
