#include "app/main_window.h"

#include <algorithm>

#include "app/network_session.h"
#include "app/save_then_exit.h"
#include "app/window_transfer_view.h"
#include "editor/design_screen.h"
#include "editor/side_page_list.h"
#include "net/report_texts.h"
#include "platform/painter.h"
#include "platform/scaled_host.h"
#include "settings/input_screen.h"
#include "settings/kvm_screen.h"
#include "settings/panel_screen.h"
#include "settings/transmit_screen.h"
#include "settings/user_screen.h"
#include "ui/modal_dialog.h"
#include "ui/ok_dialog.h"

namespace rivo {

CMyRivoDesignerDlg::CMyRivoDesignerDlg(Workspace& workspace, Host& host)
    : workspace_(workspace), host_(host) {
  frame_ = std::make_unique<Surface>(FrameFor(host));
  transfer_view_ = std::make_unique<WindowTransferView>(*this, host);
  network_ = std::make_unique<NetworkSession>(workspace, *transfer_view_,
                                              [&host]() { host.Post(kRepliesWaiting); });
  // The design loaded at start-up is where the history starts.
  history_ = std::make_unique<DesignHistory>(*workspace.model, workspace.nodes.get());
  context_ = std::make_unique<ScreenContext>(ScreenContext{
      *workspace.model, design_view_, *history_, workspace.settings, workspace.translation,
      *workspace.code_page, *workspace.nodes, host, *network_, *this, workspace.paths.data,
      workspace.bind_address,
      std::span<const BkRect>(workspace.system_icons.data(), workspace.system_icons.size())});
  auto design = std::make_unique<DesignScreen>(*context_);
  design_ = design.get();
  screens_ = {std::move(design),
              std::make_unique<PanelScreen>(*context_, design_->view().selection,
                                            MakeSidePageList(*context_)),
              std::make_unique<KvmScreen>(*context_),
              std::make_unique<InputScreen>(*context_),
              std::make_unique<TransmitScreen>(*context_),
              std::make_unique<UserScreen>(*context_)};
  current_screen_ = workspace.settings.design_enabled ? kScreenDesign : kScreenPanel;
  ComputeLayout();
}

// Every worker ends before the window goes.
CMyRivoDesignerDlg::~CMyRivoDesignerDlg() {
  network_->Stop();
}

std::string CMyRivoDesignerDlg::TabCaption(int screen) const {
  // The first tab is there but empty while "UI Design" is switched off.
  if (screen == kScreenDesign && !workspace_.settings.design_enabled) return "";
  return context_->Tr(this->screen(screen).TabCaption());
}

std::string CMyRivoDesignerDlg::TitleCaption(int b) const {
  static constexpr const char* kCaptions[kTitleButtonCount] = {
      "Save then Exit", "Hide", "Upload", "Download", "Save as...", "Open", "", "Run Test"};
  std::string english = kCaptions[b];
  if (b == kButtonBackOrClear) english = Current().OffersBack() ? "Back" : "Clear then New";
  return context_->Tr(english);
}

void CMyRivoDesignerDlg::SwitchScreen(int screen) {
  // The screens a user identifies by lighting them stay lit on the screen
  // made for that.
  if (!this->screen(screen).KeepsScreensLit()) network_->LightenOff();
  EnterScreen(screen, ScreenEntry::kTab);
}

void CMyRivoDesignerDlg::Relayout() {
  ComputeLayout();
}

bool CMyRivoDesignerDlg::SaveWorkingProject() {
  const FileResult saved = rivo::SaveWorkingProject(workspace_);
  if (!saved) Report("Save failed!", false, workspace_.Shown(saved.error()));
  return static_cast<bool>(saved);
}

void CMyRivoDesignerDlg::DesignReplaced() {
  history_->Reset();
  design_view_ = DesignView{};
  for (auto& s : screens_)
    s->OnDesignReplaced();
  ComputeLayout();
}

void CMyRivoDesignerDlg::SetMessage(COKDlg& dialog, const std::string& english_message,
                                    const std::string& detail) const {
  dialog.message = workspace_.code_page->ToUtf8(workspace_.Translate(english_message));
  // A detail of several reasons ("a; b") shows one reason per line.
  for (const std::string& line : DetailLines(detail))
    dialog.message += "\n" + workspace_.code_page->ToUtf8(line);
}

bool CMyRivoDesignerDlg::Ask(const std::string& english_message, const std::string& detail) {
  COKDlg dialog(DialogTexts{workspace_.translation, *workspace_.code_page});
  SetMessage(dialog, english_message, detail);
  last_question_ = dialog.message;
  return RunModal(dialog) == kDialogOk;
}

void CMyRivoDesignerDlg::Report(const std::string& english_message, bool success,
                                const std::string& detail) {
  COKDlg dialog(DialogTexts{workspace_.translation, *workspace_.code_page});
  dialog.mode = COKDlg::kOkOnly;
  dialog.text_colour = success ? COKDlg::kSuccessColour : COKDlg::kFailureColour;
  SetMessage(dialog, english_message, detail);
  last_report_ = dialog.message;
  RunModal(dialog);
}

int CMyRivoDesignerDlg::RunModal(ModalDialog& dialog) {
  PaintWindow();
  return RunDialog(dialog);
}

int CMyRivoDesignerDlg::RunDialog(ModalDialog& dialog) {
  const int answer = dialog.DoModal(host_, *frame_);
  // The dialog was shown over the window.
  damage_.AddWhole();
  FollowPointer();
  return answer;
}

void CMyRivoDesignerDlg::FollowPointer() {
  // A pointer outside the window hovers over nothing.
  OnMouseMove(host_.PointerPosition().value_or(Point{-1, -1}));
}

void CMyRivoDesignerDlg::SaveThenExit(ExitRequest request) {
  const FileResult saved = rivo::SaveWorkingProject(workspace_);
  UnsavedDesign unsaved = UnsavedDesign::kKeep;
  if (!saved && request == ExitRequest::kByUser) {
    // Nothing is lost while the window stays: the user may make room, save
    // the design elsewhere or exit without it.
    if (!Ask("Save failed! Exit without saving?", workspace_.Shown(saved.error()))) return;
    unsaved = UnsavedDesign::kLetGo;
  }
  // Only once the window is sure to close: the user who stays keeps the
  // screens lit.
  network_->LightenOff();
  closed_ = true;
  network_->Stop();
  exit_report_ = LeaveWorkspace(workspace_, saved, unsaved);
}

void CMyRivoDesignerDlg::PaintWindow() {
  // A clock turning over changes a place no event names.
  if (damage_.Empty()) damage_.AddWhole();
  Compose(*frame_, damage_);
  host_.PresentRects(*frame_, damage_.rects());
  damage_.Clear();
  repaint_.Presented(Current().ShowsClock());
}

void CMyRivoDesignerDlg::Run() {
  host_.StartTimer(kRenderTimer, 50);
  PaintWindow();
  const ShownTargets shown(host_, *this);
  InputEvent event;
  while (!closed_ && host_.NextEvent(event)) {
    if (!HandleEvent(event)) break;
  }
  host_.StopTimer(kRenderTimer);
}

}  // namespace rivo
