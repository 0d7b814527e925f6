#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "node_log.h"
#include "node_line.h"

namespace rivo::sim {

struct SimulatorOptions {
  std::vector<SimulatedNode> nodes;
  // ROOT/<ip>/ holds each node's files: those a test places there are
  // served to downloads, uploads are stored there. Empty: files live only in
  // memory (PlaceFile, StoredFile).
  std::string root;
  // Every log entry is also appended there as one JSON line, flushed at once
  // so a shell test can read it while the simulator runs. Empty: no file.
  std::string log_path;
};

// False with the reason when two nodes share an address.
bool CheckNodeList(const std::vector<SimulatedNode>& nodes, std::string* error);

// Plays any number of nodes, each bound to its own 127.x.x.x address, for
// tests of the designer's network code. One thread waits on every socket;
// a second serves downloads, so a large download does not hold up replies.
class NodeSimulator {
 public:
  explicit NodeSimulator(SimulatorOptions options);
  ~NodeSimulator();
  NodeSimulator(const NodeSimulator&) = delete;
  NodeSimulator& operator=(const NodeSimulator&) = delete;

  // Binds every socket and starts the threads. False, with one line saying
  // which address and port failed, when something cannot be bound; then
  // nothing stays open. A new start begins a new log.
  bool Start(std::string* error);
  // Stops and joins the threads and closes the sockets; the log and the
  // stored files stay readable.
  void Stop();
  bool running() const;
  size_t socket_count() const;

  // Everything received so far, in arrival order.
  std::vector<LogEntry> Log() const;
  using LogMatch = std::function<bool(const LogEntry&)>;
  // Waits until `count` entries match; false when `timeout` passes first.
  bool WaitForLog(const LogMatch& match, size_t count, std::chrono::milliseconds timeout) const;

  // A file an upload stored on `node` (or PlaceFile put there).
  std::optional<std::string> StoredFile(Ipv4 node, const std::string& name) const;
  // Waits until an upload of `name` to `node` has been stored; it has been
  // acknowledged by then, if the node acknowledges.
  bool WaitForFile(Ipv4 node, const std::string& name, std::chrono::milliseconds timeout) const;
  // Gives `node` a file to serve without a root folder.
  void PlaceFile(Ipv4 node, const std::string& name, std::string bytes);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace rivo::sim
