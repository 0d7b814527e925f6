#pragma once

#include "model/design_model.h"

namespace rivo {

// Whether the design canvas shows a clock: a text (an item of its own or a
// button's caption) that shows the date, the time or the weekday, on the
// current page or on the global page beneath it.
bool CanvasShowsClock(const DesignModel& model);

}  // namespace rivo
