#pragma once

#include <initializer_list>

#include "model/design_model.h"
#include "model/item_fields.h"
#include "model/selection.h"

namespace rivo::testing {

// Puts a new item of `kind` on top of `page`'s draw list in the first free
// slot, as the editor does, and returns the slot.
inline int32_t AddItem(DesignModel& model, int32_t page, ItemKind kind, int32_t group = -1) {
  int32_t slot = FindFreeSlot(model, kind);
  if (slot < 0) return -1;
  ResetSlot(model, kind, slot);
  Page& p = model.pages[static_cast<size_t>(page)];
  ItemFields fields = FieldsOf(model, kind, slot);
  *fields.uuid = SlotUuid(kind, slot);
  *fields.layer = static_cast<int32_t>(p.draw.size());
  *fields.group = group;
  if (fields.page) *fields.page = page;
  p.owned.Set(kind, slot, true);
  p.draw.push_back(DrawEntry{kind, slot, false});
  return slot;
}

// Makes sure `page` has at least `count` groups.
inline void EnsureGroups(DesignModel& model, int32_t page, size_t count) {
  auto& groups = model.pages[static_cast<size_t>(page)].groups;
  if (groups.size() < count) groups.resize(count);
}

// What a test selects: one item of a kind, or a group.
inline Selection ItemOf(ItemKind kind, int32_t slot) {
  Selection selection;
  selection.last_kind = kind;
  selection.Of(kind) = slot;
  return selection;
}
inline Selection GroupOf(int32_t group) {
  Selection selection;
  selection.group = group;
  return selection;
}

// A multi-selection of draw entries and groups of `page`, with its bounds
// and count.
inline Selection Flagged(const DesignModel& model, int32_t page,
                         std::initializer_list<size_t> entries,
                         std::initializer_list<size_t> groups = {}) {
  Selection selection;
  for (size_t e : entries)
    selection.entries.set(e);
  for (size_t g : groups)
    selection.groups.set(g);
  UpdateSelectionBounds(model, page, selection);
  return selection;
}

}  // namespace rivo::testing
