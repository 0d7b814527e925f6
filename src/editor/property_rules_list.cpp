/*
 * Rules for a list's two row sources, page names and a signal group. Switching either one on turns
 * the other off, refits the rows with FitListRows and selects row 0, or -1 when no rows result.
 */
#include "editor/property_rules.h"
#include "model/list_layout.h"

namespace rivo {

void SetListPageSwitch(DesignModel& model, int32_t slot, bool on) {
  // With fewer than two ordinary pages there is nothing to switch between.
  if (model.page_count < 3) return;
  ListItem& list = model.lists[static_cast<size_t>(slot)];
  list.page_switch = on;
  if (!on) return;
  list.signal_group = -1;
  FitListRows(model, list);
  list.selected_row = list.rows.empty() ? -1 : 0;
}

void SetListSignalGroup(DesignModel& model, int32_t slot, int32_t group) {
  ListItem& list = model.lists[static_cast<size_t>(slot)];
  // An index outside -1 to size - 1 changes nothing.
  if (group < -1 || group >= static_cast<int32_t>(model.signal_groups.size())) return;
  list.signal_group = group;
  if (group < 0) return;
  list.page_switch = false;
  FitListRows(model, list);
  list.selected_row = list.rows.empty() ? -1 : 0;
}

}  // namespace rivo
