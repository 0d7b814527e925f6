/*
 * Works out which parts of the canvas to repaint between two editor states. ShotOf records a
 * CanvasShot: each draw entry's rectangle, the dimension markers of visible marked entries, the
 * guides, the rubber band, the hovered bar button, and whether a move or handle drag is on.
 * AddCanvasDamage compares two shots and adds only the rectangles that differ. It returns false
 * without adding anything when the page, the item count or the drag state differ.
 */
#include "editor/move_damage.h"

#include <algorithm>

#include "editor/arrange_bar.h"
#include "editor/dimension_markers.h"
#include "editor/page_operations_bar.h"
#include "model/item_fields.h"

namespace rivo {
namespace {

Rect Grown(const Rect& r, int by) {
  // An empty rectangle stays empty instead of growing into a small, spurious area.
  if (r.Empty()) return r;
  return Rect{r.left - by, r.top - by, r.right + by, r.bottom + by};
}

Rect GuideRect(const std::array<Point, 2>& guide) {
  // Equal end points mean no guide is shown, so an empty rectangle is returned. Otherwise the
  // guide's span is padded by 2 on each side.
  if (guide[0] == guide[1]) return {};
  return Rect{std::min(guide[0].x, guide[1].x) - 2, std::min(guide[0].y, guide[1].y) - 2,
              std::max(guide[0].x, guide[1].x) + 2, std::max(guide[0].y, guide[1].y) + 2};
}

// A bar button's label stands right of the bar over the canvas, as long as
// its text; the whole row of the window holds it.
Rect LabelRow(const Rect& button, const Rect& window) {
  if (button.Empty()) return {};
  // The row reaches 40 below the button and spans the whole window's width.
  return Rect{window.left, button.top, window.right, button.bottom + 40};
}

}  // namespace

CanvasShot ShotOf(const DesignModel& model, int32_t shown_page, const EditorView& view,
                  const Rect& list) {
  CanvasShot shot;
  // The page index is clamped into range before it indexes the pages.
  shot.page = std::clamp(shown_page, 0, model.page_count - 1);
  const Page& page = model.pages[static_cast<size_t>(shot.page)];
  shot.items.reserve(page.draw.size());
  const Selection& selection = view.selection;
  for (size_t position = 0; position < page.draw.size(); ++position) {
    const DrawEntry& entry = page.draw[position];
    const Rect& item = *FieldsOf(model, entry.kind, entry.slot).rect;
    shot.items.push_back(item);
    // An entry counts as marked when it is in the selection's entries, or when it is its kind's
    // selected slot.
    const bool marked = selection.entries[position] || selection.Of(entry.kind) == entry.slot;
    // Hidden and unmarked entries get no markers, and none are shown at all while an item is being
    // placed.
    if (entry.hidden || !marked || view.Placing()) continue;
    for (const Rect& r :
         DimensionMarkerRects(view.canvas, model, shot.page, entry.kind, item, view))
      shot.markers.push_back(r);
  }
  shot.vertical_guide = view.vertical_guide;
  shot.horizontal_guide = view.horizontal_guide;
  // The band is grown by 2 so its outline edge is covered too.
  if (const RubberBandGesture* band = view.RubberBand()) shot.band = Grown(band->Band(), 2);
  if (view.arrange_bar_shown) {
    for (const Rect& button : ArrangeBarButtons(view.canvas)) {
      // When buttons overlap the mouse, the last one in the list is recorded.
      if (button.Contains(view.mouse)) shot.hovered = button;
    }
  } else if (view.page_list_shown) {
    for (const Rect& button : PageOperationButtons(list)) {
      if (button.Contains(view.mouse)) shot.hovered = button;
    }
  }
  shot.dragging = view.Moving() || view.DragHandle() != kNoHandle;
  return shot;
}

bool AddCanvasDamage(const CanvasShot& before, const CanvasShot& after, const EditorView& view,
                     DamageList& damage) {
  if (before.page != after.page || before.items.size() != after.items.size() ||
      before.dragging != after.dragging)
    return false;
  Rect was, is;
  for (size_t i = 0; i < before.items.size(); ++i) {
    // `was` and `is` gather the old and new rectangles of the items that changed, in design units.
    // An item moved from (10,10,50,50) to (20,10,60,50) adds the first to `was` and the second to
    // `is`.
    if (before.items[i] == after.items[i]) continue;
    was = Union(was, before.items[i]);
    is = Union(is, after.items[i]);
  }
  // The outlines and handles of what moved, where it was and where it is
  // now, and the dimension markers that changed.
  if (!was.Empty()) {
    // Both unions are mapped to screen space and grown by kMarkReach, to cover outlines and
    // handles.
    damage.Add(Grown(view.canvas.Map(was), kMarkReach));
    damage.Add(Grown(view.canvas.Map(is), kMarkReach));
  }
  const bool same_markers = before.markers.size() == after.markers.size();
  // When the marker counts differ, every marker in either shot is added. When they match, only
  // markers that differ are added.
  for (size_t i = 0; i < std::max(before.markers.size(), after.markers.size()); ++i) {
    if (same_markers && before.markers[i] == after.markers[i]) continue;
    if (i < before.markers.size()) damage.Add(before.markers[i]);
    if (i < after.markers.size()) damage.Add(after.markers[i]);
  }
  if (before.vertical_guide != after.vertical_guide ||
      before.horizontal_guide != after.horizontal_guide) {
    // Once either guide changes, both guides of both shots are repainted.
    for (const CanvasShot* shot : {&before, &after}) {
      damage.Add(GuideRect(shot->vertical_guide));
      damage.Add(GuideRect(shot->horizontal_guide));
    }
  }
  if (before.band != after.band) {
    damage.Add(before.band);
    damage.Add(after.band);
  }
  if (before.hovered != after.hovered) {
    // The damage list's bounds serve as the window that the label row spans.
    damage.Add(LabelRow(before.hovered, damage.bounds()));
    damage.Add(LabelRow(after.hovered, damage.bounds()));
  }
  return true;
}

}  // namespace rivo
