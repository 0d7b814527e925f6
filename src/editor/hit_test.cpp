/*
 * Finds what a point hits: a resize handle or the inside of a rectangle, the topmost draw entry
 * under the point, and the item or group that a drag acts on.
 */
#include "editor/hit_test.h"

#include <array>

#include "model/groups.h"
#include "model/item_fields.h"

namespace rivo {

HandleHit HitHandles(const Rect& r, Point p) {
  // The edge midpoints place the four side handles; integer division rounds toward zero.
  const int32_t cx = (r.left + r.right) / 2;
  const int32_t cy = (r.top + r.bottom) / 2;
  struct Handle {
    int32_t code;
    Point at;
  };
  const std::array<Handle, 8> handles = {{{kHandleTopLeft, {r.left, r.top}},
                                          {kHandleTop, {cx, r.top}},
                                          {kHandleTopRight, {r.right, r.top}},
                                          {kHandleRight, {r.right, cy}},
                                          {kHandleBottomRight, {r.right, r.bottom}},
                                          {kHandleBottom, {cx, r.bottom}},
                                          {kHandleBottomLeft, {r.left, r.bottom}},
                                          {kHandleLeft, {r.left, cy}}}};
  HandleHit hit;
  for (const Handle& handle : handles) {
    // Each handle reacts within 8 units of its point in every direction. Handles are tried in list
    // order, so where squares overlap on a small rectangle, the earlier handle wins.
    const Rect square{handle.at.x - 8, handle.at.y - 8, handle.at.x + 8, handle.at.y + 8};
    if (square.Contains(p)) {
      hit.handle = handle.code;
      return hit;
    }
  }
  if (r.Contains(p)) {
    hit.move = true;
    // The grip is the top-left minus the point: a press at x 130 on a rectangle whose left is 100
    // gives -30.
    hit.grip = Point{r.left - p.x, r.top - p.y};
  }
  return hit;
}

bool ReachesRect(const Rect& rect, Point point) {
  return static_cast<bool>(HitHandles(rect, point));
}

int32_t EntryAt(const DesignModel& model, int32_t page, Point point, Reach reach, ItemKind only) {
  if (page < 0 || page >= model.page_count) return -1;
  const Page& p = model.pages[static_cast<size_t>(page)];
  // Walks from the last draw position down, so the entry painted on top is found first. Hidden
  // entries, entries of other kinds when `only` is set, and entries without fields are skipped.
  for (size_t position = p.draw.size(); position-- > 0;) {
    const DrawEntry& entry = p.draw[position];
    if (entry.hidden || (only != ItemKind::kNone && entry.kind != only)) continue;
    const ConstItemFields fields = FieldsOf(model, entry.kind, entry.slot);
    if (!fields) continue;
    const bool hit = reach == Reach::kWithHandles ? ReachesRect(*fields.rect, point)
                                                  : fields.rect->Contains(point);
    if (hit) return static_cast<int32_t>(position);
  }
  return -1;
}

DragSubject SelectionSubject(const Selection& selection) {
  if (const int32_t slot = selection.LastSlot(); slot >= 0) {
    return DragSubject{selection.last_kind, slot, -1};
  }
  // When the last kind has no selected slot, the first kind in kItemKinds order that has one is
  // used, and after that the selected group.
  for (ItemKind kind : kItemKinds) {
    if (selection.Of(kind) >= 0) return DragSubject{kind, selection.Of(kind), -1};
  }
  return DragSubject{ItemKind::kNone, -1, selection.group};
}

Rect SubjectBounds(const DesignModel& model, int32_t page, const DragSubject& subject) {
  if (subject.IsGroup()) return GroupBounds(model, page, subject.group);
  const ConstItemFields fields = FieldsOf(model, subject.kind, subject.slot);
  // An item without fields gives an empty rectangle.
  return fields ? *fields.rect : Rect{};
}

}  // namespace rivo
