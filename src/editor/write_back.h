#pragma once

#include <cstdint>

#include "editor/gesture.h"
#include "model/design_model.h"
#include "platform/geometry.h"

namespace rivo {

// Storing the rectangle a drag gives back into the design, with the rules
// of each kind. `handle` is the resize handle, kNoHandle for a move; the
// limits of a kind hold only the dragged edges, so a move is never limited.

// A group member's rectangle carried from the group's old bounds to its new
// ones: offset by the change of the top-left corner in a move, each
// coordinate mapped linearly in a resize.
Rect MapMember(const Rect& member, const Rect& from, const Rect& to, int32_t handle);

// Puts the button of `matrix` (the model of its cells) on its bottom-right
// cell.
void PlaceMatrixButton(DesignModel& model, int32_t page, const MatrixItem& matrix);

// Stores `r` as the rectangle of the item (kind, slot) on `page`.
void WriteBackItem(DesignModel& model, int32_t page, ItemKind kind, int32_t slot, Rect r,
                   int32_t handle);

// Carries every draw entry of `origin` from the bounds it had to `r`.
// Nothing changes when the bounds had no width or height.
void WriteBackGroup(DesignModel& model, int32_t page, const DragOrigin& origin, const Rect& r,
                    int32_t handle);

// WriteBackItem for an item subject, WriteBackGroup for a group.
void WriteBack(DesignModel& model, int32_t page, const DragSubject& subject,
               const DragOrigin& origin, const Rect& r, int32_t handle);

}  // namespace rivo
