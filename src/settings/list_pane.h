#pragma once

#include "platform/geometry.h"
#include "ui/screen.h"

namespace rivo {

// A list of the settings screens: a header row, 22-pixel rows under it and,
// in the strip under the last row that fits, four buttons (scroll up, two
// of the screen's own, scroll down). It scrolls by a screenful of rows.
struct ListPane {
  static constexpr int kScrollUp = 0;
  static constexpr int kScrollDown = 3;

  Rect area;
  int rows = 0;    // rows that fit under the header
  int scroll = 0;  // the first item shown

  void Place(const Rect& rect);
  Rect Header() const { return Rect{area.left, area.top, area.right, area.top + kRowHeight}; }
  // Row `visible` (0 the first under the header).
  Rect Row(int visible) const;
  // The item shown in the row under `at` (it may lie past the list's end),
  // or -1 when `at` is on no row.
  int ItemAt(Point at) const;
  // The row showing `item`; empty when it is scrolled out of sight.
  Rect RowOf(int item) const;
  // The button `b` (0 to 3) and the one under `at`, or -1.
  Rect Button(int b) const;
  int ButtonAt(Point at) const;

  // A screenful up (to the top when less is left) or down (while items of
  // `count` remain below).
  void ScrollUp();
  void ScrollDown(int count);
  // Scrolls so that `item` is on the screenful shown.
  void Reveal(int item);
  // Pulls the scroll back so that a screenful of `count` items is shown
  // where there are enough.
  void Settle(int count);
  // Runs the scroll buttons; true when `button` was one of them.
  bool Scroll(int button, int count);
};

}  // namespace rivo
