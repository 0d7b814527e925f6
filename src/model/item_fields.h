#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "model/design_model.h"

namespace rivo {

// The fields every item kind has, wherever each kind keeps them (a
// rectangle's layer, group and UUID are those of its fill). `page` is null
// for kinds without a page field. All null for a bad kind or slot.
struct ItemFields {
  Rect* rect = nullptr;
  int32_t* layer = nullptr;
  int32_t* group = nullptr;
  int32_t* uuid = nullptr;
  int32_t* page = nullptr;

  explicit operator bool() const { return uuid != nullptr; }
};

// The fields of one record, an item in a pool or a template.
ItemFields FieldsOfRecord(RectItem& item);
template <class Item>
ItemFields FieldsOfRecord(Item& item) {
  int32_t* page = nullptr;
  if constexpr (requires { item.page; }) page = &item.page;
  return ItemFields{&item.rect, &item.layer, &item.group, &item.uuid, page};
}

ItemFields FieldsOf(DesignModel& model, ItemKind kind, int32_t slot);
// The fields of the template of `kind` (all null for kNone).
ItemFields FieldsOf(ItemTemplates& templates, ItemKind kind);

struct ConstItemFields {
  const Rect* rect = nullptr;
  int32_t layer = -1;
  int32_t group = -1;
  int32_t uuid = -1;
  explicit operator bool() const { return rect != nullptr; }
};
ConstItemFields FieldsOf(const DesignModel& model, ItemKind kind, int32_t slot);

// The fill records of an item: one, or a button's two states' fills; null
// where there is none.
std::array<BkRect*, 2> FillsOf(DesignModel& model, ItemKind kind, int32_t slot);
std::array<const BkRect*, 2> FillsOf(const DesignModel& model, ItemKind kind, int32_t slot);

// The kind's UUID base + slot + 1: the UUID a new item gets.
constexpr int32_t SlotUuid(ItemKind kind, int32_t slot) {
  return FactsOf(kind).uuid_base + slot + 1;
}

// The UUID a new item of `kind` in `slot` gets: its slot's own (SlotUuid)
// when no other item holds it, else the lowest of its kind's range that
// none holds (`taken` says which are held). Slots are renumbered when a
// design is read back, so the slot's own UUID may belong to another item;
// this way no two items ever share one and no item's UUID changes.
int32_t FreeUuid(ItemKind kind, int32_t slot, const std::function<bool(int32_t)>& taken);
// FreeUuid for an item made in the design: taken are the UUIDs every other
// slot holds.
int32_t NewItemUuid(const DesignModel& model, ItemKind kind, int32_t slot);

// True when the slot holds an item (its UUID is not -1).
bool IsSlotInUse(const DesignModel& model, ItemKind kind, int32_t slot);

// Lowest free slot of the kind's pool, or -1 when the pool is full.
int32_t FindFreeSlot(const DesignModel& model, ItemKind kind);

// Copies the kind's template over the slot, freeing it.
void ResetSlot(DesignModel& model, ItemKind kind, int32_t slot);
// Copies the kind's record of `templates` over the slot.
void CopyTemplateToSlot(DesignModel& model, ItemKind kind, int32_t slot,
                        const ItemTemplates& templates);

// Calls `visit(kind, slot)` for every slot of every kind that `page` owns,
// kinds in kind order and slots ascending.
template <class Visit>
void ForEachOwnedItem(const DesignModel& model, int32_t page, Visit&& visit) {
  if (page < 0 || page >= static_cast<int32_t>(model.pages.size())) return;
  const OwnershipFlags& owned = model.pages[static_cast<size_t>(page)].owned;
  for (ItemKind kind : kItemKinds) {
    for (int32_t slot = owned.NextOwned(kind, 0); slot >= 0; slot = owned.NextOwned(kind, slot + 1))
      visit(kind, slot);
  }
}

}  // namespace rivo
