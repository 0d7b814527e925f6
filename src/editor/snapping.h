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

// What snapped on one axis, for its guide line: the coordinate lined up
// and the span, across the axis, of the dragged rectangle and every
// rectangle that snapped on it.
struct SnapLine {
  bool snapped = false;
  int32_t at = 0;
  int32_t from = 0;
  int32_t to = 0;

  // Lines up at `coordinate`; the span takes in `low`..`high`.
  void Mark(int32_t coordinate, int32_t low, int32_t high);
};

// A snapped rectangle, and what snapped across x (a vertical guide from top
// to bottom) and across y (a horizontal one from left to right).
struct Snapped {
  Rect rect;
  SnapLine x;
  SnapLine y;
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
