#pragma once

#include <cstdint>

#include "model/design_model.h"
#include "model/selection.h"

namespace rivo {

// Deletes what `selection` holds on `page`: its flagged entries, the
// selected item of each kind, and every member of its flagged groups. The
// flagged groups, the groups nested in them and every group holding a
// deleted entry are removed first (later groups renumbered), then the
// entries from the top down (DeleteDrawEntry). The selection is empty
// afterwards.
void DeleteSelection(DesignModel& model, int32_t page, Selection& selection);

}  // namespace rivo
