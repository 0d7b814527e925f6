#pragma once

#include <array>
#include <cstdint>

#include "model/item_kind.h"

namespace rivo {

// The values the sliders and get backs show while a design is tried out.
// They belong to the run, not to the design: a file never holds them.
struct RunValues {
  static constexpr float kStartValue = 50.0f;

  std::array<float, static_cast<size_t>(PoolCapacity(ItemKind::kSlider))> sliders;
  std::array<float, static_cast<size_t>(PoolCapacity(ItemKind::kGetBack))> get_backs;

  RunValues() {
    sliders.fill(kStartValue);
    get_backs.fill(kStartValue);
  }
  // The value of a slider or get back; the start value for any other slot.
  float Of(ItemKind kind, int32_t slot) const {
    if (slot < 0) return kStartValue;
    const auto s = static_cast<size_t>(slot);
    if (kind == ItemKind::kSlider && s < sliders.size()) return sliders[s];
    if (kind == ItemKind::kGetBack && s < get_backs.size()) return get_backs[s];
    return kStartValue;
  }
};

}  // namespace rivo
