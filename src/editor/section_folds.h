#pragma once

#include <compare>
#include <cstdint>
#include <set>

#include "model/item_kind.h"

namespace rivo {

// The collapsible sections of the property panel.
enum class Section : int32_t { kBasic, kFill, kText, kLabel };

// A section of one item; a button's two states share their sections, so
// the state chosen for editing shows them as the other did. The login
// dialog's fill is (kNone, -1, kFill).
struct SectionKey {
  ItemKind kind = ItemKind::kNone;
  int32_t slot = -1;
  Section section = Section::kBasic;
  auto operator<=>(const SectionKey&) const = default;
};

// Which sections the property panel shows collapsed. Every section starts
// expanded. Only the screen keeps this: it is not part of the design, so
// neither undo nor a file touches it.
class SectionFolds {
 public:
  bool Collapsed(const SectionKey& key) const { return collapsed_.contains(key); }
  void Set(const SectionKey& key, bool collapsed) {
    if (collapsed) {
      collapsed_.insert(key);
    } else {
      collapsed_.erase(key);
    }
  }
  void Toggle(const SectionKey& key) { Set(key, !Collapsed(key)); }
  void Clear() { collapsed_.clear(); }

 private:
  std::set<SectionKey> collapsed_;
};

}  // namespace rivo
