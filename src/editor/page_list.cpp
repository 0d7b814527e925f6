#include "editor/page_list.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editor/layer_list.h"
#include "editor/page_list_parts.h"
#include "editor/page_operations_bar.h"
#include "model/list_item.h"
#include "model/page_order.h"
#include "ui/edit_dialog.h"
#include "ui/theme.h"

namespace rivo {
namespace {

PageListLayout LayoutOf(const Rect& list, const DesignModel& model) {
  return PageListLayout(list, model.ui.design_width, model.ui.design_height);
}

}  // namespace

void LeftLists::Paint(PaintContext& paint) const {
  if (view_.page_list_shown) {
    PaintPageList(paint);
    if (!view_.arrange_bar_shown) {
      PaintPageOperationsBar(paint, context_.model, list_, view_.mouse);
    }
  } else if (view_.layer_list_shown) {
    PaintLayerList(paint, context_.model, view_.selection, list_, first_layer_row_);
  }
  const Colour highlight = context_.settings.selection;
  PaintLeftTab(paint, LeftTabRect(list_, AnyOpen(), LeftTab::kPageList), "Page List",
               view_.page_list_shown, highlight);
  PaintLeftTab(paint, LeftTabRect(list_, AnyOpen(), LeftTab::kLayer), "Layer",
               view_.layer_list_shown, highlight);
}

void LeftLists::PaintPageList(PaintContext& paint) const {
  const DesignModel& model = context_.model;
  Painter& painter = paint.painter;
  const PageListLayout layout = LayoutOf(list_, model);
  const int32_t count = model.page_count;
  PaintListFrame(paint, list_, CountedCaption(paint, "Page List", count), first_thumbnail_ > 0,
                 first_thumbnail_ + layout.Screenful() < count);
  PainterStateSaver saved(painter);
  painter.ClipTo(list_);
  const FontSpec font{paint.InterfaceFace(), 15, 0, false};
  const double scale = context_.host.Scale();
  const int visible_bottom = list_.bottom - 10;
  for (int k = 0; first_thumbnail_ + k < count && layout.Shown(k); ++k) {
    const int32_t page = first_thumbnail_ + k;
    const Rect thumbnail = layout.Thumbnail(k);
    if (page == model.current_page) {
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
    const Size pixels{static_cast<int>(std::lround(thumbnail.Width() * scale)),
                      static_cast<int>(std::lround(thumbnail.Height() * scale))};
    const Surface& picture = thumbnails_.Of(model, page, pixels, paint);
    PainterStateSaver cut(painter);
    painter.ClipTo(Rect{thumbnail.left, thumbnail.top, thumbnail.right,
                        std::min(thumbnail.bottom, visible_bottom)});
    painter.DrawSurface(picture, Rect{0, 0, picture.width(), picture.height()}, thumbnail);
  }
}

bool LeftLists::Press(Point at) {
  if (view_.page_list_shown && !view_.arrange_bar_shown) {
    if (const auto operation = PageOperationHit(list_, at)) {
      RunPageOperation(context_, view_, *operation);
      return true;
    }
  }
  if (view_.page_list_shown && PressPageList(at)) return true;
  if (view_.layer_list_shown &&
      PressLayerList(context_.model, view_.selection, list_, first_layer_row_, at)) {
    view_.gesture = IdleGesture{};
    return true;
  }
  // The splitter: the gap between an open list and the canvas.
  if (AnyOpen() && at.x >= list_.right && at.x < view_.canvas.rect.left && at.y >= list_.top) {
    splitter_moves_ = 0;
    return true;
  }
  return false;
}

bool LeftLists::PressTab(Point at) {
  if (LeftTabRect(list_, AnyOpen(), LeftTab::kPageList).Contains(at)) {
    view_.page_list_shown = !view_.page_list_shown;
    view_.layer_list_shown = false;
    if (view_.page_list_shown) {
      thumbnails_.AllStale();
      ShowCurrentPage();
    }
  } else if (LeftTabRect(list_, AnyOpen(), LeftTab::kLayer).Contains(at)) {
    view_.layer_list_shown = !view_.layer_list_shown;
    view_.page_list_shown = false;
    const int screenful = LayerListScreenful(list_);
    const int32_t row = std::max(view_.selection.layer_row, 0);
    first_layer_row_ = row - row % screenful;
  } else {
    return false;
  }
  context_.window.Relayout();
  return true;
}

bool LeftLists::PressPageList(Point at) {
  if (!list_.Contains(at)) return false;
  DesignModel& model = context_.model;
  const PageListLayout layout = LayoutOf(list_, model);
  const int screenful = layout.Screenful();
  if (OnHeaderBack(list_, at)) {
    first_thumbnail_ = std::max(first_thumbnail_ - screenful, 0);
    return true;
  }
  if (OnHeaderForward(list_, at)) {
    if (first_thumbnail_ + screenful < model.page_count) first_thumbnail_ += screenful;
    return true;
  }
  for (int k = 0; first_thumbnail_ + k < model.page_count && layout.Shown(k); ++k) {
    if (!layout.ClickZone(k).Contains(at)) continue;
    model.current_page = first_thumbnail_ + k;
    shown_page_ = model.current_page;
    view_.selection.Clear();
    view_.gesture = IdleGesture{};
    view_.arrange_bar_shown = false;
    return true;
  }
  return true;
}

bool LeftLists::Move(Point at) {
  if (splitter_moves_ < 0) return false;
  if (++splitter_moves_ >= 10) {
    context_.settings.page_list_width = at.x - list_.left;
    context_.window.Relayout();
  }
  return true;
}

bool LeftLists::Release() {
  const bool dragging = splitter_moves_ >= 0;
  splitter_moves_ = -1;
  return dragging;
}

bool LeftLists::DoubleClick(Point at) {
  if (!view_.page_list_shown || !list_.Contains(at)) return false;
  const DesignModel& model = context_.model;
  const PageListLayout layout = LayoutOf(list_, model);
  const int k = model.current_page - first_thumbnail_;
  if (model.current_page != 0 && k >= 0 && layout.Shown(k) && layout.NameZone(k).Contains(at)) {
    Rename(layout.NameZone(k));
  }
  return true;
}

void LeftLists::Rename(const Rect& zone) {
  DesignModel& model = context_.model;
  std::string& name = model.pages[static_cast<size_t>(model.current_page)].name;
  CEditDlg edit(DialogTexts{context_.translation, context_.code_page}, model,
                context_.settings.selection, theme::kCaptionBackground);
  edit.text = name;
  edit.placement = zone;
  // Page-switch lists hold the name as a row.
  edit.refused_characters = kListRowSeparators;
  // A click on another page or anywhere else keeps the name typed, and
  // does what it does.
  edit.press_elsewhere = CEditDlg::PressElsewhere::kCommitsAndActs;
  if (context_.window.RunModal(edit) != kDialogOk || edit.text == name) return;
  name = edit.text;
  RefreshPageSwitchLists(model);
  view_.Changed("Rename Page");
}

void LeftLists::EventDone() {
  const DesignModel& model = context_.model;
  thumbnails_.Follow(model, view_.change.empty() ? -1 : model.current_page);
  if (model.current_page != shown_page_) {
    ShowCurrentPage();
    first_layer_row_ = 0;
  }
}

void LeftLists::ShowCurrentPage() {
  const DesignModel& model = context_.model;
  shown_page_ = model.current_page;
  first_thumbnail_ = LayoutOf(list_, model).FirstOfScreenful(model.current_page);
}

}  // namespace rivo
