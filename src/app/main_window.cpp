#include "app/main_window.h"

#include <algorithm>
#include <cstdio>

#include "app/dialogs/modal_dialog.h"
#include "app/dialogs/ok_dialog.h"
#include "app/network_session.h"
#include "app/save_then_exit.h"
#include "app/window_transfer_view.h"
#include "platform/painter.h"

namespace rivo {
namespace {

constexpr const char* kTabCaptions[kScreenCount] = {"UI Design",     "Panel Setting", "KVM Setting",
                                                    "Input Setting", "Transmit",      "User"};
constexpr const char* kDesignTools[10] = {"New Page", "Rectangle", "Text", "Button",   "Slider",
                                          "Signal",   "Panel",     "List", "Get Back", "Matrix"};

}  // namespace

CMyRivoDesignerDlg::CMyRivoDesignerDlg(Workspace& workspace, Host& host)
    : workspace_(workspace), host_(host), page_list_width_(workspace.settings.page_list_width) {
  const Size size = host.ClientSize();
  frame_ = std::make_unique<Surface>(size.width, size.height);
  current_screen_ = workspace.settings.design_enabled ? kScreenDesign : kScreenPanel;
  ComputeLayout();
  transfer_view_ = std::make_unique<WindowTransferView>(*this, host);
  network_ = std::make_unique<NetworkSession>(workspace, *transfer_view_,
                                              [&host]() { host.Post(kRepliesWaiting); });
}

// Every worker ends before the window goes.
CMyRivoDesignerDlg::~CMyRivoDesignerDlg() { network_->Stop(); }

std::string CMyRivoDesignerDlg::TabCaption(int screen) const {
  if (screen == kScreenDesign && !workspace_.settings.design_enabled) return "";
  return workspace_.code_page->ToUtf8(workspace_.Translate(kTabCaptions[screen]));
}

std::string CMyRivoDesignerDlg::ToolCaption(int k) const {
  auto tr = [this](const std::string& english) {
    return workspace_.code_page->ToUtf8(workspace_.Translate(english));
  };
  auto shape = [&](int rows, int columns, const char* word) {
    char text[64];
    std::snprintf(text, sizeof(text), "%dx%d ", rows, columns);
    return text + tr(word);
  };
  const DesignModel& model = *workspace_.model;
  switch (current_screen_) {
    case kScreenDesign:
      return k < 10 ? tr(kDesignTools[k]) : "";
    case kScreenPanel: {
      if (k == 0) return tr("Scan Output");
      const int32_t page = model.current_page;
      const int32_t panel = model.pages[static_cast<size_t>(page)]
                                .selection.slot_of_kind[KindNumber(ItemKind::kPanel) - 1];
      if (panel < 0) return "";
      if (k == 1) return tr("Add");
      if (k >= 2 && k <= 9) {
        const std::string& name =
            model.panels[static_cast<size_t>(panel)].docks[static_cast<size_t>(k - 2)].name;
        return name.empty() ? tr("Dock") + " " + std::to_string(k - 1)
                            : workspace_.code_page->ToUtf8(name);
      }
      return k == 10 ? tr("Audio Follow") : "";
    }
    case kScreenKvm:
      if (k == 0) return tr("Scan Output");
      if (k <= 4) return shape(1, k, "KVM");
      return k <= 8 ? shape(2, k - 4, "KVM") : "";
    case kScreenInput:
      if (k == 0) return tr("Scan Input");
      if (k == 1) return tr("New Group");
      if (k <= 4) return shape(1, k, "Group");
      return k <= 7 ? shape(2, k - 3, "Group") : "";
    case kScreenTransmit:
      return k == 0 ? tr("Scan Output") : k == 1 ? tr("Auto Assign") : "";
    default:
      return k == 0 ? tr("New User") : "";
  }
}

std::string CMyRivoDesignerDlg::TitleCaption(int b) const {
  static constexpr const char* kCaptions[kTitleButtonCount] = {
      "Save then Exit", "Hide", "Upload", "Download", "Save as...", "Open", "", "Run Test"};
  std::string english = kCaptions[b];
  if (b == kButtonBackOrClear) {
    english = current_screen_ == kScreenPanel ? "Back" : "Clear then New";
  }
  return workspace_.code_page->ToUtf8(workspace_.Translate(english));
}

void CMyRivoDesignerDlg::SwitchScreen(int screen) {
  editor_.selection.Clear();
  // The screens a user identifies by lighting them belong to "Panel Setting".
  if (screen != kScreenPanel) network_->LightenOff();
  LayoutScreen(screen);
  if (screen == kScreenDesign) {
    DesignModel& model = *workspace_.model;
    model.pages[static_cast<size_t>(model.current_page)].selection.Clear();
  }
}

bool CMyRivoDesignerDlg::Ask(const std::string& english_message) {
  PaintWindow();
  COKDlg dialog(DialogTexts{workspace_.translation, *workspace_.code_page});
  dialog.message = workspace_.code_page->ToUtf8(workspace_.Translate(english_message));
  return RunDialog(dialog) == kDialogOk;
}

void CMyRivoDesignerDlg::Report(const std::string& english_message, bool success,
                                const std::string& detail) {
  PaintWindow();
  COKDlg dialog(DialogTexts{workspace_.translation, *workspace_.code_page});
  dialog.mode = COKDlg::kOkOnly;
  dialog.text_colour = success ? COKDlg::kSuccessColour : COKDlg::kFailureColour;
  dialog.message = workspace_.code_page->ToUtf8(workspace_.Translate(english_message));
  // A detail of several reasons ("a; b") shows one reason per line.
  for (size_t start = 0; start < detail.size();) {
    const size_t end = std::min(detail.find("; ", start), detail.size());
    dialog.message += "\n" + workspace_.code_page->ToUtf8(detail.substr(start, end - start));
    start = end + 2;
  }
  last_report_ = dialog.message;
  RunDialog(dialog);
}

int CMyRivoDesignerDlg::RunDialog(ModalDialog& dialog) {
  const int answer = dialog.DoModal(host_, *frame_);
  FollowPointer();
  return answer;
}

void CMyRivoDesignerDlg::FollowPointer() {
  // A pointer outside the window hovers over nothing.
  OnMouseMove(host_.PointerPosition().value_or(Point{-1, -1}));
}

std::vector<std::string> CMyRivoDesignerDlg::SaveThenExit() {
  const int width = layout_.page_list.Width();
  closed_ = true;
  network_->LightenOff();
  network_->Stop();
  save_failures_ = SaveThenExitFiles(workspace_, width);
  return save_failures_;
}

void CMyRivoDesignerDlg::PaintWindow() {
  Compose(*frame_);
  host_.Present(*frame_);
  repaint_.Presented(current_screen_ == kScreenDesign && CanvasShowsClock(*workspace_.model));
}

void CMyRivoDesignerDlg::Run() {
  host_.StartTimer(kRenderTimer, 50);
  PaintWindow();
  InputEvent event;
  while (!closed_ && host_.NextEvent(event)) {
    if (!HandleEvent(event)) break;
  }
  host_.StopTimer(kRenderTimer);
}

}  // namespace rivo
