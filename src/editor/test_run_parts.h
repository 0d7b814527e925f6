#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/design_model.h"

namespace rivo {

// Pieces of the test run that its start and its press handling share.

// The pages a run shows: the page shown, then the global page under it.
std::vector<int32_t> ShownPages(int32_t page);

// The tool bar of a panel or matrix that a panel user opens and closes: its
// rectangle's draw position on the page, and the side of the owner it
// docks on (1 left, 2 right, 3 top, 4 bottom; a matrix's is below it).
struct MovableToolBar {
  int32_t position = -1;
  int side = 4;
};
// The movable tool bar of the panel or matrix whose group is `group`:
// nothing when the group has no panel or matrix, or its tool bar is off,
// fixed or without a rectangle.
std::optional<MovableToolBar> MovableToolBarOf(const DesignModel& model, int32_t page,
                                               int32_t group);

}  // namespace rivo
