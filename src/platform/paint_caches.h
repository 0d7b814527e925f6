#pragma once

#include <memory>

namespace rivo {

class PaintCacheStore;

// What painting keeps from one frame to the next, so that repainting the
// same window is mostly copying: text layouts (with the measures of their
// faces), scaled copies of pictures and rendered gradients, each bounded and
// dropped least recently used first. Whoever paints the same surface again
// and again (the main window, a dialog) owns one and hands it to its
// painters; nothing is shared between owners and the process keeps none.
// Used by one thread at a time.
class PaintCaches {
 public:
  PaintCaches();
  ~PaintCaches();
  PaintCaches(const PaintCaches&) = delete;
  PaintCaches& operator=(const PaintCaches&) = delete;

  // Forgets everything (memory pressure, tests); painting fills the caches
  // again as it needs them.
  void Clear();

 private:
  friend class Painter;
  std::unique_ptr<PaintCacheStore> store_;
};

}  // namespace rivo
