#include "net/upload.h"

#include <algorithm>
#include <optional>
#include <thread>

#include "net/command_texts.h"
#include "net/net_addresses.h"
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

// Keeps one packet per `step` on average: the pause after a packet counts
// from the previous deadline, so the time spent sending is part of it. A
// sender that fell far behind starts afresh instead of bursting.
class Pacer {
 public:
  explicit Pacer(std::chrono::microseconds step) : step_(step), next_(Clock::now()) {}
  void Wait() {
    next_ += step_;
    const auto now = Clock::now();
    if (next_ > now) {
      std::this_thread::sleep_until(next_);
    } else if (now - next_ > 20 * step_) {
      next_ = now;
    }
  }

 private:
  std::chrono::microseconds step_;
  Clock::time_point next_;
};

bool IsTarget(const NodeInfo& node) {
  return node.upload_state == kUploadWaiting || node.upload_state == kUploadRefused;
}

bool AnyTarget(const NodeTable& nodes) {
  return std::any_of(nodes.begin(), nodes.end(), IsTarget);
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

}  // namespace

bool UploadFile(UploadContext& context, std::string_view local_name, int wait_steps) {
  if (local_name.empty()) return true;
  context.view.Pause(kBeforeAttempt);
  if (!IsPlainFileName(local_name) || !AnyTarget(context.nodes)) return false;
  const std::optional<std::string> file = ReadFileBytes(context.data_folder + std::string(local_name));
  if (!file) return false;  // nothing to send: no target could confirm

  const std::string request = UploadRequest(RemoteName(local_name), context.bind);
  const uint32_t packets = PacketCount(file->size());
  context.acks.Forget();  // confirmations of an earlier file do not count
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt > 0) context.view.Pause(kBeforeAttempt);
    for (const NodeInfo& node : context.nodes) {
      if (IsTarget(node)) context.sender.Send(node.ip, kNodeControlPort, request);
    }
    context.view.Pause(kAfterRequest);
    Pacer pacer(kFilePacketPause);
    for (uint32_t sent = 0; sent < 2 * packets; ++sent) {
      FileAcks(context.acks.Take(), context.nodes);
      if (!AnyTarget(context.nodes)) break;  // everyone has it already
      const std::string packet = TransferPacket(Bytes(*file), sent % packets);
      for (const NodeInfo& node : context.nodes) {
        if (!IsTarget(node)) continue;
        context.sender.Send(node.ip, kTransferPort, packet);
        context.sender.Send(node.ip, kTransferPort, packet);
      }
      pacer.Wait();
      context.view.Progress(local_name, static_cast<double>(sent + 1) / (2.0 * packets));
    }
    for (int step = 0; step < wait_steps; ++step) {
      FileAcks(context.acks.Take(), context.nodes);
      if (!AnyTarget(context.nodes)) return true;
      context.view.Pause(kWaitStep);
    }
    FileAcks(context.acks.Take(), context.nodes);
    if (!AnyTarget(context.nodes)) return true;
  }
  return false;
}

bool UploadFileSet(UploadContext& context, const DesignModel& model, std::string_view remote_name,
                   const std::vector<UploadJob>& jobs, std::string_view title,
                   std::chrono::milliseconds pause) {
  struct Loaded {
    std::string bytes;
    std::vector<Ipv4> nodes;
    uint32_t packets = 0;
  };
  bool every_file_read = true;
  std::vector<Loaded> loaded;
  for (const UploadJob& job : jobs) {
    std::optional<std::string> bytes = ReadFileBytes(job.local_path);
    every_file_read = every_file_read && bytes.has_value();
    Loaded entry{bytes.value_or(std::string()), JobNodes(model, job), 0};
    entry.packets = PacketCount(entry.bytes.size());
    loaded.push_back(std::move(entry));
  }
  for (NodeInfo& node : context.nodes) node.upload_state = kUploadNotConcerned;

  auto known_target = [&context](Ipv4 ip) -> NodeInfo* {
    const int32_t index = context.nodes.FindNodeByIp(ip);
    if (index < 0) return nullptr;
    NodeInfo& node = context.nodes[static_cast<size_t>(index)];
    return node.upload_state == kUploadConfirmed ? nullptr : &node;
  };

  const std::string request = UploadRequest(remote_name, context.bind);
  uint32_t total_packets = 0;
  for (const Loaded& job : loaded) total_packets += job.packets;
  bool targeted = false;
  bool succeeded = false;
  context.acks.Forget();
  for (int attempt = 0; attempt < kAttempts && every_file_read && !succeeded; ++attempt) {
    context.view.Pause(kBeforeAttempt);
    for (const Loaded& job : loaded) {
      if (job.packets == 0) continue;
      for (Ipv4 ip : job.nodes) {
        if (NodeInfo* node = known_target(ip)) {
          node->upload_state = kUploadWaiting;
          context.sender.Send(ip, kNodeControlPort, request);
          targeted = true;
        }
      }
    }
    if (!targeted) break;
    context.view.Pause(kAfterRequest);
    context.view.Progress(title, 0.0);
    Pacer pacer(pause);
    uint32_t sent = 0;
    for (uint32_t index = 0; sent < total_packets; ++index) {
      for (const Loaded& job : loaded) {
        if (index >= job.packets) continue;
        FileAcks(context.acks.Take(), context.nodes);
        const std::string packet = TransferPacket(Bytes(job.bytes), index);
        for (Ipv4 ip : job.nodes) {
          if (!known_target(ip)) continue;
          context.sender.Send(ip, kTransferPort, packet);
          context.sender.Send(ip, kTransferPort, packet);
        }
        ++sent;
        pacer.Wait();
        context.view.Progress(title, static_cast<double>(sent) / total_packets);
      }
    }
    for (int step = 0; step < 10 && !succeeded; ++step) {
      context.view.Pause(kWaitStep);
      FileAcks(context.acks.Take(), context.nodes);
      succeeded = !AnyTarget(context.nodes);
    }
  }
  for (const UploadJob& job : jobs) RemoveFile(job.local_path);
  return succeeded && targeted;
}

}  // namespace rivo
