#pragma once

#include "platform/geometry.h"

namespace rivo {

// What a Painter draws on: a Cairo surface, in logical pixels of `scale`
// device pixels each. An image (Surface) or the page of a PDF file
// (PdfDocument); painters draw the same on both.
class PaintTarget {
 public:
  // The size in device pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  // Device pixels per logical pixel: pictures are fitted to the device
  // pixels they cover.
  double scale() const { return scale_; }
  // The size a painter draws in.
  Size LogicalSize() const {
    return Size{static_cast<int32_t>(width_ / scale_), static_cast<int32_t>(height_ / scale_)};
  }
  // The underlying cairo_surface_t*, for the painter.
  void* native() const { return surface_; }

 protected:
  PaintTarget() = default;
  ~PaintTarget() = default;
  PaintTarget(const PaintTarget&) = delete;
  PaintTarget& operator=(const PaintTarget&) = delete;

  void* surface_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  double scale_ = 1.0;
};

}  // namespace rivo
