#pragma once

#include <cstdint>

#include "editor/gesture.h"
#include "model/design_model.h"
#include "platform/geometry.h"

namespace rivo {

// Storing the rectangle a drag gives back into the design, with the rules
// of each kind. `handle` is the resize handle, kNoHandle for a move; the
// limits of a kind hold only the dragged edges, so a move is never limited.

// The depth a panel's title keeps for its text, and the width a list with
// buttons keeps for them.
inline constexpr int32_t kPanelTitleDepth = 15;
inline constexpr int32_t kButtonListWidth = 200;

// The smallest width and height the rules of its kind leave the item
// (kind, slot) of `page` (0: no limit): a tool bar keeps room for its
// buttons, a panel for its tool bar's, a list for its buttons, a panel's
// title for its text. Dragging an edge, typing a width or height and
// carrying a group's members all keep to it.
Size MinimumSize(const DesignModel& model, int32_t page, ItemKind kind, int32_t slot);

// Keeps the edges of `r` that `handle` names at least `minimum` from the
// opposite ones (a left edge gives way to the left).
void KeepMinimum(Rect& r, int32_t handle, Size minimum);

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

// Carries every draw entry of `origin` from the bounds it had to `r`: a
// Text whole in a move and across its text in a resize, every member kept
// at its minimum size on the edges `handle` moves. Nothing changes when the
// bounds had no width or height.
void WriteBackGroup(DesignModel& model, int32_t page, const DragOrigin& origin, const Rect& r,
                    int32_t handle);

// WriteBackItem for an item subject, WriteBackGroup for a group.
void WriteBack(DesignModel& model, int32_t page, const DragSubject& subject,
               const DragOrigin& origin, const Rect& r, int32_t handle);

}  // namespace rivo
