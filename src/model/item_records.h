#pragma once

#include <cstdint>
#include <type_traits>

#include "model/design_model.h"

namespace rivo {

// Reaching the record of an item by kind without a switch at every caller:
// WithItem and WithTemplate call `visit(record)` with the record's own type,
// and TemplateOf finds the template of that type. All follow the kind table
// (model/kinds.h).

// Calls `visit` with the record of (kind, slot); for a bad kind or slot it
// returns the visitor's result type default-made without calling it.
template <class Model, class Visit>
auto WithItem(Model& model, ItemKind kind, int32_t slot, Visit&& visit) {
  using Result = decltype(visit(model.rects[0]));
  const auto s = static_cast<size_t>(slot);
  if constexpr (std::is_void_v<Result>) {
    ForEachKind([&](auto k) {
      auto& pool = k.Pool(model);
      if (k.kKind == kind && slot >= 0 && s < pool.size()) visit(pool[s]);
    });
  } else {
    Result result{};
    ForEachKind([&](auto k) {
      auto& pool = k.Pool(model);
      if (k.kKind == kind && slot >= 0 && s < pool.size()) result = visit(pool[s]);
    });
    return result;
  }
}

// Calls `visit` with the template of `kind` (kNone: not at all).
template <class Templates, class Visit>
void WithTemplate(Templates& t, ItemKind kind, Visit&& visit) {
  ForEachKind([&](auto k) {
    if (k.kKind == kind) visit(k.Template(t));
  });
}

// The template of the record type of `item`.
template <class Templates, class Item>
auto& TemplateOf(Templates& t, const Item& /*item*/) {
  return Kind<kKindOfRecord<Item>>::Template(t);
}

// The pool holding records of the type of `item`.
template <class Model, class Item>
auto& PoolOf(Model& model, const Item& /*item*/) {
  return Kind<kKindOfRecord<Item>>::Pool(model);
}

// Copies `from`'s template of `kind` over `to`'s.
inline void CopyTemplate(ItemTemplates& to, const ItemTemplates& from, ItemKind kind) {
  WithTemplate(to, kind, [&](auto& record) { record = TemplateOf(from, record); });
}

}  // namespace rivo
