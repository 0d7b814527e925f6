#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "model/design_model.h"
#include "net/ack_receiver.h"
#include "net/node_table.h"
#include "net/sender.h"
#include "net/transfer_view.h"

namespace rivo {

// What an upload works with. The caller marks the targets beforehand: every
// node whose upload state is "waiting" receives the file.
struct UploadContext {
  Ipv4 bind;
  std::string data_folder;  // ends in "/"
  NodeTable& nodes;
  AckReceiver& acks;  // running
  TransferView& view;
  Sender& sender;
};

// Sends the file `local_name` of the data folder to every target ("config.txt"
// is announced as "config_host.cfg"): the request, then every packet twice
// per target, in two passes, up to three attempts, waiting `wait_steps` x
// 100 ms for the confirmations after each. True only when there was at least
// one target, the file could be read and every target confirmed. An empty
// name succeeds at once.
bool UploadFile(UploadContext& context, std::string_view local_name, int wait_steps = 10);

// One file of a set that goes out under one remote name: for a whole KVM
// seat (every occupied screen) or for one screen of it.
struct UploadJob {
  std::string local_path;
  Ipv4 single_target;  // zero: every node of the seat
  int32_t kvm = -1;
};

// Sends a set of files under `remote_name`, the jobs' packets interleaved,
// each to its own nodes, pausing `pause` after each packet. The job files are
// deleted afterwards, whatever the outcome. True only when some node was a
// target, every file could be read and every target confirmed.
bool UploadFileSet(UploadContext& context, const DesignModel& model, std::string_view remote_name,
                   const std::vector<UploadJob>& jobs, std::string_view title,
                   std::chrono::milliseconds pause);

}  // namespace rivo
