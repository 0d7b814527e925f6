/*
 * Decodes and encodes PNG, JPEG and BMP files through gdk-pixbuf into premultiplied 0xAARRGGBB
 * pixels, and also reads GIF. Read checks the header size before decoding so that oversized files
 * are refused without a large allocation, then checks the decoded layout again. Scaled wraps both
 * pixel buffers in Cairo image surfaces and paints one onto the other. Each new or assigned
 * picture draws a fresh id from one atomic counter, so caches keyed by id never mix up different
 * pixels.
 */
#include "platform/picture.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <new>

#include "platform/text_file.h"

namespace rivo {
namespace {

// Folds case byte by byte with tolower; the cast to unsigned char keeps bytes above 127 from
// reaching tolower as negative values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Frees the GError on every return path of Read and Save.
struct GErrorHolder {
  GError* error = nullptr;
  ~GErrorHolder() {
    if (error) g_error_free(error);
  }
  std::string message() const { return error ? error->message : "unknown error"; }
};

// gdk-pixbuf may recognise more formats than these four; a null format, meaning an unrecognised
// file, is rejected.
bool IsAcceptedFormat(const GdkPixbufFormat* format) {
  if (!format) return false;
  gchar* name = gdk_pixbuf_format_get_name(const_cast<GdkPixbufFormat*>(format));
  std::string_view n(name ? name : "");
  bool accepted = n == "png" || n == "jpeg" || n == "bmp" || n == "gif";
  g_free(name);
  return accepted;
}

}  // namespace

// Only the text after the last dot counts: "a.b.PNG" gives kPng, while "photo" and "photo." give
// nothing.
std::optional<PictureFormat> PictureFormatOfName(std::string_view name) {
  size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  std::string_view ext = name.substr(dot + 1);
  if (EqualsIgnoringCase(ext, "png")) return PictureFormat::kPng;
  if (EqualsIgnoringCase(ext, "jpg") || EqualsIgnoringCase(ext, "jpeg"))
    return PictureFormat::kJpeg;
  if (EqualsIgnoringCase(ext, "bmp")) return PictureFormat::kBmp;
  if (EqualsIgnoringCase(ext, "gif")) return PictureFormat::kGif;
  return std::nullopt;
}

// Reads only the header, so sizes above kMaxDecodeSide are still reported here.
std::optional<Size> PictureFileSize(const std::string& path) {
  if (!CheckFileToRead(path)) return std::nullopt;
  int width = 0;
  int height = 0;
  GdkPixbufFormat* format = gdk_pixbuf_get_file_info(path.c_str(), &width, &height);
  if (!IsAcceptedFormat(format)) return std::nullopt;
  return Size{width, height};
}

// Starts at 1 and is atomic, so pictures made on different threads still get distinct ids.
uint64_t Picture::NextId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

// id_ is not copied: its default member initializer gives the copy a new id, so later changes to
// the copy's pixels cannot match cache entries made for the original.
Picture::Picture(const Picture& other)
    : width_(other.width_),
      height_(other.height_),
      has_alpha_(other.has_alpha_),
      pixels_(other.pixels_) {}

// Touch gives the target a new id, because cache entries made for its old pixels may still carry
// its old id.
Picture& Picture::operator=(const Picture& other) {
  if (this != &other) {
    width_ = other.width_;
    height_ = other.height_;
    has_alpha_ = other.has_alpha_;
    pixels_ = other.pixels_;
    Touch();
  }
  return *this;
}

// The size_t product avoids int overflow, and the vector zero-fills its pixels, which makes them
// transparent black.
Picture::Picture(int width, int height, bool has_alpha)
    : width_(width),
      height_(height),
      has_alpha_(has_alpha),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height)) {}

// Negative sizes become 0, which gives an empty picture. 0xFF000000 is alpha 255 with no colour,
// so the picture is opaque black.
Picture Picture::Blank(int width, int height, bool transparent) {
  Picture picture(std::max(width, 0), std::max(height, 0), transparent);
  std::fill(picture.pixels_.begin(), picture.pixels_.end(), transparent ? 0u : 0xFF000000u);
  return picture;
}

