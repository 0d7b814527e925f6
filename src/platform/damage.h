#pragma once

#include <span>
#include <vector>

#include "platform/geometry.h"

namespace rivo {

// The parts of a window to paint again before the next frame, in logical
// pixels within the window's bounds. Rectangles that overlap much are merged,
// so the painters walk few clips and no pixel is painted twice over.
class DamageList {
 public:
  explicit DamageList(const Rect& bounds = {}) : bounds_(bounds) {}

  // The window's rectangle; what was listed outside it is dropped.
  void SetBounds(const Rect& bounds);
  const Rect& bounds() const { return bounds_; }

  // Marks `rect` (clipped to the bounds) to be painted again.
  void Add(const Rect& rect);
  // Marks the whole window.
  void AddWhole() { Add(bounds_); }

  bool Empty() const { return rects_.empty(); }
  bool Whole() const;
  std::span<const Rect> rects() const { return rects_; }
  // The smallest rectangle holding every damaged one.
  Rect Extent() const;
  void Clear() { rects_.clear(); }

 private:
  Rect bounds_;
  std::vector<Rect> rects_;
};

}  // namespace rivo
