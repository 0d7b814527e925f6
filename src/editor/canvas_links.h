#pragma once

#include <cstdint>
#include <optional>

#include "editor/gesture.h"
#include "model/design_model.h"
#include "model/selection.h"

namespace rivo {

// Linking by Ctrl-dragging from an item onto the selected one: onto a
// Button its linked layers (the item, or its whole outermost group), onto
// a Rectangle a search box for a Signal or List.

// A press with Ctrl at `point` (design units): starts a link when a Button
// that is no slider's knob is selected and another item is pressed, or a
// Rectangle is selected and a Signal or List is pressed.
std::optional<LinkGesture> StartLink(const DesignModel& model, int32_t page,
                                     const Selection& selection, Point point);

// The release at `point`: links when it lies inside the selected item.
// Returns whether it linked.
bool CompleteLink(DesignModel& model, int32_t page, const LinkGesture& link, Point point);

}  // namespace rivo
