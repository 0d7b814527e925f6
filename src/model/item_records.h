#pragma once

#include <cstdint>
#include <type_traits>

#include "model/design_model.h"

namespace rivo {

// Reaching the record of an item by kind without a switch at every caller:
// WithItem and WithTemplate call `visit(record)` with the record's own type,
// and TemplateOf finds the template of that type.

// Calls `visit` with the record of (kind, slot); for a bad kind or slot it
// returns the visitor's result type default-made without calling it.
template <class Model, class Visit>
auto WithItem(Model& model, ItemKind kind, int32_t slot, Visit&& visit) {
  using Result = decltype(visit(model.rects[0]));
  const auto s = static_cast<size_t>(slot);
  auto in = [&](const auto& pool) { return slot >= 0 && s < pool.size(); };
  switch (kind) {
    case ItemKind::kRectangle:
      if (in(model.rects)) return visit(model.rects[s]);
      break;
    case ItemKind::kText:
      if (in(model.texts)) return visit(model.texts[s]);
      break;
    case ItemKind::kButton:
      if (in(model.buttons)) return visit(model.buttons[s]);
      break;
    case ItemKind::kSlider:
      if (in(model.sliders)) return visit(model.sliders[s]);
      break;
    case ItemKind::kSignal:
      if (in(model.signals)) return visit(model.signals[s]);
      break;
    case ItemKind::kPanel:
      if (in(model.panels)) return visit(model.panels[s]);
      break;
    case ItemKind::kList:
      if (in(model.lists)) return visit(model.lists[s]);
      break;
    case ItemKind::kGetBack:
      if (in(model.get_backs)) return visit(model.get_backs[s]);
      break;
    case ItemKind::kMatrix:
      if (in(model.matrices)) return visit(model.matrices[s]);
      break;
    case ItemKind::kNone:
      break;
  }
  return Result();
}

// Calls `visit` with the template of `kind` (kNone: not at all).
template <class Templates, class Visit>
void WithTemplate(Templates& t, ItemKind kind, Visit&& visit) {
  switch (kind) {
    case ItemKind::kRectangle:
      return visit(t.rect);
    case ItemKind::kText:
      return visit(t.text);
    case ItemKind::kButton:
      return visit(t.button);
    case ItemKind::kSlider:
      return visit(t.slider);
    case ItemKind::kSignal:
      return visit(t.signal);
    case ItemKind::kPanel:
      return visit(t.panel);
    case ItemKind::kList:
      return visit(t.list);
    case ItemKind::kGetBack:
      return visit(t.get_back);
    case ItemKind::kMatrix:
      return visit(t.matrix);
    case ItemKind::kNone:
      return;
  }
}

// The template of the record type of `item`.
template <class Templates, class Item>
auto& TemplateOf(Templates& t, const Item& /*item*/) {
  if constexpr (std::is_same_v<Item, RectItem>) return t.rect;
  if constexpr (std::is_same_v<Item, TextItem>) return t.text;
  if constexpr (std::is_same_v<Item, ButtonItem>) return t.button;
  if constexpr (std::is_same_v<Item, SliderItem>) return t.slider;
  if constexpr (std::is_same_v<Item, PreviewItem>) return t.signal;
  if constexpr (std::is_same_v<Item, PanelItem>) return t.panel;
  if constexpr (std::is_same_v<Item, ListItem>) return t.list;
  if constexpr (std::is_same_v<Item, ListenItem>) return t.get_back;
  if constexpr (std::is_same_v<Item, MatrixItem>) return t.matrix;
}

// The pool holding records of the type of `item`.
template <class Model, class Item>
auto& PoolOf(Model& model, const Item& /*item*/) {
  if constexpr (std::is_same_v<Item, RectItem>) return model.rects;
  if constexpr (std::is_same_v<Item, TextItem>) return model.texts;
  if constexpr (std::is_same_v<Item, ButtonItem>) return model.buttons;
  if constexpr (std::is_same_v<Item, SliderItem>) return model.sliders;
  if constexpr (std::is_same_v<Item, PreviewItem>) return model.signals;
  if constexpr (std::is_same_v<Item, PanelItem>) return model.panels;
  if constexpr (std::is_same_v<Item, ListItem>) return model.lists;
  if constexpr (std::is_same_v<Item, ListenItem>) return model.get_backs;
  if constexpr (std::is_same_v<Item, MatrixItem>) return model.matrices;
}

// Copies `from`'s template of `kind` over `to`'s.
inline void CopyTemplate(ItemTemplates& to, const ItemTemplates& from, ItemKind kind) {
  WithTemplate(to, kind, [&](auto& record) { record = TemplateOf(from, record); });
}

}  // namespace rivo
