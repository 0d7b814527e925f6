/*
 * Owns a Cairo ARGB32 image surface drawn at a device scale, so callers draw in logical units
 * while the memory holds device pixels. Adopt is the one place a native surface is taken in, and
 * it turns failures into a 0 by 0 surface; PartOf hands out views that share a whole surface's
 * memory. Pixel access flushes Cairo's pending drawing first, and writes through pixels() or
 * CopyFrom mark the surface dirty so Cairo rereads it. Surfaces are moved, not copied, and a
 * moved-from one holds no native surface.
 */
#include "platform/surface.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/picture.h"

namespace rivo {
namespace {

cairo_surface_t* Native(void* surface) {
  return static_cast<cairo_surface_t*>(surface);
}

}  // namespace

Surface::Surface(int width, int height, double scale) {
  // Negative sizes are clamped to 0.
  Adopt(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 0), std::max(height, 0)),
        scale);
  Fill(0);
}

Surface Surface::PartOf(Surface& whole, const Rect& device) {
  const Rect part = Intersection(device, Rect{0, 0, whole.width(), whole.height()});
  Surface surface;
  if (part.Empty()) {
    // An empty part still gets a real 0 by 0 surface, keeping the whole's scale.
    surface.Adopt(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0), whole.scale());
    return surface;
  }
  cairo_surface_flush(Native(whole.surface_));
  // The view starts at the part's first pixel and keeps the whole's stride: left 10, top 5 and
  // stride 4096 give an offset of 20520 bytes. It borrows that memory, so the whole must outlive
  // it.
  auto* data = reinterpret_cast<unsigned char*>(whole.pixels()) +
               static_cast<ptrdiff_t>(part.top) * whole.stride() +
               static_cast<ptrdiff_t>(part.left) * 4;
  surface.Adopt(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, part.Width(),
                                                    part.Height(), whole.stride()),
                whole.scale());
  return surface;
}

void Surface::Adopt(void* native, double scale) {
  auto* surface = Native(native);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    // Too large (or out of memory): an empty surface keeps every caller
    // working, it just shows nothing.
    cairo_surface_destroy(surface);
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
  }
  surface_ = surface;
  // Sizes are read back from the surface, so a replaced failure reports 0 by 0.
  width_ = cairo_image_surface_get_width(surface);
  height_ = cairo_image_surface_get_height(surface);
  // A scale of 0 or less is taken as 1.
  scale_ = scale > 0 ? scale : 1.0;
  cairo_surface_set_device_scale(surface, scale_, scale_);
}

Surface::~Surface() {
  if (surface_) cairo_surface_destroy(Native(surface_));
}

Surface::Surface(Surface&& other) noexcept {
  // The source is left with no surface, so its destructor frees nothing.
  surface_ = std::exchange(other.surface_, nullptr);
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  scale_ = std::exchange(other.scale_, 1.0);
}

Surface& Surface::operator=(Surface&& other) noexcept {
  if (this != &other) {
    // Swapping hands this object's old surface to other, whose destructor then frees it.
    std::swap(surface_, other.surface_);
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    std::swap(scale_, other.scale_);
  }
  return *this;
}

int Surface::stride() const {
  return surface_ ? cairo_image_surface_get_stride(Native(surface_)) : 0;
}

const uint32_t* Surface::pixels() const {
  if (!surface_) return nullptr;
  // Cairo may still hold drawing back; reading the memory needs it done.
  cairo_surface_flush(Native(surface_));
  return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(Native(surface_)));
}

uint32_t* Surface::pixels() {
  if (!surface_) return nullptr;
  cairo_surface_flush(Native(surface_));
  // The caller is about to write behind Cairo's back. Marking the surface
  // dirty now detaches any snapshot Cairo took of it (they keep the old
  // pixels), and the image backend keeps no other copy to invalidate.
  cairo_surface_mark_dirty(Native(surface_));
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(Native(surface_)));
}

uint32_t Surface::PixelAt(int x, int y) const {
  // Outside the surface the answer is 0; inside, it is Cairo's premultiplied ARGB pixel word.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const auto* row =
      reinterpret_cast<const unsigned char*>(pixels()) + static_cast<ptrdiff_t>(y) * stride();
  return reinterpret_cast<const uint32_t*>(row)[x];
}

