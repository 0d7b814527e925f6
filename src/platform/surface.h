#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/paint_target.h"

namespace rivo {

class Picture;

// An ARGB32 image (a Cairo image surface): 32-bit native-endian 0xAARRGGBB
// pixels, premultiplied. The window is composed into one of these and then
// presented whole; page thumbnails and off-screen layers are surfaces too.
class Surface : public PaintTarget {
 public:
  // A surface of `width` x `height` pixels, opaque black. With a `scale`
  // above 1 a painter draws on it in logical pixels, `scale` device pixels
  // each, so text and lines stay sharp on a dense screen.
  Surface(int width, int height, double scale = 1.0);
  // The part `device` (device pixels, cut to `whole`) of `whole` as a
  // surface of its own at the same scale: painting on it paints those
  // pixels of `whole` and nothing beyond, as if `whole` ended there. It
  // must not outlive `whole`.
  static Surface PartOf(Surface& whole, const Rect& device);
  ~Surface();
  Surface(Surface&& other) noexcept;
  Surface& operator=(Surface&& other) noexcept;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // width() and height() are what pixels(), stride() and PixelAt() see.
  // Bytes from one row to the next.
  int stride() const;
  const uint32_t* pixels() const;
  uint32_t* pixels();
  // The pixel at (x, y) as 0xAARRGGBB; 0 outside the surface.
  uint32_t PixelAt(int x, int y) const;

  // The device pixels that logical `rect` covers, within the surface.
  Rect DeviceRect(const Rect& rect) const;

  // Copies the pixels of `device` (device pixels) from `other`, a surface
  // of the same size.
  void CopyFrom(const Surface& other, const Rect& device);

  // Fills the whole surface with an opaque colour (0x00BBGGRR, red low).
  void Fill(Colour colour);

  // Writes the surface as a PNG file.
  bool SavePng(const std::string& path) const;

  // A copy of the pixels as a picture.
  Picture ToPicture() const;

 private:
  Surface() = default;
  void Adopt(void* native, double scale);
};

}  // namespace rivo
