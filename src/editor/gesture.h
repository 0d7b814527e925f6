#pragma once

#include <algorithm>
#include <cstdint>
#include <variant>

#include "model/item_kind.h"
#include "platform/geometry.h"

namespace rivo {

// Handle codes of a resize: bit sets of the edges dragged (1 left, 2 right,
// 4 top, 8 bottom), so a corner is the sum of its two edges.
enum ResizeHandle {
  kNoHandle = 0,
  kHandleLeft = 1,
  kHandleRight = 2,
  kHandleTop = 4,
  kHandleBottom = 8,
  kHandleTopLeft = kHandleTop | kHandleLeft,
  kHandleTopRight = kHandleTop | kHandleRight,
  kHandleBottomLeft = kHandleBottom | kHandleLeft,
  kHandleBottomRight = kHandleBottom | kHandleRight,
};

// What the left button is doing on the canvas: one state at a time, from
// the press to the release.

// Nothing under way.
struct IdleGesture {};

// A band from the press point to the mouse, in screen pixels; on release it
// selects what lies wholly inside.
struct RubberBandGesture {
  Point anchor;
  Point corner;

  // The band with its corners in order.
  Rect Band() const {
    return Rect{std::min(anchor.x, corner.x), std::min(anchor.y, corner.y),
                std::max(anchor.x, corner.x), std::max(anchor.y, corner.y)};
  }
};

// A press on a toolbox tool: after ten moves the new item follows the
// mouse until the release places it.
struct PlaceGesture {
  ItemKind kind = ItemKind::kNone;
  int moves = 0;
};

// A press inside the selection: after ten moves it follows the mouse.
struct MoveGesture {
  Point grip;  // selection's top-left minus the press point, design units
  Rect origin;  // the selection's bounds at the press, design units
  int moves = 0;
};

// A press on one of the eight handles of the selection.
struct ResizeGesture {
  int32_t handle = kNoHandle;
  Rect origin;
  int moves = 0;
};

// A press starts a drag only once the mouse has moved this many times.
inline constexpr int kDragThreshold = 10;

using Gesture =
    std::variant<IdleGesture, RubberBandGesture, PlaceGesture, MoveGesture, ResizeGesture>;

}  // namespace rivo
