/*
 * Runs the left column of the design screen. It paints the open list and its two tabs, routes
 * presses, moves and releases to the page list, the page operations bar, the layer list or the
 * splitter, and lists their targets. Which list is open lives in the view's flags, and PressTab
 * keeps at most one of them set. This object holds the layer list's first row and the splitter's
 * move count. A splitter drag is armed by Press, resizes the list in Move from the tenth move on,
 * and ends in Release. Rename edits the current page's name in a modal dialog.
 */
#include "editor/left_lists.h"

#include <algorithm>
#include <optional>
#include <string>

#include "editor/layer_list.h"
#include "editor/page_list_parts.h"
#include "editor/page_operations_bar.h"
#include "model/list_item.h"
#include "model/page_order.h"
#include "ui/edit_dialog.h"
#include "ui/theme.h"

namespace rivo {

void LeftLists::Paint(PaintContext& paint) const {
  if (view_.page_list_shown) {
    pages_.Paint(paint);
    // The operations bar shows only while the arrange bar is hidden. Press and ListTargets test
    // the same condition, so hits match what is drawn.
    if (!view_.arrange_bar_shown) {
      PaintPageOperationsBar(paint, context_.model, context_.design_view.current_page, list_,
                             view_.mouse);
    }
  } else if (view_.layer_list_shown) {
    PaintLayerList(paint, context_.model, context_.design_view.current_page, view_.selection, list_,
                   first_layer_row_);
  }
  const Colour highlight = context_.settings.selection;
  // The tabs are painted last, over the list. Their rectangles depend on whether any list is open.
  PaintLeftTab(paint, LeftTabRect(list_, AnyOpen(), LeftTab::kPageList), "Page List",
               view_.page_list_shown, highlight);
  PaintLeftTab(paint, LeftTabRect(list_, AnyOpen(), LeftTab::kLayer), "Layer",
               view_.layer_list_shown, highlight);
}

bool LeftLists::Press(Point at) {
  if (view_.page_list_shown && !view_.arrange_bar_shown) {
    // The bar is tested before the page list, because PressPageList takes every press inside
    // `list_`.
    if (const auto operation = PageOperationHit(list_, at)) {
      RunPageOperation(context_, view_, *operation);
      return true;
    }
  }
  if (view_.page_list_shown && PressPageList(at)) return true;
  if (view_.layer_list_shown && PressLayerList(context_.model, context_.design_view.current_page,
                                               view_.selection, list_, first_layer_row_, at)) {
    // Once the layer list has taken the press, any gesture in progress is dropped.
    view_.gesture = IdleGesture{};
    return true;
  }
  // The splitter: the gap between an open list and the canvas.
  if (AnyOpen() && at.x >= list_.right && at.x < view_.canvas.rect.left && at.y >= list_.top) {
    // Setting 0 arms the drag that Move counts.
    splitter_moves_ = 0;
    return true;
  }
  return false;
}

void LeftLists::ListTargets(TargetList& list) const {
  list.Add("side", "Page List", LeftTabRect(list_, AnyOpen(), LeftTab::kPageList));
  list.Add("side", "Layer", LeftTabRect(list_, AnyOpen(), LeftTab::kLayer));
  if (view_.layer_list_shown)
    ListLayerTargets(list, context_.model, context_.design_view.current_page, list_,
                     first_layer_row_);
  if (!view_.page_list_shown) return;
  pages_.ListTargets(list);
  if (view_.arrange_bar_shown) return;
  const auto buttons = PageOperationButtons(list_);
  // The buttons come in the order of `kPageOperations`, so index i names button i.
  for (size_t i = 0; i < buttons.size(); ++i)
    list.Add("arrange", PageOperationName(kPageOperations[i]), buttons[i]);
}

bool LeftLists::PressTab(Point at) {
  if (LeftTabRect(list_, AnyOpen(), LeftTab::kPageList).Contains(at)) {
    // Toggling one list closes the other. The page list is reopened only when it becomes shown.
    view_.page_list_shown = !view_.page_list_shown;
    view_.layer_list_shown = false;
    if (view_.page_list_shown) pages_.Open();
  } else if (LeftTabRect(list_, AnyOpen(), LeftTab::kLayer).Contains(at)) {
    view_.layer_list_shown = !view_.layer_list_shown;
    view_.page_list_shown = false;
    const int screenful = LayerListScreenful(list_);
    // A `layer_row` of -1 (no row) counts as 0. The first row is then rounded down to a screenful
    // boundary so the selected row is in view. With 8 rows per screenful and `layer_row` 19, this
    // gives 19 - 19 % 8 = 16, which shows rows 16 to 23.
    const int32_t row = std::max(view_.selection.layer_row, 0);
    first_layer_row_ = row - row % screenful;
  } else {
    return false;
  }
  // Opening or closing a list changes the column's layout.
  context_.window.Relayout();
  return true;
}

bool LeftLists::PressPageList(Point at) {
  if (!list_.Contains(at)) return false;
  // Only an actual page pick resets the selection, the gesture and the arrange bar. Any other
  // press inside the list is still taken.
  if (pages_.PickPage(at)) {
    view_.selection.Clear();
    view_.gesture = IdleGesture{};
    view_.arrange_bar_shown = false;
  }
  return true;
}

bool LeftLists::Move(Point at) {
  // A value of -1 means no splitter press is pending, so moves go elsewhere.
  if (splitter_moves_ < 0) return false;
  // The first nine moves leave the width alone. From the tenth move on, the width follows the
  // mouse's distance from the list's left edge.
  if (++splitter_moves_ >= 10) {
    context_.settings.page_list_width = at.x - list_.left;
    context_.window.Relayout();
  }
  return true;
}

bool LeftLists::Release() {
  // Reports whether a splitter press was armed, and disarms it in either case.
  const bool dragging = splitter_moves_ >= 0;
  splitter_moves_ = -1;
  return dragging;
}

bool LeftLists::DoubleClick(Point at) {
  // Any double-click inside the open page list is taken. Only one inside the rename zone starts a
  // rename.
  if (!view_.page_list_shown || !list_.Contains(at)) return false;
  const std::optional<Rect> zone = pages_.RenameZone();
  if (zone && zone->Contains(at)) Rename(*zone);
  return true;
}

void LeftLists::Rename(const Rect& zone) {
  DesignModel& model = context_.model;
  std::string& name = model.pages[static_cast<size_t>(context_.design_view.current_page)].name;
  CEditDlg edit(DialogTexts{context_.translation, context_.code_page}, model,
                context_.settings.selection, theme::kCaptionBackground);
  edit.text = name;
  edit.placement = zone;
  // Page-switch lists hold the name as a row.
  edit.refused_characters = kListRowSeparators;
  // A click on another page or anywhere else keeps the name typed, and
  // does what it does.
  edit.press_elsewhere = CEditDlg::PressElsewhere::kCommitsAndActs;
  // A cancelled dialog or an unchanged name leaves the model and the view untouched.
  if (context_.window.RunModal(edit) != kDialogOk || edit.text == name) return;
  name = edit.text;
  // The name is stored first, then the page-switch lists are refreshed from the model, and then
  // the change is recorded.
  RefreshPageSwitchLists(model);
  view_.Changed("Rename Page");
}

void LeftLists::EventDone() {
  // The argument tells whether the view recorded a change during this event. When the page list
  // reports true, the layer list returns to its first row.
  if (pages_.EventDone(!view_.change.empty())) first_layer_row_ = 0;
}

}  // namespace rivo
