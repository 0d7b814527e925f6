#pragma once

#include <cstdint>
#include <vector>

#include "editor/editor_view.h"
#include "editor/paint_context.h"

namespace rivo {

// The dimension markers of an item being moved or resized: lines with an
// arrowhead at each end from what it is measured from (its owner, or the
// design's corner) to its left and top edges and across its width and
// height, each with its value in design units on a caption.

// Where the captions go: each of `centred` (a caption centred on its
// line's middle) stays where it is unless it would cover one placed before
// it; then it moves down below that one. The width and height of a corner
// resize meet at the item's centre, and both must stay readable.
std::vector<Rect> PlaceCaptions(const std::vector<Rect>& centred);

// Paints the markers of the item (`kind`, design rectangle `item`) of
// `page` for the drag under way in `view`; nothing while nothing is dragged.
void PaintDimensionMarkers(PaintContext& context, const DesignModel& model, int32_t page,
                           ItemKind kind, const Rect& item, const EditorView& view);

// Where those markers paint, screen pixels: a line with its arrowheads, and
// the room its caption may take wherever the captions give way to each
// other; none while nothing is dragged.
std::vector<Rect> DimensionMarkerRects(const Canvas& canvas, const DesignModel& model, int32_t page,
                                       ItemKind kind, const Rect& item, const EditorView& view);

}  // namespace rivo
