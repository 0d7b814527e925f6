#include "platform/painter.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/paint_cache_store.h"
#include "platform/picture.h"
#include "platform/surface.h"

namespace rivo {
namespace {

// Cairo keeps path coordinates in 24.8 fixed point (about +-8 million), and
// design values read from files may be anything, so geometry is pulled into
// this range before it reaches a path.
constexpr int64_t kFar = 1 << 22;

cairo_t* Cr(void* cairo) {
  return static_cast<cairo_t*>(cairo);
}

// The constant alpha of a transparency; 0 draws nothing.
int AlphaOf(int transparency) {
  if (transparency <= 0) return 255;
  if (transparency >= 100) return 0;
  return (100 - transparency) * 255 / 100;
}

void SetColour(cairo_t* cr, Colour colour, int alpha = 255) {
  const double red = RedOf(colour) / 255.0;
  const double green = GreenOf(colour) / 255.0;
  const double blue = BlueOf(colour) / 255.0;
  if (alpha >= 255) {
    cairo_set_source_rgb(cr, red, green, blue);
  } else {
    cairo_set_source_rgba(cr, red, green, blue, alpha / 255.0);
  }
}

int32_t ClampFar(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, -kFar, kFar));
}

Rect Intersect(const Rect& a, const Rect& b) {
  return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

Rect Inset(const Rect& rect, int64_t by) {
  return Rect{ClampFar(rect.left + by), ClampFar(rect.top + by), ClampFar(rect.right - by),
              ClampFar(rect.bottom - by)};
}

Rect ClampRectFar(const Rect& rect) {
  return Inset(rect, 0);
}

// The surface grown by `margin` on every side: geometry beyond it cannot
// show, so axis-aligned shapes are cut to it without changing a pixel.
Rect SurfaceReach(const PaintTarget& surface, int64_t margin) {
  const Size size = surface.LogicalSize();
  return Rect{ClampFar(-margin), ClampFar(-margin), ClampFar(size.width + margin),
              ClampFar(size.height + margin)};
}

// The smallest rectangle holding `points`, grown by `by` on every side.
Rect BoundsOf(std::span<const Point> points, int64_t by) {
  int64_t left = kFar, top = kFar, right = -kFar, bottom = -kFar;
  for (const Point& p : points) {
    left = std::min<int64_t>(left, p.x);
    top = std::min<int64_t>(top, p.y);
    right = std::max<int64_t>(right, p.x);
    bottom = std::max<int64_t>(bottom, p.y);
  }
  return Rect{ClampFar(left - by), ClampFar(top - by), ClampFar(right + by + 1),
              ClampFar(bottom + by + 1)};
}

void AddRect(cairo_t* cr, const Rect& rect) {
  cairo_rectangle(cr, rect.left, rect.top, rect.Width(), rect.Height());
}

// An ellipse as a path; the caller has checked that both radii are positive
// (scaling by zero would put the Cairo context into its error state).
void AddEllipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// The ellipse filling the box at (`left`, `top`) of `width` x `height`.
void FillEllipseIn(cairo_t* cr, double left, double top, double width, double height, Colour colour,
                   int alpha) {
  SetColour(cr, colour, alpha);
  cairo_new_path(cr);
  AddEllipse(cr, left + width / 2, top + height / 2, width / 2, height / 2);
  cairo_fill(cr);
}

// The ellipse's frame, `line` wide, inside that box; a box too small for the
// line is filled instead.
void FrameEllipseIn(cairo_t* cr, double left, double top, double width, double height,
                    Colour colour, int line) {
  const double rx = (width - line) / 2;
  const double ry = (height - line) / 2;
  if (rx <= 0 || ry <= 0) return FillEllipseIn(cr, left, top, width, height, colour, 255);
  SetColour(cr, colour);
  cairo_new_path(cr);
  AddEllipse(cr, left + width / 2, top + height / 2, rx, ry);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

// Part of the unit circle under the current matrix. Angles run anticlockwise
// on screen, which is the negative direction in Cairo's y-down space.
void AddUnitArc(cairo_t* cr, double start_degrees, double sweep_degrees) {
  const double from = -start_degrees * std::numbers::pi / 180;
  const double to = -(start_degrees + sweep_degrees) * std::numbers::pi / 180;
  if (sweep_degrees > 0) {
    cairo_arc_negative(cr, 0, 0, 1, from, to);
  } else {
    cairo_arc(cr, 0, 0, 1, from, to);
  }
}

void AddRoundRect(cairo_t* cr, double left, double top, double right, double bottom,
                  double radius) {
  constexpr double kQuarter = std::numbers::pi / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, right - radius, top + radius, radius, -kQuarter, 0);
  cairo_arc(cr, right - radius, bottom - radius, radius, 0, kQuarter);
  cairo_arc(cr, left + radius, bottom - radius, radius, kQuarter, 2 * kQuarter);
  cairo_arc(cr, left + radius, top + radius, radius, 2 * kQuarter, 3 * kQuarter);
  cairo_close_path(cr);
}

// Adds the lit pixels of a straight dotted run: pixel k of `count` sits at
// start + k * step along the run's axis and is lit when phase + k is even.
// Only the part inside `visible` is visited, so a run from a broken file
// with billions of pixels costs no more than one across the surface.
void AddDottedRun(cairo_t* cr, bool horizontal, int64_t across, int64_t start, int step,
                  int64_t count, int64_t phase, const Rect& visible) {
  if (count <= 0) return;
  const int64_t across_low = horizontal ? visible.top : visible.left;
  const int64_t across_high = horizontal ? visible.bottom : visible.right;
  if (across < across_low || across >= across_high) return;
  const int64_t low = horizontal ? visible.left : visible.top;
  const int64_t high = horizontal ? visible.right : visible.bottom;
  int64_t first = step > 0 ? low - start : start - (high - 1);
  int64_t last = step > 0 ? high - 1 - start : start - low;
  first = std::max<int64_t>(first, 0);
  last = std::min<int64_t>(last, count - 1);
  if ((phase + first) % 2 != 0) ++first;
  for (int64_t k = first; k <= last; k += 2) {
    const int64_t along = start + k * step;
    if (horizontal) {
      cairo_rectangle(cr, static_cast<double>(along), static_cast<double>(across), 1, 1);
    } else {
      cairo_rectangle(cr, static_cast<double>(across), static_cast<double>(along), 1, 1);
    }
  }
}

// The lit pixels of a dotted line of `width` pixels: every other step along
// the major axis from `from`, each a 1 x width bar across it.
void AddDottedLine(cairo_t* cr, Point from, Point to, int width, const Rect& visible) {
  const int64_t dx = int64_t{to.x} - from.x;
  const int64_t dy = int64_t{to.y} - from.y;
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
  const int64_t major_from = x_major ? from.x : from.y;
  const int64_t minor_from = x_major ? from.y : from.x;
  const int64_t major_delta = x_major ? dx : dy;
  const int64_t minor_delta = x_major ? dy : dx;
  const int step = major_delta < 0 ? -1 : 1;
  // A dot is one pixel long: along the major axis only the visible stretch
  // is walked, however wide the line.
  const int64_t low = (x_major ? visible.left : visible.top) - 1;
  const int64_t high = (x_major ? visible.right : visible.bottom) + 1;
  const int64_t minor_low = (x_major ? visible.top : visible.left) - int64_t{width};
  const int64_t minor_high = (x_major ? visible.bottom : visible.right) + int64_t{width};
  int64_t first = step > 0 ? low - major_from : major_from - high;
  int64_t last = step > 0 ? high - major_from : major_from - low;
  first = std::max<int64_t>(first, 0);
  last = std::min(last, steps);
  if (first % 2 != 0) ++first;
  const int64_t before = width / 2;
  for (int64_t i = first; i <= last; i += 2) {
    const int64_t major = major_from + i * step;
    const int64_t minor =
        minor_from + (steps == 0 ? 0 : std::llround(static_cast<double>(i) * minor_delta / steps));
    if (minor < minor_low || minor >= minor_high) continue;
    if (x_major) {
      cairo_rectangle(cr, static_cast<double>(major), static_cast<double>(minor - before), 1,
                      width);
    } else {
      cairo_rectangle(cr, static_cast<double>(minor - before), static_cast<double>(major), width,
                      1);
    }
  }
}

// A horizontal or vertical dotted line, filled at once through a repeating
// two-pixel pattern (one lit, one clear) instead of a path of single
// pixels: the same pixels as AddDottedLine, many times faster for the long
// dotted grids of matrices.
void FillDottedAxisLine(cairo_t* cr, Colour colour, Point from, Point to, int width,
                        const Rect& visible) {
  const bool horizontal = from.y == to.y;
  const int64_t start = horizontal ? from.x : from.y;
  const int64_t end = horizontal ? to.x : to.y;
  const int64_t low =
      std::max<int64_t>(std::min(start, end), (horizontal ? visible.left : visible.top) - 2);
  const int64_t high = std::min<int64_t>(std::max(start, end) + 1,
                                         (horizontal ? visible.right : visible.bottom) + 2);
  if (high <= low) return;
  const int64_t across = (horizontal ? from.y : from.x) - width / 2;
  cairo_surface_t* dot =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, horizontal ? 2 : 1, horizontal ? 1 : 2);
  cairo_surface_flush(dot);
  auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(dot));
  const int stride = cairo_image_surface_get_stride(dot) / 4;
  pixels[0] = 0xFF000000u | RedOf(colour) << 16 | GreenOf(colour) << 8 | BlueOf(colour);
  pixels[horizontal ? 1 : stride] = 0;
  cairo_surface_mark_dirty(dot);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(dot);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  // The pattern's lit pixel falls on the line's first pixel. Only the
  // parity of the start matters, and pattern transforms are fixed point of
  // small range, so the shift is the start's parity alone.
  const double shift = static_cast<double>(((start % 2) + 2) % 2);
  cairo_matrix_t matrix;
  cairo_matrix_init_translate(&matrix, horizontal ? -shift : 0, horizontal ? 0 : -shift);
  cairo_pattern_set_matrix(pattern, &matrix);
  cairo_set_source(cr, pattern);
  cairo_new_path(cr);
  if (horizontal) {
    cairo_rectangle(cr, static_cast<double>(low), static_cast<double>(across),
                    static_cast<double>(high - low), width);
  } else {
    cairo_rectangle(cr, static_cast<double>(across), static_cast<double>(low), width,
                    static_cast<double>(high - low));
  }
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(dot);
}

