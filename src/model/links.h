#pragma once

#include <cstdint>

#include "model/design_model.h"

namespace rivo {

// Links made on the canvas.

// Adds the draw entry at `target` of `page`, or every member of the
// outermost group holding it, to the linked layers of button `button`
// (never the button's own entry).
void LinkLayers(DesignModel& model, int32_t page, int32_t button, int32_t target);

// Makes rectangle `rect` the search box of the signal or list item `uuid`:
// its link is the item and it is no picture box (port 0).
void LinkSearchBox(DesignModel& model, int32_t rect, int32_t uuid);

// Whether button `slot` is the knob of a slider of `page`.
bool IsSliderKnob(const DesignModel& model, int32_t page, int32_t slot);

}  // namespace rivo
