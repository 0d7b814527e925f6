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

// What a press does to a button's state: "L<->R" and "U<->D" push in
// their right or lower half and go back to normal in the other; on a panel
// (kPanel) a "Toggle" flips, but one of a link group stays pushed, and a
// "Click" pushes; tried in the design (kPreview) a "Toggle" flips and a
// "Click" stays.
enum class PressRules { kPreview, kPanel };
int32_t StateAfterPress(const ButtonItem& button, Point point, PressRules rules);

// A double-click on button `slot` of `page` at `point` (design units) tries
// its action on the design: its state after the press (kPreview), then
// ApplyButtonState.
void TryButtonInDesign(DesignModel& model, int32_t page, int32_t slot, Point point);

// Button `slot` of `page` took its state: pushed with a link number, it puts
// the other buttons with that number, on every page, back to normal and
// hides their linked layers; then its own linked layers show while it is
// pushed and hide while it is normal.
void ApplyButtonState(DesignModel& model, int32_t page, int32_t slot);

// Shows or hides the linked layers of `button` on `page`; a sub-item that
// its control switches off is never shown.
void ShowLinkedLayers(DesignModel& model, int32_t page, const ButtonItem& button, bool shown);

}  // namespace rivo
