#include "editor/move_damage.h"

#include <algorithm>

#include "editor/arrange_bar.h"
#include "editor/page_operations_bar.h"
#include "model/item_fields.h"

namespace rivo {
namespace {

Rect Grown(const Rect& r, int by) {
  if (r.Empty()) return r;
  return Rect{r.left - by, r.top - by, r.right + by, r.bottom + by};
}

Rect GuideRect(const std::array<Point, 2>& guide) {
  if (guide[0] == guide[1]) return {};
  return Rect{std::min(guide[0].x, guide[1].x) - 2, std::min(guide[0].y, guide[1].y) - 2,
              std::max(guide[0].x, guide[1].x) + 2, std::max(guide[0].y, guide[1].y) + 2};
}

// A bar button's label stands right of the bar over the canvas, as long as
// its text; the whole row of the window holds it.
Rect LabelRow(const Rect& button, const Rect& window) {
  if (button.Empty()) return {};
  return Rect{window.left, button.top, window.right, button.bottom + 40};
}

}  // namespace

CanvasShot ShotOf(const DesignModel& model, int32_t shown_page, const EditorView& view,
                  const Rect& list) {
  CanvasShot shot;
  shot.page = std::clamp(shown_page, 0, model.page_count - 1);
  const Page& page = model.pages[static_cast<size_t>(shot.page)];
  shot.items.reserve(page.draw.size());
  for (const DrawEntry& entry : page.draw)
    shot.items.push_back(*FieldsOf(model, entry.kind, entry.slot).rect);
  shot.vertical_guide = view.vertical_guide;
  shot.horizontal_guide = view.horizontal_guide;
  if (const RubberBandGesture* band = view.RubberBand()) shot.band = Grown(band->Band(), 2);
  if (view.arrange_bar_shown) {
    for (const Rect& button : ArrangeBarButtons(view.canvas)) {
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
    if (before.items[i] == after.items[i]) continue;
    was = Union(was, before.items[i]);
    is = Union(is, after.items[i]);
  }
  // The outlines, handles and markers of what moved, where it was and
  // where it is now; the markers of a drag reach out to the canvas's
  // edges across and along it.
  if (!was.Empty()) {
    const Rect& canvas = view.canvas.rect;
    for (const Rect& box :
         {Grown(view.canvas.Map(was), kMarkReach), Grown(view.canvas.Map(is), kMarkReach)}) {
      damage.Add(Rect{canvas.left, box.top, canvas.right, box.bottom});
      damage.Add(Rect{box.left, canvas.top, box.right, canvas.bottom});
    }
  }
  if (before.vertical_guide != after.vertical_guide ||
      before.horizontal_guide != after.horizontal_guide) {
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
    damage.Add(LabelRow(before.hovered, damage.bounds()));
    damage.Add(LabelRow(after.hovered, damage.bounds()));
  }
  return true;
}

}  // namespace rivo
