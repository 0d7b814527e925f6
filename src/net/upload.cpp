#include "net/upload.h"

#include <algorithm>
#include <optional>
#include <thread>

#include "net/command_texts.h"
#include "net/net_addresses.h"
#include "net/report_texts.h"
#include "net/transfer_packet.h"
#include "platform/file_names.h"
#include "platform/text_file.h"

namespace rivo {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kAttempts = 3;
constexpr auto kBeforeAttempt = 500ms;
constexpr auto kAfterRequest = 20ms;
constexpr auto kWaitStep = 100ms;
constexpr auto kFilePacketPause = 2ms;
constexpr int kSetWaitSteps = 10;

// Keeps the pause after every packet: the next packet leaves no sooner than
// `pause` after the previous one was sent, whatever happened in between (a
// repaint of the progress panel, filing confirmations). Time spent in
// between counts towards the pause, but a delay is never made up by sending
// packets back to back: the nodes need the pause after each packet.
class Pacer {
 public:
  explicit Pacer(std::chrono::microseconds pause) : pause_(pause) {}
  // Before a packet: waits out the pause of the one before it.
  void BeforePacket() const { std::this_thread::sleep_until(last_sent_ + pause_); }
  // Right after a packet (every copy of it) was sent.
  void AfterPacket() { last_sent_ = Clock::now(); }

 private:
  std::chrono::microseconds pause_;
  Clock::time_point last_sent_{};  // the clock's epoch: the first packet never waits
};

bool IsTarget(const NodeInfo& node) {
  return node.upload_state == kUploadWaiting || node.upload_state == kUploadRefused;
}

std::string RemoteName(std::string_view local_name) {
  return local_name == "config.txt" ? "config_host.cfg" : std::string(local_name);
}

std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The nodes a job goes to: its single target, or every occupied screen of
// its seat.
std::vector<Ipv4> JobNodes(const DesignModel& model, const UploadJob& job) {
  if (!job.single_target.IsZero()) return {job.single_target};
  std::vector<Ipv4> nodes;
  if (job.kvm < 0 || static_cast<size_t>(job.kvm) >= model.kvms.size()) return nodes;
  const KvmDef& kvm = model.kvms[static_cast<size_t>(job.kvm)];
  for (int r = 0; r < std::clamp(kvm.rows, 0, KvmDef::kMaxRows); ++r) {
    for (int c = 0; c < std::clamp(kvm.columns, 0, KvmDef::kMaxColumns); ++c) {
      if (!kvm.Screen(r, c).IsZero()) nodes.push_back(kvm.Screen(r, c));
    }
  }
  return nodes;
}

// Waits up to `steps` x 100 ms for the targets' confirmations. True when no
// target is left.
bool AwaitConfirmations(UploadContext& context, int steps) {
  for (int step = 0; step < steps; ++step) {
    FileAcks(context.acks.Take(), context.nodes);
    if (!AnyUploadTarget(context.nodes)) return true;
    context.view.Pause(kWaitStep);
  }
  FileAcks(context.acks.Take(), context.nodes);
  return !AnyUploadTarget(context.nodes);
}

// The nodes that have not confirmed yet.
std::vector<Ipv4> Targets(const NodeTable& nodes) {
  std::vector<Ipv4> targets;
  for (const NodeInfo& node : nodes) {
    if (IsTarget(node)) targets.push_back(node.ip);
  }
  return targets;
}

// A new attempt at the targets left: the view says whom it is for.
void ShowAttempt(UploadContext& context, int attempt) {
  context.view.Status(context.translation.Format(
      "%s: attempt %d of %d", {NodeListText(context.translation, Targets(context.nodes)),
                               std::to_string(attempt + 1), std::to_string(kAttempts)}));
}

UploadResult Confirmed(const NodeTable& nodes) {
  UploadResult result;
  for (const NodeInfo& node : nodes) {
    if (node.upload_state == kUploadConfirmed) result.confirmed.push_back(node.ip);
  }
  return result;
}

UploadResult CannotRead(const UploadContext& context, std::string_view name) {
  return UploadResult::Failed(context.translation.Format("cannot read %s", {std::string(name)}));
}

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool AnyUploadTarget(const NodeTable& nodes) {
  return std::any_of(nodes.begin(), nodes.end(), IsTarget);
}

void SetUploadTargets(NodeTable& nodes, const std::function<bool(const NodeInfo&)>& wanted) {
  // A node that did not answer would only keep the upload waiting.
  for (NodeInfo& node : nodes)
    node.upload_state = node.present && wanted(node) ? kUploadWaiting : kUploadNotConcerned;
}

UploadResult UploadFile(UploadContext& context, std::string_view local_name, int wait_steps) {
  if (local_name.empty() || !AnyUploadTarget(context.nodes))
    return {UploadResult::Outcome::kNoTarget, {}, {}};
  context.view.Pause(kBeforeAttempt);
  if (!IsPlainFileName(local_name)) return CannotRead(context, local_name);
  auto file = ReadFileBytes(context.data_folder + std::string(local_name));
  if (!file) return CannotRead(context, local_name);

  const std::string remote_name = RemoteName(local_name);
  const std::string request = UploadRequest(remote_name, context.bind);
  const uint32_t packets = PacketCount(file->size());
  context.acks.Forget();  // confirmations of an earlier file do not count
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt > 0) {
      ShowAttempt(context, attempt);
      context.view.Pause(kBeforeAttempt);
    }
    for (const NodeInfo& node : context.nodes) {
      if (IsTarget(node)) context.sender.Send(node.ip, kNodeControlPort, request);
    }
    context.view.Pause(kAfterRequest);
    Pacer pacer(kFilePacketPause);
    for (uint32_t sent = 0; sent < 2 * packets; ++sent) {
      FileAcks(context.acks.Take(), context.nodes);
      if (!AnyUploadTarget(context.nodes)) {
        // Everyone has it already: the passes made are all there are.
        context.view.Progress(local_name, 1.0);
        break;
      }
      const std::string packet = TransferPacket(Bytes(*file), sent % packets);
      pacer.BeforePacket();
      for (const NodeInfo& node : context.nodes) {
        if (!IsTarget(node)) continue;
        context.sender.Send(node.ip, kTransferPort, packet);
        context.sender.Send(node.ip, kTransferPort, packet);
      }
      pacer.AfterPacket();
      context.view.Progress(local_name, static_cast<double>(sent + 1) / (2.0 * packets));
    }
    if (AwaitConfirmations(context, wait_steps)) return Confirmed(context.nodes);
  }
  return UploadResult::Failed(
      UploadFailureText(context.translation, context.nodes, remote_name, kAttempts));
}

