#pragma once

#include <cstdint>

#include "editor/gesture.h"
#include "model/design_model.h"
#include "model/selection.h"
#include "platform/geometry.h"

namespace rivo {

// What a press finds on a rectangle: one of its eight handles (the 16 x 16
// squares [p - 8, p + 8) around its corners and edge middles, tested
// clockwise from the top-left corner), else its inside, which moves it.
struct HandleHit {
  int32_t handle = kNoHandle;
  bool move = false;
  Point grip;  // the rectangle's top-left minus the point, when it moves

  explicit operator bool() const { return handle != kNoHandle || move; }
};

// Rectangle and point in design units.
HandleHit HitHandles(const Rect& rect, Point point);

// Whether a press at `point` reaches `rect`: its inside or one of its handles.
bool ReachesRect(const Rect& rect, Point point);

// The topmost draw position of `page` that is not hidden and whose rectangle
// holds `point` (with ReachesRect: or whose handles do), of kind `only`
// unless that is kNone, or -1.
enum class Reach { kInside, kWithHandles };
int32_t EntryAt(const DesignModel& model, int32_t page, Point point, Reach reach,
                ItemKind only = ItemKind::kNone);

// What a drag of the selection carries: the selected item of the kind last
// picked, else of the lowest kind that has one, else the selected group;
// nothing (group -1) when none is selected.
DragSubject SelectionSubject(const Selection& selection);

// The subject's rectangle now: the item's, or its group's bounds.
Rect SubjectBounds(const DesignModel& model, int32_t page, const DragSubject& subject);

}  // namespace rivo
