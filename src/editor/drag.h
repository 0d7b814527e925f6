#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "editor/canvas.h"
#include "editor/gesture.h"
#include "editor/snapping.h"
#include "model/design_model.h"
#include "model/selection.h"

namespace rivo {

// Moving and resizing the selection with the mouse.

// Where `subject` stands now, with the rectangle of each of its draw
// entries.
DragOrigin RecordOrigin(const DesignModel& model, int32_t page, const DragSubject& subject);

// A press at `point` (design units) on the selection starts a drag: on one
// of its handles a resize, inside it a move. Nothing when the press misses
// the selection or nothing is selected.
std::optional<Gesture> StartDrag(const DesignModel& model, int32_t page, const Selection& selection,
                                 Point point);

// `r` with its top-left corner put at (left, top) and held within the
// design area of `width` x `height`, its size kept: shifted back in, and
// one larger than the area at 0. Moves by mouse and typed positions end
// here, so no position leaves the design and no arithmetic overflows.
Rect HeldInDesign(const Rect& r, int64_t left, int64_t top, int32_t width, int32_t height);

// `r` given `width` and `height` by moving its right and bottom edges;
// where 32 bits cannot hold an edge there, the left or top gives way, so
// the size is kept.
Rect WithSize(Rect r, int32_t width, int32_t height);

// The rectangle a move to `point` gives: the grip kept, the axis of an axis
// lock where the key held it, then held within the design area.
Rect MovedRect(const MoveGesture& move, Point point, int32_t width, int32_t height);

// X or Y went down during `move`: from now on `lock` holds the other axis
// where the dragged thing stands now.
void HoldAxis(const DesignModel& model, int32_t page, MoveGesture& move, AxisLock lock);

// The rectangle a resize to `point` gives: the dragged edges follow the
// point but stay 4 units from the opposite edges; symmetric about the
// origin's centre while Ctrl is held.
enum class Symmetry { kNone, kAboutCentre };
Rect ResizedRect(const ResizeGesture& resize, Point point, Symmetry symmetry);

// One step of a drag: `r` snapped (when snapping is on; never along the
// axis a lock holds), brought into the design area (a move is shifted, a
// resize clipped) and written back. Returns what snapped, for the guide
// lines.
Snapped DragStep(DesignModel& model, int32_t page, const DragGesture& drag, int32_t handle, Rect r,
                 bool snapping, AxisLock lock);

// The guide lines that show what snapped, in screen pixels, 15 pixels past
// the rectangles at both ends; a line whose axis did not snap is a point.
struct GuideLines {
  std::array<Point, 2> vertical{};
  std::array<Point, 2> horizontal{};
};
GuideLines GuidesFor(const Snapped& snapped, const Canvas& canvas);

}  // namespace rivo
