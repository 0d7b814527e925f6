#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/workspace.h"
#include "net/ack_receiver.h"
#include "net/discovery.h"
#include "net/download_flow.h"
#include "net/publish.h"
#include "net/reply_handling.h"
#include "net/transfer_view.h"
#include "ui/screen.h"

namespace rivo {

// The message the discovery worker posts when answers wait in the ring.
inline constexpr int kRepliesWaiting = 0x0BE3;

// The network side of one run of the program over a workspace: discovery and
// its reply ring, the acknowledgement receiver, the download flow. Every
// thread it starts ends with it. The window and the network commands of the
// command line both use it. For an offline workspace it opens no socket: no
// scan starts, so the node table stays empty and a publication finds no
// node to send to, and a download finds no panel.
class NetworkSession : public NetworkActions {
 public:
  // `notify` is called from the discovery worker when answers wait (the
  // window posts itself kRepliesWaiting); it may be empty.
  NetworkSession(Workspace& workspace, TransferView& view, std::function<void()> notify);
  ~NetworkSession() override;
  NetworkSession(const NetworkSession&) = delete;
  NetworkSession& operator=(const NetworkSession&) = delete;

  // Starts a scan (kInputScan | kOutputScan) unless one runs; the presence
  // flags are cleared here, on the caller's thread.
  void Scan(int flags) override;
  // Files every answer that waits; output nodes may start a pending
  // download. Returns what was handled.
  DrainResult DrainReplies();
  // Runs a scan to its end, filing the answers as they come; `also` are
  // asked by unicast besides the scan list.
  void ScanAndWait(int flags, std::vector<Ipv4> also = {});

  bool Scanning() const override { return !discovery_.idle(); }
  // Unlit screens: every node but the control panels.
  void LightenOff() override;
  void Lighten(const NodeInfo& node, bool on) override;
  void DownloadFrom(Ipv4 node) override;
  PublishOutcome Publish();
  // The Download button: see DownloadFlow::Begin. False when nothing was
  // started.
  bool BeginDownload(const std::function<bool()>& save_design);
  DownloadFlow& download() { return *download_; }
  Discovery& discovery() { return discovery_; }

  // Ends every worker and waits for it (program exit).
  void Stop();

 private:
  void ScanAlso(int flags, std::vector<Ipv4> also);

  Workspace& workspace_;
  TransferView& view_;
  Discovery discovery_;
  AckReceiver acks_;
  std::unique_ptr<DownloadFlow> download_;
};

}  // namespace rivo
