#pragma once

#include "platform/geometry.h"
#include "platform/painter.h"
#include "platform/targets.h"

namespace rivo {

// The design's page list as a screen beside "UI Design" shows it, so that
// the items of other pages can be reached from there: a side tab at the
// left of the window opens the list over the screen's list column, where a
// click on a page makes it the current page, and closes it again. It is
// the design screen's own list of thumbnails, lent through this interface
// since a settings screen cannot reach the editor (app/ makes one for the
// screen).
class SidePageList {
 public:
  // The tab's width; the list's column leaves room for it.
  static constexpr int kTabWidth = 24;

  virtual ~SidePageList() = default;

  // The list fills `column` while it is open; its tab hangs on the list's
  // right edge then, and lies at the column's left top while it is closed.
  virtual void Place(const Rect& column) = 0;
  virtual bool open() const = 0;
  // The tab and, while open, the list.
  virtual void Paint(Painter& painter) const = 0;
  // A press on the tab opens or closes the list; one in the open list
  // scrolls it or makes the page under it current. True when the press was
  // the list's.
  virtual bool Press(Point at) = 0;
  // After every event: when `design_changed`, the current page's thumbnail
  // is painted again.
  virtual void EventDone(bool design_changed) = 0;
  // Any page may have changed (the screen entered, a step undone): every
  // thumbnail is painted again when next shown.
  virtual void DesignChanged() = 0;
  // The tab ("side:Page List") and, while open, the pages ("page:N").
  virtual void ListTargets(TargetList& list) const = 0;
};

}  // namespace rivo
