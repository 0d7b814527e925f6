#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_result.h"
#include "platform/geometry.h"

namespace rivo {

enum class PictureFormat { kPng, kJpeg, kBmp, kGif };

// The format that a file name's extension asks for (any case), or nothing.
std::optional<PictureFormat> PictureFormatOfName(std::string_view name);

// The width and height a PNG, JPEG, BMP or GIF file announces, read from its
// header without decoding it; nothing for any other file and for one that
// ReadFileBytes would refuse (a pipe, a device, a file beyond 64 MB).
std::optional<Size> PictureFileSize(const std::string& path);

// A decoded picture: 32-bit pixels, native-endian 0xAARRGGBB, premultiplied,
// rows packed (stride = width * 4), ready for a Cairo ARGB32 surface.
class Picture {
 public:
  // Pictures larger than this on either side are refused before decoding.
  static constexpr int kMaxDecodeSide = 16384;

  Picture() = default;
  Picture(const Picture& other);
  Picture& operator=(const Picture& other);
  Picture(Picture&&) noexcept = default;
  Picture& operator=(Picture&&) noexcept = default;

  // Identifies these pixels for caches of scaled copies: every picture made
  // gets a new one, and so does a picture whose pixels were changed through
  // pixels() once Touch() is called.
  uint64_t id() const { return id_; }
  void Touch() { id_ = NextId(); }

  // Reads a PNG, JPEG, BMP or GIF file (judged by content, not by name).
  // Pixels with an alpha between 1 and 254 are premultiplied as colour *
  // alpha / 256; fully transparent pixels become 0. Fails, saying why, for
  // a missing, unreadable, truncated, oversized or non-picture file, and for
  // one that ReadFileBytes would refuse.
  static FileContent<Picture> Read(const std::string& path);
  // Read, where only whether it could be read matters.
  static std::optional<Picture> Load(const std::string& path);

  // An opaque black picture, or a fully transparent one.
  static Picture Blank(int width, int height, bool transparent = false);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  // True when the source carried an alpha channel (a "32-bit" picture).
  bool has_alpha() const { return has_alpha_; }
  int stride() const { return width_ * 4; }
  const uint32_t* pixels() const { return pixels_.data(); }
  uint32_t* pixels() { return pixels_.data(); }
  uint32_t PixelAt(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  // A copy stretched to `width` x `height` with bilinear filtering.
  Picture Scaled(int width, int height) const;

  // The part `region` of the picture (clipped to it); empty when nothing of
  // it lies inside.
  Picture Cropped(const Rect& region) const;

  // Encodes the picture into `path` in `format`; JPEG with quality 90.
  // Formats without alpha get the colours over black. GIF cannot be written.
  bool Save(const std::string& path, PictureFormat format) const;

 private:
  Picture(int width, int height, bool has_alpha);
  static uint64_t NextId();

  uint64_t id_ = NextId();
  int width_ = 0;
  int height_ = 0;
  bool has_alpha_ = false;
  std::vector<uint32_t> pixels_;
};

}  // namespace rivo
