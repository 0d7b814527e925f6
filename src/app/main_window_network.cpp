#include <algorithm>

#include "app/main_window.h"
#include "app/network_session.h"
#include "app/save_then_exit.h"
#include "app/window_transfer_view.h"
#include "platform/painter.h"
#include "ui/theme.h"

namespace rivo {
namespace {

constexpr Colour kProgressColour = theme::kSuccessText;
constexpr Colour kProgressFrame = theme::kSecondary;

}  // namespace

void CMyRivoDesignerDlg::StartNetwork() {
  network_->Scan(kInputScan | kOutputScan);
}

void CMyRivoDesignerDlg::PaintProgress(const ProgressPanel& panel) {
  Compose(*frame_);
  Painter painter(*frame_, paint_caches_);
  PaintProgressPanel(painter, panel);
  host_.Present(*frame_);
  // The panel is painted into the frame: the next one paints over it whole.
  damage_.AddWhole();
}

void CMyRivoDesignerDlg::PaintProgressPanel(Painter& painter, const ProgressPanel& panel) {
  const Rect area = Current().WorkArea();
  const int cx = (area.left + area.right) / 2;
  const int cy = (area.top + area.bottom) / 2;
  const FontStyle font{workspace_.code_page->ToUtf8(workspace_.Translate("Arial")), 15, 0, false};
  // The step above the title, the status under the bar; the box grows to
  // hold the widest text.
  auto translated = [this](const std::string& english) {
    return english.empty() ? english : workspace_.Translate(english);
  };
  const std::string lines[] = {translated(panel.step), translated(panel.title), panel.status};
  int half_width = 100;
  for (const std::string& line : lines) {
    const int width = painter.MeasureText(workspace_.code_page->ToUtf8(line), font).width;
    half_width = std::max(half_width, width / 2 + 10);
  }
  const int top = panel.step.empty() ? cy - 30 : cy - 55;
  const int bottom = panel.status.empty() ? cy + 5 : cy + 30;
  painter.FillRect(Rect{cx - half_width, top, cx + half_width, bottom}, theme::kCaptionBackground);
  const int line_tops[] = {cy - 50, cy - 25, cy + 10};
  for (size_t i = 0; i < std::size(lines); ++i) {
    painter.Text(workspace_.code_page->ToUtf8(lines[i]), Point{cx, line_tops[i]},
                 TextAnchor::kCentreTop, font, theme::kText);
  }
  if (panel.title.empty()) return;  // a step that sends no file
  const Rect bar{cx - 100, cy - 5, cx + 100, cy + 5};
  const double share = std::clamp(panel.fraction, 0.0, 1.0);
  painter.FillRect(Rect{bar.left, bar.top, bar.left + static_cast<int>(200 * share), bar.bottom},
                   kProgressColour);
  painter.FrameRect(bar, kProgressFrame);
}

void CMyRivoDesignerDlg::PaintDownloadBar(Painter& painter) {
  const DownloadFlow& flow = network_->download();
  if (!flow.active()) return;
  // What is being fetched from which panel, so a download never replaces
  // the design unseen.
  PaintProgressPanel(painter, ProgressPanel{{}, flow.ProgressTitle(), flow.ProgressFraction(), {}});
  const int countdown = flow.countdown();
  if (countdown <= 0) return;
  const Rect& button = layout_.title_buttons[kButtonDownload];
  const int left = (button.left + button.right) / 2 - 25;
  const int top = button.bottom + 5;
  painter.FillRect(Rect{left, top, left + 50 - countdown / 6, top + 10}, kProgressColour);
}

void CMyRivoDesignerDlg::Publish() {
  // What the publication marks (the inputs in use, the seats passed over)
  // is no edit.
  history_->TakeNews([&]() { network_->Publish(); });
  AfterNetworkJob();
}

void CMyRivoDesignerDlg::StartDownload() {
  active_[kButtonDownload] = true;
  PaintWindow();
  const bool started = network_->BeginDownload([this]() { return SaveWorkingProject(); });
  active_[kButtonDownload] = started;
  if (started) host_.StartTimer(kDownloadTimer, 200);
}

void CMyRivoDesignerDlg::FollowDownload() {
  if (!network_->download().active() || active_[kButtonDownload]) return;
  active_[kButtonDownload] = true;
  host_.StartTimer(kDownloadTimer, 200);
}

void CMyRivoDesignerDlg::OnDownloadTick() {
  DownloadFlow& flow = network_->download();
  const bool loaded = flow.Tick();
  if (!flow.active()) {
    active_[kButtonDownload] = false;
    host_.StopTimer(kDownloadTimer);
  }
  if (loaded) {
    // The downloaded design replaces the one on screen, and the user is
    // told where it came from.
    DesignReplaced();
    Report("Design downloaded.", true, flow.ReceivedText());
  }
}

void CMyRivoDesignerDlg::CancelDownload() {
  if (!network_->download().active()) return;
  network_->download().Cancel();
  OnDownloadTick();
}

void CMyRivoDesignerDlg::AfterNetworkJob() {
  // The job kept the window alive without following the pointer.
  FollowPointer();
  transfer_view_->TakeDeferred();
}

}  // namespace rivo
