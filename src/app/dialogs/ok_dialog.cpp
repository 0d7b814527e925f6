/*
 * Lays out, paints and answers clicks for a fixed-size message box centred in the window, whose
 * buttons depend on `mode`. Place centres client_; OkButton and CancelButton derive their
 * rectangles from it, so Place must run before painting or hit-testing. A button that the mode
 * leaves out gets an empty rectangle, which PaintButton skips and no click can hit.
 */
#include "app/dialogs/ok_dialog.h"

#include <algorithm>

namespace rivo {

void COKDlg::Place(Size client) {
  const int left = (client.width - kSize.width) / 2;
  const int top = (client.height - kSize.height) / 2;
  client_ = Rect{left, top, left + kSize.width, top + kSize.height};
}

Rect COKDlg::OkButton() const {
  const int centre = (client_.left + client_.right) / 2;
  const int bottom = client_.bottom;
  // With both buttons they are 80 wide and 30 high, 20 pixels apart around the centre and 20 above
  // the bottom; a lone button is centred.
  if (mode == kOkCancel) return Rect{centre - 90, bottom - 50, centre - 10, bottom - 20};
  if (mode == kOkOnly) return Rect{centre - 40, bottom - 50, centre + 40, bottom - 20};
  return Rect{};
}

Rect COKDlg::CancelButton() const {
  const int centre = (client_.left + client_.right) / 2;
  const int bottom = client_.bottom;
  if (mode == kOkCancel) return Rect{centre + 10, bottom - 50, centre + 90, bottom - 20};
  if (mode == kCancelOnly) return Rect{centre - 40, bottom - 50, centre + 40, bottom - 20};
  return Rect{};
}

void COKDlg::PaintButton(Painter& painter, const Rect& rect, const char* caption, Colour frame) {
  // Empty rectangles mark absent buttons and are not drawn.
  if (rect.Empty()) return;
  painter.FillGradient(rect, Rgb(56, 117, 156), Rgb(57, 132, 165), GradientDirection::kTopToBottom);
  painter.FrameRect(rect, frame);
  const FontSpec font{texts_.Face(), 16, 0, false};
  painter.Text(texts_.Tr(caption),
               Point{(rect.left + rect.right) / 2, rect.top + (rect.Height() - 16) / 2},
               TextAnchor::kCentreTop, font, Rgb(255, 255, 255));
}

void COKDlg::Paint(Painter& painter) {
  painter.FillRoundRect(client_, 10, Rgb(13, 67, 89));
  // The message's first line, then its detail lines in a smaller face.
  const int centre = (client_.left + client_.right) / 2;
  int top = client_.top + 50;
  // Testing start <= size also draws an empty last line after a trailing newline; each line moves
  // down by its font height plus 8.
  for (size_t start = 0, line = 0; start <= message.size(); ++line) {
    const size_t end = std::min(message.find('\n', start), message.size());
    const FontSpec font{texts_.Face(), line == 0 ? 18 : 14, 0, false};
    painter.Text(std::string_view(message).substr(start, end - start), Point{centre, top},
                 TextAnchor::kCentreTop, font, text_colour);
    top += font.height + 8;
    start = end + 1;
  }
  PaintButton(painter, OkButton(), "OK", Rgb(0, 255, 255));
  // With both buttons Cancel gets a grey frame to set it apart from OK.
  PaintButton(painter, CancelButton(), "Cancel",
              mode == kOkCancel ? Rgb(180, 180, 180) : Rgb(0, 255, 255));
}

std::optional<int> COKDlg::OnEvent(const InputEvent& event) {
  if (event.type == EventType::kKeyDown && event.key == Key::kEscape) return kDialogCancel;
  if (event.type != EventType::kLeftUp) return std::nullopt;
  // With no button, any left click closes with OK.
  if (mode == kNoButton) return kDialogOk;
  if (OkButton().Contains(event.position)) return kDialogOk;
  if (CancelButton().Contains(event.position)) return kDialogCancel;
  return std::nullopt;
}

}  // namespace rivo
