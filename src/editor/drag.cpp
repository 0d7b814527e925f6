#include "editor/drag.h"

#include <algorithm>

#include "editor/hit_test.h"
#include "editor/write_back.h"
#include "model/groups.h"
#include "model/item_fields.h"

namespace rivo {
namespace {

// One axis of a rectangle starting at `start`, `size` long, held within
// 0..limit: shifted back in, its size kept; one longer than the limit
// starts at 0.
void HeldSpan(int32_t& low, int32_t& high, int64_t start, int64_t size, int32_t limit) {
  start = std::max<int64_t>(std::min(start, limit - size), 0);
  low = Clamp32(start);
  high = Clamp32(start + size);
}

// One axis of `r` given `size` by moving its high edge (right or bottom);
// where 32 bits cannot hold the edge there, the low edge gives way.
void SizeAxis(int32_t& low, int32_t& high, int32_t size) {
  low = Clamp32(std::min<int64_t>(low, int64_t{INT32_MAX} - size));
  high = Clamp32(int64_t{low} + size);
}

// One axis of a resize: the dragged edge, the low one (left or top) before
// the high one, follows `to` but stays 4 units from the other edge; a
// symmetric resize keeps the centre and at least 4 units.
void ResizeAxis(int32_t& low, int32_t& high, int32_t low0, int32_t high0, bool drag_low,
                bool drag_high, int32_t to, bool symmetric) {
  const int64_t centre = (int64_t{low0} + high0) / 2;
  if (drag_low) {
    int64_t l = std::min<int64_t>(to, int64_t{high0} - 4);
    if (symmetric) {
      l = std::min(centre - 2, l);
      high = Clamp32(2 * centre - l);
    }
    low = Clamp32(l);
  } else if (drag_high) {
    int64_t h = std::max<int64_t>(int64_t{low0} + 4, to);
    if (symmetric) {
      h = std::max(centre + 2, h);
      low = Clamp32(2 * centre - h);
    }
    high = Clamp32(h);
  }
}

// The snapped rectangle with the axis the lock holds put back where the
// key held it.
void KeepHeldAxis(Snapped& snapped, const Rect& r, AxisLock lock) {
  if (lock == AxisLock::kOnlyX) {
    snapped.rect.top = r.top;
    snapped.rect.bottom = r.bottom;
    snapped.y = SnapLine{};
  } else if (lock == AxisLock::kOnlyY) {
    snapped.rect.left = r.left;
    snapped.rect.right = r.right;
    snapped.x = SnapLine{};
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

Rect HeldInDesign(const Rect& r, int64_t left, int64_t top, int32_t width, int32_t height) {
  Rect held;
  HeldSpan(held.left, held.right, left, int64_t{r.right} - r.left, width);
  HeldSpan(held.top, held.bottom, top, int64_t{r.bottom} - r.top, height);
  return held;
}

Rect WithSize(Rect r, int32_t width, int32_t height) {
  SizeAxis(r.left, r.right, width);
  SizeAxis(r.top, r.bottom, height);
  return r;
}

Rect MovedRect(const MoveGesture& move, Point point, int32_t width, int32_t height) {
  const int64_t left = move.lock == AxisLock::kOnlyY ? move.held.x : int64_t{point.x} + move.grip.x;
  const int64_t top = move.lock == AxisLock::kOnlyX ? move.held.y : int64_t{point.y} + move.grip.y;
  return HeldInDesign(move.origin.bounds, left, top, width, height);
}

void HoldAxis(const DesignModel& model, int32_t page, MoveGesture& move, AxisLock lock) {
  const Rect now = SubjectBounds(model, page, move.subject);
  move.held = Point{now.left, now.top};
  move.lock = lock;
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
                 bool snapping, AxisLock lock) {
  const int32_t width = model.ui.design_width;
  const int32_t height = model.ui.design_height;
  Snapped snapped;
  snapped.rect = r;
  if (snapping) snapped = SnapRect(r, handle, drag.targets, width, height);
  KeepHeldAxis(snapped, r, lock);
  // A move never changes the size, so it is shifted back rather than cut.
  const Rect& s = snapped.rect;
  snapped.rect = handle == kNoHandle ? HeldInDesign(s, s.left, s.top, width, height)
                                     : Intersection(s, Rect{0, 0, width, height});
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
