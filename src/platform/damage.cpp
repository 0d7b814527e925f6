#include "platform/damage.h"

#include <cstdint>

namespace rivo {
namespace {

// Past this many separate rectangles one more joins the nearest: a clip
// of many pieces costs more than the few pixels it saves.
constexpr size_t kMostRects = 16;

int64_t Area(const Rect& r) {
  return r.Empty() ? 0 : static_cast<int64_t>(r.Width()) * r.Height();
}

// Two rectangles overlap much, or nearly touch, when the one holding both
// wastes no more than a quarter of its area over what they cover.
bool WorthMerging(const Rect& a, const Rect& b) {
  const int64_t covered = Area(a) + Area(b) - Area(Intersection(a, b));
  return Area(Union(a, b)) * 3 <= covered * 4;
}

}  // namespace

void DamageList::SetBounds(const Rect& bounds) {
  bounds_ = bounds;
  std::vector<Rect> listed = std::move(rects_);
  rects_.clear();
  for (const Rect& r : listed)
    Add(r);
}

void DamageList::Add(const Rect& rect) {
  Rect added = Intersection(rect, bounds_);
  if (added.Empty()) return;
  // A merge grows the rectangle, which may then swallow others listed.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects_.size(); ++i) {
      if (!WorthMerging(rects_[i], added)) continue;
      added = Union(rects_[i], added);
      rects_.erase(rects_.begin() + static_cast<ptrdiff_t>(i));
      merged = true;
      break;
    }
  }
  if (rects_.size() >= kMostRects) {
    size_t nearest = 0;
    for (size_t i = 1; i < rects_.size(); ++i) {
      if (Area(Union(rects_[i], added)) < Area(Union(rects_[nearest], added))) nearest = i;
    }
    const Rect joined = Union(rects_[nearest], added);
    rects_.erase(rects_.begin() + static_cast<ptrdiff_t>(nearest));
    return Add(joined);
  }
  rects_.push_back(added);
}

bool DamageList::Whole() const {
  return rects_.size() == 1 && rects_[0] == bounds_;
}

Rect DamageList::Extent() const {
  Rect extent;
  for (const Rect& r : rects_)
    extent = Union(extent, r);
  return extent;
}

}  // namespace rivo
