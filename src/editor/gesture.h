#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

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

// A press on a toolbox tool, or a Ctrl-drag of a single item that copied it
// into its tool: after ten moves the new item follows the mouse until the
// release places it.
struct PlaceGesture {
  ItemKind kind = ItemKind::kNone;
  int moves = 0;
};

// The thing a drag moves or resizes: one item, or a group of the page.
struct DragSubject {
  ItemKind kind = ItemKind::kNone;  // kNone: the group
  int32_t slot = -1;
  int32_t group = -1;

  bool IsGroup() const { return kind == ItemKind::kNone; }
  bool operator==(const DragSubject&) const = default;
};

// Where the dragged thing stood at the press: its bounds and the rectangle
// of each of its draw entries (the item's own, or every member of the
// group) by draw position. Every step of the drag starts
// from here, so rounding never accumulates.
struct DragOrigin {
  Rect bounds;
  std::vector<std::pair<size_t, Rect>> members;
};

// The rectangles a drag snaps to (editor/snapping.h): the page's, then the
// global page's.
struct SnapTargets {
  std::vector<Rect> page;
  std::vector<Rect> global;
};

enum class AxisLock { kFree, kOnlyX, kOnlyY };

// What a move and a resize share.
struct DragGesture {
  DragSubject subject;
  DragOrigin origin;
  SnapTargets targets;
  int moves = 0;
};

// A press inside the selection: after ten moves it follows the mouse.
struct MoveGesture : DragGesture {
  Point grip;                       // selection's top-left minus the press point, design units
  AxisLock lock = AxisLock::kFree;  // while X or Y is held
  Point held;                       // top-left where X or Y went down, design units
  bool copy = false;                // the drag carries a copy made by Ctrl
};

// A press on one of the eight handles of the selection.
struct ResizeGesture : DragGesture {
  int32_t handle = kNoHandle;
};

// A Ctrl+press on an item while a Button (or, pressing a Signal or List, a
// Rectangle) is selected: a release inside that selected item links it to
// the target.
struct LinkGesture {
  ItemKind source = ItemKind::kNone;  // the selected Button or Rectangle
  int32_t source_slot = -1;
  int32_t target = -1;  // draw position
  Rect highlight;       // design units
};

// A press on the knob of a percent row of the property panel: the value
// follows the mouse until the release.
struct PercentDragGesture {
  int row = -1;  // index of the row in the panel
};

// A press starts a drag only once the mouse has moved this many times.
inline constexpr int kDragThreshold = 10;

using Gesture = std::variant<IdleGesture, RubberBandGesture, PlaceGesture, MoveGesture,
                             ResizeGesture, LinkGesture, PercentDragGesture>;

// One lambda per gesture type (or one taking `const auto&` for the rest),
// as one visitor for std::visit.
template <class... Handle>
struct GestureVisitor : Handle... {
  using Handle::operator()...;
};

// The move or resize under way, or null.
inline DragGesture* DragOf(Gesture& gesture) {
  return std::visit(GestureVisitor{[](MoveGesture& move) -> DragGesture* { return &move; },
                                   [](ResizeGesture& resize) -> DragGesture* { return &resize; },
                                   [](auto&) -> DragGesture* { return nullptr; }},
                    gesture);
}
inline const DragGesture* DragOf(const Gesture& gesture) {
  return DragOf(const_cast<Gesture&>(gesture));
}

}  // namespace rivo