FileContent<Picture> Picture::Read(const std::string& path) {
  auto fail = [&path](Wording why) { return FileError{path, 0, std::move(why)}; };
  if (const FileResult readable = CheckFileToRead(path); !readable) return readable.error();
  int width = 0;
  int height = 0;
  GdkPixbufFormat* format = gdk_pixbuf_get_file_info(path.c_str(), &width, &height);
  if (!IsAcceptedFormat(format)) return fail("not a PNG, JPEG, BMP or GIF picture");
  // For example, a 20000x100 header is refused here before any decoding starts.
  if (width <= 0 || height <= 0 || width > kMaxDecodeSide || height > kMaxDecodeSide) {
    return fail(Wording("picture size %s is out of range",
                        {Wording::Literal(std::to_string(width) + "x" + std::to_string(height))}));
  }
  GErrorHolder gerror;
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path.c_str(), &gerror.error);
  if (!pixbuf) return fail(Wording::Literal(gerror.message()));

  const int w = gdk_pixbuf_get_width(pixbuf);
  const int h = gdk_pixbuf_get_height(pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
  // The decoded pixbuf is checked again because the loop below reads three or four 8-bit RGB bytes
  // per pixel.
  if (gdk_pixbuf_get_colorspace(pixbuf) != GDK_COLORSPACE_RGB ||
      gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || channels < (alpha ? 4 : 3) || w <= 0 ||
      h <= 0 || w > kMaxDecodeSide || h > kMaxDecodeSide) {
    g_object_unref(pixbuf);
    return fail("unsupported pixel layout");
  }
  std::optional<Picture> decoded;
  try {
    decoded.emplace(Picture(w, h, alpha));
  } catch (const std::bad_alloc&) {
    g_object_unref(pixbuf);
    return fail("not enough memory to decode the picture");
  }
  Picture& picture = *decoded;
  const int rowstride = gdk_pixbuf_get_rowstride(pixbuf);
  const guchar* base = gdk_pixbuf_read_pixels(pixbuf);
  for (int y = 0; y < h; ++y) {
    // Source rows may be padded, so they step by rowstride; destination rows are packed at w
    // pixels.
    const guchar* src = base + static_cast<size_t>(y) * rowstride;
    uint32_t* dst = picture.pixels_.data() + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x, src += channels) {
      uint32_t r = src[0], g = src[1], b = src[2];
      uint32_t a = alpha ? src[3] : 255;
      // Premultiplies: a = 128 and r = 200 give 200 * 128 >> 8 = 100. Alpha 0 clears the colour so
      // that transparent pixels are exactly 0.
      if (a == 0) {
        r = g = b = 0;
      } else if (a != 255) {
        r = r * a >> 8;
        g = g * a >> 8;
        b = b * a >> 8;
      }
      // On a little-endian machine these bytes sit in memory as B, G, R, A, which is Cairo's
      // ARGB32 layout.
      dst[x] = a << 24 | r << 16 | g << 8 | b;
    }
  }
  g_object_unref(pixbuf);
  return std::move(picture);
}

std::optional<Picture> Picture::Load(const std::string& path) {
  FileContent<Picture> read = Read(path);
  if (!read) return std::nullopt;
  return std::move(*read);
}

