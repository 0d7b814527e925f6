#include "model/item_fields.h"

namespace rivo {
namespace {

template <class Item>
ItemFields CommonFields(Item& item, int32_t* page) {
  return ItemFields{&item.rect, &item.layer, &item.group, &item.uuid, page};
}

template <class Pool>
bool InPool(const Pool& pool, int32_t slot) {
  return slot >= 0 && static_cast<size_t>(slot) < pool.size();
}

}  // namespace

ItemFields FieldsOf(DesignModel& model, ItemKind kind, int32_t slot) {
  const auto s = static_cast<size_t>(slot);
  switch (kind) {
    case ItemKind::kRectangle:
      if (!InPool(model.rects, slot)) break;
      return ItemFields{&model.rects[s].rect, &model.rects[s].fill.layer,
                        &model.rects[s].fill.group, &model.rects[s].fill.uuid, nullptr};
    case ItemKind::kText:
      if (!InPool(model.texts, slot)) break;
      return CommonFields(model.texts[s], nullptr);
    case ItemKind::kButton:
      if (!InPool(model.buttons, slot)) break;
      return CommonFields(model.buttons[s], &model.buttons[s].page);
    case ItemKind::kSlider:
      if (!InPool(model.sliders, slot)) break;
      return CommonFields(model.sliders[s], &model.sliders[s].page);
    case ItemKind::kSignal:
      if (!InPool(model.signals, slot)) break;
      return CommonFields(model.signals[s], &model.signals[s].page);
    case ItemKind::kPanel:
      if (!InPool(model.panels, slot)) break;
      return CommonFields(model.panels[s], &model.panels[s].page);
    case ItemKind::kList:
      if (!InPool(model.lists, slot)) break;
      return CommonFields(model.lists[s], &model.lists[s].page);
    case ItemKind::kGetBack:
      if (!InPool(model.get_backs, slot)) break;
      return CommonFields(model.get_backs[s], &model.get_backs[s].page);
    case ItemKind::kMatrix:
      if (!InPool(model.matrices, slot)) break;
      return CommonFields(model.matrices[s], &model.matrices[s].page);
    case ItemKind::kNone:
      break;
  }
  return {};
}

ConstItemFields FieldsOf(const DesignModel& model, ItemKind kind, int32_t slot) {
  ItemFields fields = FieldsOf(const_cast<DesignModel&>(model), kind, slot);
  if (!fields) return {};
  return ConstItemFields{fields.rect, *fields.layer, *fields.group, *fields.uuid};
}

std::array<BkRect*, 2> FillsOf(DesignModel& model, ItemKind kind, int32_t slot) {
  if (!FieldsOf(model, kind, slot)) return {nullptr, nullptr};
  const auto s = static_cast<size_t>(slot);
  switch (kind) {
    case ItemKind::kRectangle:
      return {&model.rects[s].fill, nullptr};
    case ItemKind::kButton:
      return {&model.buttons[s].states[0].fill, &model.buttons[s].states[1].fill};
    case ItemKind::kSlider:
      return {&model.sliders[s].fill, nullptr};
    case ItemKind::kSignal:
      return {&model.signals[s].label.fill, nullptr};
    case ItemKind::kPanel:
      return {&model.panels[s].fill, nullptr};
    case ItemKind::kList:
      return {&model.lists[s].fill, nullptr};
    case ItemKind::kGetBack:
      return {&model.get_backs[s].fill, nullptr};
    case ItemKind::kMatrix:
      return {&model.matrices[s].fill, nullptr};
    default:
      return {nullptr, nullptr};
  }
}

std::array<const BkRect*, 2> FillsOf(const DesignModel& model, ItemKind kind, int32_t slot) {
  auto fills = FillsOf(const_cast<DesignModel&>(model), kind, slot);
  return {fills[0], fills[1]};
}

bool IsSlotInUse(const DesignModel& model, ItemKind kind, int32_t slot) {
  return FieldsOf(model, kind, slot).uuid != -1;
}

int32_t FindFreeSlot(const DesignModel& model, ItemKind kind) {
  if (!IsItemKind(KindNumber(kind))) return -1;
  for (int32_t slot = 0; slot < PoolCapacity(kind); ++slot) {
    if (!IsSlotInUse(model, kind, slot)) return slot;
  }
  return -1;
}

void ResetSlot(DesignModel& model, ItemKind kind, int32_t slot) {
  const auto s = static_cast<size_t>(slot);
  const ItemTemplates& t = model.templates;
  if (!FieldsOf(model, kind, slot)) return;
  switch (kind) {
    case ItemKind::kRectangle:
      model.rects[s] = t.rect;
      break;
    case ItemKind::kText:
      model.texts[s] = t.text;
      break;
    case ItemKind::kButton:
      model.buttons[s] = t.button;
      break;
    case ItemKind::kSlider:
      model.sliders[s] = t.slider;
      break;
    case ItemKind::kSignal:
      model.signals[s] = t.signal;
      break;
    case ItemKind::kPanel:
      model.panels[s] = t.panel;
      break;
    case ItemKind::kList:
      model.lists[s] = t.list;
      break;
    case ItemKind::kGetBack:
      model.get_backs[s] = t.get_back;
      break;
    case ItemKind::kMatrix:
      model.matrices[s] = t.matrix;
      break;
    case ItemKind::kNone:
      break;
  }
}

}  // namespace rivo