// A one-pixel dotted frame; the phase runs on around the corners, and as
// the way round is always even the pattern closes without a seam.
void AddDottedFrame(cairo_t* cr, const Rect& rect, const Rect& visible) {
  const int64_t w = rect.Width();
  const int64_t h = rect.Height();
  const int64_t left = rect.left;
  const int64_t top = rect.top;
  const int64_t right = int64_t{rect.right} - 1;
  const int64_t bottom = int64_t{rect.bottom} - 1;
  AddDottedRun(cr, true, top, left, 1, w, 0, visible);
  if (h < 2) return;
  AddDottedRun(cr, false, right, top + 1, 1, h - 1, w, visible);
  if (w < 2) return;
  AddDottedRun(cr, true, bottom, right - 1, -1, w - 1, w + h - 1, visible);
  AddDottedRun(cr, false, left, bottom - 1, -1, h - 2, 2 * w + h - 2, visible);
}

cairo_surface_t* WrapPixels(const Picture& picture) {
  // Cairo only reads a source surface, so wrapping const pixels is safe.
  return cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(picture.pixels())),
      CAIRO_FORMAT_ARGB32, picture.width(), picture.height(), picture.stride());
}

void PaintSource(cairo_t* cr, int alpha) {
  if (alpha >= 255) {
    cairo_paint(cr);
  } else {
    cairo_paint_with_alpha(cr, alpha / 255.0);
  }
}

}  // namespace

