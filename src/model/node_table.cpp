/*
 * Answers questions about discovered nodes: whether a model string names an E700 node, and lookup,
 * sorted insertion and presence reset for the node table.
 */
#include "model/node_table.h"

#include <algorithm>

namespace rivo {

bool IsE700Model(std::string_view model) {
  size_t at = model.find("_E700_V1");
  // A match at position 0 is rejected: "X_E700_V1" counts, "_E700_V1" alone does not.
  return at != std::string_view::npos && at > 0;
}

int32_t NodeTable::FindNodeByIp(Ipv4 ip) const {
  for (size_t i = 0; i < nodes_.size(); ++i) {
    if (nodes_[i].ip == ip) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t NodeTable::Insert(NodeInfo node) {
  // upper_bound keeps the table sorted and places an equal address after existing ones.
  auto at = std::upper_bound(nodes_.begin(), nodes_.end(), node.ip,
                             [](Ipv4 ip, const NodeInfo& other) { return ip < other.ip; });
  const auto index = static_cast<size_t>(at - nodes_.begin());
  return nodes_.insert(index, std::move(node)) ? static_cast<int32_t>(index) : -1;
}

void NodeTable::ClearPresence() {
  for (NodeInfo& node : nodes_) {
    node.present = false;
    // Clearing the model also makes IsE700Model false for a node until it answers again.
    node.model.clear();
  }
}

}  // namespace rivo
