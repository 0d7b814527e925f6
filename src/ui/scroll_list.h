#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/painter.h"
#include "platform/targets.h"

namespace rivo {

// The four buttons under the rows of a list: scroll up, two of the
// screen's own, scroll down. They lie in the strip under the last of the
// list's `rows` visible rows (the header row above them not counted).
enum ListButtonIndex { kListScrollUp, kListOwnFirst, kListOwnSecond, kListScrollDown };
Rect ListButton(const Rect& list, int rows, int button);
void PaintListButtons(Painter& painter, const Rect& list, int rows);

// The rows a list shows under its header: its height in rows less two (the
// header and the strip of buttons).
int ListVisibleRows(const Rect& list);

// One row of a list: two columns of UTF-8, the second 192 pixels in.
struct ListLine {
  std::string first;
  std::string second;
  Colour colour = 0;
};

// A list of 22-pixel rows under a header row, scrolled a screenful at a
// time by its up and down buttons.
class ScrollList {
 public:
  void Place(const Rect& area) { area_ = area; }
  const Rect& area() const { return area_; }
  int first() const { return first_; }
  void ScrollToTop() { first_ = 0; }

  // The header over its (13,67,89) band, the rows in view (`highlighted`,
  // an index into `lines`, on `selection`) and the buttons.
  void Paint(Painter& painter, const std::string& face, const std::string& header,
             const std::vector<ListLine>& lines, int highlighted, Colour background,
             Colour selection) const;
  // A press on a row gives its index into the `count` lines; a press on
  // the scroll buttons scrolls. Nothing else answers.
  std::optional<int> Press(Point at, int count);
  // The rows in view as "list:" targets, by either text of their line.
  void ListTargets(TargetList& list, const std::vector<ListLine>& lines) const;

 private:
  Rect area_;
  int first_ = 0;
};

}  // namespace rivo
