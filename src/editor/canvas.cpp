/*
 * Maps between design units and screen pixels for a canvas fitted to an area. Design-to-screen
 * results pass through OnScreen, which truncates and clamps to ±kScreenReach. Screen-to-design
 * results are computed in 64 bits and pass through Clamp32.
 */
#include "editor/canvas.h"

#include <algorithm>
#include <cmath>

namespace rivo {

int32_t OnScreen(double pixels) {
  // Truncation comes before clamping, so -2.7 becomes -2.
  return static_cast<int32_t>(
      std::clamp(std::trunc(pixels), double{-kScreenReach}, double{kScreenReach}));
}

Rect OnScreen(const Rect& pixels) {
  return Rect{OnScreen(pixels.left), OnScreen(pixels.top), OnScreen(pixels.right),
              OnScreen(pixels.bottom)};
}

int32_t Canvas::X(double design_x) const {
  return OnScreen(rect.left + std::trunc(design_x * scale_x + 0.5));
}

int32_t Canvas::Y(double design_y) const {
  return OnScreen(rect.top + std::trunc(design_y * scale_y + 0.5));
}

Rect Canvas::Map(const Rect& design) const {
  return Rect{X(design.left), Y(design.top), X(design.right), Y(design.bottom)};
}

Point Canvas::MapPoint(int32_t design_x, int32_t design_y) const {
  // The origin is added after scaling, with no half added. At scale 1.5 and left 10, design 3
  // gives 14.5, which becomes 14, whereas X(3) gives 10 + trunc(5.0) = 15.
  return Point{OnScreen(design_x * scale_x + rect.left), OnScreen(design_y * scale_y + rect.top)};
}

int32_t Canvas::DesignX(int32_t screen_x) const {
  // Screen 25, left 10 and scale 2 give 7.5 + 0.5, which is design 8.
  return Clamp32(static_cast<int64_t>(std::trunc((screen_x - rect.left) / scale_x + 0.5)));
}

int32_t Canvas::DesignY(int32_t screen_y) const {
  return Clamp32(static_cast<int64_t>(std::trunc((screen_y - rect.top) / scale_y + 0.5)));
}

Point Canvas::MoveToDesign(Point screen) const {
  return Point{Clamp32(static_cast<int64_t>(std::trunc((screen.x - rect.left) / scale_x))),
               Clamp32(static_cast<int64_t>(std::trunc((screen.y - rect.top) / scale_y)))};
}

Canvas FitCanvas(const Rect& area, int32_t design_width, int32_t design_height) {
  Canvas canvas;
  canvas.rect = area;
  canvas.area = area;
  // Sizes below 1 are raised to 1 so that the divisions below never divide by zero.
  const int64_t w = std::max(design_width, 1);
  const int64_t h = std::max(design_height, 1);
  const int64_t width = std::max(area.Width(), 1);
  const int64_t height = std::max(area.Height(), 1);
  // Cross-multiplying compares the aspect ratios without dividing. An 800 x 400 area for a 100 x
  // 100 design is wider, so its width shrinks to 400 * 100 / 100 = 400.
  if (width * h >= height * w) {
    canvas.rect.right = Clamp32(area.left + height * w / h);
  } else {
    canvas.rect.bottom = Clamp32(area.top + width * h / w);
  }
  canvas.scale_x = static_cast<double>(canvas.rect.Width()) / static_cast<double>(w);
  canvas.scale_y = static_cast<double>(canvas.rect.Height()) / static_cast<double>(h);
  return canvas;
}

}  // namespace rivo
