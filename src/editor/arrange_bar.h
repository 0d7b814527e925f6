#pragma once

#include <array>
#include <optional>

#include "editor/canvas.h"
#include "editor/editor_view.h"
#include "editor/paint_context.h"
#include "model/arrange.h"

namespace rivo {

// The bars of 30 x 30 buttons beside the canvas (the arrange bar and the
// page list's operations bar) draw their symbols from filled rectangles.
struct SymbolPart {
  Rect rect;  // in the button's own 30 x 30 pixels
  Colour colour = 0;
};
using BarSymbol = std::array<SymbolPart, 8>;  // painted in order; unused parts are empty

// A button of such a bar: its plate and its symbol, in the symbol's colours
// while its command applies, grey otherwise.
void PaintBarButton(Painter& painter, const Rect& button, const BarSymbol& symbol, bool enabled);
// The label of the bar button under the mouse: white on black, 9 pixels
// right of the canvas's left edge and 7 below the button's top.
void PaintBarLabel(PaintContext& context, const Rect& button, std::string_view english);
// Export's symbol, which both bars show: a page and an arrow leaving it.
const BarSymbol& ExportSymbol();

// The arrange bar: a column of thirteen 30 x 30 buttons in the 30 pixels
// left of the canvas, the first (Export) with its bottom on the canvas's
// bottom, each next one 30 pixels higher, 40 where a new section starts. A
// canvas too low for the bar has it start at the top of the canvas's area.
inline constexpr size_t kArrangeBarButtons = 13;

// The command of each button, bottom first.
ArrangeCommand ArrangeBarCommand(size_t button);

// The buttons' rectangles in screen pixels, bottom first.
std::array<Rect, kArrangeBarButtons> ArrangeBarButtons(const Canvas& canvas);

// The command of the button under `at` (screen pixels), enabled or not.
std::optional<ArrangeCommand> ArrangeBarHit(const Canvas& canvas, Point at);

// Paints the bar: each button's symbol in its colours while its command
// applies to the selection on `page`, grey otherwise, a separator line
// between sections, and the label of the button under the mouse.
void PaintArrangeBar(PaintContext& context, const DesignModel& model, int32_t page,
                     const EditorView& view);

}  // namespace rivo
