#include "model/signal_labels.h"

namespace rivo {

void RebuildSignalLabels(const DesignModel& model, PreviewItem& signal) {
  signal.label.entries.clear();
  for (size_t g = 0; g < model.signal_groups.size(); ++g) {
    if (signal.signal_groups[g]) {
      signal.label.entries.push_back(ListEntry{model.signal_groups[g].name, {}});
    }
  }
}

}  // namespace rivo
