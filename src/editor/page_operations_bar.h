#pragma once

#include <array>
#include <optional>

#include "editor/page_operations.h"
#include "editor/paint_context.h"

namespace rivo {

// The page list's operations bar: a column of 30 x 30 buttons in the 30
// pixels between the open page list and the canvas, the first one's top at
// the list's top + 162, each next one 30 pixels lower within a section and
// 40 at a new section (the moves, the copies, Export, Delete Page).
std::array<Rect, kPageOperations.size()> PageOperationButtons(const Rect& list);

// The operation of the button under `at`, enabled or not.
std::optional<PageOperation> PageOperationHit(const Rect& list, Point at);

// Paints the bar: each symbol in its colours while its operation applies to
// page `current`, grey otherwise, and the label of the button under `mouse`.
void PaintPageOperationsBar(PaintContext& context, const DesignModel& model, int32_t current,
                            const Rect& list, Point mouse);

}  // namespace rivo
