/*
 * Chooses the local bind address. Start picks the first row from a saved address, and Place sizes
 * the dialog to the number of addresses. Paint and OnEvent share AddressBox for the row geometry,
 * and chosen_ indexes addresses_. A click on a row, or Enter, answers OK with that row; Escape or
 * the cross answers Cancel.
 */
#include "ui/login_dialog.h"

#include <algorithm>

#include "model/value_text.h"
#include "ui/theme.h"

namespace rivo {

CLoginDlg::CLoginDlg(DialogTexts texts, std::vector<Ipv4> addresses, Colour selection,
                     std::string version_label)
    : texts_(texts),
      addresses_(std::move(addresses)),
      selection_(selection),
      version_label_(std::move(version_label)) {}

void CLoginDlg::Start(const std::string& saved_address, const std::string& translation_file) {
  // An empty translation file name falls back to the default.
  translation_file_ = translation_file.empty() ? "language_ch.txt" : translation_file;
  chosen_ = 0;
  // An address that does not parse, or is not in the list, leaves row 0 chosen.
  if (auto saved = ParseIpv4(saved_address)) {
    auto found = std::find(addresses_.begin(), addresses_.end(), *saved);
    if (found != addresses_.end()) chosen_ = static_cast<size_t>(found - addresses_.begin());
  }
}

void CLoginDlg::Place(Size client) {
  const int count = static_cast<int>(addresses_.size());
  // Height is the resource area, 30 pixels per address, and 85 more: three addresses give 40 + 90
  // + 85 = 215.
  const int height = kResource.height + 30 * count + 85;
  const int left = (client.width - kResource.width) / 2;
  // The dialog rises above the centre by half of 30 per row plus 65: three rows give 155 / 2 = 77
  // pixels.
  const int top = client.height / 2 - (30 * count + 65) / 2;
  client_ = Rect{left, top, left + kResource.width, top + height};
}

Rect CLoginDlg::CloseBox() const {
  return Rect{client_.right - 30, client_.top + 15, client_.right - 15, client_.top + 30};
}

Rect CLoginDlg::AddressBox(size_t index) const {
  const int centre = (client_.left + client_.right) / 2;
  // Rows are 300 pixels wide and centred, 30 pixels apart but 29 high, which leaves a one-pixel
  // gap; the first starts 50 pixels below the resource area.
  const int top = client_.top + kResource.height + 50 + 30 * static_cast<int>(index);
  return Rect{centre - 150, top, centre + 150, top + 29};
}

void CLoginDlg::Paint(Painter& painter) {
  painter.FillRoundRect(client_, 15, theme::kDialogBackground);
  const Rect cross = CloseBox();
  painter.Line(Point{cross.left, cross.top}, Point{cross.right, cross.bottom}, theme::kCloseMark,
               2);
  painter.Line(Point{cross.right, cross.top}, Point{cross.left, cross.bottom}, theme::kCloseMark,
               2);
  const int centre = (client_.left + client_.right) / 2;
  const FontStyle font{texts_.Face(), 16, 0, false};
  painter.Text(texts_.Tr("Select bind IP"), Point{centre, client_.top + kResource.height + 20},
               TextAnchor::kCentreTop, font, theme::kSecondary);
  for (size_t i = 0; i < addresses_.size(); ++i) {
    const Rect box = AddressBox(i);
    painter.FillRect(box, i == chosen_ ? selection_ : theme::kPanelBackground);
    // The text is centred vertically for the 16-pixel font used here.
    painter.Text(addresses_[i].ToText(), Point{centre, box.top + (box.Height() - 16) / 2},
                 TextAnchor::kCentreTop, font, theme::kText);
  }
  painter.Text(version_label_, Point{centre, client_.bottom - 28}, TextAnchor::kCentreTop, font,
               theme::kSecondary);
}

std::optional<int> CLoginDlg::OnEvent(const InputEvent& event) {
  if (event.type == EventType::kKeyDown) {
    // Enter answers with the current chosen_, the row Start set unless a click changed it.
    if (event.key == Key::kEnter) return kDialogOk;
    if (event.key == Key::kEscape) return kDialogCancel;
    return std::nullopt;
  }
  if (event.type != EventType::kLeftUp) return std::nullopt;
  if (CloseBox().Contains(event.position)) return kDialogCancel;
  for (size_t i = 0; i < addresses_.size(); ++i) {
    if (AddressBox(i).Contains(event.position)) {
      // A click both selects the row and answers OK at once.
      chosen_ = i;
      return kDialogOk;
    }
  }
  return std::nullopt;
}

}  // namespace rivo
