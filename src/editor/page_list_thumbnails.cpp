/*
 * A cache of one picture per page slot, each tagged with the item slots it shows and kept at an
 * exact pixel size. Of returns the slot's own picture when it still fits. Otherwise it takes a
 * fitting picture from another slot by swapping the two. Only when neither fits does it paint a
 * new one and count the paint. Follow and AllStale only mark pictures stale, so painting waits
 * until Of next asks for them.
 */
#include "editor/page_list_thumbnails.h"

#include <utility>

#include "editor/page_painter.h"

namespace rivo {

bool PageThumbnails::Fits(const Thumbnail& thumbnail, const Page& page, Size size) const {
  // A picture fits only when it exists, is not stale, shows the page's item slots and has the
  // exact pixel size, so a change of window scale paints it again.
  return thumbnail.picture && !thumbnail.stale && thumbnail.items == page.owned &&
         thumbnail.picture->width() == size.width && thumbnail.picture->height() == size.height;
}

const Surface& PageThumbnails::Of(const DesignModel& model, int32_t page, Size size,
                                  const PaintContext& style) {
  const Page& p = model.pages[static_cast<size_t>(page)];
  Thumbnail& own = thumbnails_[static_cast<size_t>(page)];
  if (Fits(own, p, size)) return *own.picture;
  // The page may have moved here with its picture from another place.
  for (Thumbnail& other : thumbnails_) {
    if (&other != &own && Fits(other, p, size)) {
      // The swap leaves the displaced picture in the other slot, where the page that now sits
      // there may still find it.
      std::swap(own, other);
      return *own.picture;
    }
  }
  own.picture = std::make_unique<Surface>(size.width, size.height);
  Painter painter(*own.picture, caches_);
  // The canvas fits the whole design into the full surface.
  PaintContext context{painter,           FitCanvas(Rect{0, 0, size.width, size.height},
                                                    model.ui.design_width, model.ui.design_height),
                       style.code_page,   style.translation,
                       style.settings,    style.system_icons,
                       nullptr,           style.clock_time};
  PaintPage(context, model, page, nullptr);
  own.items = p.owned;
  own.stale = false;
  ++paints_;
  return *own.picture;
}

void PageThumbnails::Follow(const DesignModel& model, int32_t edited_page) {
  // Only an index inside the cache marks a picture, so -1 marks none.
  if (edited_page >= 0 && edited_page < kMaxPages) {
    thumbnails_[static_cast<size_t>(edited_page)].stale = true;
  }
  auto held = [&](const OwnershipFlags& items) {
    for (int32_t p = 0; p < model.page_count; ++p) {
      if (model.pages[static_cast<size_t>(p)].owned == items) return true;
    }
    return false;
  };
  for (size_t p = 0; p < thumbnails_.size(); ++p) {
    Thumbnail& thumbnail = thumbnails_[p];
    // Pictures already stale, or still matching their own slot's page, are left alone. Any other
    // picture stays only while some page holds its items, so that Of can swap it in later.
    if (thumbnail.stale || thumbnail.items == model.pages[p].owned) continue;
    if (!held(thumbnail.items)) thumbnail.stale = true;
  }
}

void PageThumbnails::AllStale() {
  for (Thumbnail& thumbnail : thumbnails_)
    thumbnail.stale = true;
}

}  // namespace rivo
