#include <utility>

#include "app/main_window.h"
#include "app/network_session.h"
#include "app/open_and_save_as.h"
#include "ui/modal_dialog.h"
#include "ui/screen_keys.h"

namespace rivo {

bool CMyRivoDesignerDlg::HandleEvent(const InputEvent& event) {
  // Whether the screen handled the event and can say what it changed.
  bool to_screen = false;
  const bool downloading = active_[kButtonDownload];
  switch (event.type) {
    case EventType::kTimer:
      if (event.id == kRenderTimer && Current().OnRenderTick()) damage_.AddWhole();
      if (event.id == kRenderTimer && repaint_.Due()) PaintWindow();
      if (event.id == kDownloadTimer) OnDownloadTick();
      break;
    case EventType::kMouseMove:
      OnMouseMove(event.position);
      break;
    case EventType::kLeftDown:
      if (!Current().CoversWindow()) AddHoverDamage(mouse_, event.position);
      mouse_ = event.position;
      CancelDownload();
      to_screen = OnLeftDown(event.position);
      break;
    case EventType::kLeftUp:
      Current().OnLeftUp(event.position);
      to_screen = true;
      break;
    case EventType::kLeftDoubleClick:
      Current().OnDoubleClick(event.position);
      to_screen = true;
      break;
    case EventType::kRightUp:
      Current().OnRightUp(event.position);
      to_screen = true;
      break;
    case EventType::kKeyDown:
      to_screen = OnKeyDown(event);
      break;
    case EventType::kKeyUp:
      HandScreenKey(Current(), context_->keys, event);
      to_screen = true;
      break;
    case EventType::kClose:
      SaveThenExit(ExitRequest::kByUser);
      break;
    case EventType::kTerminate:
      SaveThenExit(ExitRequest::kBySystem);
      break;
    case EventType::kPosted:
      if (event.id == kPostedCloseRequest) SaveThenExit(ExitRequest::kByUser);
      if (event.id == kPostedTerminateRequest) SaveThenExit(ExitRequest::kBySystem);
      if (event.id == kRepliesWaiting) history_->TakeNews([&]() { network_->DrainReplies(); });
      break;
    default:
      break;
  }
  Current().EventDone();
  FollowDownload();
  // A pointer move lists what it changed itself, and so does the screen for
  // the presses and keys it handled (a download under way shows its bar);
  // any other event but the render tick may have changed anything the
  // window shows.
  const bool render_tick = event.type == EventType::kTimer && event.id == kRenderTimer;
  if (to_screen && !downloading && !active_[kButtonDownload]) {
    Current().EditDamage(damage_);
  } else if (event.type != EventType::kMouseMove && !render_tick) {
    damage_.AddWhole();
    Current().ForgetPainted();
  }
  if (!damage_.Empty()) repaint_.Invalidate();
  return !closed_;
}

void CMyRivoDesignerDlg::OnMouseMove(Point at) {
  const Point from = std::exchange(mouse_, at);
  if (!Current().CoversWindow()) AddHoverDamage(from, at);
  Current().OnMouseMove(at);
  Current().MoveDamage(damage_);
}

bool CMyRivoDesignerDlg::OnLeftDown(Point at) {
  if (Current().CoversWindow()) {
    Current().OnLeftDown(at);
    return true;
  }
  for (int b = 0; b < kTitleButtonCount; ++b) {
    if (b == kButtonRunTest && !OffersTestRun()) continue;
    if (layout_.title_buttons[static_cast<size_t>(b)].Contains(at)) {
      OnTitleButton(b);
      return false;
    }
  }
  // The hidden first tab never reacts.
  for (int s = workspace_.settings.design_enabled ? 0 : 1; s < kScreenCount; ++s) {
    if (layout_.tabs[static_cast<size_t>(s)].Contains(at)) {
      SwitchScreen(s);
      return false;
    }
  }
  if (layout_.tool_scroll.Contains(at)) {
    ScrollToolRow();
    return false;
  }
  const std::vector<Tool> tools = Current().Tools();
  if (const int k = ToolButtonAt(at, tools.size()); k >= 0) {
    tools[static_cast<size_t>(k)].action();
    return false;
  }
  Current().OnLeftDown(at);
  return true;
}

bool CMyRivoDesignerDlg::OnTitleButton(int button) {
  switch (button) {
    case kButtonExit:
      SaveThenExit(ExitRequest::kByUser);
      return true;
    case kButtonHide:
      host_.Minimise();
      return true;
    case kButtonSaveAs:
      active_[kButtonSaveAs] = true;
      PaintWindow();
      SaveDesignAs(*context_);
      active_[kButtonSaveAs] = false;
      return true;
    case kButtonOpen:
      OpenDesignFile(*context_, [this](ModalDialog& chooser) { return RunDialog(chooser); });
      return true;
    case kButtonBackOrClear:
      BackOrClear();
      return true;
    case kButtonUpload:
      Publish();
      return true;
    case kButtonDownload:
      StartDownload();
      return true;
    case kButtonRunTest:
      if (OffersTestRun()) Current().OnRunTest();
      return true;
    default:
      return false;
  }
}

void CMyRivoDesignerDlg::BackOrClear() {
  if (Current().OffersBack()) {
    EnterScreen(kScreenDesign, ScreenEntry::kBack);
    return;
  }
  // On every screen the nodes' identification lighting goes off first, so
  // starting over never leaves a screen lit.
  network_->LightenOff();
  if (!Current().ConfirmClear()) return;
  active_[kButtonBackOrClear] = true;
  PaintWindow();
  Current().Clear();
  // Clearing the design started a new history; clearing the seats or the
  // inputs of the installation is a step to undo.
  history_->Commit("Clear then New");
  active_[kButtonBackOrClear] = false;
}

bool CMyRivoDesignerDlg::OnKeyDown(const InputEvent& event) {
  // Enter never closes the window.
  if (event.key == Key::kEnter) return false;
  // A screen that covers the window (a test run) takes every other key.
  if (Current().CoversWindow()) {
    Current().OnKeyDown(event);
    return true;
  }
  HandScreenKey(Current(), context_->keys, event);
  return true;
}

}  // namespace rivo
