#pragma once

#include <cstdint>

#include "model/design_model.h"

namespace rivo {

// Position of (kind, slot) in the page's draw list, searched from the top
// down, or -1.
int32_t DrawIndexOf(const DesignModel& model, int32_t page, ItemKind kind, int32_t slot);

// Places the items a reader has put on a page into its draw list, after the
// entries already there: an owned item missing from the list with layer -1
// is removed (slot reset); the others follow in order of their layers
// (kinds 1..9 and ascending slots break ties), so the list stays gap-free
// and within its capacity, and items beyond the capacity are removed. Each
// placed item's layer, and the linked layers of the placed buttons, then
// name the new positions. Returns the number of items removed because the
// draw list was full.
int32_t PlaceNewItems(DesignModel& model, int32_t page);

// PlaceNewItems for every page: after a whole design is read. Returns the
// number of items removed because their page's draw list was full.
int32_t RebuildDrawLists(DesignModel& model);

// Deletes the item at draw position `position` of `page`: a button first
// shows its linked layers again (but those their control switches off), a panel leaves every user's
// panel rights, the slot is reset and the page's ownership cleared; the draw list, every group's
// member flags and every button's linked layers close the gap.
void DeleteDrawEntry(DesignModel& model, int32_t page, int32_t position);

// Removes bit `position` from a flag set; higher bits move down one place.
// Returns whether the removed bit was set.
template <size_t N>
bool EraseFlag(std::bitset<N>& flags, size_t position) {
  if (position >= N) return false;
  bool was_set = flags[position];
  std::bitset<N> low = flags;
  low <<= (N - position);
  low >>= (N - position);
  std::bitset<N> high = flags >> (position + 1);
  flags = low | (high << position);
  return was_set;
}

}  // namespace rivo
