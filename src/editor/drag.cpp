#include "editor/drag.h"

#include <algorithm>

#include "editor/hit_test.h"
#include "editor/write_back.h"
#include "model/groups.h"
#include "model/item_fields.h"

namespace rivo {
namespace {

// Shifts `r` back into (0, 0, width, height) keeping its size; a rectangle
// larger than the area keeps its left or top edge at 0.
Rect ShiftedInto(Rect r, int32_t width, int32_t height) {
  auto shift = [](int32_t& low, int32_t& high, int32_t by) {
    low += by;
    high += by;
  };
  if (r.right > width) shift(r.left, r.right, width - r.right);
  if (r.left < 0) shift(r.left, r.right, -r.left);
  if (r.bottom > height) shift(r.top, r.bottom, height - r.bottom);
  if (r.top < 0) shift(r.top, r.bottom, -r.top);
  return r;
}

// One axis of a resize: the dragged edge, the low one (left or top) before
// the high one, follows `to` but stays 4 units from the other edge; a
// symmetric resize keeps the centre and at least 4 units.
void ResizeAxis(int32_t& low, int32_t& high, int32_t low0, int32_t high0, bool drag_low,
                bool drag_high, int32_t to, bool symmetric) {
  const int32_t centre = (low0 + high0) / 2;
  if (drag_low) {
    low = std::min(to, high0 - 4);
    if (symmetric) {
      low = std::min(centre - 2, low);
      high = 2 * centre - low;
    }
  } else if (drag_high) {
    high = std::max(low0 + 4, to);
    if (symmetric) {
      high = std::max(centre + 2, high);
      low = 2 * centre - high;
    }
  }
}

}  // namespace

DragOrigin RecordOrigin(const DesignModel& model, int32_t page, const DragSubject& subject) {
  DragOrigin origin;
  origin.bounds = SubjectBounds(model, page, subject);
  if (page < 0 || page >= model.page_count) return origin;
  const Page& p = model.pages[static_cast<size_t>(page)];
  const bool group = subject.IsGroup() && subject.group >= 0 &&
                     subject.group < static_cast<int32_t>(p.groups.size());
  for (size_t position = 0; position < p.draw.size(); ++position) {
    const DrawEntry& entry = p.draw[position];
    const bool dragged = group ? p.groups[static_cast<size_t>(subject.group)].members[position]
                               : entry.kind == subject.kind && entry.slot == subject.slot;
    if (dragged) {
      origin.members.emplace_back(position, *FieldsOf(model, entry.kind, entry.slot).rect);
    }
  }
  return origin;
}

std::optional<Gesture> StartDrag(const DesignModel& model, int32_t page, const Selection& selection,
                                 Point point) {
  const DragSubject subject = SelectionSubject(selection);
  if (subject.IsGroup() && subject.group < 0) return std::nullopt;
  const HandleHit hit = HitHandles(SubjectBounds(model, page, subject), point);
  if (!hit) return std::nullopt;
  DragGesture drag;
  drag.subject = subject;
  drag.origin = RecordOrigin(model, page, subject);
  drag.targets = GatherSnapTargets(model, page, drag.origin);
  drag.moves = 1;
  if (hit.move) {
    MoveGesture move;
    static_cast<DragGesture&>(move) = std::move(drag);
    move.grip = hit.grip;
    return move;
  }
  ResizeGesture resize;
  static_cast<DragGesture&>(resize) = std::move(drag);
  resize.handle = hit.handle;
  return resize;
}

Rect MovedRect(const MoveGesture& move, Point point, int32_t width, int32_t height) {
  const Rect& origin = move.origin.bounds;
  Rect r;
  r.left = move.lock == AxisLock::kOnlyY ? origin.left : point.x + move.grip.x;
  r.top = move.lock == AxisLock::kOnlyX ? origin.top : point.y + move.grip.y;
  r.right = r.left + origin.Width();
  r.bottom = r.top + origin.Height();
  return ShiftedInto(r, width, height);
}

Rect ResizedRect(const ResizeGesture& resize, Point point, Symmetry symmetry) {
  const Rect& o = resize.origin.bounds;
  const int32_t h = resize.handle;
  const bool symmetric = symmetry == Symmetry::kAboutCentre;
  Rect r = o;
  ResizeAxis(r.left, r.right, o.left, o.right, h & kHandleLeft, h & kHandleRight, point.x,
             symmetric);
  ResizeAxis(r.top, r.bottom, o.top, o.bottom, h & kHandleTop, h & kHandleBottom, point.y,
             symmetric);
  return r;
}

Snapped DragStep(DesignModel& model, int32_t page, const DragGesture& drag, int32_t handle, Rect r,
                 bool snapping) {
  const int32_t width = model.ui.design_width;
  const int32_t height = model.ui.design_height;
  Snapped snapped;
  snapped.rect = r;
  if (snapping) snapped = SnapRect(r, handle, drag.targets, width, height);
  // A move never changes the size, so it is shifted back rather than cut.
  snapped.rect = handle == kNoHandle ? ShiftedInto(snapped.rect, width, height)
                                     : Intersection(snapped.rect, Rect{0, 0, width, height});
  WriteBack(model, page, drag.subject, drag.origin, snapped.rect, handle);
  return snapped;
}

GuideLines GuidesFor(const Snapped& snapped, const Canvas& canvas) {
  GuideLines lines;
  if (const SnapLine& x = snapped.x; x.snapped) {
    const int32_t at = canvas.X(x.at);
    lines.vertical = {Point{at, canvas.Y(x.from) - 15}, Point{at, canvas.Y(x.to) + 15}};
  }
  if (const SnapLine& y = snapped.y; y.snapped) {
    const int32_t at = canvas.Y(y.at);
    lines.horizontal = {Point{canvas.X(y.from) - 15, at}, Point{canvas.X(y.to) + 15, at}};
  }
  return lines;
}

}  // namespace rivo
