#pragma once

#include <array>
#include <optional>

#include "editor/canvas.h"
#include "editor/editor_view.h"
#include "editor/paint_context.h"
#include "model/arrange.h"

namespace rivo {

// The arrange bar: a column of thirteen 30 x 30 buttons in the 30 pixels
// left of the canvas, the first (Export) with its bottom on the canvas's
// bottom, each next one 30 pixels higher, 40 where a new section starts.
inline constexpr size_t kArrangeBarButtons = 13;

// The command of each button, bottom first.
ArrangeCommand ArrangeBarCommand(size_t button);

// The buttons' rectangles in screen pixels, bottom first.
std::array<Rect, kArrangeBarButtons> ArrangeBarButtons(const Canvas& canvas);

// The command of the button under `at` (screen pixels), enabled or not.
std::optional<ArrangeCommand> ArrangeBarHit(const Canvas& canvas, Point at);

// Paints the bar: each button's symbol in its colours while its command
// applies to the selection, grey otherwise, a separator line between
// sections, and the label of the button under the mouse.
void PaintArrangeBar(PaintContext& context, const DesignModel& model, const EditorView& view);

}  // namespace rivo
