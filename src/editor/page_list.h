#pragma once

#include <cstdint>
#include <optional>

#include "editor/page_list_thumbnails.h"
#include "editor/paint_context.h"
#include "ui/screen.h"

namespace rivo {

// The page list: a thumbnail of every page under a header that pages
// through them a screenful at a time, the current page's backed by a
// rounded highlight. The design screen shows it in its left column (with
// the operations bar and the rename), and "Panel Setting" beside its panel
// list. `list` is the list's rectangle as its screen laid it out.
class PageList {
 public:
  PageList(ScreenContext& context, const Rect& list) : context_(context), list_(list) {}

  void Paint(PaintContext& paint) const;
  // A press in the list: the header's ends page through it, a thumbnail
  // makes its page the current page (true only then).
  bool PickPage(Point at);
  // Where a double-click renames the current page: the name zone of its
  // thumbnail, when the page may be renamed and its thumbnail shows.
  std::optional<Rect> RenameZone() const;
  // The thumbnails shown as "page:N" targets, N the page's number.
  void ListTargets(TargetList& list) const;

  // The list opens on the screenful that holds the current page, with every
  // picture painted anew.
  void Open();
  // After every event: the current page's picture follows what changed
  // (`design_changed`), and the list shows the current page when another
  // page became current by other means than a click on it; true then.
  bool EventDone(bool design_changed);
  // Everything may have changed: another screen, an undo, a new design.
  void DesignChanged() { thumbnails_.AllStale(); }

  // The pictures of the pages (tests and benchmarks count their paints).
  const PageThumbnails& thumbnails() const { return thumbnails_; }

 private:
  void ShowCurrentPage();

  ScreenContext& context_;
  const Rect& list_;
  int32_t first_thumbnail_ = 0;
  int32_t shown_page_ = -1;
  // Pictures are painted when first shown, so painting fills this cache.
  mutable PageThumbnails thumbnails_;
};

}  // namespace rivo
