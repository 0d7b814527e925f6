#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/design_model.h"
#include "model/node_table.h"
#include "model/translation.h"
#include "net/ack_receiver.h"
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
  const TranslationTable& translation;  // the failure texts
};

// How an upload ended. An upload with nobody to send to is skipped, not
// failed: a design without control panels still reaches its KVM seats.
struct UploadResult {
  enum class Outcome { kConfirmed, kNoTarget, kFailed };
  Outcome outcome = Outcome::kConfirmed;
  std::string failure;  // why it failed, translated: "127.0.0.41 refused config_host.cfg"
  std::vector<Ipv4> confirmed;  // the nodes that confirmed the file, in table order

  explicit operator bool() const { return outcome != Outcome::kFailed; }
  static UploadResult Failed(std::string why) { return {Outcome::kFailed, std::move(why), {}}; }
};

// True when some node is waiting for the file or refused it so far.
bool AnyUploadTarget(const NodeTable& nodes);

// Makes targets of the nodes that answered the last scan and `wanted` takes;
// every other node is not concerned.
void SetUploadTargets(NodeTable& nodes, const std::function<bool(const NodeInfo&)>& wanted);

// Sends the file `local_name` of the data folder to every target ("config.txt"
// is announced as "config_host.cfg"): the request, then every packet twice
// per target, 2 ms after each packet, in two passes (the second ends as soon
// as every target confirmed), up to three attempts, waiting `wait_steps` x
// 100 ms for the confirmations after each. The view shows the share sent of
// the passes made and the attempts after the first. Confirmed when every
// target confirmed; failed when the file cannot be read or a target is left
// after the last attempt. Without targets, or with an empty name, nothing is
// sent.
UploadResult UploadFile(UploadContext& context, std::string_view local_name, int wait_steps = 10);

// One file of a set that goes out under one remote name: for a whole KVM
// seat (every occupied screen) or for one screen of it.
struct UploadJob {
  std::string local_path;
  Ipv4 single_target;  // zero: every node of the seat
  int32_t kvm = -1;
};

// Sends a set of files under `remote_name`, the jobs' packets interleaved,
// each to its own nodes that answered the last scan, pausing `pause` after
// each packet. The job files are deleted afterwards, whatever the outcome.
// Confirmed when every target confirmed; failed when a file cannot be read
// or a target is left after the last attempt; skipped when no job has a
// known node.
UploadResult UploadFileSet(UploadContext& context, const DesignModel& model,
                           std::string_view remote_name, const std::vector<UploadJob>& jobs,
                           std::string_view title, std::chrono::milliseconds pause);

}  // namespace rivo
