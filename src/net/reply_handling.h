#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/design_model.h"
#include "model/node_table.h"
#include "net/discovery.h"
#include "net/reply_ring.h"
#include "platform/code_page.h"

namespace rivo {

// What the answers of a scan change: the discovered-node table and the
// design's input table.
struct ReplyTables {
  NodeTable& nodes;
  DesignModel& model;
  const CodePage& code_page;  // names are stored in the workstation code page
};

// Forgets who answered before a scan starts, on the interface thread (the
// worker never touches the tables): an output scan clears `present` and
// `model` of every node, an input scan the present flag of every input.
void PrepareScan(int flags, NodeTable& nodes, DesignModel& model);

// Starts a scan with `flags` unless one runs: forgets who answered
// (PrepareScan) and starts the worker with the addresses of the scan list at
// `scan_list_path` (a missing file sweeps nothing) and `also`. False when a
// scan runs.
bool StartScan(Discovery& discovery, int flags, Ipv4 bind, const std::string& scan_list_path,
               NodeTable& nodes, DesignModel& model, std::vector<Ipv4> also = {});

// Files an output node's answer from `source`. Returns the node's index, or
// -1 when the table is full or the text is no output answer.
int32_t ApplyOutputReply(ReplyTables tables, Ipv4 source, std::string_view text);

// Files an encoder's answer from `source` into the input table.
void ApplyInputReply(ReplyTables tables, Ipv4 source, std::string_view text);

struct DrainResult {
  size_t handled = 0;
  std::vector<Ipv4> output_nodes;  // the output nodes that answered, in order
};

// Handles every datagram the ring holds, oldest first, then asks the worker
// for a notice of the next one. Runs on the interface thread.
DrainResult DrainReplies(ReplyRing& ring, ReplyTables tables);

}  // namespace rivo
