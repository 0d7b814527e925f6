#pragma once

#include "model/design_model.h"

namespace rivo {

// Rebuilds the label entries of `signal` from its signal groups: one entry
// per group it shows, in group order, holding the group's name.
void RebuildSignalLabels(const DesignModel& model, PreviewItem& signal);

}  // namespace rivo