UploadResult UploadFileSet(UploadContext& context, const DesignModel& model,
                           std::string_view remote_name, const std::vector<UploadJob>& jobs,
                           std::string_view title, std::chrono::milliseconds pause) {
  struct Loaded {
    std::string bytes;
    std::vector<Ipv4> nodes;
    uint32_t packets = 0;
  };
  // The job files go whatever happens: seat files hold passwords in clear.
  struct Cleanup {
    const std::vector<UploadJob>& jobs;
    ~Cleanup() {
      for (const UploadJob& job : jobs)
        RemoveFile(job.local_path);
    }
  } cleanup{jobs};

  for (NodeInfo& node : context.nodes)
    node.upload_state = kUploadNotConcerned;
  // A node that did not answer would only keep the set waiting.
  auto known_target = [&context](Ipv4 ip) -> NodeInfo* {
    const int32_t index = context.nodes.FindNodeByIp(ip);
    if (index < 0) return nullptr;
    NodeInfo& node = context.nodes[static_cast<size_t>(index)];
    return !node.present || node.upload_state == kUploadConfirmed ? nullptr : &node;
  };
  std::vector<Loaded> loaded;
  bool targeted = false;
  for (const UploadJob& job : jobs) {
    Loaded entry{std::string(), JobNodes(model, job), 0};
    targeted = targeted || std::any_of(entry.nodes.begin(), entry.nodes.end(), known_target);
    loaded.push_back(std::move(entry));
  }
  if (!targeted) return {UploadResult::Outcome::kNoTarget, {}, {}};
  for (size_t j = 0; j < jobs.size(); ++j) {
    auto bytes = ReadFileBytes(jobs[j].local_path);
    if (!bytes) return CannotRead(context, FileNameOf(jobs[j].local_path));
    loaded[j].packets = PacketCount(bytes->size());
    loaded[j].bytes = std::move(*bytes);
  }

  const std::string request = UploadRequest(remote_name, context.bind);
  uint32_t total_packets = 0;
  for (const Loaded& job : loaded)
    total_packets += job.packets;
  context.acks.Forget();
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt > 0) ShowAttempt(context, attempt);
    context.view.Pause(kBeforeAttempt);
    for (const Loaded& job : loaded) {
      if (job.packets == 0) continue;
      for (Ipv4 ip : job.nodes) {
        if (NodeInfo* node = known_target(ip)) {
          node->upload_state = kUploadWaiting;
          context.sender.Send(ip, kNodeControlPort, request);
        }
      }
    }
    context.view.Pause(kAfterRequest);
    context.view.Progress(title, 0.0);
    Pacer pacer(pause);
    uint32_t sent = 0;
    for (uint32_t index = 0; sent < total_packets; ++index) {
      for (const Loaded& job : loaded) {
        if (index >= job.packets) continue;
        FileAcks(context.acks.Take(), context.nodes);
        const std::string packet = TransferPacket(Bytes(job.bytes), index);
        pacer.BeforePacket();
        for (Ipv4 ip : job.nodes) {
          if (!known_target(ip)) continue;
          context.sender.Send(ip, kTransferPort, packet);
          context.sender.Send(ip, kTransferPort, packet);
        }
        pacer.AfterPacket();
        ++sent;
        context.view.Progress(title, static_cast<double>(sent) / total_packets);
      }
    }
    if (AwaitConfirmations(context, kSetWaitSteps)) return Confirmed(context.nodes);
  }
  return UploadResult::Failed(
      UploadFailureText(context.translation, context.nodes, remote_name, kAttempts));
}

}  // namespace rivo
