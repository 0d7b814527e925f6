#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/kinds.h"
#include "model/matrix_item.h"

namespace rivo {

// The values the sliders and get backs show while a design is tried out,
// and the rows chosen in each matrix column. They belong to the run, not to
// the design: a file never holds them.
struct RunValues {
  static constexpr float kStartValue = 50.0f;
  static constexpr size_t kMatrices = static_cast<size_t>(PoolCapacity(ItemKind::kMatrix));
  using MatrixRows = std::array<int32_t, MatrixItem::kMaxOutputs>;  // -1: no row

  std::array<float, static_cast<size_t>(PoolCapacity(ItemKind::kSlider))> sliders;
  std::array<float, static_cast<size_t>(PoolCapacity(ItemKind::kGetBack))> get_backs;
  std::array<MatrixRows, kMatrices> matrix_rows;

  RunValues() {
    sliders.fill(kStartValue);
    get_backs.fill(kStartValue);
    for (MatrixRows& rows : matrix_rows)
      rows.fill(-1);
  }
  // The value of a slider or get back; the start value for any other slot.
  float Of(ItemKind kind, int32_t slot) const {
    if (slot < 0) return kStartValue;
    const auto s = static_cast<size_t>(slot);
    if (kind == ItemKind::kSlider && s < sliders.size()) return sliders[s];
    if (kind == ItemKind::kGetBack && s < get_backs.size()) return get_backs[s];
    return kStartValue;
  }
  // The rows chosen in the columns of matrix `slot`.
  const MatrixRows& RowsOf(int32_t slot) const {
    return matrix_rows[static_cast<size_t>(std::clamp(slot, 0, static_cast<int32_t>(kMatrices) - 1))];
  }
};

}  // namespace rivo
