/*
 * Gives uniform access to the shared fields of any item record, chosen by kind and slot. WithItem
 * dispatches to the record, and FieldsOfRecord returns pointers to its rectangle and to its fill's
 * layer, group and uuid. The const overloads reuse the mutable lookup. A uuid of -1 marks a free
 * slot, and the slot and uuid helpers build on that.
 */
#include "model/item_fields.h"

#include <type_traits>
#include <unordered_set>

#include "model/item_records.h"

namespace rivo {

ItemFields FieldsOfRecord(RectItem& item) {
  return ItemFields{&item.rect, &item.fill.layer, &item.fill.group, &item.fill.uuid, nullptr};
}

ItemFields FieldsOf(DesignModel& model, ItemKind kind, int32_t slot) {
  return WithItem(model, kind, slot, [](auto& item) { return FieldsOfRecord(item); });
}

ItemFields FieldsOf(ItemTemplates& templates, ItemKind kind) {
  ItemFields fields;
  WithTemplate(templates, kind, [&fields](auto& item) { fields = FieldsOfRecord(item); });
  return fields;
}

ConstItemFields FieldsOf(const DesignModel& model, ItemKind kind, int32_t slot) {
  ItemFields fields = FieldsOf(const_cast<DesignModel&>(model), kind, slot);
  if (!fields) return {};
  // Gives empty fields when the lookup fails; otherwise layer, group and uuid are copied out as
  // values while the rect stays a pointer.
  return ConstItemFields{fields.rect, *fields.layer, *fields.group, *fields.uuid};
}

namespace {

// The fill records of one record: a button has its states' two, a signal
// its label's, a text none, every other kind its own.
template <class Item>
std::array<BkRect*, 2> FillsOfRecord(Item& item) {
  // Chosen at compile time for each record type; a type with no `fill` member gives two nulls.
  if constexpr (std::is_same_v<Item, ButtonItem>) {
    return {&item.states[0].fill, &item.states[1].fill};
  } else if constexpr (std::is_same_v<Item, PreviewItem>) {
    return {&item.label.fill, nullptr};
  } else if constexpr (requires { item.fill; }) {
    return {&item.fill, nullptr};
  } else {
    return {nullptr, nullptr};
  }
}

}  // namespace

std::array<BkRect*, 2> FillsOf(DesignModel& model, ItemKind kind, int32_t slot) {
  return WithItem(model, kind, slot, [](auto& item) { return FillsOfRecord(item); });
}

std::array<const BkRect*, 2> FillsOf(const DesignModel& model, ItemKind kind, int32_t slot) {
  auto fills = FillsOf(const_cast<DesignModel&>(model), kind, slot);
  return {fills[0], fills[1]};
}

int32_t FreeUuid(ItemKind kind, int32_t slot, const std::function<bool(int32_t)>& taken) {
  int32_t uuid = SlotUuid(kind, slot);
  // Tries the slot's own number first, then the kind's numbers from slot 0 upward, at most 100000
  // more times.
  for (int32_t n = 0; taken(uuid) && n < 100000; ++n)
    uuid = SlotUuid(kind, n);
  return uuid;
}

int32_t NewItemUuid(const DesignModel& model, ItemKind kind, int32_t slot) {
  std::unordered_set<int32_t> held;
  for (ItemKind other : kItemKinds) {
    for (int32_t s = 0; s < PoolCapacity(other); ++s) {
      const int32_t uuid = FieldsOf(model, other, s).uuid;
      // The slot's own current uuid is not counted, so the slot can keep it.
      if (uuid != -1 && (other != kind || s != slot)) held.insert(uuid);
    }
  }
  return FreeUuid(kind, slot, [&held](int32_t uuid) { return held.count(uuid) > 0; });
}

bool IsSlotInUse(const DesignModel& model, ItemKind kind, int32_t slot) {
  return FieldsOf(model, kind, slot).uuid != -1;
}

int32_t FindFreeSlot(const DesignModel& model, ItemKind kind) {
  if (!IsItemKind(KindNumber(kind))) return -1;
  for (int32_t slot = 0; slot < PoolCapacity(kind); ++slot) {
    // Returns the first slot with uuid -1, or -1 for an unknown kind or a full pool.
    if (!IsSlotInUse(model, kind, slot)) return slot;
  }
  return -1;
}

void ResetSlot(DesignModel& model, ItemKind kind, int32_t slot) {
  // Resets the slot from the model's own templates.
  CopyTemplateToSlot(model, kind, slot, model.templates);
}

void CopyTemplateToSlot(DesignModel& model, ItemKind kind, int32_t slot,
                        const ItemTemplates& templates) {
  // TemplateOf picks the template that matches the record's type.
  WithItem(model, kind, slot, [&templates](auto& item) { item = TemplateOf(templates, item); });
}

}  // namespace rivo
