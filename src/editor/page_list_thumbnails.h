#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "editor/paint_context.h"
#include "model/design_model.h"
#include "platform/paint_caches.h"
#include "platform/surface.h"

namespace rivo {

// The pictures of the pages the page list shows: each page painted without
// marks at the thumbnail's own size (device pixels, so it stays sharp), kept
// until the page changes. A picture knows which items it shows (the page's
// item slots), so one that moved with its page (a page moved, copied or
// deleted, an undo of that) is found again without painting, and one whose
// page gained or lost items is painted anew. What changed inside the items
// the editor reports after each event (Follow).
class PageThumbnails {
 public:
  // The picture of `page` at `size` pixels (device pixels of the window),
  // painted now when none fits. `style` lends the workspace pieces (code
  // page, translation, settings, icons, clock time) to the painters.
  const Surface& Of(const DesignModel& model, int32_t page, Size size, const PaintContext& style);

  // After every event: the items of `edited_page` (-1 none) changed, so its
  // picture is painted again when next shown; a picture of items that no
  // page holds any more goes too, so that items taking their slots later
  // are never shown with it.
  void Follow(const DesignModel& model, int32_t edited_page);
  // Everything may have changed (another screen, an undo, a new design).
  void AllStale();

  // How many pictures were painted so far (tests and benchmarks count).
  int paints() const { return paints_; }

 private:
  struct Thumbnail {
    std::unique_ptr<Surface> picture;
    OwnershipFlags items;
    bool stale = true;
  };
  bool Fits(const Thumbnail& thumbnail, const Page& page, Size size) const;

  std::array<Thumbnail, kMaxPages> thumbnails_;
  PaintCaches caches_;
  int paints_ = 0;
};

}  // namespace rivo
