#pragma once

#include <cstdint>

#include "model/design_model.h"
#include "model/selection.h"
#include "platform/geometry.h"

namespace rivo {

// Selecting by clicks and by the rubber band, on `page`, in design units.

enum class Toggle { kNo, kYes };  // Ctrl held: flags toggle, nothing is cleared

// A click at `point`. Inside the bounds of the selected group it selects the
// group's topmost member under the point as the item of its kind (the second
// of two clicks on a group member). Otherwise a click without Ctrl starts
// afresh and selects the topmost item under the point, or the outermost
// group holding it; with Ctrl the item's or group's flag toggles. Returns
// whether an item or group was picked.
bool ClickSelect(const DesignModel& model, int32_t page, Selection& selection, Point point,
                 Toggle toggle);

// A rubber band: selects every item lying wholly inside `band`, an item of a
// group by its outermost group, instead of what was selected.
void BandSelect(const DesignModel& model, int32_t page, Selection& selection, const Rect& band);

}  // namespace rivo
