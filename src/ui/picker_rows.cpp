/*
 * Lays out and pages count_ rows of kRowHeight pixels in area_, under an optional header. Apart
 * from area_, first_ is the only state that changes: PageBy, Click, OnKey and Show move it, and
 * Row, InView, Click and Paint all measure from it. When the rows do not fit, the bottom row of
 * the area becomes the paging strip.
 */
#include "ui/picker_rows.h"

#include <algorithm>

#include "ui/theme.h"

namespace rivo {

int PickerRows::HeightWithin(int usable) const {
  const int height = HeaderHeight() + kRowHeight * count_;
  // When the rows are too tall, the usable height is rounded down to whole rows. Example: 5 rows
  // under a header want 22 + 110 = 132, so within 100 this gives 88.
  return height > usable ? usable / kRowHeight * kRowHeight : height;
}

bool PickerRows::Scrolls() const {
  // Example: an area 110 high with a header fits (110 - 22) / 22 = 4 rows, so a list of 5 scrolls.
  return (area_.Height() - HeaderHeight()) / kRowHeight < count_;
}

// Rows shown at once; a list that scrolls gives its last row to the strip.
int PickerRows::VisibleRows() const {
  // std::max keeps at least one visible row even in an area too small for any, so a page step is
  // never zero.
  return std::max(1, (area_.Height() - HeaderHeight()) / kRowHeight - (Scrolls() ? 1 : 0));
}

void PickerRows::PageBy(int direction) {
  if (direction > 0) {
    // Paging down stops where the last page is full: 10 rows with 4 visible stop at first_ 6.
    first_ = std::min(first_ + VisibleRows(), std::max(count_ - VisibleRows(), 0));
  } else {
    first_ = std::max(first_ - VisibleRows(), 0);
  }
}

Rect PickerRows::Row(int row) const {
  const int top = area_.top + HeaderHeight() + (row - first_) * kRowHeight;
  return Rect{area_.left, top, area_.right, top + kRowHeight};
}

std::optional<int> PickerRows::Click(Point at) {
  // Checked before the rows, so a click on the strip pages the list instead of choosing the row
  // under it.
  if (Scrolls() && at.y >= area_.bottom - kRowHeight) {
    PageBy(at.x < (area_.left + area_.right) / 2 ? -1 : 1);
    return std::nullopt;
  }
  if (at.y < area_.top + HeaderHeight()) return std::nullopt;
  const int row = (at.y - area_.top - HeaderHeight()) / kRowHeight + first_;
  // Rejects a click below the last visible row or past the end of a short list.
  if (row >= first_ + VisibleRows() || row >= count_) return std::nullopt;
  return row;
}

bool PickerRows::OnKey(const InputEvent& event) {
  if (event.type != EventType::kKeyDown) return false;
  if (event.key != Key::kUp && event.key != Key::kDown) return false;
  PageBy(event.key == Key::kDown ? 1 : -1);
  return true;
}

void PickerRows::Show(int row) {
  if (row < first_) {
    first_ = row;
  } else if (row >= first_ + VisibleRows()) {
    first_ = row - VisibleRows() + 1;
  }
}

void PickerRows::Paint(Painter& painter, const FontStyle& font,
                       const std::vector<HeaderCaption>& captions,
                       const std::function<void(int row, const Rect& line)>& paint_row) const {
  painter.FillRect(area_, theme::kDialogBackground);
  painter.FrameRect(area_, theme::kAccent);
  {
    PainterStateSaver saved(painter);
    painter.ClipTo(area_);
    if (header_ == Header::kShown) {
      const Rect header{area_.left, area_.top, area_.right, area_.top + kRowHeight};
      painter.FillRect(header, theme::kPanelBackground);
      for (const HeaderCaption& caption : captions) {
        painter.Text(caption.text, Point{area_.left + caption.offset, header.top + 3},
                     TextAnchor::kLeftTop, font, theme::kText);
      }
    }
    for (int row = first_; row < count_ && row < first_ + VisibleRows(); ++row) {
      paint_row(row, Row(row));
    }
  }
  if (!Scrolls()) return;
  const Rect strip{area_.left, area_.bottom - kRowHeight, area_.right, area_.bottom};
  painter.FillRect(strip, theme::kPanelBackground);
  const int mid = (strip.left + strip.right) / 2;
  painter.Text(first_ > 0 ? "\xE2\x96\xB2" : "", Point{(strip.left + mid) / 2, strip.top + 3},
               TextAnchor::kCentreTop, font, theme::kAccent);
  painter.Text(first_ + VisibleRows() < count_ ? "\xE2\x96\xBC" : "",
               Point{(mid + strip.right) / 2, strip.top + 3}, TextAnchor::kCentreTop, font,
               theme::kAccent);
}

}  // namespace rivo
