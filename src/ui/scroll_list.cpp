/*
 * Draws and hit-tests lists of 22-pixel rows under a header row. first_ is the index of the line
 * at the top, and the row in view r lies at area top + 22 * (r + 1). Paint, ListTargets and Press
 * all derive the visible rows from ListVisibleRows of the same area, so what is painted, listed
 * and pressed agree. The scroll buttons move by a whole screenful.
 */
#include "ui/scroll_list.h"

#include <algorithm>
#include <array>

#include "ui/theme.h"

namespace rivo {
namespace {

constexpr int kRow = 22;
constexpr Colour kListButtonColour = theme::kSecondary;

}  // namespace

Rect ListButton(const Rect& list, int rows, int button) {
  // The buttons sit in the strip under the last visible row. For example, top 100 and 5 rows put
  // the strip at 232, and button 1 at left + 70.
  const int top = list.top + (rows + 1) * kRow;
  const int left = list.left + 20 + 50 * button;
  return Rect{left, top + 3, left + 25, std::min(top + 19, list.bottom - 2)};
}

void PaintListButtons(Painter& painter, const Rect& list, int rows) {
  for (int b = 0; b < 4; ++b) {
    const Rect button = ListButton(list, rows, b);
    painter.FrameRect(button, kListButtonColour);
    if (b == kListScrollUp || b == kListScrollDown) {
      const int cx = (button.left + button.right) / 2;
      const int tip = b == kListScrollUp ? button.top + 4 : button.bottom - 5;
      const int base = b == kListScrollUp ? button.bottom - 5 : button.top + 4;
      const std::array<Point, 3> arrow = {Point{cx - 5, base}, Point{cx, tip}, Point{cx + 5, base}};
      painter.FillPolygon(arrow, kListButtonColour);
    }
  }
}

int ListVisibleRows(const Rect& list) {
  // For example, a height of 200 gives 200 / 22 - 2 = 7 rows; anything under 66 px gives 0.
  return std::max(0, list.Height() / kRow - 2);
}

void ScrollList::Paint(Painter& painter, const std::string& face, const std::string& header,
                       const std::vector<ListLine>& lines, int highlighted, Colour background,
                       Colour selection) const {
  const FontStyle font{face, 15, 0, false};
  painter.FillRect(area_, background);
  const Rect band{area_.left, area_.top, area_.right, area_.top + kRow};
  painter.FillRect(band, theme::kPanelBackground);
  painter.Text(header, Point{(band.left + band.right) / 2, band.top + 3}, TextAnchor::kCentreTop,
               font, theme::kText);
  const int rows = ListVisibleRows(area_);
  for (int r = 0; r < rows; ++r) {
    const int index = first_ + r;
    // Drawing stops where the lines run out, so the last screenful may show fewer rows.
    if (index >= static_cast<int>(lines.size())) break;
    const ListLine& line = lines[static_cast<size_t>(index)];
    const int top = area_.top + kRow * (r + 1);
    // `highlighted` is compared with line indices, so a value outside those shown paints no
    // selection.
    if (index == highlighted) painter.FillRect(Rect{area_.left, top, area_.right, top + kRow}, selection);
    painter.Text(line.first, Point{area_.left + 5, top + 3}, TextAnchor::kLeftTop, font,
                 line.colour);
    painter.Text(line.second, Point{area_.left + 192, top + 3}, TextAnchor::kLeftTop, font,
                 line.colour);
  }
  PaintListButtons(painter, area_, rows);
}

void ScrollList::ListTargets(TargetList& list, const std::vector<ListLine>& lines) const {
  const int rows = ListVisibleRows(area_);
  for (int r = 0; r < rows && first_ + r < static_cast<int>(lines.size()); ++r) {
    const ListLine& line = lines[static_cast<size_t>(first_ + r)];
    const int top = area_.top + kRow * (r + 1);
    const Rect row{area_.left, top, area_.right, top + kRow};
    for (const std::string* text : {&line.first, &line.second}) {
      // An empty column adds no target, and a row with both texts set adds two targets with the
      // same rectangle.
      if (!text->empty()) list.Add("list", *text, row);
    }
  }
}

std::optional<int> ScrollList::Press(Point at, int count) {
  const int rows = ListVisibleRows(area_);
  if (ListButton(area_, rows, kListScrollUp).Contains(at)) {
    // Scrolling up stops at 0. For example, first 3 with 7 rows goes to 0.
    first_ = std::max(0, first_ - rows);
    return std::nullopt;
  }
  if (ListButton(area_, rows, kListScrollDown).Contains(at)) {
    // Scrolling down happens only when another screenful starts before `count`. For example, with
    // count 10 and 7 rows, first 0 moves to 7, and then stays there.
    if (first_ + rows < count) first_ += rows;
    return std::nullopt;
  }
  // The header row gives r = -1 and the button strip gives r = rows, and both are rejected below.
  const int r = (at.y - area_.top) / kRow - 1;
  if (!area_.Contains(at) || r < 0 || r >= rows) return std::nullopt;
  const int index = first_ + r;
  // Rows in view past the end of the lines do not answer.
  if (index >= count) return std::nullopt;
  return index;
}

}  // namespace rivo