Painter::Painter(PaintTarget& target) : Painter(target, std::make_unique<PaintCaches>()) {}

Painter::Painter(PaintTarget& target, std::unique_ptr<PaintCaches> own) : Painter(target, *own) {
  own_caches_ = std::move(own);
}

Painter::Painter(PaintTarget& target, PaintCaches& caches) : Painter(target, caches, Point{0, 0}) {}

Painter::Painter(PaintTarget& target, PaintCaches& caches, Point origin)
    : target_(target), caches_(caches), origin_(origin) {
  auto* surface = static_cast<cairo_surface_t*>(target.native());
  // Pixels may have been written directly since Cairo last drew here.
  if (surface) cairo_surface_mark_dirty(surface);
  // A moved-from surface has no Cairo surface; Cairo then gives a context
  // in its error state, on which every call does nothing.
  cairo_ = cairo_create(surface);
  cairo_translate(Cr(cairo_), -origin.x, -origin.y);
}

Rect Painter::Reach(int64_t margin) const {
  const Rect r = SurfaceReach(target_, margin);
  return Rect{ClampFar(int64_t{r.left} + origin_.x), ClampFar(int64_t{r.top} + origin_.y),
              ClampFar(int64_t{r.right} + origin_.x), ClampFar(int64_t{r.bottom} + origin_.y)};
}

bool Painter::OutOfReach(const Rect& box) const {
  return Intersect(box, Reach(1)).Empty();
}

