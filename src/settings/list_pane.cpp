/*
 * Holds geometry and scrolling for a list pane. Place sets how many rows fit, and every row, item
 * and button lookup derives from area, rows and scroll, so Place must run before any of them.
 * Scrolling moves by whole screenfuls.
 */
#include "settings/list_pane.h"

#include <algorithm>

namespace rivo {

void ListPane::Place(const Rect& rect) {
  area = rect;
  // Two row heights go to the header and the button strip. With 22-pixel rows, a 300-pixel area
  // holds 13, leaving 11 list rows; areas too small give 0.
  rows = std::max(0, rect.Height() / kRowHeight - 2);
}

Rect ListPane::Row(int visible) const {
  const int top = area.top + kRowHeight * (visible + 1);
  return Rect{area.left, top, area.right, top + kRowHeight};
}

int ListPane::ItemAt(Point at) const {
  if (at.x < area.left || at.x >= area.right) return -1;
  const int offset = at.y - (area.top + kRowHeight);
  if (offset < 0 || offset >= rows * kRowHeight) return -1;
  return scroll + offset / kRowHeight;
}

Rect ListPane::RowOf(int item) const {
  if (item < scroll || item >= scroll + rows) return Rect{};
  return Row(item - scroll);
}

Rect ListPane::Button(int b) const {
  const int top = area.top + (rows + 1) * kRowHeight;
  // 50 pixels apart; a list too narrow for that spreads them evenly.
  const int left = area.Width() >= 200 ? area.left + 20 + 50 * b
                                       : area.left + area.Width() * (2 * b + 1) / 8 - 12;
  return Rect{left, top + 3, left + 25, std::min(top + 19, area.bottom - 2)};
}

int ListPane::ButtonAt(Point at) const {
  for (int b = 0; b < 4; ++b) {
    if (Button(b).Contains(at)) return b;
  }
  return -1;
}

void ListPane::ScrollUp() {
  scroll = std::max(0, scroll - rows);
}

void ListPane::ScrollDown(int count) {
  if (scroll + rows < count) scroll += rows;
}

void ListPane::Reveal(int item) {
  if (rows <= 0 || item < 0) return;
  // The scroll snaps to a multiple of rows: item 25 with 11 rows gives scroll 22.
  if (item < scroll || item >= scroll + rows) scroll = item / rows * rows;
}

void ListPane::Settle(int count) {
  // With fewer items than rows, the scroll returns to 0.
  if (scroll + rows > count) scroll = std::max(0, count - rows);
}

bool ListPane::Scroll(int button, int count) {
  if (button == kScrollUp) {
    ScrollUp();
  } else if (button == kScrollDown) {
    ScrollDown(count);
  } else {
    return false;
  }
  return true;
}

}  // namespace rivo
