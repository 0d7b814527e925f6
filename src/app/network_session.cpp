/*
 * Ties a workspace to the network for the window and the command line. The constructor builds the
 * download flow over the same discovery object and view the session uses, so output nodes found by
 * any scan can reach it. Scans, lightening and downloads return at once for an offline workspace.
 * DrainReplies files the waiting answers and hands each output node to the download flow. Stop
 * ends the download flow, the acknowledgement receiver and discovery in that order, and the
 * destructor calls it.
 */
#include "app/network_session.h"

#include <chrono>
#include <thread>

#include "net/publish_steps.h"
#include "net/report_texts.h"
#include "net/sender.h"

namespace rivo {

NetworkSession::NetworkSession(Workspace& workspace, TransferView& view,
                               std::function<void()> notify)
    : workspace_(workspace), view_(view), discovery_(std::move(notify)) {
  download_ = std::make_unique<DownloadFlow>(DownloadContext{
      *workspace.model, *workspace.nodes, workspace.ProjectEnvironment(), workspace.bind_address,
      discovery_, workspace.paths.ProgramFile("scan.txt"), view});
}

NetworkSession::~NetworkSession() {
  Stop();
}

void NetworkSession::Scan(int flags) {
  ScanAlso(flags, {});
}

void NetworkSession::ScanAlso(int flags, std::vector<Ipv4> also) {
  if (workspace_.offline) return;
  StartScan(discovery_, flags, workspace_.bind_address, workspace_.paths.ProgramFile("scan.txt"),
            *workspace_.nodes, *workspace_.model, std::move(also));
}

DrainResult NetworkSession::DrainReplies() {
  DrainResult result = rivo::DrainReplies(
      discovery_.ring(), ReplyTables{*workspace_.nodes, *workspace_.model, *workspace_.code_page});
  // Each output node that answered is offered to the download flow, which may start a download
  // that was waiting for it.
  for (Ipv4 node : result.output_nodes)
    download_->OnOutputNode(node);
  return result;
}

void NetworkSession::ScanAndWait(int flags, std::vector<Ipv4> also) {
  ScanAlso(flags, std::move(also));
  // Polls every 20 ms until discovery is idle; the drain after the loop files answers that arrived
  // between the last poll and the end of the scan.
  while (!discovery_.idle()) {
    DrainReplies();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  DrainReplies();
}

void NetworkSession::LightenOff() {
  if (workspace_.offline) return;
  Sender(workspace_.bind_address).Send(LightenOffCommands(*workspace_.nodes));
}

void NetworkSession::Lighten(const NodeInfo& node, bool on) {
  if (workspace_.offline) return;
  Sender(workspace_.bind_address).Send(on ? LightenOnCommand(node) : LightenOffCommand(node));
}

void NetworkSession::DownloadFrom(Ipv4 node) {
  if (workspace_.offline) return;
  // A download already running is cancelled before the new one starts from this node.
  download_->Cancel();
  download_->StartFrom(node);
}

PublishOutcome NetworkSession::Publish() {
  PublishContext context{*workspace_.model,
                         *workspace_.nodes,
                         workspace_.ProjectEnvironment(),
                         std::string(),
                         workspace_.bind_address,
                         acks_,
                         view_};
  return rivo::Publish(context);
}

bool NetworkSession::BeginDownload(const std::function<bool()>& save_design) {
  if (!workspace_.offline) return download_->Begin(save_design);
  // No panel can answer: the design is saved as before any download, and
  // the user hears at once what a scan that found no panel ends with.
  if (save_design && !save_design()) return false;
  const TranslationTable& translation = workspace_.translation;
  const std::string question =
      translation.Translate("Download failed.Try again?") + "\n" +
      NobodyFoundText(translation, *workspace_.nodes, "no panel with a design answered; %s");
  // Offline there is nothing to retry: each yes asks again, only a no ends the loop, and nothing
  // has been started.
  while (view_.Ask(question)) {
  }
  return false;
}

void NetworkSession::Stop() {
  download_->Stop();
  acks_.Stop();
  discovery_.Stop();
}

}  // namespace rivo
