#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

#include "model/basic_items.h"
#include "model/control_items.h"
#include "model/item_kind.h"
#include "model/list_item.h"
#include "model/matrix_item.h"
#include "model/panel_item.h"
#include "model/signal_item.h"

namespace rivo {

// Every item kind in one table: what the code needs to know of a kind is
// here or found through here, so a new kind is one row and one record type.

// What a kind is apart from its records. Rows come in kind-number order.
struct KindFacts {
  ItemKind kind;
  const char* name;   // English; translated where shown
  int32_t capacity;   // slots in its pool
  int32_t uuid_base;  // a new item's UUID is uuid_base + slot + 1
  int tool_icon;      // its tool's icon, and place, in the design screen's toolbox
};

inline constexpr std::array<KindFacts, 9> kKindFacts = {{
    {ItemKind::kRectangle, "Rectangle", 256, 100000, 1},
    {ItemKind::kText, "Text", 2048, 200000, 2},
    {ItemKind::kButton, "Button", 1024, 300000, 3},
    {ItemKind::kSlider, "Slider", 512, 400000, 4},
    {ItemKind::kSignal, "Signal", 128, 500000, 5},
    {ItemKind::kPanel, "Panel", 64, 600000, 6},
    {ItemKind::kList, "List", 256, 700000, 7},
    {ItemKind::kGetBack, "Get Back", 512, 800000, 8},
    {ItemKind::kMatrix, "Matrix", 64, 900000, 9},
}};

inline constexpr size_t kKindCount = kKindFacts.size();

static_assert(
    [] {
      for (size_t k = 0; k < kKindCount; ++k) {
        if (KindNumber(kKindFacts[k].kind) != static_cast<int32_t>(k + 1)) return false;
      }
      return true;
    }(),
    "the rows of kKindFacts come in kind-number order");

constexpr bool IsItemKind(int32_t kind) {
  return kind >= 1 && kind <= static_cast<int32_t>(kKindCount);
}

// The row of a kind; kind numbers start at 1.
constexpr const KindFacts& FactsOf(ItemKind kind) {
  return kKindFacts[static_cast<size_t>(KindNumber(kind) - 1)];
}

inline constexpr std::array<ItemKind, kKindCount> kItemKinds = [] {
  std::array<ItemKind, kKindCount> kinds{};
  for (size_t k = 0; k < kKindCount; ++k)
    kinds[k] = kKindFacts[k].kind;
  return kinds;
}();

constexpr int32_t PoolCapacity(ItemKind kind) {
  return IsItemKind(KindNumber(kind)) ? FactsOf(kind).capacity : 0;
}

// The English name the editor shows for a kind (translated where shown).
constexpr const char* KindName(ItemKind kind) {
  return IsItemKind(KindNumber(kind)) ? FactsOf(kind).name : "";
}

// The kind whose tool has icon `tool`, or kNone.
constexpr ItemKind KindOfTool(int tool) {
  for (const KindFacts& facts : kKindFacts) {
    if (facts.tool_icon == tool) return facts.kind;
  }
  return ItemKind::kNone;
}

// The slots of all pools together.
inline constexpr size_t kTotalSlots = [] {
  size_t total = 0;
  for (const KindFacts& facts : kKindFacts)
    total += static_cast<size_t>(facts.capacity);
  return total;
}();

// Where a kind's slots begin when all pools are laid end to end in kind
// order.
inline constexpr std::array<size_t, kKindCount + 1> kFirstSlots = [] {
  std::array<size_t, kKindCount + 1> first{};
  for (size_t k = 0; k < kKindCount; ++k)
    first[k + 1] = first[k] + static_cast<size_t>(kKindFacts[k].capacity);
  return first;
}();
constexpr size_t FirstSlotOf(ItemKind kind) {
  return kFirstSlots[static_cast<size_t>(KindNumber(kind)) - 1];
}

// What a kind's records are: its record type, its pool in the design and
// its template. `Pool` and `Template` take the design or the templates,
// const or not.
template <ItemKind K>
struct Kind;

template <ItemKind K>
struct KindBase {
  static constexpr ItemKind kKind = K;
  static constexpr const KindFacts& Facts() { return FactsOf(K); }
};

template <>
struct Kind<ItemKind::kRectangle> : KindBase<ItemKind::kRectangle> {
  using Record = RectItem;
  static auto& Pool(auto& model) { return model.rects; }
  static auto& Template(auto& templates) { return templates.rect; }
};
template <>
struct Kind<ItemKind::kText> : KindBase<ItemKind::kText> {
  using Record = TextItem;
  static auto& Pool(auto& model) { return model.texts; }
  static auto& Template(auto& templates) { return templates.text; }
};
template <>
struct Kind<ItemKind::kButton> : KindBase<ItemKind::kButton> {
  using Record = ButtonItem;
  static auto& Pool(auto& model) { return model.buttons; }
  static auto& Template(auto& templates) { return templates.button; }
};
template <>
struct Kind<ItemKind::kSlider> : KindBase<ItemKind::kSlider> {
  using Record = SliderItem;
  static auto& Pool(auto& model) { return model.sliders; }
  static auto& Template(auto& templates) { return templates.slider; }
};
template <>
struct Kind<ItemKind::kSignal> : KindBase<ItemKind::kSignal> {
  using Record = PreviewItem;
  static auto& Pool(auto& model) { return model.signals; }
  static auto& Template(auto& templates) { return templates.signal; }
};
template <>
struct Kind<ItemKind::kPanel> : KindBase<ItemKind::kPanel> {
  using Record = PanelItem;
  static auto& Pool(auto& model) { return model.panels; }
  static auto& Template(auto& templates) { return templates.panel; }
};
template <>
struct Kind<ItemKind::kList> : KindBase<ItemKind::kList> {
  using Record = ListItem;
  static auto& Pool(auto& model) { return model.lists; }
  static auto& Template(auto& templates) { return templates.list; }
};
template <>
struct Kind<ItemKind::kGetBack> : KindBase<ItemKind::kGetBack> {
  using Record = ListenItem;
  static auto& Pool(auto& model) { return model.get_backs; }
  static auto& Template(auto& templates) { return templates.get_back; }
};
template <>
struct Kind<ItemKind::kMatrix> : KindBase<ItemKind::kMatrix> {
  using Record = MatrixItem;
  static auto& Pool(auto& model) { return model.matrices; }
  static auto& Template(auto& templates) { return templates.matrix; }
};

// Calls `visit(Kind<K>{})` for every kind K, in kind order.
template <class Visit>
constexpr void ForEachKind(Visit&& visit) {
  [&]<size_t... I>(std::index_sequence<I...>) {
    (visit(Kind<kKindFacts[I].kind>{}), ...);
  }
  (std::make_index_sequence<kKindCount>{});
}

// The kind whose records are of type `Record` (kNone for any other type).
template <class Record>
inline constexpr ItemKind kKindOfRecord = [] {
  ItemKind found = ItemKind::kNone;
  ForEachKind([&found](auto kind) {
    if constexpr (std::is_same_v<typename decltype(kind)::Record, Record>) found = kind.kKind;
  });
  return found;
}();

// The pools of the design, in kind order, as a tuple of references.
template <class Model>
auto PoolsOf(Model& model) {
  return [&]<size_t... I>(std::index_sequence<I...>) {
    return std::tie(Kind<kKindFacts[I].kind>::Pool(model)...);
  }
  (std::make_index_sequence<kKindCount>{});
}

}  // namespace rivo
