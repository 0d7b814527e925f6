#pragma once

#include <cstdint>
#include <optional>

#include "model/design_model.h"
#include "model/selection.h"
#include "platform/geometry.h"

namespace rivo {

// A line of a matrix picked by its title on the canvas.
struct MatrixLinePick {
  int32_t column = -1;  // an output line
  int32_t row = -1;     // an input line
};

// The title strips of the selected Matrix: the column titles above it
// (TextH + 10 units high, one column per output line) and the row titles
// left of it (a column's width, one row per input line). The line whose
// title holds `point` (design units), or nothing.
std::optional<MatrixLinePick> PickMatrixTitle(const DesignModel& model, int32_t page,
                                              const Selection& selection, Point point);

}  // namespace rivo
