/*
 * Converts between mouse positions and slider values for the test run, in single precision.
 * DraggedValue turns a point into a value by the slider's mode (distance along a bar, or the
 * clockwise angle from the start angle via MouseAngle), clamps and snaps it, and refuses knob
 * jumps. PlacedKnob does the reverse and puts the knob's rectangle where a value belongs.
 * KnobRadius is measured once from the start positions and passed to both, so a knob turns on one
 * fixed circle for the whole run.
 */
#include "editor/test_run_controls.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace rivo {
namespace {

// Single-precision pi, used for the radian-to-degree and degree-to-radian conversions below.
constexpr float kPi = 3.1415926f;

// a mod n in 0 .. n - 1, also for a negative a (angles from a file may be
// anything).
int PositiveModulo(int64_t a, int n) {
  // C++ % keeps the sign of a, so adding n and reducing again lands in range: a = -30, n = 360
  // gives -30 + 360 = 330, then 330.
  return static_cast<int>((a % n + n) % n);
}

Point CentreOf(const Rect& r) {
  // Widened to 64 bits so left + right cannot overflow before halving.
  return Point{static_cast<int32_t>((int64_t{r.left} + r.right) / 2),
               static_cast<int32_t>((int64_t{r.top} + r.bottom) / 2)};
}

// Which division of the range a value lies nearest.
float StepIndex(float value, float minimum, float division) {
  // Adding 0.5 and flooring rounds to the nearest division, halves upward: value 7, minimum 0,
  // division 5 gives floor(1.4 + 0.5) = 1.
  return std::floor((value - minimum) / division + 0.5f);
}

}  // namespace

int MouseAngle(Point centre, Point point) {
  // 64-bit differences cannot overflow for any pair of 32-bit points.
  const int64_t dx = int64_t{point.x} - centre.x;
  const int64_t dy = int64_t{point.y} - centre.y;
  // The axes are handled first so the atan below never divides by zero; the centre itself (dx = dy
  // = 0) counts as 90.
  if (dx == 0) return dy <= 0 ? 90 : 270;
  if (dy == 0) return dx > 0 ? 0 : 180;
  // First-quadrant angle 0..90, truncated: dx = 10, dy = -10 gives t = 45 and a result of 45; dx =
  // -10, dy = 10 gives 225.
  const int t = static_cast<int>(std::atan(static_cast<float>(std::llabs(dy)) /
                                           static_cast<float>(std::llabs(dx))) *
                                 180.0f / kPi);
  if (dx > 0) return dy < 0 ? t : 360 - t;
  return dy < 0 ? 180 - t : 180 + t;
}

float KnobRadius(const ControlItem& slider, const Rect& knob) {
  const Point c = CentreOf(slider.rect);
  const Point k = CentreOf(knob);
  return std::hypot(static_cast<float>(k.x - c.x), static_cast<float>(k.y - c.y));
}

Rect PlacedKnob(const ControlItem& slider, const Rect& knob, float value, float radius) {
  const float range = slider.maximum - slider.minimum;
  // The negated test also rejects a NaN range.
  if (!(range > 0)) return knob;
  const Rect& bar = slider.rect;
  const int32_t width = knob.Width();
  const int32_t height = knob.Height();
  const float share = value - slider.minimum;
  Point at{knob.left, knob.top};
  switch (slider.mode) {
    case kControlHorizontal:
      // Value point measured from the left edge, minus half the knob: bar left 100, width 200,
      // range 0..10, value 5, knob width 20 gives 100 + 100 - 10 = 190.
      at.x = static_cast<int32_t>(
          std::trunc(share * static_cast<float>(bar.Width()) / range + bar.left - width / 2));
      break;
    case kControlVertical:
      // Counted up from the bottom: bottom 300, height 200, value 5 of 10, knob height 20 gives
      // 300 - 100 - 10 = 190.
      at.y = static_cast<int32_t>(
          std::trunc(bar.bottom - share * static_cast<float>(bar.Height()) / range - height / 2));
      break;
    default: {
      const int turned = PositiveModulo(
          static_cast<int64_t>(std::trunc(slider.total_angle * share / range + 360)), 360);
      // Angles run anticlockwise as in MouseAngle, so subtracting the turned degrees moves the
      // knob clockwise from the start angle.
      const float angle = static_cast<float>(slider.start_angle - turned) * kPi / 180.0f;
      const Point c = CentreOf(bar);
      at.x = c.x + static_cast<int32_t>(std::trunc(radius * std::cos(angle))) - width / 2;
      // Sine is subtracted because screen y grows downwards.
      at.y = c.y - static_cast<int32_t>(std::trunc(radius * std::sin(angle))) - height / 2;
      break;
    }
  }
  return Rect{at.x, at.y, at.x + width, at.y + height};
}

float SnapToSteps(float value, float minimum, float maximum, int32_t steps) {
  const float division = (maximum - minimum) / static_cast<float>(steps);
  // Covers steps <= 0 and an empty or NaN range, before the division is used.
  if (steps <= 0 || !(division > 0)) return value;
  // Example: range 0..10, 4 steps, division 2.5; value 6 gives index 2 and 5. The min keeps a
  // rounded result from passing the maximum.
  return std::min(minimum + StepIndex(value, minimum, division) * division, maximum);
}

std::optional<float> DraggedValue(const SliderItem& slider, float current, float radius,
                                  Point point) {
  const float minimum = slider.minimum;
  const float maximum = slider.maximum;
  const float range = maximum - minimum;
  if (!(range > 0)) return std::nullopt;
  const Rect& bar = slider.rect;
  float value = 0;
  switch (slider.mode) {
    case kControlHorizontal:
      if (bar.Width() == 0) return std::nullopt;
      // Example: bar left 100, width 200, range 0..10, point x 150 gives 2.5.
      value = minimum + range * static_cast<float>(point.x - bar.left) /
                            static_cast<float>(bar.Width());
      break;
    case kControlVertical:
      if (bar.Height() == 0) return std::nullopt;
      value = minimum + range * static_cast<float>(bar.bottom - point.y) /
                            static_cast<float>(bar.Height());
      break;
    default: {
      if (radius == 0 || slider.total_angle == 0) return std::nullopt;
      const int theta = PositiveModulo(MouseAngle(CentreOf(bar), point) + 360, 360);
      // Clockwise degrees from the start: start 225, mouse at 180 gives 45; with total angle 270
      // and range 0..100 that is about 16.7.
      const int clockwise = PositiveModulo(int64_t{slider.start_angle} - theta + 360, 360);
      value = minimum + static_cast<float>(clockwise) * range /
                            static_cast<float>(slider.total_angle);
      break;
    }
  }
  // Clamping first means a point past either end gives the minimum or maximum before snapping.
  value = SnapToSteps(std::clamp(value, minimum, maximum), minimum, maximum, slider.steps);
  if (slider.mode == kControlKnob) {
    // Never across the gap between the knob's two ends.
    const bool jumps =
        slider.steps != 0
            ? std::abs(StepIndex(value, minimum, range / static_cast<float>(slider.steps)) -
                       StepIndex(current, minimum, range / static_cast<float>(slider.steps))) > 1
            : std::abs(value - current) > 0.2f * range;
    if (jumps) return std::nullopt;
  }
  // Nothing is returned for an unchanged value, so Move leaves the value and the knob as they are.
  if (value == current) return std::nullopt;
  return value;
}

}  // namespace rivo
