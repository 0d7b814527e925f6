/*
 * Serves the canvas's right-click. PickForContextMenu first settles what the menu applies to: it
 * keeps the selection when the click hits its bounds or handles, and otherwise reselects the
 * topmost item hit. ContextMenuFor then sizes the menu by the selection count and sets a bit for
 * each item that ArrangeEnabled allows.
 */
#include "editor/context_menu.h"

#include "model/item_fields.h"

namespace rivo {
namespace {

// Whether `at` lies in the rectangle or in one of the 16 x 16 squares of
// its eight handles (corners and edge middles), all in design units.
bool HitsRectOrHandles(const Rect& r, Point at) {
  if (r.Contains(at)) return true;
  // Midpoints are summed in 64 bits, so two large coordinates cannot overflow.
  const int32_t xs[3] = {r.left, static_cast<int32_t>((int64_t{r.left} + r.right) / 2), r.right};
  const int32_t ys[3] = {r.top, static_cast<int32_t>((int64_t{r.top} + r.bottom) / 2), r.bottom};
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 3; ++row) {
      // The centre cell is skipped; the rectangle itself already covers it.
      if (col == 1 && row == 1) continue;
      const int64_t x = xs[col];
      const int64_t y = ys[row];
      // Each square spans 8 units on either side and is half-open. With a corner at (100, 100), it
      // covers 92 through 107 on both axes.
      if (at.x >= x - 8 && at.x < x + 8 && at.y >= y - 8 && at.y < y + 8) return true;
    }
  }
  return false;
}

}  // namespace

ContextMenuItems ContextMenuFor(const DesignModel& model, int32_t page,
                                const Selection& selection) {
  ContextMenuItems items;
  const int32_t n = selection.count;
  if (n < 1) return items;
  items.count = n == 1 ? 4 : n == 2 ? 10 : 12;
  items.export_flag = n == 1;
  for (int item = 1; item <= items.count; ++item) {
    // export_flag tells MenuItemCommand what each item number stands for, since with one item
    // selected Export takes Merge's place.
    if (ArrangeEnabled(model, page, selection, MenuItemCommand(item, items.export_flag))) {
      items.mask |= 1u << (item - 1);
    }
  }
  return items;
}

void PickForContextMenu(const DesignModel& model, int32_t page, Selection& selection, Point at) {
  if (page < 0 || page >= model.page_count) return;
  if (selection.count > 0 && HitsRectOrHandles(selection.bounds, at)) return;
  selection.entries.reset();
  selection.groups.reset();
  selection.ClearKinds();
  selection.group = -1;
  const Page& p = model.pages[static_cast<size_t>(page)];
  // Walks down from the last draw entry, so the first hit is the one painted on top. Hidden
  // entries and slots without fields are skipped.
  for (size_t position = p.draw.size(); position-- > 0;) {
    const DrawEntry& entry = p.draw[position];
    if (entry.hidden) continue;
    const ConstItemFields fields = FieldsOf(model, entry.kind, entry.slot);
    if (!fields || !HitsRectOrHandles(*fields.rect, at)) continue;
    // Only the first hit is selected.
    SelectDrawEntry(p, position, selection);
    selection.layer_row = static_cast<int32_t>(position);
    selection.last_kind = entry.kind;
    break;
  }
  // Bounds are recomputed even when nothing was hit, so a cleared selection's bounds are updated
  // too.
  UpdateSelectionBounds(model, page, selection);
}

}  // namespace rivo