Painter::~Painter() {
  while (!nesting_.empty()) {
    if (nesting_.back()) {
      EndLayer(0);
    } else {
      Restore();
    }
  }
  cairo_destroy(Cr(cairo_));
  if (target_.native()) cairo_surface_flush(static_cast<cairo_surface_t*>(target_.native()));
}

void Painter::Save() {
  cairo_save(Cr(cairo_));
  nesting_.push_back(false);
}

void Painter::Restore() {
  if (nesting_.empty() || nesting_.back()) return;
  nesting_.pop_back();
  cairo_restore(Cr(cairo_));
}

void Painter::ClipTo(const Rect& rect) {
  cairo_t* cr = Cr(cairo_);
  cairo_new_path(cr);
  const Rect clip = Intersect(rect, Reach(1));
  if (clip.Empty()) {
    cairo_rectangle(cr, 0, 0, 0, 0);
  } else {
    AddRect(cr, clip);
  }
  cairo_clip(cr);
}

Rect Painter::ClipBounds() const {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_clip_extents(Cr(cairo_), &x1, &y1, &x2, &y2);
  return Rect{static_cast<int32_t>(std::floor(x1)), static_cast<int32_t>(std::floor(y1)),
              static_cast<int32_t>(std::ceil(x2)), static_cast<int32_t>(std::ceil(y2))};
}

void Painter::FillRect(const Rect& rect, Colour colour, int transparency) {
  const int alpha = AlphaOf(transparency);
  const Rect visible = Intersect(rect, Reach(1));
  if (alpha == 0 || visible.Empty()) return;
  cairo_t* cr = Cr(cairo_);
  SetColour(cr, colour, alpha);
  cairo_new_path(cr);
  AddRect(cr, visible);
  cairo_fill(cr);
}

void Painter::FillGradient(const Rect& rect, Colour from, Colour to, GradientDirection direction,
                           int transparency) {
  const int alpha = AlphaOf(transparency);
  const Rect visible = Intersect(rect, Reach(1));
  if (alpha == 0 || visible.Empty()) return;
  if (from == to) return FillRect(rect, from, transparency);
  cairo_t* cr = Cr(cairo_);
  const bool vertical = direction == GradientDirection::kTopToBottom;
  // The gradient spans the whole rectangle even when only part of it shows.
  // It is kept at the device pixels it covers, so a scaled window copies it
  // as it is instead of stretching a smaller one pixel by pixel.
  const double scale = target_.scale();
  const int64_t width = std::llround((int64_t{rect.right} - rect.left) * scale);
  const int64_t height = std::llround((int64_t{rect.bottom} - rect.top) * scale);
  cairo_surface_t* image =
      width <= kMaxGradientPixels && height <= kMaxGradientPixels &&
              width * height <= kMaxGradientPixels
          ? caches_.store_->Gradient(
                StripKey{from, to, static_cast<int>(width), static_cast<int>(height), vertical})
          : nullptr;
  if (image) {
    cairo_surface_set_device_scale(image, scale, scale);
    cairo_set_source_surface(cr, image, rect.left, rect.top);
    cairo_new_path(cr);
    AddRect(cr, visible);
    if (alpha >= 255) {
      cairo_fill(cr);
    } else {
      cairo_save(cr);
      cairo_clip(cr);
      cairo_paint_with_alpha(cr, alpha / 255.0);
      cairo_restore(cr);
    }
    return;
  } else {
    cairo_pattern_t* pattern = vertical
                                   ? GradientPattern(0, rect.top, 0, rect.bottom, from, to, alpha)
                                   : GradientPattern(rect.left, 0, rect.right, 0, from, to, alpha);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
  }
  cairo_new_path(cr);
  AddRect(cr, visible);
  cairo_fill(cr);
}

