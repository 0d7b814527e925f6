/*
 * A SidePageList that shows a "Page List" tab and, while open, the design screen's PageList in a
 * column. A press on the tab toggles it and calls Open when opening. A press inside the column
 * picks a page only while it is open. Place stores the column rectangle, from which the tab's
 * position is also derived.
 */
#include "editor/side_page_list.h"

#include "editor/page_list.h"
#include "editor/page_list_parts.h"

namespace rivo {
namespace {

class EditorSidePageList : public SidePageList {
 public:
  explicit EditorSidePageList(ScreenContext& context) : context_(context), pages_(context, list_) {}

  void Place(const Rect& column) override { list_ = column; }
  bool open() const override { return open_; }

  void Paint(Painter& painter) const override {
    PaintContext paint{painter,
                       Canvas{},
                       context_.code_page,
                       context_.translation,
                       context_.settings,
                       context_.system_icons};
    if (open_) pages_.Paint(paint);
    PaintLeftTab(paint, Tab(), "Page List", open_, context_.settings.selection);
  }

  bool Press(Point at) override {
    if (Tab().Contains(at)) {
      open_ = !open_;
      if (open_) pages_.Open();
      return true;
    }
    // When closed or outside the column, the press is not taken and is left for others.
    if (!open_ || !list_.Contains(at)) return false;
    pages_.PickPage(at);
    return true;
  }

  void EventDone(bool design_changed) override {
    // The list gets EventDone only while shown, but DesignChanged always, so it is current when
    // reopened.
    if (open_) pages_.EventDone(design_changed);
  }
  void DesignChanged() override { pages_.DesignChanged(); }
  void ListTargets(TargetList& list) const override {
    list.Add("side", "Page List", Tab());
    if (open_) pages_.ListTargets(list);
  }

 private:
  // The tab rectangle depends on `open_`, so it moves when the list is toggled.
  Rect Tab() const { return LeftTabRect(list_, open_, LeftTab::kPageList); }

  ScreenContext& context_;
  Rect list_;
  PageList pages_;
  bool open_ = false;
};

}  // namespace

std::unique_ptr<SidePageList> MakeSidePageList(ScreenContext& context) {
  return std::make_unique<EditorSidePageList>(context);
}

}  // namespace rivo
