#pragma once

#include <ctime>
#include <string>

#include "model/design_model.h"
#include "model/translation.h"

namespace rivo {

// Whether the design canvas shows a clock: a text (an item of its own or a
// button's caption) that shows the date, the time or the weekday, on the
// page shown or on the global page beneath it.
bool CanvasShowsClock(const DesignModel& model, int32_t shown_page);

// What a clock of `clock_type` shows at `time` (0: now): the local date
// ("2026-5-1"), time ("08:05:09") or translated weekday, in bytes of the
// code page; empty for a plain text.
std::string ClockText(int32_t clock_type, std::time_t time, const TranslationTable& translation);

}  // namespace rivo
