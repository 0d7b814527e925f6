#pragma once

#include <algorithm>
#include <array>
#include <bit>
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
    if (!InRange(kind, slot)) return false;
    const size_t bit = FirstSlotOf(kind) + static_cast<size_t>(slot);
    return (words_[bit / 64] >> (bit % 64)) & 1u;
  }
  void Set(ItemKind kind, int32_t slot, bool owned) {
    if (!InRange(kind, slot)) return;
    const size_t bit = FirstSlotOf(kind) + static_cast<size_t>(slot);
    const uint64_t mask = uint64_t{1} << (bit % 64);
    words_[bit / 64] = owned ? words_[bit / 64] | mask : words_[bit / 64] & ~mask;
  }
  void Clear() { words_.fill(0); }
  // The first slot of `kind` from `from` on that is owned; -1 when none.
  // Skips 64 unowned slots at a time, so a scan of a large pool for the
  // few slots a page owns stays cheap.
  int32_t NextOwned(ItemKind kind, int32_t from) const {
    if (!IsItemKind(KindNumber(kind))) return -1;
    const size_t first = FirstSlotOf(kind);
    const size_t end = first + static_cast<size_t>(PoolCapacity(kind));
    size_t bit = first + static_cast<size_t>(std::max(from, 0));
    while (bit < end) {
      const uint64_t word = words_[bit / 64] >> (bit % 64);
      if (word != 0) {
        bit += static_cast<size_t>(std::countr_zero(word));
        return bit < end ? static_cast<int32_t>(bit - first) : -1;
      }
      bit = (bit / 64 + 1) * 64;
    }
    return -1;
  }
  bool operator==(const OwnershipFlags&) const = default;

 private:
  static constexpr bool InRange(ItemKind kind, int32_t slot) {
    return IsItemKind(KindNumber(kind)) && slot >= 0 && slot < PoolCapacity(kind);
  }
  std::array<uint64_t, (kTotalSlots + 63) / 64> words_{};
};

struct Page {
  std::string name = "Page";
  OwnershipFlags owned;
  CappedVector<ItemGroup, kMaxGroups> groups;     // size() is the group count
  CappedVector<DrawEntry, kMaxDrawEntries> draw;  // size() is the draw count
  bool operator==(const Page&) const = default;
};

}  // namespace rivo
