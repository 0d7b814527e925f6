#pragma once

#include <array>
#include <vector>

#include "editor/editor_view.h"
#include "editor/page_painter.h"
#include "model/design_model.h"
#include "platform/damage.h"

namespace rivo {

// What a pointer move may change on the design screen's canvas, taken
// before and after the move so that only the parts that differ are painted
// again: the rectangles of the current page's items, the guide lines, the
// rubber band, the dimension markers and the bar button under the pointer.
struct CanvasShot {
  int32_t page = -1;
  std::vector<Rect> items;  // design rectangles, in draw order
  // Where the marked items' dimension markers paint, screen pixels, in
  // draw order.
  std::vector<Rect> markers;
  std::array<Point, 2> vertical_guide{};
  std::array<Point, 2> horizontal_guide{};
  Rect band;     // the rubber band's frame, screen pixels
  Rect hovered;  // the arrange or page operations button under the pointer
  bool dragging = false;
};

CanvasShot ShotOf(const DesignModel& model, int32_t shown_page, const EditorView& view,
                  const Rect& list);

// Adds to `damage` what differs between `before` and `after`; false when
// they differ in a way this cannot place (the whole window is then to be
// painted).
bool AddCanvasDamage(const CanvasShot& before, const CanvasShot& after, const EditorView& view,
                     DamageList& damage);

}  // namespace rivo
