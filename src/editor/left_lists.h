#pragma once

#include <cstdint>

#include "editor/editor_view.h"
#include "editor/page_list.h"
#include "editor/paint_context.h"
#include "ui/screen.h"

namespace rivo {

// The left column of the design screen: the two tabs that open the page
// list or the layer list, the open list, the page operations bar beside
// the page list while the arrange bar is hidden, and the splitter that
// widens the list. `list` is the list's rectangle as the screen laid it
// out; the lists' open flags are the view's.
class LeftLists {
 public:
  LeftLists(ScreenContext& context, EditorView& view, const Rect& list)
      : context_(context), view_(view), list_(list), pages_(context, list) {}

  void Paint(PaintContext& paint) const;

  // A press on a tab (which lies over anything beside the list): true when
  // it was one.
  bool PressTab(Point at);
  // A press on the rest of the column: true when it was the column's (a
  // list, the operations bar, the splitter).
  bool Press(Point at);
  // While the splitter is dragged: true.
  bool Move(Point at);
  bool Release();
  // A double-click on the current page's name renames it.
  bool DoubleClick(Point at);
  // The tabs ("side:Page List", "side:Layer"), the open page list's
  // thumbnails and its operations bar ("arrange:" as the bar it stands in
  // for).
  void ListTargets(TargetList& list) const;

  // After every event: the thumbnails follow what changed, and the page
  // list shows the current page when that changed.
  void EventDone();
  // Everything may have changed: another screen, an undo, a new design.
  void DesignChanged() { pages_.DesignChanged(); }

  // The pictures of the pages (tests and benchmarks count their paints).
  const PageThumbnails& thumbnails() const { return pages_.thumbnails(); }
  int32_t first_layer_row() const { return first_layer_row_; }

 private:
  bool AnyOpen() const { return view_.page_list_shown || view_.layer_list_shown; }
  bool PressPageList(Point at);
  void Rename(const Rect& zone);

  ScreenContext& context_;
  EditorView& view_;
  const Rect& list_;
  PageList pages_;
  int32_t first_layer_row_ = 0;
  // Mouse moves since a press beside the list, -1 while the splitter rests;
  // the list follows the mouse from the tenth.
  int splitter_moves_ = -1;
};

}  // namespace rivo
