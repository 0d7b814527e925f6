#pragma once

#include <optional>

#include "model/control_items.h"
#include "platform/geometry.h"

namespace rivo {

// How a slider's knob follows the mouse in a test run, as a panel moves it:
// a horizontal bar from its left edge, a vertical bar up from its bottom
// edge, a knob clockwise from its start angle. Single precision, as the
// panels compute it.

// The mouse angle around `centre` in whole degrees, anticlockwise from the
// right (screen y grows downwards): on the vertical through the centre 90
// (above or on the centre) or 270, on the horizontal 0 (right) or 180, else
// the truncated angle of |dy| / |dx| turned into its quadrant.
int MouseAngle(Point centre, Point point);

// The distance from the slider's centre to the knob's centre at the start
// of a run: the radius a knob turns on.
float KnobRadius(const ControlItem& slider, const Rect& knob);

// The knob placed for `value`, keeping its size: its centre on the bar's
// value point (left to right, or bottom to top), or on the knob's circle of
// `radius` at the value's angle. The knob stays where it is while the
// slider's range is empty.
Rect PlacedKnob(const ControlItem& slider, const Rect& knob, float value, float radius);

// Snaps `value` to the nearest of the `steps` divisions of the range,
// counted from the minimum (the maximum is one of them); `steps` 0 leaves
// it.
float SnapToSteps(float value, float minimum, float maximum, int32_t steps);

// One mouse move of a dragged slider: the value the mouse at `point`
// (design units, without the added half) gives, limited to the range and
// snapped to the steps; nothing when the value stays as it is, when a knob
// cannot turn (no radius or no total angle) or when a knob would jump more
// than a fifth of its range (more than one step with steps) across the gap
// between its ends.
std::optional<float> DraggedValue(const SliderItem& slider, float current, float radius,
                                  Point point);

}  // namespace rivo