// The result is at least 1x1. An empty source leaves it zero-filled, which is transparent black.
// The scale maps source onto result, for example 100 to 50 wide gives 0.5.
Picture Picture::Scaled(int width, int height) const {
  Picture result(std::max(width, 1), std::max(height, 1), has_alpha_);
  if (empty()) return result;
  cairo_surface_t* target = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(result.pixels_.data()), CAIRO_FORMAT_ARGB32, result.width_,
      result.height_, result.stride());
  cairo_surface_t* source = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels_.data())), CAIRO_FORMAT_ARGB32,
      width_, height_, stride());
  cairo_t* cr = cairo_create(target);
  // SOURCE replaces the zeroed target pixels instead of blending onto them.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_scale(cr, static_cast<double>(result.width_) / width_,
              static_cast<double>(result.height_) / height_);
  cairo_set_source_surface(cr, source, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  // PAD repeats the edge pixels outward, so filtering does not fade the borders toward
  // transparent.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint(cr);
  cairo_destroy(cr);
  // The target is finished before it is destroyed, so all drawing has landed in result.pixels_
  // before the result is returned.
  cairo_surface_finish(target);
  cairo_surface_destroy(target);
  cairo_surface_destroy(source);
  return result;
}

// right and bottom are clamped to at least left and top. For example, region (-5,-5)-(10,10) on an
// 8x8 picture becomes (0,0)-(8,8), and a region lying fully outside gives an empty Picture.
Picture Picture::Cropped(const Rect& region) const {
  const int left = std::clamp(region.left, 0, width_);
  const int top = std::clamp(region.top, 0, height_);
  const int right = std::clamp(region.right, left, width_);
  const int bottom = std::clamp(region.bottom, top, height_);
  if (right == left || bottom == top) return Picture();
  Picture result(right - left, bottom - top, has_alpha_);
  for (int y = top; y < bottom; ++y) {
    const uint32_t* row = pixels_.data() + static_cast<size_t>(y) * width_;
    std::copy(row + left, row + right, result.pixels_.data() + static_cast<size_t>(y - top) * result.width_);
  }
  return result;
}

bool Picture::Save(const std::string& path, PictureFormat format) const {
  const char* type = nullptr;
  switch (format) {
    case PictureFormat::kPng:
      type = "png";
      break;
    case PictureFormat::kJpeg:
      type = "jpeg";
      break;
    case PictureFormat::kBmp:
      type = "bmp";
      break;
    case PictureFormat::kGif:
      return false;
  }
  if (empty()) return false;
  // JPEG and BMP get no alpha channel, so their premultiplied colours are written as they are,
  // which is the colours over black.
  const bool keep_alpha = has_alpha_ && format == PictureFormat::kPng;
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, keep_alpha, 8, width_, height_);
  if (!pixbuf) return false;
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const int rowstride = gdk_pixbuf_get_rowstride(pixbuf);
  guchar* base = gdk_pixbuf_get_pixels(pixbuf);
  for (int y = 0; y < height_; ++y) {
    guchar* dst = base + static_cast<size_t>(y) * rowstride;
    const uint32_t* src = pixels_.data() + static_cast<size_t>(y) * width_;
    for (int x = 0; x < width_; ++x, dst += channels) {
      uint32_t p = src[x];
      uint32_t a = p >> 24, r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
      // Reverses the >> 8 of Read with rounding: r = 100 and a = 128 give (25600 + 64) / 128 =
      // 200. The min caps colours that exceed their alpha.
      if (keep_alpha && a != 0 && a != 255) {
        // Undo the premultiplication of loading (colour * alpha / 256).
        r = std::min<uint32_t>(255, (r * 256 + a / 2) / a);
        g = std::min<uint32_t>(255, (g * 256 + a / 2) / a);
        b = std::min<uint32_t>(255, (b * 256 + a / 2) / a);
      }
      dst[0] = static_cast<guchar>(r);
      dst[1] = static_cast<guchar>(g);
      dst[2] = static_cast<guchar>(b);
      if (keep_alpha) dst[3] = static_cast<guchar>(a);
    }
  }
  GErrorHolder gerror;
  // The gdk_pixbuf_save option list ends with nullptr, and JPEG gets a "quality" of "90".
  gboolean ok =
      format == PictureFormat::kJpeg
          ? gdk_pixbuf_save(pixbuf, path.c_str(), type, &gerror.error, "quality", "90", nullptr)
          : gdk_pixbuf_save(pixbuf, path.c_str(), type, &gerror.error, nullptr);
  g_object_unref(pixbuf);
  return ok;
}

}  // namespace rivo
