#include "editor/snapping.h"

#include <algorithm>
#include <cstdlib>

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
      if (!p.groups[g].members[position]) continue;
      group_bounds[g] = group_any[g] ? Union(group_bounds[g], *fields.rect) : *fields.rect;
      group_any[g] = true;
    }
    if (!entry.hidden && !dragged[position])
      items.push_back({entry.kind, entry.slot, *fields.rect});
  }
  std::sort(items.begin(), items.end(), [](const Candidate& a, const Candidate& b) {
    return KindNumber(a.kind) != KindNumber(b.kind) ? KindNumber(a.kind) < KindNumber(b.kind)
                                                    : a.slot < b.slot;
  });
  std::vector<Rect> targets;
  targets.reserve(items.size() + p.groups.size());
  for (const Candidate& item : items)
    targets.push_back(item.rect);
  for (size_t g = 0; g < p.groups.size(); ++g) {
    if (group_any[g] && (p.groups[g].members & dragged).none()) targets.push_back(group_bounds[g]);
  }
  return targets;
}

// One target: centres (in a move), then the eight edge tests.
void SnapTo(Snapped& s, const Rect& o, int32_t handle) {
  Rect& r = s.rect;
  const bool moving = handle == kNoHandle;
  bool x = false;
  bool y = false;
  auto mark_x = [&](int32_t at) {
    x = true;
    s.x_at = at;
    s.x_from = s.x ? std::min(s.x_from, o.top) : o.top;
    s.x_to = s.x ? std::max(s.x_to, o.bottom) : o.bottom;
    s.x = true;
  };
  auto mark_y = [&](int32_t at) {
    y = true;
    s.y_at = at;
    s.y_from = s.y ? std::min(s.y_from, o.left) : o.left;
    s.y_to = s.y ? std::max(s.y_to, o.right) : o.right;
    s.y = true;
  };
  if (moving) {
    const int32_t centre_x = (o.left + o.right) / 2;
    if (std::abs(centre_x - (r.left + r.right) / 2) < 10) {
      const int32_t width = r.Width();
      r.left = centre_x - width / 2;
      r.right = r.left + width;
      mark_x(centre_x);
    }
    const int32_t centre_y = (o.top + o.bottom) / 2;
    if (std::abs(centre_y - (r.top + r.bottom) / 2) < 10) {
      const int32_t height = r.Height();
      r.top = centre_y - height / 2;
      r.bottom = r.top + height;
      mark_y(centre_y);
    }
  }
  // `edge` of r to `target`: a move shifts the whole rectangle along the
  // axis, a resize moves only a dragged edge.
  auto edge = [&](int32_t Rect::*edge, int32_t target, int32_t bit) {
    const bool horizontal = bit == kHandleLeft || bit == kHandleRight;
    if ((horizontal ? x : y) || (!moving && !(handle & bit))) return;
    const int32_t shift = target - r.*edge;
    if (std::abs(shift) >= 5) return;
    if (!moving) {
      r.*edge = target;
    } else if (horizontal) {
      r.left += shift;
      r.right += shift;
    } else {
      r.top += shift;
      r.bottom += shift;
    }
    horizontal ? mark_x(target) : mark_y(target);
  };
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
  if (page < 0 || page >= model.page_count) return targets;
  DrawFlags flags;
  for (const auto& [position, rect] : dragged.members)
    flags.set(position);
  targets.page = TargetsOn(model, page, flags);
  if (page != 0) targets.global = TargetsOn(model, 0, DrawFlags());
  return targets;
}

Snapped SnapRect(const Rect& rect, int32_t handle, const SnapTargets& targets, int32_t width,
                 int32_t height) {
  Snapped s;
  s.rect = rect;
  for (const Rect& other : targets.page)
    SnapTo(s, other, handle);
  if (!s.x && !s.y) {
    for (const Rect& other : targets.global)
      SnapTo(s, other, handle);
  }
  Rect& r = s.rect;
  r.left = std::min(r.left, width - 4);
  r.top = std::min(r.top, height - 4);
  r.right = std::max(r.right, 4);
  r.bottom = std::max(r.bottom, 4);
  if (s.x) {
    s.x_from = std::min(s.x_from, r.top);
    s.x_to = std::max(s.x_to, r.bottom);
  }
  if (s.y) {
    s.y_from = std::min(s.y_from, r.left);
    s.y_to = std::max(s.y_to, r.right);
  }
  return s;
}

}  // namespace rivo
