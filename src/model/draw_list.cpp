/*
 * Keeps each page's draw list, the order its items are painted in, in step with the items, so that
 * an item's layer is its position in the list. PlaceNewItems appends the owned items a reader left
 * out of the list, ordered by layer, and renumbers their layers and their button links.
 * RebuildDrawLists runs PlaceNewItems over every page. DeleteDrawEntry removes one entry and
 * shifts the layers, group member flags and button links above it down by one place.
 */
#include "model/draw_list.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/composite.h"
#include "model/item_fields.h"

namespace rivo {
namespace {

const Page* PageAt(const DesignModel& model, int32_t page) {
  if (page < 0 || page >= static_cast<int32_t>(model.pages.size())) return nullptr;
  return &model.pages[static_cast<size_t>(page)];
}

struct Placed {
  int32_t layer;
  ItemKind kind;
  int32_t slot;
};

// Which slots of each kind the page's draw list already holds.
std::vector<std::vector<bool>> SlotsInDrawList(const Page& page) {
  // The rows are indexed by KindNumber directly, so there is one row more than there are kinds;
  // each row has one flag per pool slot.
  std::vector<std::vector<bool>> listed(kItemKinds.size() + 1);
  for (ItemKind kind : kItemKinds) {
    listed[static_cast<size_t>(KindNumber(kind))].resize(static_cast<size_t>(PoolCapacity(kind)));
  }
  for (const DrawEntry& entry : page.draw) {
    // An entry with an unknown kind, or with a slot outside its pool, marks nothing.
    if (IsItemKind(KindNumber(entry.kind)) && entry.slot >= 0 &&
        entry.slot < PoolCapacity(entry.kind)) {
      listed[static_cast<size_t>(KindNumber(entry.kind))][static_cast<size_t>(entry.slot)] = true;
    }
  }
  return listed;
}

}  // namespace

int32_t PlaceNewItems(DesignModel& model, int32_t page_index) {
  if (page_index < 0 || page_index >= kMaxPages) return 0;
  Page& page = model.pages[static_cast<size_t>(page_index)];
  const auto listed = SlotsInDrawList(page);
  std::vector<Placed> placed;
  std::vector<Placed> dropped;
  ForEachOwnedItem(model, page_index, [&](ItemKind kind, int32_t slot) {
    if (listed[static_cast<size_t>(KindNumber(kind))][static_cast<size_t>(slot)]) return;
    // A negative layer marks the item for removal rather than placement.
    int32_t layer = *FieldsOf(model, kind, slot).layer;
    (layer < 0 ? dropped : placed).push_back({layer, kind, slot});
  });
  // Items come in kind and slot order; a stable sort by layer keeps that
  // order among duplicates, so a well-formed file keeps its exact layers.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.layer < b.layer; });
  // Worked case: with 1000 entries listed, 30 items to place and a capacity of 1024, room is 24,
  // so the six items with the highest layers are removed. Items removed for a negative layer are
  // not part of the count returned.
  const size_t room = static_cast<size_t>(kMaxDrawEntries) - page.draw.size();
  const auto beyond_room = static_cast<int32_t>(placed.size() > room ? placed.size() - room : 0);
  if (beyond_room > 0) {
    dropped.insert(dropped.end(), placed.begin() + static_cast<std::ptrdiff_t>(room), placed.end());
    placed.resize(room);
  }
  for (const Placed& item : dropped) {
    ResetSlot(model, item.kind, item.slot);
    page.owned.Set(item.kind, item.slot, false);
  }

  // Old layer -> new position, for the first item that had that layer.
  std::vector<std::pair<int32_t, int32_t>> moved;
  for (const Placed& item : placed) {
    const auto position = static_cast<int32_t>(page.draw.size());
    // The sorted order puts equal layers next to each other, so comparing with the last pair is
    // enough to record each layer once.
    if (moved.empty() || moved.back().first != item.layer) moved.push_back({item.layer, position});
    page.draw.push_back(DrawEntry{item.kind, item.slot});
    *FieldsOf(model, item.kind, item.slot).layer = position;
  }
  // When every layer already equals its new position, button links need no change. For example,
  // items layered 0, 1 and 2 placed into an empty list keep those numbers.
  const bool renumbered =
      std::any_of(moved.begin(), moved.end(), [](const auto& m) { return m.first != m.second; });
  if (!renumbered) return beyond_room;
  // Only the buttons placed just now are remapped. A link to a layer that no placed item had is
  // dropped, and a layer shared by several items maps to the first of them. Example: items layered
  // 3 and 7 land at positions 0 and 1, so a link to 7 becomes a link to 1.
  for (const Placed& item : placed) {
    if (item.kind != ItemKind::kButton) continue;
    ButtonItem& button = model.buttons[static_cast<size_t>(item.slot)];
    DrawFlags remapped;
    for (const auto& [old_layer, position] : moved) {
      if (old_layer < kMaxDrawEntries && button.linked_layers[static_cast<size_t>(old_layer)]) {
        remapped.set(static_cast<size_t>(position));
      }
    }
    button.linked_layers = remapped;
    button.linked_layer_count = static_cast<int32_t>(remapped.count());
  }
  return beyond_room;
}

int32_t DrawIndexOf(const DesignModel& model, int32_t page, ItemKind kind, int32_t slot) {
  const Page* p = PageAt(model, page);
  if (!p) return -1;
  // Searching from the end returns the topmost entry when a pair is listed twice.
  for (size_t i = p->draw.size(); i-- > 0;) {
    if (p->draw[i].kind == kind && p->draw[i].slot == slot) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t RebuildDrawLists(DesignModel& model) {
  int32_t beyond_room = 0;
  for (int32_t page = 0; page < kMaxPages; ++page)
    beyond_room += PlaceNewItems(model, page);
  return beyond_room;
}

void DeleteDrawEntry(DesignModel& model, int32_t page_index, int32_t position) {
  if (page_index < 0 || page_index >= kMaxPages) return;
  Page& page = model.pages[static_cast<size_t>(page_index)];
  if (position < 0 || position >= static_cast<int32_t>(page.draw.size())) return;
  // The entry is copied by value because the erase below would leave a reference to it invalid.
  const DrawEntry entry = page.draw[static_cast<size_t>(position)];
  const auto slot = static_cast<size_t>(entry.slot);
  if (entry.kind == ItemKind::kButton) {
    ShowEntries(model, page_index, model.buttons[slot].linked_layers, true);
  } else if (entry.kind == ItemKind::kPanel) {
    for (UserDef& user : model.users)
      user.panel_rights[slot] = 0;
  }
  ResetSlot(model, entry.kind, entry.slot);
  page.owned.Set(entry.kind, entry.slot, false);

  page.draw.erase(static_cast<size_t>(position));
  const auto at = static_cast<size_t>(position);
  // An item's layer is its place in the draw list.
  for (size_t i = at; i < page.draw.size(); ++i) {
    // Each entry above the gap moves down one place; an entry whose FieldsOf comes back empty
    // keeps no layer.
    if (ItemFields fields = FieldsOf(model, page.draw[i].kind, page.draw[i].slot))
      *fields.layer = static_cast<int32_t>(i);
  }
  for (ItemGroup& group : page.groups) {
    // EraseFlag shifts the higher flags down one place, and the count drops only when the deleted
    // position was a member. Example: deleting position 2 turns a flag at position 4 into a flag
    // at position 3.
    if (EraseFlag(group.members, at)) --group.member_count;
  }
  for (const DrawEntry& other : page.draw) {
    if (other.kind != ItemKind::kButton) continue;
    ButtonItem& button = model.buttons[static_cast<size_t>(other.slot)];
    if (EraseFlag(button.linked_layers, at)) --button.linked_layer_count;
  }
}

}  // namespace rivo
