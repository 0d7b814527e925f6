#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "editor/gesture.h"
#include "model/design_model.h"
#include "platform/geometry.h"

namespace rivo {

// What a dragged rectangle may snap to (SnapTargets), in the order they are tried (a later
// match overrides an earlier one): the page's other items, kind by kind in
// slot order, then the bounds of its groups that share no member with the
// dragged thing; and the same of the global page, tried only when nothing
// of the page snapped. Hidden entries, which are not seen, are left out.
// The other items stand still during a drag, so this is gathered once.
SnapTargets GatherSnapTargets(const DesignModel& model, int32_t page, const DragOrigin& dragged);

// A snapped rectangle and what it snapped to, for the guide lines: on each
// axis the coordinate lined up and the span, across it, of the dragged
// rectangle and every rectangle that snapped on that axis.
struct Snapped {
  Rect rect;
  bool x = false;
  bool y = false;
  int32_t x_at = 0;
  int32_t y_at = 0;
  int32_t x_from = 0, x_to = 0;  // the vertical guide runs from top to bottom
  int32_t y_from = 0, y_to = 0;  // the horizontal guide from left to right
};

// Snaps `rect` against `targets` for a move (kNoHandle) or a resize by
// `handle`: in a move, centres closer than 10 units line up and then edges
// closer than 5 (left to left, top to top, right to right, bottom to bottom,
// left to right, top to bottom, right to left, bottom to top) shift the
// rectangle; in a resize only the dragged edges are tested and move. Each
// axis snaps once per target. Finally left <= W - 4, top <= H - 4,
// right >= 4 and bottom >= 4.
Snapped SnapRect(const Rect& rect, int32_t handle, const SnapTargets& targets, int32_t width,
                 int32_t height);

}  // namespace rivo
