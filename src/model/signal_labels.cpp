/*
 * Rebuilds a Signal item's label list from the signal groups it shows.
 */
#include "model/signal_labels.h"

namespace rivo {

void RebuildSignalLabels(PreviewItem& item, const DesignModel& model,
                         const TranslationTable& translation) {
  LabelSpec& label = item.label;
  // Clearing first drops labels of groups no longer shown.
  label.entries.clear();
  for (size_t g = 0; g < model.signal_groups.size(); ++g) {
    if (item.signal_groups[g]) label.entries.push_back(ListEntry{model.signal_groups[g].name, {}});
  }
  // With no groups shown, two translated placeholder labels are used instead.
  if (label.entries.empty()) {
    label.entries.push_back(ListEntry{translation.Translate("Selected"), {}});
    label.entries.push_back(ListEntry{translation.Translate("Unselected"), {}});
  }
  // Reset so the index never points past a shorter list.
  label.selected = 0;
}

}  // namespace rivo
