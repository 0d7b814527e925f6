#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace rivo {

// How far from the window's origin mapped pixels reach. Nothing further
// shows (Cairo ends at about 8 million pixels), and holding every mapped
// coordinate within it keeps their sums and small multiples (a cell of a
// 64-row matrix) inside 32 bits, whatever a design holds.
inline constexpr int32_t kScreenReach = 1 << 23;

// A pixel coordinate held within kScreenReach, and a rectangle of them.
int32_t OnScreen(double pixels);
Rect OnScreen(const Rect& pixels);

// Where the design is shown: the canvas rectangle in screen pixels and the
// scale from design units to pixels.
struct Canvas {
  Rect rect;
  double scale_x = 1.0;
  double scale_y = 1.0;
  // The area the canvas was fitted into; what stands beside the canvas (the
  // arrange bar) keeps within its height. Empty: only the canvas counts.
  Rect area;

  // A design coordinate to screen pixels: origin + trunc(v x scale + 0.5),
  // held within kScreenReach as every mapped pixel is.
  int32_t X(double design_x) const;
  int32_t Y(double design_y) const;
  Rect Map(const Rect& design) const;
  // A reference point (of a text): trunc(v x scale + origin), no rounding half.
  Point MapPoint(int32_t design_x, int32_t design_y) const;
  // Screen pixels to design units: trunc((p - origin) / scale + 0.5).
  int32_t DesignX(int32_t screen_x) const;
  int32_t DesignY(int32_t screen_y) const;
  // A press or release point in design units, as above.
  Point ToDesign(Point screen) const { return Point{DesignX(screen.x), DesignY(screen.y)}; }
  // A mouse-move point in design units: trunc((p - origin) / scale), without
  // the half, so the dragged thing follows the pointer's own design unit.
  Point MoveToDesign(Point screen) const;
};

// Shrinks `area` to the design's aspect ratio (the top-left corner stays)
// and sets the scale so the whole design fits.
Canvas FitCanvas(const Rect& area, int32_t design_width, int32_t design_height);

}  // namespace rivo
