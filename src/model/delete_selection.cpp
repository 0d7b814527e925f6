/*
 * Deletes a page's selection in one pass. It gathers into one flag set the selected entries, each
 * kind's selected item and the members of the selected groups. Any group holding a deleted entry
 * is removed along with them. Only then are entries deleted, from the top down, and the selection
 * cleared.
 */
#include "model/delete_selection.h"

#include "model/draw_list.h"
#include "model/groups.h"

namespace rivo {

void DeleteSelection(DesignModel& model, int32_t page_index, Selection& selection) {
  if (page_index < 0 || page_index >= model.page_count) return;
  const Page& page = model.pages[static_cast<size_t>(page_index)];
  DrawFlags entries = selection.entries;
  for (ItemKind kind : kItemKinds) {
    const int32_t position = DrawIndexOf(model, page_index, kind, selection.Of(kind));
    if (position >= 0) entries.set(static_cast<size_t>(position));
  }
  GroupFlags groups;
  for (size_t g = 0; g < page.groups.size(); ++g) {
    if (!selection.groups[g]) continue;
    groups.set(g);
    groups |= NestedGroups(page, static_cast<int32_t>(g));
    entries |= page.groups[g].members;
  }
  for (size_t g = 0; g < page.groups.size(); ++g) {
    // A group loses its whole record as soon as any of its members is deleted, even when the group
    // itself was not selected.
    if ((page.groups[g].members & entries).any()) groups.set(g);
  }
  RemoveGroups(model, page_index, groups);
  // Deleting moves later entries down one place. Walking downward means positions not yet visited
  // keep their meaning.
  for (size_t position = page.draw.size(); position-- > 0;) {
    if (entries[position]) DeleteDrawEntry(model, page_index, static_cast<int32_t>(position));
  }
  selection.Clear();
}

}  // namespace rivo
