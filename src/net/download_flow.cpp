/*
 * Fetches a panel's design and then its pictures, as a state machine driven from the interface
 * thread. Begin, OnOutputNode or StartFrom move the flow out of idle, and each Tick polls the scan
 * or the download worker and advances it. Pending waits for an output scan to name a node holding
 * a design. Configuration fetches that node's design file into config.txt, pictures fetches the
 * container and unpacks it, and finishing loads the project. Every ending, whether success, cancel
 * or a declined retry, passes through End, which sends the transmit-on set.
 */
#include "net/download_flow.h"

#include "net/multicast_plan.h"
#include "net/net_addresses.h"
#include "net/publish_steps.h"
#include "net/reply_handling.h"
#include "net/report_texts.h"
#include "net/sender.h"
#include "platform/text_file.h"
#include "project/picture_container.h"
#include "project/project_file.h"

namespace rivo {
namespace {

constexpr const char* kDownloadedProject = "config.txt";
constexpr const char* kDesignOnNode = "config_host.cfg";
constexpr const char* kPictureContainer = "pic.dat";

// The picture list line of a downloaded project file: the line after
// "PicFiles{".
std::string PictureListOf(const std::string& path) {
  // A missing file, or "PicFiles{" on the last line, yields an empty list, so no pictures are
  // fetched.
  auto lines = ReadTextLines(path);
  if (!lines) return {};
  for (size_t i = 0; i + 1 < lines->size(); ++i) {
    if ((*lines)[i] == "PicFiles{") return (*lines)[i + 1];
  }
  return {};
}

}  // namespace

bool HoldsDesign(const NodeInfo& node) {
  if (node.assignment == kAssignedNothing) return node.IsControlPanel();
  return node.assignment != kAssignedKvm;
}

DownloadFlow::DownloadFlow(DownloadContext context, DownloadTiming timing)
    : context_(std::move(context)), worker_(timing) {}

bool DownloadFlow::Begin(const std::function<bool()>& save_design) {
  // Any running download ends through End first, so its transmit-on goes out before this one sends
  // transmit-off.
  Cancel();
  Sender sender(context_.bind);
  sender.Send(TransmitOffSet(context_.model));
  sender.Send(LightenOffCommands(context_.nodes));
  if (save_design && !save_design()) {
    sender.Send(TransmitOnSet(context_.model));
    return false;
  }
  phase_ = Phase::kPending;
  failure_.clear();
  // A scan already running makes StartOutputScan return false. That scan is then joined, and if it
  // looked for outputs, a panel it already found is fetched at once.
  own_scan_ = StartOutputScan();
  if (!own_scan_ && (context_.discovery.flags() & kOutputScan)) StartFromPanelFound();
  return true;
}

bool DownloadFlow::StartFromPanelFound() {
  for (const NodeInfo& node : context_.nodes) {
    if (node.present && HoldsDesign(node)) {
      // The first present node in table order wins.
      StartFrom(node.ip);
      return true;
    }
  }
  return false;
}

void DownloadFlow::OnOutputNode(Ipv4 node) {
  // Answers outside the pending phase are ignored, so a second panel cannot restart a fetch under
  // way.
  if (phase_ != Phase::kPending) return;
  const int32_t index = context_.nodes.FindNodeByIp(node);
  if (index >= 0 && HoldsDesign(context_.nodes[static_cast<size_t>(index)])) StartFrom(node);
}

void DownloadFlow::StartFrom(Ipv4 node) {
  node_ = node;
  phase_ = Phase::kConfiguration;
  // Only the picture phase counts ticks; the design fetch ends by the worker's own time bounds.
  countdown_ = 0;
  // The list holds the design file alone; the worker stores it as config.txt and stops with
  // kConfigurationStored.
  worker_.Start(context_.bind, node, std::string(kDesignOnNode) + "|", context_.project.data_folder,
                kConfigurationAwaited);
}

bool DownloadFlow::StartOutputScan() {
  return StartScan(context_.discovery, kOutputScan, context_.bind, context_.scan_list_path,
                   context_.nodes, context_.model);
}

void DownloadFlow::StartPictures() {
  phase_ = Phase::kPictures;
  countdown_ = kPictureCountdown;
  worker_.Start(context_.bind, node_, std::string(kPictureContainer) + "|",
                context_.project.data_folder, kPicturesAwaited);
}

bool DownloadFlow::AskAgain(const std::string& reason) {
  // The worker stops before the question, and failure_ keeps the reason even when the user
  // declines.
  worker_.Stop();
  failure_ = reason;
  const std::string question = context_.project.translation.Translate("Download failed.Try again?");
  if (context_.view.Ask(question + "\n" + reason)) return true;
  // When End has already run, as in the finishing phase, Cancel does nothing.
  Cancel();
  return false;
}

std::string DownloadFlow::NodeLabel() const {
  const int32_t index = context_.nodes.FindNodeByIp(node_);
  const std::string name =
      index < 0 ? std::string() : context_.nodes[static_cast<size_t>(index)].name;
  return name.empty() ? node_.ToText() : name + " (" + node_.ToText() + ")";
}

std::string DownloadFlow::FailureText() const {
  const TranslationTable& translation = context_.project.translation;
  const std::string file = phase_ == Phase::kPictures ? kPictureContainer : kDesignOnNode;
  const std::string node = node_.ToText();
  switch (worker_.failure()) {
    case DownloadFailure::kCannotListen:
      return translation.Format("cannot listen on %s port %d",
                                {context_.bind.ToText(), std::to_string(kDownloadPort)});
    case DownloadFailure::kNoAnswer:
      return translation.Format("no packets of %s from %s", {file, node});
    case DownloadFailure::kStalled:
      return translation.Format("%s from %s stayed incomplete", {file, node});
    case DownloadFailure::kCannotStore:
      // The design is written as config.txt, so that is the name a store failure reports.
      return translation.Format("cannot write %s",
                                {phase_ == Phase::kPictures ? std::string(kPictureContainer)
                                                            : std::string(kDownloadedProject)});
    // Also reached for kBadName, kStopped and kNone, which then read as taking too long.
    default:
      return translation.Format("%s from %s took too long", {file, node});
  }
}

std::string DownloadFlow::ProgressTitle() const {
  const TranslationTable& translation = context_.project.translation;
  switch (phase_) {
    case Phase::kIdle:
      return {};
    case Phase::kPending:
      return translation.Translate("Looking for a panel");
    case Phase::kPictures:
      return translation.Format("Pictures from %s", {NodeLabel()});
    default:
      return translation.Format("Design from %s", {NodeLabel()});
  }
}

std::string DownloadFlow::ReceivedText() const {
  return context_.project.translation.Format("From %s: the design and %d picture(s)",
                                             {NodeLabel(), std::to_string(pictures_received_)});
}

bool DownloadFlow::Tick() {
  switch (phase_) {
    case Phase::kIdle:
      return false;
    case Phase::kPending:
      // Waits while any scan, own or joined, still runs.
      if (!context_.discovery.idle()) return false;
      // A scan the download joined may have looked for inputs alone, or
      // been over before the panel came up: one of its own follows. When
      // its own ended without a panel, it asks instead of waiting forever.
      if (!own_scan_ || AskAgain(NobodyFoundText(context_.project.translation, context_.nodes,
                                                 "no panel with a design answered; %s")))
        own_scan_ = StartOutputScan();
      return false;
    case Phase::kConfiguration:
      // The worker writes kConfigurationStored before clearing running_, so testing the status
      // first never mistakes a finished fetch for a failure.
      if (worker_.status() == kConfigurationStored) {
        // An empty picture list goes straight to finishing, and the project loads on the next
        // tick.
        pictures_ = PictureNames(PictureListOf(context_.project.data_folder + kDownloadedProject));
        pictures_received_ = 0;
        if (pictures_.empty()) {
          phase_ = Phase::kFinishing;
        } else {
          StartPictures();
        }
      } else if (!worker_.running() && AskAgain(FailureText())) {
        StartFrom(node_);
      }
      return false;
    case Phase::kPictures:
      // The worker reports kListExhausted once pic.dat is stored and its name list runs empty.
      if (worker_.status() == kListExhausted) {
        // A container that does not open brings no pictures; the design
        // still loads, and the message counts what arrived.
        if (UnpackPictures(context_.project.data_folder, kPictureContainer, pictures_,
                           context_.project.code_page))
          pictures_received_ = pictures_.size();
        countdown_ = 0;
        phase_ = Phase::kFinishing;
      } else if ((--countdown_ <= 0 || !worker_.running()) && AskAgain(FailureText())) {
        StartPictures();
      }
      return false;
    case Phase::kFinishing:
      break;
  }
  // End runs before loading, so streams are back on and the phase is idle whether or not the
  // design reads.
  End();
  ReadReport report;
  const ProjectLoad load = LoadProject(context_.project.data_folder + kDownloadedProject,
                                       context_.model, context_.project, report);
  if (load) return true;
  // What arrived is no design: the one on screen stays, and the user is
  // told why.
  if (AskAgain(context_.project.translation.Format(
          "cannot read %s",
          {ShownFileError(load.error, context_.project.translation, context_.project.code_page)})))
    StartFrom(node_);
  return false;
}

void DownloadFlow::Cancel() {
  if (!active()) return;
  End();
}

void DownloadFlow::End() {
  worker_.Stop();
  for (InputNode& input : context_.model.inputs)
    input.in_use = false;
  Sender(context_.bind).Send(TransmitOnSet(context_.model));
  phase_ = Phase::kIdle;
  countdown_ = 0;
}

}  // namespace rivo
