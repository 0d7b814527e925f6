#pragma once

#include <cstdint>

#include "editor/paint_context.h"
#include "model/selection.h"
#include "platform/targets.h"

namespace rivo {

// The layer list: one 22-pixel row per draw-list entry of the current page
// under the header, from `first` on: the entry's index, a bar in its kind's
// colour indented by its group nesting, its kind's name (grey while the
// entry is hidden), framed while it is selected.

// The rows a screenful holds (at least one).
int LayerListScreenful(const Rect& list);
// The row shown `k`-th (0 the first shown).
Rect LayerRow(const Rect& list, int k);

// The colour of a kind's bar.
Colour LayerKindColour(ItemKind kind);

// The draw list of page `page`, from row `first`.
void PaintLayerList(PaintContext& context, const DesignModel& model, int32_t page,
                    const Selection& selection, const Rect& list, int32_t first);

// The rows of page `page` shown as "list:" targets, by their number and by
// their kind's English name.
void ListLayerTargets(TargetList& targets, const DesignModel& model, int32_t page, const Rect& list,
                      int32_t first);

// A press in the list: the header's ends page `first` back or forward by a
// screenful; a row selects its entry as a click on the canvas would (its
// outermost group, else the entry itself) and becomes the selected row.
// False when the press was on neither.
bool PressLayerList(const DesignModel& model, int32_t page, Selection& selection, const Rect& list,
                    int32_t& first, Point at);

}  // namespace rivo
