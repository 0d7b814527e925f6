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

// The rectangle a move to `point` gives: the grip kept, the other axis held
// by an axis lock, then shifted back into the design area (size kept).
Rect MovedRect(const MoveGesture& move, Point point, int32_t width, int32_t height);

// The rectangle a resize to `point` gives: the dragged edges follow the
// point but stay 4 units from the opposite edges; symmetric about the
// origin's centre while Ctrl is held.
enum class Symmetry { kNone, kAboutCentre };
Rect ResizedRect(const ResizeGesture& resize, Point point, Symmetry symmetry);

// One step of a drag: `r` snapped (when snapping is on), brought into the
// design area (a move is shifted, a resize clipped) and written back.
// Returns what snapped, for the guide lines.
Snapped DragStep(DesignModel& model, int32_t page, const DragGesture& drag, int32_t handle, Rect r,
                 bool snapping);

// The guide lines that show what snapped, in screen pixels, 15 pixels past
// the rectangles at both ends; a line whose axis did not snap is a point.
struct GuideLines {
  std::array<Point, 2> vertical{};
  std::array<Point, 2> horizontal{};
};
GuideLines GuidesFor(const Snapped& snapped, const Canvas& canvas);

}  // namespace rivo