void Painter::FrameRect(const Rect& rect, Colour colour, int width, LineStyle style) {
  if (rect.Empty() || width < 1) return;
  cairo_t* cr = Cr(cairo_);
  SetColour(cr, colour);
  cairo_new_path(cr);
  if (style == LineStyle::kDotted) {
    const Rect visible = Reach(0);
    for (int ring = 0; ring < width; ++ring) {
      const Rect inner = Inset(rect, ring);
      if (inner.Empty()) break;
      AddDottedFrame(cr, inner, visible);
    }
    cairo_fill(cr);
    return;
  }
  // Edges more than `width` beyond the surface cannot show, so cutting the
  // rectangle there keeps every visible pixel of the frame.
  const Rect outer = Intersect(rect, Reach(int64_t{width} + 1));
  if (outer.Empty()) return;
  AddRect(cr, outer);
  const Rect inner = Inset(outer, width);
  if (!inner.Empty()) {
    AddRect(cr, inner);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  }
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Painter::Line(Point from, Point to, Colour colour, int width, LineStyle style) {
  if (width < 1) return;
  cairo_t* cr = Cr(cairo_);
  SetColour(cr, colour);
  cairo_new_path(cr);
  if (style == LineStyle::kDotted) {
    const Rect visible = Reach(0);
    if ((from.x == to.x || from.y == to.y) && std::abs(int64_t{from.x}) < kFar &&
        std::abs(int64_t{from.y}) < kFar && std::abs(int64_t{to.x}) < kFar &&
        std::abs(int64_t{to.y}) < kFar) {
      FillDottedAxisLine(cr, colour, from, to, width, visible);
      return;
    }
    AddDottedLine(cr, from, to, width, visible);
    cairo_fill(cr);
    return;
  }
  // A line wholly beyond the surface paints nothing.
  const std::array<Point, 2> ends = {from, to};
  if (OutOfReach(BoundsOf(ends, width))) return;
  // Odd widths centre on the pixel, even ones on its top-left corner, so
  // horizontal and vertical lines cover whole pixels.
  const double offset = width % 2 ? 0.5 : 0.0;
  cairo_move_to(cr, ClampFar(from.x) + offset, ClampFar(from.y) + offset);
  cairo_line_to(cr, ClampFar(to.x) + offset, ClampFar(to.y) + offset);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  cairo_stroke(cr);
}

void Painter::Polyline(std::span<const Point> points, Colour colour, int width) {
  if (points.empty() || width < 1) return;
  if (points.size() == 1) return Line(points[0], points[0], colour, width);
  // Miter joins reach at most ten half widths beyond a corner.
  if (OutOfReach(BoundsOf(points, int64_t{width} * 5 + 1))) return;
  cairo_t* cr = Cr(cairo_);
  SetColour(cr, colour);
  cairo_new_path(cr);
  const double offset = width % 2 ? 0.5 : 0.0;
  for (const Point& p : points)
    cairo_line_to(cr, ClampFar(p.x) + offset, ClampFar(p.y) + offset);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke(cr);
}

void Painter::FillPolygon(std::span<const Point> points, Colour colour, int transparency) {
  const int alpha = AlphaOf(transparency);
  if (points.size() < 3 || alpha == 0 || OutOfReach(BoundsOf(points, 1))) return;
  cairo_t* cr = Cr(cairo_);
  SetColour(cr, colour, alpha);
  cairo_new_path(cr);
  for (const Point& p : points)
    cairo_line_to(cr, ClampFar(p.x), ClampFar(p.y));
  cairo_close_path(cr);
  // Self-crossing outlines leave their overlaps empty, like the classic
  // alternate fill mode.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Painter::FillRoundRect(const Rect& rect, int radius, Colour colour, int transparency) {
  const int alpha = AlphaOf(transparency);
  const Rect box = ClampRectFar(rect);
  if (alpha == 0 || box.Empty() || OutOfReach(box)) return;
  const double r = std::min({static_cast<double>(radius), box.Width() / 2.0, box.Height() / 2.0});
  if (r <= 0) return FillRect(rect, colour, transparency);
  cairo_t* cr = Cr(cairo_);
  SetColour(cr, colour, alpha);
  cairo_new_path(cr);
  AddRoundRect(cr, box.left, box.top, box.right, box.bottom, r);
  cairo_fill(cr);
}

void Painter::FrameRoundRect(const Rect& rect, int radius, Colour colour, int width) {
  const Rect box = ClampRectFar(rect);
  if (box.Empty() || width < 1 || OutOfReach(box)) return;
  // The line lies inside the rectangle: its centre runs half a width in.
  const double half = width / 2.0;
  const double left = box.left + half;
  const double top = box.top + half;
  const double right = box.right - half;
  const double bottom = box.bottom - half;
  if (right <= left || bottom <= top) return FillRoundRect(rect, radius, colour);
  const double r = std::clamp(radius - half, 0.0, std::min(right - left, bottom - top) / 2);
  cairo_t* cr = Cr(cairo_);
  SetColour(cr, colour);
  cairo_new_path(cr);
  if (r > 0) {
    AddRoundRect(cr, left, top, right, bottom, r);
  } else {
    cairo_rectangle(cr, left, top, right - left, bottom - top);
  }
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke(cr);
}

void Painter::FillEllipse(const Rect& rect, Colour colour, int transparency) {
  const int alpha = AlphaOf(transparency);
  const Rect box = ClampRectFar(rect);
  if (alpha == 0 || box.Empty() || OutOfReach(box)) return;
  FillEllipseIn(Cr(cairo_), box.left, box.top, box.Width(), box.Height(), colour, alpha);
}

void Painter::FrameEllipse(const Rect& rect, Colour colour, int width) {
  const Rect box = ClampRectFar(rect);
  if (box.Empty() || width < 1 || OutOfReach(box)) return;
  FrameEllipseIn(Cr(cairo_), box.left, box.top, box.Width(), box.Height(), colour, width);
}

namespace {

// What FillEllipse and FrameEllipse paint for a disc at the origin.
void DrawDisc(cairo_t* cr, const DiscKey& key) {
  FillEllipseIn(cr, 0, 0, key.width, key.height, key.fill, 255);
  FrameEllipseIn(cr, 0, 0, key.width, key.height, key.frame, 1);
}

}  // namespace

void Painter::Disc(const Rect& rect, Colour fill, Colour frame) {
  const Rect box = ClampRectFar(rect);
  if (box.Empty() || OutOfReach(box)) return;
  cairo_t* cr = Cr(cairo_);
  double x = box.left;
  double y = box.top;
  cairo_user_to_device(cr, &x, &y);
  // The surface's scale comes after the context's matrix.
  x *= target_.scale();
  y *= target_.scale();
  const bool whole = x == std::floor(x) && y == std::floor(y);
  if (!whole || box.Width() > kMaxDiscSide || box.Height() > kMaxDiscSide) {
    FillEllipse(rect, fill);
    FrameEllipse(rect, frame);
    return;
  }
  cairo_surface_t* stamp = caches_.store_->Disc(
      DiscKey{box.Width(), box.Height(), target_.scale(), fill, frame}, DrawDisc);
  cairo_set_source_surface(cr, stamp, box.left, box.top);
  cairo_paint(cr);
}

void Painter::Arc(const Rect& bounds, double start_degrees, double sweep_degrees, Colour colour,
                  int width) {
  const Rect box = ClampRectFar(bounds);
  if (box.Empty() || width < 1 || OutOfReach(box) || !std::isfinite(start_degrees) ||
      !std::isfinite(sweep_degrees) || sweep_degrees == 0)
    return;
  // Like the frame, the line lies inside the bounds.
  const double rx = (box.Width() - width) / 2.0;
  const double ry = (box.Height() - width) / 2.0;
  if (rx <= 0 || ry <= 0) return;
  cairo_t* cr = Cr(cairo_);
  SetColour(cr, colour);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, (box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0);
  cairo_scale(cr, rx, ry);
  AddUnitArc(cr, std::fmod(start_degrees, 360.0), std::clamp(sweep_degrees, -360.0, 360.0));
  cairo_restore(cr);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_stroke(cr);
}

void Painter::ClipToSector(const Rect& bounds, double start_degrees, double sweep_degrees) {
  cairo_t* cr = Cr(cairo_);
  cairo_new_path(cr);
  const Rect box = ClampRectFar(bounds);
  if (box.Empty() || !std::isfinite(start_degrees) || !std::isfinite(sweep_degrees) ||
      sweep_degrees == 0) {
    cairo_rectangle(cr, 0, 0, 0, 0);
    cairo_clip(cr);
    return;
  }
  cairo_save(cr);
  cairo_translate(cr, (box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0);
  cairo_scale(cr, box.Width() / 2.0, box.Height() / 2.0);
  if (std::abs(sweep_degrees) >= 360) {
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  } else {
    cairo_move_to(cr, 0, 0);
    AddUnitArc(cr, std::fmod(start_degrees, 360.0), sweep_degrees);
  }
  cairo_close_path(cr);
  cairo_restore(cr);
  cairo_clip(cr);
}

void Painter::DrawPicture(const Picture& picture, const Rect& dest, int transparency) {
  const int alpha = AlphaOf(transparency);
  if (alpha == 0 || picture.empty() || dest.Empty()) return;
  const Rect visible = Intersect(dest, Reach(0));
  if (visible.Empty()) return;
  // On a scaled surface the picture is fitted to the device pixels it
  // covers, so it stays as sharp as the screen allows.
  const double scale = target_.scale();
  const int width = static_cast<int>(std::lround(dest.Width() * scale));
  const int height = static_cast<int>(std::lround(dest.Height() * scale));
  cairo_t* cr = Cr(cairo_);
  cairo_save(cr);
  cairo_new_path(cr);
  AddRect(cr, visible);
  cairo_clip(cr);

  const bool same_size = width == picture.width() && height == picture.height();
  const size_t scaled_bytes = size_t(width) * size_t(height) * 4;
  if (!same_size && scaled_bytes > kMaxScaledPictureBytes) {
    cairo_surface_t* source = WrapPixels(picture);
    cairo_translate(cr, dest.left, dest.top);
    cairo_scale(cr, static_cast<double>(dest.Width()) / picture.width(),
                static_cast<double>(dest.Height()) / picture.height());
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    PaintSource(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(source);
    return;
  }

  const Picture& shown = same_size ? picture : caches_.store_->Scaled(picture, width, height);
  cairo_surface_t* source = WrapPixels(shown);
  cairo_surface_set_device_scale(source, scale, scale);
  cairo_set_source_surface(cr, source, dest.left, dest.top);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  PaintSource(cr, alpha);
  cairo_restore(cr);
  cairo_surface_destroy(source);
}

void Painter::CopyPixels(const Surface& picture, const Rect& rect) {
  auto* native = static_cast<cairo_surface_t*>(picture.native());
  const Rect visible = Intersect(rect, Reach(0));
  if (!native || visible.Empty()) return;
  cairo_surface_flush(native);
  cairo_t* cr = Cr(cairo_);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, native, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_new_path(cr);
  AddRect(cr, visible);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Painter::DrawSurface(const Surface& surface, const Rect& source, const Rect& dest,
                          int transparency) {
  const int alpha = AlphaOf(transparency);
  auto* native = static_cast<cairo_surface_t*>(surface.native());
  if (alpha == 0 || !native || source.Empty() || dest.Empty()) return;
  const Rect inside = Intersect(source, Rect{0, 0, surface.width(), surface.height()});
  const Rect visible = Intersect(dest, Reach(0));
  if (inside.Empty() || visible.Empty()) return;
  cairo_surface_flush(native);
  // A view of just the source part, so scaling does not blend in pixels
  // from beside it.
  cairo_surface_t* part = cairo_surface_create_for_rectangle(native, inside.left, inside.top,
                                                             inside.Width(), inside.Height());
  cairo_t* cr = Cr(cairo_);
  cairo_save(cr);
  cairo_new_path(cr);
  AddRect(cr, visible);
  cairo_clip(cr);
  const bool same_size = source.Width() == dest.Width() && source.Height() == dest.Height();
  cairo_translate(cr, dest.left, dest.top);
  cairo_scale(cr, static_cast<double>(dest.Width()) / source.Width(),
              static_cast<double>(dest.Height()) / source.Height());
  cairo_set_source_surface(cr, part, static_cast<double>(int64_t{inside.left} - source.left),
                           static_cast<double>(int64_t{inside.top} - source.top));
  cairo_pattern_set_filter(cairo_get_source(cr),
                           same_size ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
  // Padding repeats the part's own edge pixels; where the source reached
  // beyond the surface there is nothing to repeat, so nothing is drawn.
  cairo_pattern_set_extend(cairo_get_source(cr),
                           inside == source ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
  PaintSource(cr, alpha);
  cairo_restore(cr);
  cairo_surface_destroy(part);
}

void Painter::BeginLayer() {
  cairo_push_group(Cr(cairo_));
  nesting_.push_back(true);
}

void Painter::EndLayer(int transparency) {
  if (nesting_.empty() || !nesting_.back()) return;
  nesting_.pop_back();
  cairo_t* cr = Cr(cairo_);
  cairo_pattern_t* layer = cairo_pop_group(cr);
  const int alpha = AlphaOf(transparency);
  if (alpha > 0) {
    cairo_set_source(cr, layer);
    PaintSource(cr, alpha);
  }
  cairo_pattern_destroy(layer);
}

void Painter::Text(std::string_view text, Point point, TextAnchor anchor, const FontStyle& font,
                   Colour colour) {
  if (text.empty() || font.height < 1) return;
  const CachedText& entry = caches_.store_->Layout(text, font);
  if (entry.logical_width <= 0) return;

  // Text whose box cannot reach the surface at any angle costs nothing.
  const int64_t reach = int64_t{entry.width} + TextHeight(font);
  const int64_t x = int64_t{point.x} - origin_.x, y = int64_t{point.y} - origin_.y;
  if (x + reach < 0 || x - reach > target_.width() || y + reach < 0 || y - reach > target_.height())
    return;

  int shift = 0;
  if (anchor == TextAnchor::kCentreTop) shift = entry.width / 2;
  if (anchor == TextAnchor::kRightTop) shift = entry.width;

  cairo_t* cr = Cr(cairo_);
  cairo_save(cr);
  cairo_translate(cr, point.x, point.y);
  const int angle = ((font.angle % 360) + 360) % 360;
  if (angle != 0) {
    // Quarter turns are set exactly, so glyphs stay on whole pixels.
    double c = std::cos(angle * std::numbers::pi / 180);
    double s = std::sin(angle * std::numbers::pi / 180);
    if (angle % 90 == 0) {
      c = std::round(c);
      s = std::round(s);
    }
    // Anticlockwise on screen, where y grows downwards.
    cairo_matrix_t turn;
    cairo_matrix_init(&turn, c, -s, s, c, 0, 0);
    cairo_transform(cr, &turn);
  }
  SetColour(cr, colour);
  cairo_move_to(cr, -shift - static_cast<double>(entry.logical_x) / PANGO_SCALE,
                entry.ascent - static_cast<double>(entry.baseline) / PANGO_SCALE);
  pango_cairo_show_layout(cr, entry.layout.get());
  cairo_restore(cr);
}

Size Painter::MeasureText(std::string_view text, const FontStyle& font) {
  if (font.height < 1) return Size{};
  if (text.empty()) return Size{0, TextHeight(font)};
  return Size{caches_.store_->Layout(text, font).width, TextHeight(font)};
}

std::string Painter::FitText(std::string_view text, const FontStyle& font, int width) {
  constexpr std::string_view kMore = "\u2026";  // "…"
  // Most texts fit: their measure comes from the cache of layouts.
  constexpr size_t kMeasuredWhole = 256;
  TextKey key = TextKeyOf(text, font);
  if (key.text.empty() || font.height < 1) return key.text;
  if (key.text.size() <= kMeasuredWhole && MeasureText(key.text, font).width <= width) {
    return key.text;
  }
  // No character is narrower than a pixel: what lies beyond `width`
  // characters never shows.
  const size_t shown = std::max(width, 1);
  size_t end = 0;
  for (size_t characters = 0; end < key.text.size() && characters <= shown; ++characters) {
    do {
      ++end;
    } while (end < key.text.size() && (static_cast<unsigned char>(key.text[end]) & 0xC0) == 0x80);
  }
  const bool cut = end < key.text.size();
  key.text.resize(end);
  const LayoutPtr layout = caches_.store_->NewLayout(key);
  pango_layout_set_text(layout.get(), key.text.data(), static_cast<int>(key.text.size()));
  int layout_width = 0;
  pango_layout_get_pixel_size(layout.get(), &layout_width, nullptr);
  if (!cut && layout_width <= width) return key.text;
  const int room = width - MeasureText(kMore, font).width;
  if (room <= 0) return "";
  int index = 0;
  int trailing = 0;
  pango_layout_xy_to_index(layout.get(), room * PANGO_SCALE, 0, &index, &trailing);
  return key.text.substr(0, static_cast<size_t>(index)) + std::string(kMore);
}

std::vector<std::string> Painter::WrapText(std::string_view text, const FontStyle& font,
                                           int width) {
  const TextKey key = TextKeyOf(text, font);
  if (key.text.empty() || font.height < 1) return {key.text};
  // Wrapped layouts are made once per dialog, so they are not cached.
  const LayoutPtr layout = caches_.store_->NewLayout(key);
  pango_layout_set_width(layout.get(), std::max(width, 1) * PANGO_SCALE);
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  pango_layout_set_text(layout.get(), key.text.data(), static_cast<int>(key.text.size()));
  std::vector<std::string> lines;
  for (GSList* item = pango_layout_get_lines_readonly(layout.get()); item; item = item->next) {
    const auto* line = static_cast<const PangoLayoutLine*>(item->data);
    std::string part =
        key.text.substr(static_cast<size_t>(line->start_index), static_cast<size_t>(line->length));
    // A line keeps the spaces it broke at and, before a line feed, that too.
    while (!part.empty() && (part.back() == ' ' || part.back() == '\n' || part.back() == '\r'))
      part.pop_back();
    lines.push_back(std::move(part));
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace rivo
