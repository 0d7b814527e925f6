/*
 * Geometry and painting shared by the lists in the design screen's left column: the tabs, the
 * header and its two scroll ends, the counted caption and the frame. PageListLayout turns the list
 * rectangle and the design's shape into the place of each thumbnail, its click zone and its name
 * zone. ShownPageName shortens a page name to fit under a thumbnail.
 */
#include "editor/page_list_parts.h"

#include <algorithm>
#include <array>

#include "ui/theme.h"

namespace rivo {

Rect LeftTabRect(const Rect& list, bool open, LeftTab tab) {
  // An open list carries its tabs beyond its right edge. A closed list carries them at its left
  // edge.
  const int left = open ? list.right : list.left;
  // The Layer tab starts 72 pixels down, which leaves a 2 pixel gap below the 70 pixel Page List
  // tab.
  const int top = list.top + (tab == LeftTab::kPageList ? 0 : 72);
  return Rect{left, top, left + SidePageList::kTabWidth, top + 70};
}

Rect ListHeader(const Rect& list) {
  return Rect{list.left, list.top, list.right, list.top + kListHeaderHeight};
}

bool OnHeaderBack(const Rect& list, Point at) {
  // With the list's left edge at 0, a press at x 0 to 29 inside the header counts as the back end.
  return ListHeader(list).Contains(at) && at.x < list.left + 30;
}

bool OnHeaderForward(const Rect& list, Point at) {
  return ListHeader(list).Contains(at) && at.x > list.right - 30;
}

std::string CountedCaption(const PaintContext& context, std::string_view english, int count) {
  return context.Tr(english) + "(" + std::to_string(count) + ")";
}

void PaintListFrame(PaintContext& context, const Rect& list, const std::string& caption,
                    bool back, bool forward) {
  Painter& painter = context.painter;
  // The gradient fills the whole list. The header is then painted over its top.
  painter.FillGradient(list, Rgb(0, 0, 0), Rgb(96, 96, 96), GradientDirection::kTopToBottom);
  const Rect header = ListHeader(list);
  painter.FillRect(header, theme::kPanelBackground);
  const FontStyle font{context.InterfaceFace(), 15, 0, false};
  painter.Text(caption, Point{(header.left + header.right) / 2, header.top + 3},
               TextAnchor::kCentreTop, font, theme::kText);
  // Each triangle's tip lies 8 pixels in from its end of the header. Each is 8 pixels wide and 12
  // high, centred on the header's middle row, and points outwards.
  const int cy = (header.top + header.bottom) / 2;
  const std::array<Point, 3> left = {Point{header.left + 8, cy}, Point{header.left + 16, cy - 6},
                                     Point{header.left + 16, cy + 6}};
  const std::array<Point, 3> right = {Point{header.right - 8, cy},
                                      Point{header.right - 16, cy - 6},
                                      Point{header.right - 16, cy + 6}};
  painter.FillPolygon(left, back ? theme::kAccent : theme::kSecondary);
  painter.FillPolygon(right, forward ? theme::kAccent : theme::kSecondary);
}

void PaintLeftTab(PaintContext& context, const Rect& tab, std::string_view english, bool open,
                  Colour highlight) {
  Painter& painter = context.painter;
  painter.FillRect(tab, open ? highlight : theme::kDialogBackground);
  const std::string caption = context.Tr(english);
  const FontStyle font{context.InterfaceFace(), 14, 270, false};
  const Size size = painter.MeasureText(caption, font);
  // Written downwards: the text's top edge lies along the tab's right side.
  painter.Text(caption, Point{tab.right - (tab.Width() - size.height) / 2,
                              tab.top + std::max((tab.Height() - size.width) / 2, 0)},
               TextAnchor::kLeftTop, font, open ? theme::kCaptionBackground : theme::kText);
}

// Both sizes are at least 1, and a design side of 0 or less counts as 1. The product is taken in
// 64 bits. For example, a 150 pixel list gives width 110, and a 1920 by 1080 design gives 110 ×
// 1080 / 1920 = 61.
PageListLayout::PageListLayout(const Rect& list, int32_t design_width, int32_t design_height)
    : list(list),
      width(std::max(list.Width() - 40, 1)),
      height(std::max(
          static_cast<int>(int64_t{width} * std::max(design_height, 1) / std::max(design_width, 1)),
          1)) {}

Rect PageListLayout::Thumbnail(int k) const {
  // Each thumbnail takes height + 50 pixels, and the 50 include the row for its number and name.
  // With height 61, thumbnail k starts at list top + 62 + 111k.
  const int top = list.top + 62 + k * (height + 50);
  return Rect{list.left + 20, top, list.left + 20 + width, top + height};
}

int PageListLayout::VisibleHeight(int k) const {
  const Rect t = Thumbnail(k);
  // The result goes negative for a thumbnail that starts below the cut line, so Shown rejects it.
  return std::min(t.bottom, list.bottom - 10) - t.top;
}

Rect PageListLayout::ClickZone(int k) const {
  const Rect t = Thumbnail(k);
  // The zone is cut to the list, so nothing outside the list's rectangle picks a thumbnail.
  return Intersection(Rect{t.left, t.top - 30, t.right, t.bottom + 10}, list);
}

Rect PageListLayout::NameZone(int k) const {
  const Rect t = Thumbnail(k);
  return Rect{t.left + 30, t.top - 25, t.right - 15, t.top - 3};
}

int PageListLayout::Screenful() const {
  // A list 600 high with thumbnails 61 high holds (600 - 22) / 111 = 5.
  return std::max((list.Height() - kListHeaderHeight) / (height + 50), 1);
}

std::string ShownPageName(std::string_view name, int thumbnail_width, const CodePage& code_page) {
  // A thumbnail 110 wide allows 7 bytes. An 8 byte name then keeps max(7 - 3, 0) = 4 bytes,
  // rounded down to an even count.
  const int limit = (thumbnail_width - 40) / 10;
  if (static_cast<int>(name.size()) <= limit) return code_page.ToUtf8(name);
  // Even, as a double-byte page counts its characters; then back to where a
  // whole character ends, which converts to the start of the whole name.
  size_t kept = static_cast<size_t>(std::max(limit - 3, 0)) & ~size_t{1};
  const std::string whole = code_page.ToUtf8(name);
  std::string shown = code_page.ToUtf8(name.substr(0, kept));
  // When the converted cut is not the start of the converted whole name, the cut split a
  // character. One byte is then dropped and the check runs again.
  while (kept > 0 && whole.compare(0, shown.size(), shown) != 0) {
    shown = code_page.ToUtf8(name.substr(0, --kept));
  }
  return shown + "...";
}

}  // namespace rivo
