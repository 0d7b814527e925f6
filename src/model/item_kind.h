#pragma once

#include <array>
#include <cstdint>

namespace rivo {

// The nine item kinds; the numbers appear in UUIDs, draw entries and files.
enum class ItemKind : int32_t {
  kNone = 0,
  kRectangle = 1,
  kText = 2,
  kButton = 3,
  kSlider = 4,
  kSignal = 5,
  kPanel = 6,
  kList = 7,
  kGetBack = 8,
  kMatrix = 9,
};

inline constexpr std::array<ItemKind, 9> kItemKinds = {
    ItemKind::kRectangle, ItemKind::kText, ItemKind::kButton,  ItemKind::kSlider, ItemKind::kSignal,
    ItemKind::kPanel,     ItemKind::kList, ItemKind::kGetBack, ItemKind::kMatrix};

// Pool sizes, by kind number 1..9.
inline constexpr std::array<int32_t, 10> kPoolCapacity = {0,   256, 2048, 1024, 512,
                                                          128, 64,  256,  512,  64};

constexpr bool IsItemKind(int32_t kind) {
  return kind >= 1 && kind <= 9;
}
constexpr int32_t KindNumber(ItemKind kind) {
  return static_cast<int32_t>(kind);
}
constexpr int32_t PoolCapacity(ItemKind kind) {
  return kPoolCapacity[KindNumber(kind)];
}

// The English name the editor shows for a kind (translated where shown).
const char* KindName(ItemKind kind);

// Table capacities of the design.
inline constexpr int kMaxPages = 64;
inline constexpr int kMaxDrawEntries = 1025;
inline constexpr int kMaxGroups = 512;
inline constexpr int kMaxCommands = 16;
inline constexpr int kMaxInputs = 1024;
inline constexpr int kMaxMultiInputs = 512;
inline constexpr int kMaxSignalGroups = 256;
inline constexpr int kMaxUsers = 256;
inline constexpr int kMaxKvms = 1024;
inline constexpr int kMaxPanels = 64;

}  // namespace rivo
