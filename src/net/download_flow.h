#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/design_model.h"
#include "model/node_table.h"
#include "net/discovery.h"
#include "net/download_worker.h"
#include "net/transfer_view.h"
#include "project/item_io.h"

namespace rivo {

// What the download of a design works with.
struct DownloadContext {
  DesignModel& model;
  NodeTable& nodes;
  ProjectEnv project;  // data_folder: where the files land and load from
  Ipv4 bind;
  Discovery& discovery;
  std::string scan_list_path;  // "scan.txt" of the program folder
  TransferView& view;       // the failure question
};

// Whether a node holds a design worth fetching: it shows something (neither
// nothing nor a KVM seat), or it is a control panel.
bool HoldsDesign(const NodeInfo& node);

// Fetching the design a panel runs, and its pictures, so the user can go on
// editing it. Driven by the window: Begin (the Download button), the output
// nodes that answer the scan, a tick every 200 ms, a click to cancel.
class DownloadFlow {
 public:
  enum class Phase { kIdle, kPending, kConfiguration, kPictures, kFinishing };
  // The ticks a picture download may take: 60 s.
  static constexpr int kPictureCountdown = 300;

  explicit DownloadFlow(DownloadContext context, DownloadTiming timing = {});

  // The Download command: streams off, screens unlit, the working design
  // saved by `save_design` when given (false, streams on again and nothing
  // started, when it fails), then an output scan looks for a panel. A scan
  // under way serves instead: a panel it found already is fetched at once,
  // and when it ends without one the download scans again. A download that
  // still runs is cancelled first.
  bool Begin(const std::function<bool()>& save_design);
  // An output node answered; a pending download starts with it if it holds
  // a design.
  void OnOutputNode(Ipv4 node);
  // Fetches the design of `node` now (a double click on an output node).
  void StartFrom(Ipv4 node);
  // Timer tick. True when the flow has just loaded the downloaded design.
  bool Tick();
  // A click while the download runs: streams on again, everything stops.
  void Cancel();

  Phase phase() const { return phase_; }
  bool active() const { return phase_ != Phase::kIdle; }
  // What the progress panel shows while the flow runs (translated): what is
  // being fetched from which node, and the share of it held.
  std::string ProgressTitle() const;
  double ProgressFraction() const { return worker_.fraction(); }
  // What the last download brought (translated): "From Desk (127.0.0.41):
  // the design and 3 picture(s)".
  std::string ReceivedText() const;
  Ipv4 source() const { return node_; }
  // Ticks left for the pictures; the download bar shrinks with it.
  int countdown() const { return countdown_; }
  // Why the last download failed (translated), as "Download failed.Try
  // again?" said it; empty when none did.
  const std::string& failure() const { return failure_; }
  // Ends the worker (program exit).
  void Stop() { worker_.Stop(); }

 private:
  void StartPictures();
  // False when a scan runs already.
  bool StartOutputScan();
  // Fetches from the first panel with a design that answered the output
  // scan under way; false when none has yet.
  bool StartFromPanelFound();
  // Asks "Download failed.Try again?" with the reason below it.
  bool AskAgain(const std::string& reason);
  std::string FailureText() const;
  std::string NodeLabel() const;
  void End();

  DownloadContext context_;
  DownloadWorker worker_;
  Phase phase_ = Phase::kIdle;
  Ipv4 node_;
  int countdown_ = 0;
  // Whether the scan a pending download waits for is its own, so that a
  // scan it joined is followed by one of its own.
  bool own_scan_ = false;
  std::string failure_;
  std::vector<std::string> pictures_;
  size_t pictures_received_ = 0;
};

}  // namespace rivo
