#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/capped_vector.h"
#include "platform/geometry.h"

namespace rivo {

// Assignment values of a discovered node.
inline constexpr int32_t kAssignedNothing = -1;
inline constexpr int32_t kAssignedControlPanel = 99;
inline constexpr int32_t kAssignedKvm = 100;
inline constexpr int32_t kAssignedMatrixOutput = 101;

// Upload states of a node during a file upload.
inline constexpr int32_t kUploadWaiting = 0;
inline constexpr int32_t kUploadNotConcerned = 1;
inline constexpr int32_t kUploadConfirmed = 2;
inline constexpr int32_t kUploadRefused = -1;

// A discovered output-side node (decoder, KVM seat, control panel).
struct NodeInfo {
  Ipv4 ip;
  std::string name;
  std::string tag = "0";
  std::string role = "S";  // "C" control panel; "D..." also an input
  std::string model;
  int32_t camera_slots = 0;               // cameras relayed as a multiview: 0, 4 or 9
  int32_t assignment = kAssignedNothing;  // 0..63 panel index, 99, 100, 101
  int32_t upload_state = kUploadWaiting;
  bool present = false;  // answered since the last output scan began

  bool IsControlPanel() const { return role == "C"; }
};

// True when a model identifier names an E700 node: "_E700_V1" after its first
// character.
bool IsE700Model(std::string_view model);

// The discovered-node table: at most 1024 records, sorted by address, never
// stored, never shrinking during a run.
class NodeTable {
 public:
  static constexpr size_t kCapacity = 1024;

  size_t size() const { return nodes_.size(); }
  bool full() const { return nodes_.full(); }
  NodeInfo& operator[](size_t index) { return nodes_[index]; }
  const NodeInfo& operator[](size_t index) const { return nodes_[index]; }
  auto begin() { return nodes_.begin(); }
  auto end() { return nodes_.end(); }
  auto begin() const { return nodes_.begin(); }
  auto end() const { return nodes_.end(); }

  // Index of the record with this address, or -1.
  int32_t FindNodeByIp(Ipv4 ip) const;

  // Inserts a new node at its sorted place and returns its index; -1 when
  // the table is full. The caller has made sure the address is new.
  int32_t Insert(NodeInfo node);

  // Forgets who answered: present and model are cleared for every record
  // when an output scan begins.
  void ClearPresence();

 private:
  CappedVector<NodeInfo, kCapacity> nodes_;
};

}  // namespace rivo
