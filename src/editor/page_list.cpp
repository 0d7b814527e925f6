/*
 * The page list's painting, its clicks, its test targets and its scrolling, each measured through
 * a PageListLayout rebuilt from the list rectangle and the design's width and height.
 * first_thumbnail_ is the page at the top of the shown screenful. shown_page_ is the current page
 * the list last followed, so EventDone can tell when a page became current elsewhere and then
 * scroll to that page's screenful. Pictures come from the mutable thumbnail cache, so even the
 * const Paint may paint pictures and store them.
 */
#include "editor/page_list.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editor/page_list_parts.h"
#include "ui/theme.h"

namespace rivo {
namespace {

// list_ refers to the screen's rectangle, so a layout built on each call follows any new layout of
// that rectangle.
PageListLayout LayoutOf(const Rect& list, const DesignModel& model) {
  return PageListLayout(list, model.ui.design_width, model.ui.design_height);
}

}  // namespace

void PageList::Paint(PaintContext& paint) const {
  const DesignModel& model = context_.model;
  Painter& painter = paint.painter;
  const PageListLayout layout = LayoutOf(list_, model);
  const int32_t count = model.page_count;
  // The back arrow lights when earlier pages exist, and the forward arrow when a page lies past
  // this screenful: with 12 pages, a screenful of 5 and the first shown page 5, 5 + 5 < 12 lights
  // it.
  PaintListFrame(paint, list_, CountedCaption(paint, "Page List", count), first_thumbnail_ > 0,
                 first_thumbnail_ + layout.Screenful() < count);
  PainterStateSaver saved(painter);
  painter.ClipTo(list_);
  const FontStyle font{paint.InterfaceFace(), 15, 0, false};
  const double scale = context_.host.Scale();
  // Thumbnails are cut 10 pixels above the list's bottom, the same line that VisibleHeight uses.
  const int visible_bottom = list_.bottom - 10;
  for (int k = 0; first_thumbnail_ + k < count && layout.Shown(k); ++k) {
    const int32_t page = first_thumbnail_ + k;
    const Rect thumbnail = layout.Thumbnail(k);
    // The highlight runs from 30 pixels above the thumbnail, which covers the number and name row,
    // to 10 below it, and is cut at the visible bottom.
    if (page == context_.design_view.current_page) {
      painter.FillRoundRect(Rect{thumbnail.left - 10, thumbnail.top - 30, thumbnail.right + 10,
                                 std::min(thumbnail.bottom + 10, visible_bottom)},
                            10, context_.settings.selection);
    }
    painter.Text(std::to_string(page), Point{thumbnail.left, thumbnail.top - 20},
                 TextAnchor::kLeftTop, font, theme::kText);
    painter.Text(ShownPageName(model.pages[static_cast<size_t>(page)].name, layout.width,
                               paint.code_page),
                 Point{thumbnail.left + 30, thumbnail.top - 20}, TextAnchor::kLeftTop, font,
                 theme::kText);
    // The picture is made at device pixels: a 110 by 61 thumbnail at scale 1.5 asks for 165 by 92
    // (91.5 rounds to 92).
    const Size pixels{static_cast<int>(std::lround(thumbnail.Width() * scale)),
                      static_cast<int>(std::lround(thumbnail.Height() * scale))};
    const Surface& picture = thumbnails_.Of(model, page, pixels, paint);
    PainterStateSaver cut(painter);
    painter.ClipTo(Rect{thumbnail.left, thumbnail.top, thumbnail.right,
                        std::min(thumbnail.bottom, visible_bottom)});
    // The whole picture is drawn into the thumbnail's window rectangle, and the clip above cuts
    // off whatever lies below the visible bottom.
    painter.DrawSurface(picture, Rect{0, 0, picture.width(), picture.height()}, thumbnail);
  }
}

bool PageList::PickPage(Point at) {
  DesignModel& model = context_.model;
  const PageListLayout layout = LayoutOf(list_, model);
  const int screenful = layout.Screenful();
  if (OnHeaderBack(list_, at)) {
    // The list moves back one screenful but never past the start: from first page 5 with a
    // screenful of 5 it goes to 0, and from first page 3 it also goes to 0.
    first_thumbnail_ = std::max(first_thumbnail_ - screenful, 0);
    return false;
  }
  if (OnHeaderForward(list_, at)) {
    // The list moves forward only when the next screenful would begin on an existing page. Both
    // ends return false because the current page stays the same.
    if (first_thumbnail_ + screenful < model.page_count) first_thumbnail_ += screenful;
    return false;
  }
  for (int k = 0; first_thumbnail_ + k < model.page_count && layout.Shown(k); ++k) {
    // The click zone includes the number and name row above the thumbnail.
    if (!layout.ClickZone(k).Contains(at)) continue;
    context_.design_view.current_page = first_thumbnail_ + k;
    // The list stays where it was clicked.
    shown_page_ = context_.design_view.current_page;
    return true;
  }
  return false;
}

void PageList::ListTargets(TargetList& list) const {
  const DesignModel& model = context_.model;
  const PageListLayout layout = LayoutOf(list_, model);
  for (int k = 0; first_thumbnail_ + k < model.page_count && layout.Shown(k); ++k) {
    Rect shown = layout.Thumbnail(k);
    // The target's bottom is cut to the part of the thumbnail the list shows.
    shown.bottom = shown.top + layout.VisibleHeight(k);
    list.Add("page", std::to_string(first_thumbnail_ + k), shown);
  }
}

std::optional<Rect> PageList::RenameZone() const {
  const DesignModel& model = context_.model;
  const PageListLayout layout = LayoutOf(list_, model);
  const int k = context_.design_view.current_page - first_thumbnail_;
  // Page 0 never gets a rename zone. A current page above the shown screenful (k < 0) or below it
  // gets none either.
  if (context_.design_view.current_page == 0 || k < 0 || !layout.Shown(k)) return std::nullopt;
  return layout.NameZone(k);
}

void PageList::Open() {
  thumbnails_.AllStale();
  ShowCurrentPage();
}

bool PageList::EventDone(bool design_changed) {
  const DesignModel& model = context_.model;
  // Passing -1 when the design did not change leaves only Follow's check of item slots to run.
  thumbnails_.Follow(model, design_changed ? context_.design_view.current_page : -1);
  // A true result tells the caller that the list scrolled.
  if (context_.design_view.current_page == shown_page_) return false;
  ShowCurrentPage();
  return true;
}

void PageList::ShowCurrentPage() {
  const DesignModel& model = context_.model;
  shown_page_ = context_.design_view.current_page;
  // The list scrolls to the start of the current page's screenful: page 7 with a screenful of 5
  // gives 5.
  first_thumbnail_ = LayoutOf(list_, model).FirstOfScreenful(context_.design_view.current_page);
}

}  // namespace rivo