Rect Surface::DeviceRect(const Rect& rect) const {
  auto low = [this](int32_t v, int32_t most) {
    // Left and top round down while right and bottom round up, so every device pixel the logical
    // rect touches is covered. At scale 1.5, {1,1,3,3} gives {1,1,5,5}, and all four values are
    // clamped to the surface size.
    return static_cast<int32_t>(std::clamp<double>(std::floor(v * scale_), 0, most));
  };
  auto high = [this](int32_t v, int32_t most) {
    return static_cast<int32_t>(std::clamp<double>(std::ceil(v * scale_), 0, most));
  };
  return Rect{low(rect.left, width_), low(rect.top, height_), high(rect.right, width_),
              high(rect.bottom, height_)};
}

void Surface::CopyFrom(const Surface& other, const Rect& device) {
  // The same device coordinates are used in both surfaces, clipped to the smaller of the two.
  const Rect r = Intersection(
      device, Rect{0, 0, std::min(width_, other.width_), std::min(height_, other.height_)});
  if (r.Empty()) return;
  cairo_surface_flush(Native(other.surface_));
  cairo_surface_flush(Native(surface_));
  const auto* from = reinterpret_cast<const unsigned char*>(other.pixels());
  auto* to = reinterpret_cast<unsigned char*>(pixels());
  const size_t row_bytes = static_cast<size_t>(r.Width()) * sizeof(uint32_t);
  const size_t column = static_cast<size_t>(r.left) * sizeof(uint32_t);
  // Rows are copied one at a time because the two strides may differ.
  for (int y = r.top; y < r.bottom; ++y)
    std::memcpy(to + static_cast<ptrdiff_t>(y) * stride() + column,
                from + static_cast<ptrdiff_t>(y) * other.stride() + column, row_bytes);
  // After the writes, Cairo must reread the memory changed behind its back.
  cairo_surface_mark_dirty(Native(surface_));
}

void Surface::Fill(Colour colour) {
  if (!surface_) return;
  // Pixman's fill is several times faster than a plain loop over the rows.
  cairo_t* cr = cairo_create(Native(surface_));
  // SOURCE replaces what is there instead of blending, and an RGB source is opaque, so every pixel
  // ends with full alpha.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgb(cr, RedOf(colour) / 255.0, GreenOf(colour) / 255.0, BlueOf(colour) / 255.0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(Native(surface_));
}

bool Surface::SavePng(const std::string& path) const {
  // A moved-from or empty surface is not written, and the result is false.
  if (!surface_ || width_ == 0 || height_ == 0) return false;
  cairo_surface_flush(Native(surface_));
  return cairo_surface_write_to_png(Native(surface_), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

Picture Surface::ToPicture() const {
  const uint32_t* data = pixels();
  if (!data) return Picture();
  const auto* base = reinterpret_cast<const unsigned char*>(data);
  auto row_at = [&](int y) {
    return reinterpret_cast<const uint32_t*>(base + static_cast<ptrdiff_t>(y) * stride());
  };
  // The picture only claims an alpha channel when some pixel needs one, so
  // a copy of the (normally opaque) window saves like any opaque picture.
  bool translucent = false;
  for (int y = 0; y < height_ && !translucent; ++y) {
    const uint32_t* row = row_at(y);
    // The scan stops at the first row holding a pixel whose top byte is not 0xFF.
    translucent = std::any_of(row, row + width_, [](uint32_t p) { return p >> 24 != 0xFF; });
  }
  Picture picture = Picture::Blank(width_, height_, translucent);
  // The picture's rows are width_ pixels packed, while the surface's rows lie stride bytes apart,
  // so rows are copied one at a time.
  for (int y = 0; y < height_; ++y)
    std::memcpy(picture.pixels() + static_cast<size_t>(y) * width_, row_at(y),
                static_cast<size_t>(width_) * sizeof(uint32_t));
  picture.Touch();
  return picture;
}

}  // namespace rivo
