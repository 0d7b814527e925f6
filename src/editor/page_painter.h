#pragma once

#include <cstdint>

#include "editor/editor_view.h"
#include "editor/paint_context.h"

namespace rivo {

// How far beyond an item's rectangle what paints it, its handles and
// outline reach, screen pixels: an item farther than this from the
// painter's clip is left out (its dimension markers, which reach across the
// canvas, are not).
inline constexpr int kMarkReach = 64;

// Paints the draw list of `page` bottom first, hidden entries left out. With
// `view` (design mode with marks) the selected items get their outlines
// and, while moved or resized, their dimension markers.
void PaintPage(PaintContext& context, const DesignModel& model, int32_t page,
               const EditorView* view);

// The outline of a design rectangle: solid (255,255,64) when selected, else
// dotted (180,180,180); with handles, eight circles on the corners and edge
// midpoints, the one being dragged filled.
void PaintOutline(PaintContext& context, const Rect& design, bool with_handles, bool selected,
                  int32_t drag_handle);

// The editor's view of the design screen's canvas: the global page dimmed
// under any other page, the page shown (`page`, the last one for a page the
// design no longer has) with marks, group outlines, link
// target, the item being placed, guide lines, the panel's system buttons,
// the rubber band and the canvas frame. In a test run only the pages and
// the system buttons.
void PaintCanvas(PaintContext& context, const DesignModel& model, const EditorView& view,
                 int32_t page);
// The same for page `page` (from 0 to the last page), whichever page is
// current: a report shows every page.
void PaintCanvasPage(PaintContext& context, const DesignModel& model, const EditorView& view,
                     int32_t page);
// What PaintCanvasPage paints of the canvas before draw position `entries`
// of `page`: the black ground, the global page dimmed under any other page
// and the entries below, with their marks.
void PaintCanvasUnder(PaintContext& context, const DesignModel& model, const EditorView& view,
                      int32_t page, size_t entries);

}  // namespace rivo
