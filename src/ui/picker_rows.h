#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/painter.h"

namespace rivo {

// A caption of a header row, this far from the left edge.
struct HeaderCaption {
  int offset = 0;
  std::string text;  // UTF-8
};

// The rows of a list picker or of the command table: 22-pixel rows under an
// optional header row. When they do not all fit, the last row becomes a
// strip whose left half pages up and right half pages down; in the command
// table Up and Down page too.
class PickerRows {
 public:
  static constexpr int kRowHeight = 22;
  enum class Header { kNone, kShown };

  PickerRows(int count, Header header) : count_(count), header_(header) {}

  // Height of all the rows, or of as many as fit in `usable`.
  int HeightWithin(int usable) const;
  void Place(const Rect& area) { area_ = area; }
  const Rect& area() const { return area_; }

  // Row 0 is the first row under the header; rows move as the list pages.
  Rect Row(int row) const;
  // Whether `row` is in view (not paged away, nor under the strip).
  bool InView(int row) const { return row >= first_ && row < first_ + VisibleRows(); }
  // The row under a click; nothing for the header, the strip (which pages)
  // and an empty place.
  std::optional<int> Click(Point at);
  // Up and Down page; true when the key was one of them.
  bool OnKey(const InputEvent& event);
  // Scrolls as little as it takes to bring `row` into view.
  void Show(int row);

  // Paints the background, the header with its captions, every row in view
  // through `paint_row` (clipped to the area) and the strip.
  void Paint(Painter& painter, const FontStyle& font, const std::vector<HeaderCaption>& captions,
             const std::function<void(int row, const Rect& line)>& paint_row) const;

 private:
  int HeaderHeight() const { return header_ == Header::kShown ? kRowHeight : 0; }
  bool Scrolls() const;
  int VisibleRows() const;
  void PageBy(int direction);

  int count_;
  Header header_;
  Rect area_;
  int first_ = 0;
};

}  // namespace rivo
