#include "platform/paint_caches.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/paint_cache_store.h"

namespace rivo {
namespace {

// A window shows a few dozen pictures (backgrounds, button states, icons);
// keeping their scaled copies makes repainting them a plain copy.
constexpr size_t kMaxScaledPictures = 48;
constexpr size_t kMaxScaledBytes = 64u << 20;
constexpr size_t kMaxGradients = 256;
constexpr size_t kMaxGradientBytes = 64u << 20;
constexpr size_t kMaxDiscs = 32;
constexpr size_t kMaxLayouts = 1024;
constexpr size_t kMaxFaces = 64;
// Longer texts are cut: nothing on a panel is this long, and Pango's cost
// grows with the text.
constexpr size_t kMaxTextBytes = 16384;
// Faces are measured at this size, where rounding cannot matter.
constexpr double kProbePixels = 1000;
constexpr const char* kLatinFallback = "Liberation Sans";
constexpr const char* kCjkFallback = "WenQuanYi Micro Hei";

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

}  // namespace

size_t HashMix(size_t seed, size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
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

TextKey TextKeyOf(std::string_view text, const FontStyle& font) {
  return TextKey{ValidUtf8(text), FamiliesOf(font.face), TextHeight(font), font.bold};
}

int TextHeight(const FontStyle& font) {
  return std::min(font.height, Painter::kMaxTextHeight);
}

PaintCacheStore::PaintCacheStore()
    : scaled_(kMaxScaledPictures, kMaxScaledBytes),
      strips_(kMaxGradients, kMaxGradientBytes),
      discs_(kMaxDiscs, SIZE_MAX),
      layouts_(kMaxLayouts, SIZE_MAX) {}

const Picture& PaintCacheStore::Scaled(const Picture& picture, int width, int height) {
  const ScaledKey key{picture.id(), width, height};
  if (const Picture* found = scaled_.Find(key)) return *found;
  const size_t bytes = size_t(width) * size_t(height) * 4;
  return scaled_.Insert(key, picture.Scaled(width, height), bytes);
}

cairo_surface_t* PaintCacheStore::Gradient(const StripKey& key) {
  if (key.width <= 0 || key.height <= 0 || int64_t{key.width} * key.height > kMaxGradientPixels) {
    return nullptr;
  }
  if (SurfaceHandle* found = strips_.Find(key)) return found->surface;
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
  return strips_.Insert(key, SurfaceHandle(image), bytes).surface;
}

cairo_surface_t* PaintCacheStore::Disc(const DiscKey& key,
                                       void (*draw)(cairo_t*, const DiscKey&)) {
  if (SurfaceHandle* found = discs_.Find(key)) return found->surface;
  const int width = static_cast<int>(std::ceil(key.width * key.scale));
  const int height = static_cast<int>(std::ceil(key.height * key.scale));
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_set_device_scale(image, key.scale, key.scale);
  cairo_t* cr = cairo_create(image);
  draw(cr, key);
  cairo_destroy(cr);
  cairo_surface_flush(image);
  return discs_.Insert(key, SurfaceHandle(image), 0).surface;
}

// One context for all this store's painting, on Pango's font map, so
// layouts made for one frame stay valid for the next. Its matrix stays the
// identity; rotated text is drawn through the Cairo matrix instead, which
// keeps the cached layouts valid for every angle. Grey antialiasing with no
// hinting gives the same pixels on every machine with the same fonts.
PangoContext* PaintCacheStore::Context() {
  if (context_) return context_.get();
  context_.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()));
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context_.get(), options);
  cairo_font_options_destroy(options);
  // Fixed, not taken from the locale, so fallback order does not depend on
  // the user's language; the designs are Chinese.
  pango_context_set_language(context_.get(), pango_language_from_string("zh-cn"));
  return context_.get();
}

// The ascent and descent of the face that a family list resolves to,
// measured once: they turn a cell height into Pango's size.
const FaceMetrics& PaintCacheStore::Metrics(const std::string& families, bool bold) {
  const std::string key = families + (bold ? "|b" : "|r");
  if (auto found = faces_.find(key); found != faces_.end()) return found->second;
  if (faces_.size() >= kMaxFaces) faces_.clear();
  FaceMetrics metrics;
  PangoContext* context = Context();
  PangoFontDescription* description = DescriptionOf(families, bold, kProbePixels);
  PangoFont* font = pango_context_load_font(context, description);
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
  return faces_.emplace(key, metrics).first->second;
}

LayoutPtr PaintCacheStore::NewLayout(const TextKey& key) {
  const FaceMetrics& metrics = Metrics(key.families, key.bold);
  PangoFontDescription* description =
      DescriptionOf(key.families, key.bold, key.height / (metrics.ascent + metrics.descent));
  LayoutPtr layout(pango_layout_new(Context()));
  pango_layout_set_font_description(layout.get(), description);
  pango_font_description_free(description);
  return layout;
}

const CachedText& PaintCacheStore::Layout(std::string_view text, const FontStyle& font) {
  TextKey key = TextKeyOf(text, font);
  if (const CachedText* found = layouts_.Find(key)) return *found;

  const FaceMetrics& metrics = Metrics(key.families, key.bold);
  const double cell = metrics.ascent + metrics.descent;
  CachedText entry;
  entry.layout = NewLayout(key);
  PangoLayout* layout = entry.layout.get();
  // One line whatever the text holds: line breaks show as marks.
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  pango_layout_set_text(layout, key.text.data(), static_cast<int>(key.text.size()));

  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  entry.logical_x = logical.x;
  entry.logical_width = logical.width;
  entry.baseline = pango_layout_get_baseline(layout);
  entry.width = PANGO_PIXELS(logical.width);
  entry.ascent = static_cast<int>(std::lround(key.height * metrics.ascent / cell));
  const size_t bytes = key.text.size() * 8 + 256;
  return layouts_.Insert(key, std::move(entry), bytes);
}

void PaintCacheStore::Clear() {
  scaled_.Clear();
  strips_.Clear();
  discs_.Clear();
  layouts_.Clear();
  faces_.clear();
}

PaintCaches::PaintCaches() : store_(std::make_unique<PaintCacheStore>()) {}

PaintCaches::~PaintCaches() = default;

void PaintCaches::Clear() {
  store_->Clear();
}

}  // namespace rivo
