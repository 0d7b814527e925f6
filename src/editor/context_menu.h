#pragma once

#include <cstdint>

#include "model/arrange.h"
#include "model/design_model.h"
#include "model/selection.h"
#include "platform/geometry.h"

namespace rivo {

// What the canvas's context menu offers for the selection of a page: 4
// items for one selected thing (Export in Merge's place), 10 for two, 12
// for more, with the mask of those that apply (bit i - 1 for item i).
// `count` 0: nothing is selected and no menu opens.
struct ContextMenuItems {
  int count = 0;
  uint32_t mask = 0;
  bool export_flag = false;
};
ContextMenuItems ContextMenuFor(const DesignModel& model, int32_t page, const Selection& selection);

// The right-click's own selection step, at `at` in design units: a click on
// the selection's bounds or their handles keeps the selection for the menu;
// anywhere else the selection starts afresh with the topmost item under the
// point (its rectangle or handles), or its outermost group when it has one,
// as a click selects it; nothing when no item is there.
void PickForContextMenu(const DesignModel& model, int32_t page, Selection& selection, Point at);

}  // namespace rivo
