#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "model/capped_vector.h"
#include "model/kinds.h"
#include "platform/geometry.h"

namespace rivo {

// One entry of a page's paint order; its index is the item's layer.
struct DrawEntry {
  ItemKind kind = ItemKind::kNone;
  int32_t slot = 0;
  bool hidden = false;  // neither painted nor hit; never stored
  bool operator==(const DrawEntry&) const = default;
};

using DrawFlags = std::bitset<kMaxDrawEntries>;
using GroupFlags = std::bitset<kMaxGroups>;

struct ItemGroup {
  Rect bounds;
  DrawFlags members;  // by draw position
  GroupFlags nested;  // groups of the same page inside this one
  int32_t member_count = 0;
  bool operator==(const ItemGroup&) const = default;
};

// Which pool slots a page owns, one flag per slot of every kind.
class OwnershipFlags {
 public:
  bool Owns(ItemKind kind, int32_t slot) const {
    return InRange(kind, slot) && bits_[FirstSlotOf(kind) + static_cast<size_t>(slot)];
  }
  void Set(ItemKind kind, int32_t slot, bool owned) {
    if (InRange(kind, slot)) bits_[FirstSlotOf(kind) + static_cast<size_t>(slot)] = owned;
  }
  void Clear() { bits_.reset(); }
  bool operator==(const OwnershipFlags&) const = default;

 private:
  static constexpr bool InRange(ItemKind kind, int32_t slot) {
    return IsItemKind(KindNumber(kind)) && slot >= 0 && slot < PoolCapacity(kind);
  }
  std::bitset<kTotalSlots> bits_;
};

struct Page {
  std::string name = "Page";
  OwnershipFlags owned;
  CappedVector<ItemGroup, kMaxGroups> groups;     // size() is the group count
  CappedVector<DrawEntry, kMaxDrawEntries> draw;  // size() is the draw count
  bool operator==(const Page&) const = default;
};

}  // namespace rivo
