#include "platform/painter.h"

#include <cairo.h>
#include <glib.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <list>
#include <memory>
#include <mutex>
#include <numbers>
#include <unordered_map>
#include <utility>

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
Rect Reach(const Surface& surface, int64_t margin) {
  return Rect{ClampFar(-margin), ClampFar(-margin), ClampFar(surface.width() + margin),
              ClampFar(surface.height() + margin)};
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
  const int64_t low = (x_major ? visible.left : visible.top) - int64_t{width};
  const int64_t high = (x_major ? visible.right : visible.bottom) + int64_t{width};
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

// A plain least-recently-used cache; `bytes` of each entry count against
// the budget, and the newest entry always stays.
template <typename Key, typename Value, typename Hash>
class LruCache {
 public:
  LruCache(size_t max_entries, size_t max_bytes)
      : max_entries_(max_entries), max_bytes_(max_bytes) {}

  Value* Find(const Key& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->value;
  }

  Value& Insert(const Key& key, Value value, size_t bytes) {
    entries_.push_front(Entry{key, std::move(value), bytes});
    index_[key] = entries_.begin();
    bytes_ += bytes;
    while (entries_.size() > 1 && (entries_.size() > max_entries_ || bytes_ > max_bytes_)) {
      bytes_ -= entries_.back().bytes;
      index_.erase(entries_.back().key);
      entries_.pop_back();
    }
    return entries_.front().value;
  }

  void Clear() {
    index_.clear();
    entries_.clear();
    bytes_ = 0;
  }

 private:
  struct Entry {
    Key key;
    Value value;
    size_t bytes;
  };
  size_t max_entries_;
  size_t max_bytes_;
  size_t bytes_ = 0;
  std::list<Entry> entries_;
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

size_t HashMix(size_t seed, size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

// ---- Scaled pictures ----

struct ScaledKey {
  uint64_t id;
  int width;
  int height;
  bool operator==(const ScaledKey&) const = default;
};

struct ScaledKeyHash {
  size_t operator()(const ScaledKey& key) const {
    return HashMix(HashMix(std::hash<uint64_t>()(key.id), key.width), key.height);
  }
};

// A window shows a few dozen pictures (backgrounds, button states, icons);
// keeping their scaled copies makes repainting them a plain copy.
constexpr size_t kMaxScaledPictures = 48;
constexpr size_t kMaxScaledBytes = 64u << 20;
// A copy bigger than this (a picture zoomed far beyond the window) is not
// worth keeping: it is scaled while painting, over the visible part only.
constexpr size_t kMaxScaledPictureBytes = 16u << 20;

struct PictureCache {
  std::mutex mutex;
  LruCache<ScaledKey, Picture, ScaledKeyHash> scaled{kMaxScaledPictures, kMaxScaledBytes};
};

PictureCache& Pictures() {
  // Never destroyed: painting may still run while the process exits.
  static auto* cache = new PictureCache;
  return *cache;
}

// ---- Gradient strips ----

// The gradients of a design are the same from frame to frame, so each is
// rendered once at its size and then copied: a plain block copy instead of
// computing every pixel of every gradient on every frame.
struct StripKey {
  Colour from;
  Colour to;
  int width;
  int height;
  bool vertical;
  bool operator==(const StripKey&) const = default;
};

struct StripKeyHash {
  size_t operator()(const StripKey& key) const {
    return HashMix(HashMix(HashMix(HashMix(key.from, key.to), static_cast<size_t>(key.width)),
                           static_cast<size_t>(key.height)),
                   key.vertical);
  }
};

struct SurfaceHandle {
  cairo_surface_t* surface = nullptr;
  SurfaceHandle() = default;
  explicit SurfaceHandle(cairo_surface_t* s) : surface(s) {}
  SurfaceHandle(SurfaceHandle&& other) noexcept : surface(std::exchange(other.surface, nullptr)) {}
  SurfaceHandle& operator=(SurfaceHandle&& other) noexcept {
    std::swap(surface, other.surface);
    return *this;
  }
  ~SurfaceHandle() {
    if (surface) cairo_surface_destroy(surface);
  }
};

// Gradients larger than this are computed while painting.
constexpr int64_t kMaxGradientPixels = 4 << 20;

struct StripCache {
  std::mutex mutex;
  LruCache<StripKey, SurfaceHandle, StripKeyHash> strips{256, 64u << 20};
};

StripCache& Strips() {
  static auto* cache = new StripCache;
  return *cache;
}

cairo_pattern_t* GradientPattern(double x0, double y0, double x1, double y1, Colour from, Colour to,
                                 int alpha) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
  const double a = alpha / 255.0;
  cairo_pattern_add_color_stop_rgba(pattern, 0, RedOf(from) / 255.0, GreenOf(from) / 255.0,
                                    BlueOf(from) / 255.0, a);
  cairo_pattern_add_color_stop_rgba(pattern, 1, RedOf(to) / 255.0, GreenOf(to) / 255.0,
                                    BlueOf(to) / 255.0, a);
  return pattern;
}

// The opaque gradient of `key`'s size, or null when too large to keep.
cairo_surface_t* GradientImage(const StripKey& key) {
  if (key.width <= 0 || key.height <= 0 || int64_t{key.width} * key.height > kMaxGradientPixels) {
    return nullptr;
  }
  StripCache& cache = Strips();
  std::lock_guard<std::mutex> lock(cache.mutex);
  if (SurfaceHandle* found = cache.strips.Find(key)) return found->surface;
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, key.width, key.height);
  cairo_t* cr = cairo_create(image);
  cairo_pattern_t* pattern = key.vertical
                                 ? GradientPattern(0, 0, 0, key.height, key.from, key.to, 255)
                                 : GradientPattern(0, 0, key.width, 0, key.from, key.to, 255);
  cairo_set_source(cr, pattern);
  cairo_paint(cr);
  cairo_pattern_destroy(pattern);
  cairo_destroy(cr);
  cairo_surface_flush(image);
  const auto bytes =
      static_cast<size_t>(cairo_image_surface_get_stride(image)) * static_cast<size_t>(key.height);
  return cache.strips.Insert(key, SurfaceHandle(image), bytes).surface;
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

// ---- Text ----

constexpr size_t kMaxLayouts = 1024;
constexpr size_t kMaxFaces = 64;
// Longer texts are cut: nothing on a panel is this long, and Pango's cost
// grows with the text.
constexpr size_t kMaxTextBytes = 16384;
// Faces are measured at this size, where rounding cannot matter.
constexpr double kProbePixels = 1000;
constexpr const char* kLatinFallback = "Liberation Sans";
constexpr const char* kCjkFallback = "WenQuanYi Micro Hei";

struct FaceMetrics {
  // Ascent and descent per pixel of Pango's absolute size.
  double ascent = 0.9;
  double descent = 0.2;
};

struct TextKey {
  std::string text;
  std::string families;
  int height;
  bool bold;
  bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
  size_t operator()(const TextKey& key) const {
    size_t seed = std::hash<std::string>()(key.text);
    seed = HashMix(seed, std::hash<std::string>()(key.families));
    return HashMix(seed, static_cast<size_t>(key.height) * 2 + (key.bold ? 1 : 0));
  }
};

struct LayoutUnref {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};

struct CachedText {
  std::unique_ptr<PangoLayout, LayoutUnref> layout;
  // Pango units: the logical box's left and width, the first baseline.
  int logical_x = 0;
  int logical_width = 0;
  int baseline = 0;
  // Pixels: the rounded width and the baseline's distance below the top of
  // the cell.
  int width = 0;
  int ascent = 0;
};

struct TextCache {
  std::mutex mutex;
  PangoFontMap* font_map = nullptr;
  PangoContext* context = nullptr;
  std::unordered_map<std::string, FaceMetrics> faces;
  LruCache<TextKey, CachedText, TextKeyHash> layouts{kMaxLayouts, SIZE_MAX};
};

TextCache& Texts() {
  // Never destroyed, like the picture cache; the font map lives as long as
  // the process.
  static auto* cache = new TextCache;
  return *cache;
}

// One font map and context for all painting, so layouts made for one frame
// stay valid for the next. Its matrix stays the identity; rotated text is
// drawn through the Cairo matrix instead, which keeps the cached layouts
// valid for every angle. Grey antialiasing with no hinting gives the same
// pixels on every machine with the same fonts.
PangoContext* ContextOf(TextCache& cache) {
  if (cache.context) return cache.context;
  cache.font_map = pango_cairo_font_map_new();
  cache.context = pango_font_map_create_context(cache.font_map);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(cache.context, options);
  cairo_font_options_destroy(options);
  // Fixed, not taken from the locale, so fallback order does not depend on
  // the user's language; the designs are Chinese.
  pango_context_set_language(cache.context, pango_language_from_string("zh-cn"));
  return cache.context;
}

// `bytes` as valid UTF-8 (bad bytes become U+FFFD), cut to a sane length at
// a character boundary.
std::string ValidUtf8(std::string_view bytes) {
  std::string text;
  if (g_utf8_validate_len(bytes.data(), bytes.size(), nullptr)) {
    text.assign(bytes);
  } else {
    gchar* valid = g_utf8_make_valid(bytes.data(), static_cast<gssize>(bytes.size()));
    text = valid;
    g_free(valid);
  }
  if (text.size() > kMaxTextBytes) {
    size_t end = kMaxTextBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
      --end;
    text.resize(end);
  }
  return text;
}

bool IsCjkFace(const std::string& face) {
  static constexpr const char* kCjkFaces[] = {"SimSun",          "NSimSun", "SimHei",
                                              "Microsoft YaHei", "KaiTi",   "FangSong"};
  for (const char* name : kCjkFaces)
    if (g_ascii_strcasecmp(face.c_str(), name) == 0) return true;
  // A face named in Chinese is a Chinese face.
  return std::any_of(face.begin(), face.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The Pango family list for a face: the face itself, then the fallbacks,
// so that Latin and Chinese text both find glyphs whatever face a design
// names. A Chinese face puts the CJK fallback first so its Latin letters
// come from the same face too, as they would with the real one.
std::string FamiliesOf(std::string_view face_bytes) {
  std::string face = ValidUtf8(face_bytes);
  // Commas separate Pango's families; one inside a name would split it.
  std::erase(face, ',');
  const auto not_space = [](char c) { return c != ' '; };
  face.erase(face.begin(), std::find_if(face.begin(), face.end(), not_space));
  face.erase(std::find_if(face.rbegin(), face.rend(), not_space).base(), face.end());
  if (face == "\xE9\xBB\x91\xE4\xBD\x93") face = kCjkFallback;  // 黑体
  if (face.empty()) return std::string(kLatinFallback) + "," + kCjkFallback;
  if (face == kCjkFallback) return face + "," + kLatinFallback;
  if (IsCjkFace(face)) return face + "," + kCjkFallback + "," + kLatinFallback;
  return face + "," + kLatinFallback + "," + kCjkFallback;
}

PangoFontDescription* DescriptionOf(const std::string& families, bool bold, double pixels) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, families.c_str());
  pango_font_description_set_weight(description, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(description, pixels * PANGO_SCALE);
  return description;
}

// The ascent and descent of the face that a family list resolves to,
// measured once: they turn a cell height into Pango's size.
const FaceMetrics& MetricsOf(TextCache& cache, const std::string& families, bool bold) {
  const std::string key = families + (bold ? "|b" : "|r");
  if (auto found = cache.faces.find(key); found != cache.faces.end()) return found->second;
  if (cache.faces.size() >= kMaxFaces) cache.faces.clear();
  FaceMetrics metrics;
  PangoContext* context = ContextOf(cache);
  PangoFontDescription* description = DescriptionOf(families, bold, kProbePixels);
  PangoFont* font = pango_font_map_load_font(cache.font_map, context, description);
  pango_font_description_free(description);
  if (font) {
    PangoFontMetrics* font_metrics = pango_font_get_metrics(font, nullptr);
    const double ascent = pango_font_metrics_get_ascent(font_metrics);
    const double descent = pango_font_metrics_get_descent(font_metrics);
    pango_font_metrics_unref(font_metrics);
    g_object_unref(font);
    // No fonts at all leaves zeros; the defaults still give sane sizes.
    if (ascent > 0 && descent >= 0) {
      metrics.ascent = ascent / (kProbePixels * PANGO_SCALE);
      metrics.descent = descent / (kProbePixels * PANGO_SCALE);
    }
  }
  return cache.faces.emplace(key, metrics).first->second;
}

int TextHeight(const FontSpec& font) {
  return std::min(font.height, Painter::kMaxTextHeight);
}

// A layout in the face and height of `key`, without its text; the caller
// holds the cache's lock.
PangoLayout* NewLayout(TextCache& cache, const TextKey& key) {
  const FaceMetrics& metrics = MetricsOf(cache, key.families, key.bold);
  PangoFontDescription* description =
      DescriptionOf(key.families, key.bold, key.height / (metrics.ascent + metrics.descent));
  PangoLayout* layout = pango_layout_new(ContextOf(cache));
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  return layout;
}

// The cached layout of `text` in `font`; the caller holds the cache's lock
// and has checked that the height is at least 1.
const CachedText& LayoutOf(TextCache& cache, std::string_view text, const FontSpec& font) {
  TextKey key{ValidUtf8(text), FamiliesOf(font.face), TextHeight(font), font.bold};
  if (const CachedText* found = cache.layouts.Find(key)) return *found;

  const FaceMetrics& metrics = MetricsOf(cache, key.families, key.bold);
  const double cell = metrics.ascent + metrics.descent;
  PangoLayout* layout = NewLayout(cache, key);
  // One line whatever the text holds: line breaks show as marks.
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  pango_layout_set_text(layout, key.text.data(), static_cast<int>(key.text.size()));

  CachedText entry;
  entry.layout.reset(layout);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  entry.logical_x = logical.x;
  entry.logical_width = logical.width;
  entry.baseline = pango_layout_get_baseline(layout);
  entry.width = PANGO_PIXELS(logical.width);
  entry.ascent = static_cast<int>(std::lround(key.height * metrics.ascent / cell));
  const size_t bytes = key.text.size() * 8 + 256;
  return cache.layouts.Insert(key, std::move(entry), bytes);
}

}  // namespace

Painter::Painter(Surface& target) : target_(target) {
  auto* surface = static_cast<cairo_surface_t*>(target.native());
  // Pixels may have been written directly since Cairo last drew here.
  if (surface) cairo_surface_mark_dirty(surface);
  // A moved-from surface has no Cairo surface; Cairo then gives a context
  // in its error state, on which every call does nothing.
  cairo_ = cairo_create(surface);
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
  const Rect clip = Intersect(rect, Reach(target_, 1));
  if (clip.Empty()) {
    cairo_rectangle(cr, 0, 0, 0, 0);
  } else {
    AddRect(cr, clip);
  }
  cairo_clip(cr);
}

void Painter::FillRect(const Rect& rect, Colour colour, int transparency) {
  const int alpha = AlphaOf(transparency);
  const Rect visible = Intersect(rect, Reach(target_, 1));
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
  const Rect visible = Intersect(rect, Reach(target_, 1));
  if (alpha == 0 || visible.Empty()) return;
  if (from == to) return FillRect(rect, from, transparency);
  cairo_t* cr = Cr(cairo_);
  const bool vertical = direction == GradientDirection::kTopToBottom;
  const int64_t width = int64_t{rect.right} - rect.left;
  const int64_t height = int64_t{rect.bottom} - rect.top;
  // The gradient spans the whole rectangle even when only part of it shows.
  cairo_surface_t* image = width * height <= kMaxGradientPixels
                               ? GradientImage(StripKey{from, to, static_cast<int>(width),
                                                        static_cast<int>(height), vertical})
                               : nullptr;
  if (image) {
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
    const Rect visible = Reach(target_, 0);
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
  const Rect outer = Intersect(rect, Reach(target_, int64_t{width} + 1));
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
    const Rect visible = Reach(target_, 0);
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
  if (points.size() < 3 || alpha == 0) return;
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
  if (alpha == 0 || box.Empty()) return;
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
  if (box.Empty() || width < 1) return;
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
  if (alpha == 0 || box.Empty()) return;
  cairo_t* cr = Cr(cairo_);
  SetColour(cr, colour, alpha);
  cairo_new_path(cr);
  AddEllipse(cr, (box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0, box.Width() / 2.0,
             box.Height() / 2.0);
  cairo_fill(cr);
}

void Painter::FrameEllipse(const Rect& rect, Colour colour, int width) {
  const Rect box = ClampRectFar(rect);
  if (box.Empty() || width < 1) return;
  const double rx = (box.Width() - width) / 2.0;
  const double ry = (box.Height() - width) / 2.0;
  if (rx <= 0 || ry <= 0) return FillEllipse(rect, colour);
  cairo_t* cr = Cr(cairo_);
  SetColour(cr, colour);
  cairo_new_path(cr);
  AddEllipse(cr, (box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0, rx, ry);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Painter::Arc(const Rect& bounds, double start_degrees, double sweep_degrees, Colour colour,
                  int width) {
  const Rect box = ClampRectFar(bounds);
  if (box.Empty() || width < 1 || !std::isfinite(start_degrees) || !std::isfinite(sweep_degrees) ||
      sweep_degrees == 0)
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
  const Rect visible = Intersect(dest, Reach(target_, 0));
  if (visible.Empty()) return;
  const int width = dest.Width();
  const int height = dest.Height();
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
    cairo_scale(cr, static_cast<double>(width) / picture.width(),
                static_cast<double>(height) / picture.height());
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    PaintSource(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(source);
    return;
  }

  PictureCache& cache = Pictures();
  std::lock_guard lock(cache.mutex);
  const Picture* shown = &picture;
  if (!same_size) {
    const ScaledKey key{picture.id(), width, height};
    shown = cache.scaled.Find(key);
    if (!shown) shown = &cache.scaled.Insert(key, picture.Scaled(width, height), scaled_bytes);
  }
  cairo_surface_t* source = WrapPixels(*shown);
  cairo_set_source_surface(cr, source, dest.left, dest.top);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  PaintSource(cr, alpha);
  cairo_restore(cr);
  cairo_surface_destroy(source);
}

void Painter::DrawSurface(const Surface& surface, const Rect& source, const Rect& dest,
                          int transparency) {
  const int alpha = AlphaOf(transparency);
  auto* native = static_cast<cairo_surface_t*>(surface.native());
  if (alpha == 0 || !native || source.Empty() || dest.Empty()) return;
  const Rect inside = Intersect(source, Rect{0, 0, surface.width(), surface.height()});
  const Rect visible = Intersect(dest, Reach(target_, 0));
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

void Painter::Text(std::string_view text, Point point, TextAnchor anchor, const FontSpec& font,
                   Colour colour) {
  if (text.empty() || font.height < 1) return;
  TextCache& cache = Texts();
  std::lock_guard lock(cache.mutex);
  const CachedText& entry = LayoutOf(cache, text, font);
  if (entry.logical_width <= 0) return;

  // Text whose box cannot reach the surface at any angle costs nothing.
  const int64_t reach = int64_t{entry.width} + TextHeight(font);
  if (int64_t{point.x} + reach < 0 || int64_t{point.x} - reach > target_.width() ||
      int64_t{point.y} + reach < 0 || int64_t{point.y} - reach > target_.height())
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

Size Painter::MeasureText(std::string_view text, const FontSpec& font) {
  if (font.height < 1) return Size{};
  if (text.empty()) return Size{0, TextHeight(font)};
  TextCache& cache = Texts();
  std::lock_guard lock(cache.mutex);
  return Size{LayoutOf(cache, text, font).width, TextHeight(font)};
}

std::vector<std::string> Painter::WrapText(std::string_view text, const FontSpec& font, int width) {
  TextKey key{ValidUtf8(text), FamiliesOf(font.face), TextHeight(font), font.bold};
  if (key.text.empty() || font.height < 1) return {key.text};
  TextCache& cache = Texts();
  std::lock_guard lock(cache.mutex);
  // Wrapped layouts are made once per dialog, so they are not cached.
  std::unique_ptr<PangoLayout, LayoutUnref> layout(NewLayout(cache, key));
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

void ClearPainterCaches() {
  {
    std::lock_guard<std::mutex> lock(Strips().mutex);
    Strips().strips.Clear();
  }
  {
    PictureCache& pictures = Pictures();
    std::lock_guard lock(pictures.mutex);
    pictures.scaled.Clear();
  }
  TextCache& texts = Texts();
  std::lock_guard lock(texts.mutex);
  texts.layouts.Clear();
  texts.faces.clear();
}

}  // namespace rivo
