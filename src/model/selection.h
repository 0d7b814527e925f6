#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/page.h"
#include "platform/geometry.h"

namespace rivo {

// What the editor has selected on the current page: the selected slot of
// each kind, the kind last picked, the selected group, the selected row of
// the layer list, and the multi-selection (flags per draw-list entry and per
// group with their union bounds and count). Never stored in a file.
struct Selection {
  std::array<int32_t, kKindCount> slot_of_kind = [] {
    std::array<int32_t, kKindCount> none{};
    none.fill(-1);
    return none;
  }();
  ItemKind last_kind = ItemKind::kNone;
  int32_t group = -1;
  int32_t layer_row = -1;
  DrawFlags entries;
  GroupFlags groups;
  Rect bounds;
  int32_t count = 0;

  int32_t& Of(ItemKind kind) { return slot_of_kind[static_cast<size_t>(KindNumber(kind) - 1)]; }
  int32_t Of(ItemKind kind) const {
    return slot_of_kind[static_cast<size_t>(KindNumber(kind) - 1)];
  }
  // The slot of the kind last picked, -1 when none is selected.
  int32_t LastSlot() const { return IsItemKind(KindNumber(last_kind)) ? Of(last_kind) : -1; }
  bool AnyKind() const {
    return std::any_of(slot_of_kind.begin(), slot_of_kind.end(), [](int32_t s) { return s != -1; });
  }
  void ClearKinds() { slot_of_kind.fill(-1); }
  void Clear() { *this = Selection(); }
};

struct DesignModel;

// Selects the entry at draw position `position` of `page` as a click or a
// rubber band does: the outermost group holding it (flagged, and the
// selected group), else the entry itself (flagged, the selected item of its
// kind and the kind last picked). The bounds are left to the caller.
void SelectDrawEntry(const Page& page, size_t position, Selection& selection);

// Sets the multi-selection's bounds to the union of the rectangles of its
// flagged entries and groups on `page`, and its count to their number.
void UpdateSelectionBounds(const DesignModel& model, int32_t page, Selection& selection);

}  // namespace rivo
