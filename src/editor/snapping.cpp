/*
 * Snaps a rectangle being moved or resized to the other items of its page. GatherSnapTargets
 * collects, once per drag, the rectangles of the shown items that are not dragged and the bounds
 * of groups with no dragged member. It collects the same for page 0 when another page is edited.
 * SnapRect tests the page targets in order, falls back to the page 0 targets only when nothing
 * snapped, keeps the rectangle reachable within the area, and records guide lines through
 * SnapLine::Mark.
 */
#include "editor/snapping.h"

#include <algorithm>

#include "model/item_fields.h"

namespace rivo {
namespace {

struct Candidate {
  ItemKind kind;
  int32_t slot;
  Rect rect;
};

// The rectangles of `page`'s shown items but those in `dragged` (by draw
// position), kinds 1..9 and slots ascending, then the bounds of the groups
// without a dragged member, in group order.
std::vector<Rect> TargetsOn(const DesignModel& model, int32_t page, const DrawFlags& dragged) {
  const Page& p = model.pages[static_cast<size_t>(page)];
  std::vector<Candidate> items;
  items.reserve(p.draw.size());
  std::vector<Rect> group_bounds(p.groups.size());
  std::vector<bool> group_any(p.groups.size(), false);
  for (size_t position = 0; position < p.draw.size(); ++position) {
    const DrawEntry& entry = p.draw[position];
    const ConstItemFields fields = FieldsOf(model, entry.kind, entry.slot);
    if (!fields) continue;
    for (size_t g = 0; g < p.groups.size(); ++g) {
      // Group membership is indexed by draw position. Hidden and dragged members still widen their
      // group's bounds.
      if (!p.groups[g].members[position]) continue;
      group_bounds[g] = group_any[g] ? Union(group_bounds[g], *fields.rect) : *fields.rect;
      group_any[g] = true;
    }
    // Hidden or dragged items are not targets themselves.
    if (!entry.hidden && !dragged[position])
      items.push_back({entry.kind, entry.slot, *fields.rect});
  }
  // Kind, then slot, fixes the order of the targets. The order matters because each target is
  // tested against the rectangle as earlier targets already snapped it.
  std::sort(items.begin(), items.end(), [](const Candidate& a, const Candidate& b) {
    return KindNumber(a.kind) != KindNumber(b.kind) ? KindNumber(a.kind) < KindNumber(b.kind)
                                                    : a.slot < b.slot;
  });
  std::vector<Rect> targets;
  targets.reserve(items.size() + p.groups.size());
  for (const Candidate& item : items)
    targets.push_back(item.rect);
  for (size_t g = 0; g < p.groups.size(); ++g) {
    // A group with a dragged member would snap to itself, so it is left out.
    if (group_any[g] && (p.groups[g].members & dragged).none()) targets.push_back(group_bounds[g]);
  }
  return targets;
}

// One target: centres (in a move), then the eight edge tests.
void SnapTo(Snapped& s, const Rect& o, int32_t handle) {
  Rect& r = s.rect;
  // kNoHandle means the whole rectangle is moved; otherwise `handle` holds the bits of the dragged
  // edges.
  const bool moving = handle == kNoHandle;
  bool x = false;  // snapped to this target
  bool y = false;
  auto mark = [&](bool horizontal, int32_t at) {
    (horizontal ? x : y) = true;
    horizontal ? s.x.Mark(at, o.top, o.bottom) : s.y.Mark(at, o.left, o.right);
  };
  // The rectangle's side `low`..`high` moved by `by` along its axis. Items
  // of a file may lie anywhere, so the arithmetic is done in 64 bits.
  auto shift = [&](int32_t Rect::*low, int32_t Rect::*high, int64_t by) {
    r.*low = Clamp32(r.*low + by);
    r.*high = Clamp32(r.*high + by);
  };
  auto centre = [&](int32_t Rect::*low, int32_t Rect::*high, bool horizontal) {
    const int64_t target = (int64_t{o.*low} + o.*high) / 2;
    const int64_t size = int64_t{r.*high} - r.*low;
    const int64_t off = target - (int64_t{r.*low} + r.*high) / 2;
    // Centres snap only within 9 pixels. For example, a target centre of 100 and r at 80..110
    // (centre 95, size 30) give a shift of 100 - 15 - 80 = 5, so r becomes 85..115.
    if (off <= -10 || off >= 10) return;
    shift(low, high, target - size / 2 - r.*low);
    mark(horizontal, static_cast<int32_t>(target));
  };
  // `edge` of r to `target`: a move shifts the whole rectangle along the
  // axis, a resize moves only a dragged edge.
  auto edge = [&](int32_t Rect::*edge, int32_t target, int32_t bit) {
    const bool horizontal = bit == kHandleLeft || bit == kHandleRight;
    // Once an axis has snapped to this target, including by its centre, further tests on that axis
    // are skipped. A resize tests only the dragged edges.
    if ((horizontal ? x : y) || (!moving && !(handle & bit))) return;
    const int64_t by = int64_t{target} - r.*edge;
    // Edges snap within 4 pixels.
    if (by <= -5 || by >= 5) return;
    if (!moving) {
      r.*edge = target;
    } else if (horizontal) {
      shift(&Rect::left, &Rect::right, by);
    } else {
      shift(&Rect::top, &Rect::bottom, by);
    }
    mark(horizontal, target);
  };
  if (moving) {
    centre(&Rect::left, &Rect::right, true);
    centre(&Rect::top, &Rect::bottom, false);
  }
  // The first four tests align like edges and the last four make edges abut. Because an axis stops
  // after its first hit, alignment takes priority.
  edge(&Rect::left, o.left, kHandleLeft);
  edge(&Rect::top, o.top, kHandleTop);
  edge(&Rect::right, o.right, kHandleRight);
  edge(&Rect::bottom, o.bottom, kHandleBottom);
  edge(&Rect::left, o.right, kHandleLeft);
  edge(&Rect::top, o.bottom, kHandleTop);
  edge(&Rect::right, o.left, kHandleRight);
  edge(&Rect::bottom, o.top, kHandleBottom);
}

}  // namespace

SnapTargets GatherSnapTargets(const DesignModel& model, int32_t page, const DragOrigin& dragged) {
  SnapTargets targets;
  // An out-of-range page gives no targets at all.
  if (page < 0 || page >= model.page_count) return targets;
  DrawFlags flags;
  for (const auto& [position, rect] : dragged.members)
    flags.set(position);
  targets.page = TargetsOn(model, page, flags);
  // Page 0's items are also targets on every other page; on page 0 itself, `global` stays empty.
  if (page != 0) targets.global = TargetsOn(model, 0, DrawFlags());
  return targets;
}

Snapped SnapRect(const Rect& rect, int32_t handle, const SnapTargets& targets, int32_t width,
                 int32_t height) {
  Snapped s;
  s.rect = rect;
  for (const Rect& other : targets.page)
    SnapTo(s, other, handle);
  // The page 0 targets are tried only when neither axis snapped on the page.
  if (!s.x.snapped && !s.y.snapped) {
    for (const Rect& other : targets.global)
      SnapTo(s, other, handle);
  }
  Rect& r = s.rect;
  // Keeps at least 4 pixels of the rectangle inside the area. For example, with a width of 800,
  // left is at most 796 and right at least 4.
  r.left = std::min(r.left, AddClamped(width, -4));
  r.top = std::min(r.top, AddClamped(height, -4));
  r.right = std::max(r.right, 4);
  r.bottom = std::max(r.bottom, 4);
  // The guide lines are marked again so they span the rectangle as finally limited.
  if (s.x.snapped) s.x.Mark(s.x.at, r.top, r.bottom);
  if (s.y.snapped) s.y.Mark(s.y.at, r.left, r.right);
  return s;
}

void SnapLine::Mark(int32_t coordinate, int32_t low, int32_t high) {
  at = coordinate;
  // The first mark sets the extent, and later marks on the same line only widen it.
  from = snapped ? std::min(from, low) : low;
  to = snapped ? std::max(to, high) : high;
  snapped = true;
}

}  // namespace rivo
