#include "app/network_session.h"

#include <chrono>
#include <thread>

#include "net/publish_steps.h"
#include "net/scan_list.h"
#include "net/sender.h"
#include "platform/text_file.h"

namespace rivo {

NetworkSession::NetworkSession(Workspace& workspace, TransferView& view,
                               std::function<void()> notify)
    : workspace_(workspace), view_(view), discovery_(std::move(notify)) {
  download_ = std::make_unique<DownloadFlow>(DownloadContext{
      *workspace.model, *workspace.nodes, workspace.ProjectEnvironment(), workspace.bind_address,
      discovery_, ScanList(), view});
}

NetworkSession::~NetworkSession() { Stop(); }

std::vector<Ipv4> NetworkSession::ScanList() const {
  std::optional<std::vector<std::string>> lines =
      ReadTextLines(workspace_.paths.ProgramFile("scan.txt"));
  return lines ? ScanListAddresses(*lines) : std::vector<Ipv4>();
}

void NetworkSession::StartDiscovery(int flags) {
  if (!discovery_.idle()) return;
  PrepareScan(flags, *workspace_.nodes, *workspace_.model);
  discovery_.Start(flags, workspace_.bind_address, ScanList());
}

DrainResult NetworkSession::DrainReplies() {
  DrainResult result = rivo::DrainReplies(
      discovery_.ring(), ReplyTables{*workspace_.nodes, *workspace_.model, *workspace_.code_page});
  for (Ipv4 node : result.output_nodes) download_->OnOutputNode(node);
  return result;
}

void NetworkSession::ScanAndWait(int flags) {
  StartDiscovery(flags);
  while (!discovery_.idle()) {
    DrainReplies();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  DrainReplies();
}

void NetworkSession::LightenOff() {
  Sender(workspace_.bind_address).Send(LightenOffCommands(*workspace_.nodes));
}

PublishOutcome NetworkSession::Publish() {
  PublishContext context{*workspace_.model, *workspace_.nodes, workspace_.ProjectEnvironment(),
                         *workspace_.code_page, std::string(), workspace_.bind_address, acks_,
                         view_};
  return rivo::Publish(context);
}

void NetworkSession::Stop() {
  download_->Stop();
  acks_.Stop();
  discovery_.Stop();
}

}  // namespace rivo
