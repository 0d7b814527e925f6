/*
 * Turns clicks and rubber bands into a Selection on one page. ClickSelect either drills into the
 * chosen group, picking its topmost member under the point, or picks the topmost entry through
 * EntryAt. In that second case it selects the entry or the outermost group holding it, with Ctrl
 * toggling flags. BandSelect rebuilds the selection from every visible entry lying wholly inside
 * the band. Both clear selection.group once two or more groups are flagged. The plain click path
 * and BandSelect finish with UpdateSelectionBounds.
 */
#include "editor/pick.h"

#include "editor/hit_test.h"
#include "model/groups.h"
#include "model/item_fields.h"

namespace rivo {
namespace {

// The second click on a group member: the topmost member of `group` under
// the point becomes the one selected item.
bool DrillDown(const DesignModel& model, int32_t page, Selection& selection, Point point) {
  // The draw list is scanned from the top down, so the topmost member under the point wins.
  const Page& p = model.pages[static_cast<size_t>(page)];
  const DrawFlags& members = p.groups[static_cast<size_t>(selection.group)].members;
  for (size_t position = p.draw.size(); position-- > 0;) {
    const DrawEntry& entry = p.draw[position];
    // members is indexed by draw position; hidden entries are skipped like non-members.
    if (entry.hidden || !members[position]) continue;
    if (!FieldsOf(model, entry.kind, entry.slot).rect->Contains(point)) continue;
    // Group and entry flags stay as they are; the hit becomes the only item selected by kind.
    selection.ClearKinds();
    selection.Of(entry.kind) = entry.slot;
    selection.last_kind = entry.kind;
    selection.layer_row = static_cast<int32_t>(position);
    return true;
  }
  return false;
}

// Clears every flag and kind slot and the chosen group, but leaves last_kind and layer_row to the
// caller.
void ClearPicked(Selection& selection) {
  selection.entries.reset();
  selection.groups.reset();
  selection.ClearKinds();
  selection.group = -1;
}

}  // namespace

bool ClickSelect(const DesignModel& model, int32_t page, Selection& selection, Point point,
                 Toggle toggle) {
  if (page < 0 || page >= model.page_count) return false;
  const Page& p = model.pages[static_cast<size_t>(page)];
  const bool ctrl = toggle == Toggle::kYes;
  const int32_t before = selection.group;
  bool picked = false;
  // A click inside the chosen group's bounds only drills down: it neither clears nor toggles
  // anything, and with no member under the point it picks nothing.
  if (before >= 0 && before < static_cast<int32_t>(p.groups.size()) &&
      GroupBounds(model, page, before).Contains(point)) {
    picked = DrillDown(model, page, selection, point);
  } else {
    // Without Ctrl everything is cleared first, so a click on empty canvas empties the selection.
    if (!ctrl) ClearPicked(selection);
    const int32_t position = EntryAt(model, page, point, Reach::kInside);
    if (position >= 0) {
      picked = true;
      const auto at = static_cast<size_t>(position);
      const DrawEntry& entry = p.draw[at];
      selection.layer_row = position;
      selection.last_kind = entry.kind;
      const int32_t group = TopmostGroupOf(p, at);
      if (group < 0) {
        // With Ctrl the entry's flag toggles; without it the flag is set.
        selection.entries[at] = ctrl ? !selection.entries[at] : true;
        if (!ctrl) {
          selection.Of(entry.kind) = entry.slot;
        } else if (!selection.entries[at] && selection.Of(entry.kind) == entry.slot) {
          selection.Of(entry.kind) = -1;  // toggled off: no longer outlined
        }
      } else {
        const auto g = static_cast<size_t>(group);
        selection.groups[g] = ctrl ? !selection.groups[g] : true;
        selection.group = group;
      }
      // Two or more flagged groups leave no single chosen group. With Ctrl and fewer, the chosen
      // group returns to what it was before the click, so a Ctrl-click does not make a group the
      // drill-down target.
      if (selection.groups.count() >= 2) {
        selection.group = -1;
      } else if (ctrl) {
        selection.group = before;
      }
    }
    UpdateSelectionBounds(model, page, selection);
  }
  // When nothing was hit and no item of a kind is selected, the last kind and layer row are reset.
  if (!picked && !selection.AnyKind()) {
    selection.last_kind = ItemKind::kNone;
    selection.layer_row = -1;
  }
  return picked;
}

void BandSelect(const DesignModel& model, int32_t page, Selection& selection, const Rect& band) {
  if (page < 0 || page >= model.page_count) return;
  const Page& p = model.pages[static_cast<size_t>(page)];
  // The band replaces the selection, whatever was selected before.
  ClearPicked(selection);
  selection.last_kind = ItemKind::kNone;
  for (size_t position = p.draw.size(); position-- > 0;) {
    const DrawEntry& entry = p.draw[position];
    if (entry.hidden) continue;
    const Rect& item = *FieldsOf(model, entry.kind, entry.slot).rect;
    // Edges count as inside, so an item touching the band's edge is taken.
    const bool inside = item.left >= band.left && item.top >= band.top &&
                        item.right <= band.right && item.bottom <= band.bottom;
    if (!inside) continue;
    const int32_t group = TopmostGroupOf(p, position);
    if (group >= 0) {
      selection.groups.set(static_cast<size_t>(group));
      // Scanning top-down, each hit reassigns the chosen group, so the lowest hit group in the
      // draw list ends as selection.group, unless two or more are flagged.
      selection.group = group;
    } else {
      selection.entries.set(position);
      selection.Of(entry.kind) = entry.slot;
      // For loose items, the kind slot and last_kind likewise end on the lowest one hit.
      selection.last_kind = entry.kind;
    }
  }
  UpdateSelectionBounds(model, page, selection);
  if (selection.groups.count() >= 2) selection.group = -1;
  // With more than one item or any group selected, no single item of a kind stays selected.
  if (selection.count > 1 || selection.groups.any()) selection.ClearKinds();
}

}  // namespace rivo
