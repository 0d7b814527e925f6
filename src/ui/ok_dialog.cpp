/*
 * Lays out, paints and answers the confirmation dialog. DoModal calls Place first; it measures the
 * message on a 1×1 scratch surface and chooses a width between the dialog's least width and the
 * widest the window allows. It then wraps the message to that width, cuts the lines to what the
 * window's height holds, and centres the result in client_. OkButton and CancelButton derive from
 * client_ and mode, so Paint, OnEvent and ListTargets all use the same rectangles.
 */
#include "ui/ok_dialog.h"

#include <algorithm>

#include "platform/surface.h"
#include "ui/dialog_button.h"

namespace rivo {

namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";

// Cuts `line` so that it still fits `width` with an ellipsis after it.
std::string EndWithEllipsis(Painter& measure, std::string line, const FontStyle& font, int width) {
  // Drops one character at a time from the end until the line plus kEllipsis fits; a line emptied
  // this way returns kEllipsis alone, even if that is still wider than width.
  while (!line.empty() && measure.MeasureText(line + kEllipsis, font).width > width) {
    // Whole UTF-8 characters only: the continuation bytes, then the lead.
    while ((static_cast<unsigned char>(line.back()) & 0xC0) == 0x80 && line.size() > 1)
      line.pop_back();
    line.pop_back();
  }
  return line + kEllipsis;
}

}  // namespace

void COKDlg::Place(Size client) {
  Surface scratch(1, 1);
  Painter measure(scratch, paint_caches_);
  const FontStyle font = MessageFont();
  const int narrowest = std::min(kSize.width, client.width);
  // widest is never below narrowest, which std::clamp requires: in a client 400 wide, narrowest is
  // 400 and min(760, 360) is 360, so widest is 400.
  const int widest = std::max(narrowest, std::min(kMaxWidth, client.width - 2 * kWindowMargin));
  const int wanted = measure.MeasureText(message, font).width + 2 * kTextMargin;
  const int width = std::clamp(wanted, narrowest, widest);
  const int text_width = width - 2 * kTextMargin;
  lines_ = measure.WrapText(message, font, text_width);

  const int tallest = std::max(kSize.height, client.height - 2 * kWindowMargin);
  // The first line comes with kSize.height and each further line costs kLineStep. Example: a
  // client 600 high gives tallest 560 and fit 1 + 390 / 22 = 18.
  const size_t fit = static_cast<size_t>(1 + (tallest - kSize.height) / kLineStep);
  if (lines_.size() > fit) {
    lines_.resize(fit);
    lines_.back() = EndWithEllipsis(measure, lines_.back(), font, text_width);
  }
  // Example: three lines give 170 + 2 × 22 = 214.
  const int height = kSize.height + static_cast<int>(lines_.size() - 1) * kLineStep;
  const int left = (client.width - width) / 2;
  const int top = (client.height - height) / 2;
  client_ = Rect{left, top, left + width, top + height};
}

Rect COKDlg::OkButton() const {
  const int centre = (client_.left + client_.right) / 2;
  const int bottom = client_.bottom;
  // In kOkCancel the two 80-wide buttons sit 10 pixels either side of the centre, 30 high and 20
  // above the bottom, and a single button is centred. A mode without this button gets an empty
  // Rect, which PaintButton skips.
  if (mode == kOkCancel) return Rect{centre - 90, bottom - 50, centre - 10, bottom - 20};
  if (mode == kOkOnly) return Rect{centre - 40, bottom - 50, centre + 40, bottom - 20};
  return Rect{};
}

void COKDlg::ListTargets(TargetList& list) const {
  list.Add("dialog", "OK", OkButton());
  list.Add("dialog", "Cancel", CancelButton());
}

Rect COKDlg::CancelButton() const {
  const int centre = (client_.left + client_.right) / 2;
  const int bottom = client_.bottom;
  if (mode == kOkCancel) return Rect{centre + 10, bottom - 50, centre + 90, bottom - 20};
  if (mode == kCancelOnly) return Rect{centre - 40, bottom - 50, centre + 40, bottom - 20};
  return Rect{};
}

void COKDlg::PaintButton(Painter& painter, const Rect& rect, const char* caption, Colour frame) {
  if (rect.Empty()) return;
  PaintDialogButton(painter, rect, texts_.Tr(caption), frame,
                    FontStyle{texts_.Face(), 16, 0, false});
}

void COKDlg::Paint(Painter& painter) {
  painter.FillRoundRect(client_, 10, theme::kPanelBackground);
  // The work areas share the dialog's colour: a frame keeps it apart.
  painter.FrameRoundRect(client_, 10, theme::kSecondary);
  const FontStyle font = MessageFont();
  const int centre = (client_.left + client_.right) / 2;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const int top = client_.top + kMessageTop + static_cast<int>(i) * kLineStep;
    painter.Text(lines_[i], Point{centre, top}, TextAnchor::kCentreTop, font, text_colour);
  }
  PaintButton(painter, OkButton(), "OK", theme::kAccent);
  PaintButton(painter, CancelButton(), "Cancel",
              mode == kOkCancel ? theme::kSecondary : theme::kAccent);
}

std::optional<int> COKDlg::OnEvent(const InputEvent& event) {
  // Escape answers Cancel in every mode, even kNoButton.
  if (event.type == EventType::kKeyDown && event.key == Key::kEscape) return kDialogCancel;
  if (event.type != EventType::kLeftUp) return std::nullopt;
  // With no buttons, a left release anywhere answers OK.
  if (mode == kNoButton) return kDialogOk;
  if (OkButton().Contains(event.position)) return kDialogOk;
  if (CancelButton().Contains(event.position)) return kDialogCancel;
  return std::nullopt;
}

}  // namespace rivo
