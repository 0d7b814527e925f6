#pragma once

#include <cstdint>

namespace rivo {

// What the user is looking at of the design, kept by the window beside it:
// no part of the design, so never saved and never an undo step of its own.
// A design replaced (cleared, opened, downloaded) is shown from page 0.
struct DesignView {
  int32_t current_page = 0;  // the page the editor and the page lists show
};

}  // namespace rivo
