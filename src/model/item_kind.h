#pragma once

#include <cstdint>

namespace rivo {

// The item kinds; the numbers appear in UUIDs, draw entries and files.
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

constexpr int32_t KindNumber(ItemKind kind) {
  return static_cast<int32_t>(kind);
}

// What each kind is (name, pool capacity, record type, ...) is listed in
// model/kinds.h.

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
