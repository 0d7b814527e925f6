/*
 * Selects one draw entry, or the group holding it, into the multi-selection, and recomputes that
 * selection's union bounds and count from its flags. SelectDrawEntry leaves bounds and count
 * stale, so UpdateSelectionBounds has to follow it.
 */
#include "model/selection.h"

#include "model/design_model.h"
#include "model/groups.h"
#include "model/item_fields.h"

namespace rivo {

void SelectDrawEntry(const Page& page, size_t position, Selection& selection) {
  const int32_t group = TopmostGroupOf(page, position);
  // A negative result means no group holds the entry. Otherwise only the group is flagged, and the
  // entry's own flag and kind slot stay untouched.
  if (group >= 0) {
    selection.groups.set(static_cast<size_t>(group));
    selection.group = group;
    return;
  }
  const DrawEntry& entry = page.draw[position];
  selection.entries.set(position);
  selection.Of(entry.kind) = entry.slot;
  selection.last_kind = entry.kind;
}

void UpdateSelectionBounds(const DesignModel& model, int32_t page, Selection& selection) {
  // Reset first, so a page out of range leaves empty bounds and a zero count.
  selection.bounds = Rect{};
  selection.count = 0;
  if (page < 0 || page >= model.page_count) return;
  const Page& p = model.pages[static_cast<size_t>(page)];
  for (size_t position = 0; position < p.draw.size(); ++position) {
    if (!selection.entries[position]) continue;
    const DrawEntry& entry = p.draw[position];
    selection.bounds = Union(selection.bounds, *FieldsOf(model, entry.kind, entry.slot).rect);
    ++selection.count;
  }
  // A flagged group adds one to count, however many entries it holds.
  for (size_t g = 0; g < p.groups.size(); ++g) {
    if (!selection.groups[g]) continue;
    selection.bounds = Union(selection.bounds, GroupBounds(model, page, static_cast<int32_t>(g)));
    ++selection.count;
  }
}

}  // namespace rivo
