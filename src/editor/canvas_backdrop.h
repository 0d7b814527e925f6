#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "editor/editor_view.h"
#include "editor/paint_context.h"
#include "platform/paint_caches.h"
#include "platform/surface.h"

namespace rivo {

// What a drag on the canvas leaves as it is, painted once and kept while
// the drag runs: the canvas up to the first draw entry of the current page
// that the drag changes or marks (the black ground, the global page dimmed
// under the others, the entries below). Each step of the drag takes it and
// paints only from that entry on, to the same pixels as the canvas painted
// whole.
class CanvasBackdrop {
 public:
  // A drag begins: `items` are the rectangles of the current page's draw
  // entries before it moved anything.
  void Start(std::vector<Rect> items);
  bool Started() const { return started_; }
  // The drag ended, or something changed that it cannot follow.
  void Forget();
  // While set, frames are painted without the backdrop, which is kept as
  // it is (tests compare such frames with those painted over it).
  void set_paused(bool paused) { paused_ = paused; }

  // Paints the backdrop again when page `shown_page` of the design under
  // `view` no longer matches it: on `frame` (the window's device size and
  // scale), with the workspace pieces of `style`.
  void Follow(const DesignModel& model, int32_t shown_page, const EditorView& view,
              const PaintContext& style, Size frame, double scale);
  // Takes the kept canvas of `page` into `painter`'s reach and returns the
  // first draw position left to paint; nothing without one.
  std::optional<size_t> PaintUnder(Painter& painter, int32_t page, const Canvas& canvas) const;
  // How many backdrops were painted so far (tests and benchmarks count).
  int paints() const { return paints_; }

 private:
  // How many draw entries at the bottom of the page the drag leaves as
  // they were and unmarked.
  size_t Unchanged(const DesignModel& model, const EditorView& view, int32_t page) const;

  bool started_ = false;
  bool paused_ = false;
  std::vector<Rect> start_;
  // What the kept picture shows.
  std::unique_ptr<Surface> picture_;
  int32_t page_ = -1;
  Canvas canvas_;
  size_t entries_ = 0;
  PaintCaches caches_;
  int paints_ = 0;
};

}  // namespace rivo
