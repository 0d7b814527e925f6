#pragma once

// The inside of PaintCaches, for the painter only (platform/ alone sees the
// Cairo and Pango types).

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/geometry.h"
#include "platform/painter.h"
#include "platform/picture.h"

namespace rivo {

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

size_t HashMix(size_t seed, size_t value);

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

// A copy bigger than this (a picture zoomed far beyond the window) is not
// worth keeping: it is scaled while painting, over the visible part only.
inline constexpr size_t kMaxScaledPictureBytes = 16u << 20;

// ---- Gradients ----

// The gradients of a design are the same from frame to frame, so each is
// rendered once at its size in device pixels and then copied: a plain block
// copy instead of computing every pixel of every gradient on every frame.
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
inline constexpr int64_t kMaxGradientPixels = 4 << 20;

// A linear gradient from `from` at (x0, y0) to `to` at (x1, y1).
cairo_pattern_t* GradientPattern(double x0, double y0, double x1, double y1, Colour from, Colour to,
                                 int alpha);

// ---- Discs ----

// A framed disc of `width` x `height` pixels at device scale `scale`.
struct DiscKey {
  int width;
  int height;
  double scale;
  Colour fill;
  Colour frame;
  bool operator==(const DiscKey&) const = default;
};

struct DiscKeyHash {
  size_t operator()(const DiscKey& key) const {
    const size_t size = HashMix(static_cast<size_t>(key.width), static_cast<size_t>(key.height));
    return HashMix(HashMix(HashMix(size, std::hash<double>()(key.scale)), key.fill), key.frame);
  }
};

// Discs larger than this are drawn while painting.
inline constexpr int kMaxDiscSide = 256;

// ---- Text ----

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

struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectUnref>;

struct CachedText {
  LayoutPtr layout;
  // Pango units: the logical box's left and width, the first baseline.
  int logical_x = 0;
  int logical_width = 0;
  int baseline = 0;
  // Pixels: the rounded width and the baseline's distance below the top of
  // the cell.
  int width = 0;
  int ascent = 0;
};

// The key of `text` in `font`: the text as valid UTF-8 cut to a sane length,
// the face's family list with its fallbacks, the height within bounds.
TextKey TextKeyOf(std::string_view text, const FontStyle& font);

// The height a font is drawn and measured at.
int TextHeight(const FontStyle& font);

// ---- The store ----

class PaintCacheStore {
 public:
  PaintCacheStore();

  // `picture` scaled to `width` x `height`, made once and then kept.
  const Picture& Scaled(const Picture& picture, int width, int height);
  // The opaque gradient of `key`'s size, or null when too large to keep.
  cairo_surface_t* Gradient(const StripKey& key);
  // The disc of `key` on a clear picture of its device size, drawn by
  // `draw` (given the key) the first time it is asked for.
  cairo_surface_t* Disc(const DiscKey& key, void (*draw)(cairo_t*, const DiscKey&));
  // The single-line layout of a text in a font whose height is at least 1.
  const CachedText& Layout(std::string_view text, const FontStyle& font);
  // A new layout in the face and height of `key`, without its text.
  LayoutPtr NewLayout(const TextKey& key);
  void Clear();

 private:
  PangoContext* Context();
  const FaceMetrics& Metrics(const std::string& families, bool bold);

  LruCache<ScaledKey, Picture, ScaledKeyHash> scaled_;
  LruCache<StripKey, SurfaceHandle, StripKeyHash> strips_;
  LruCache<DiscKey, SurfaceHandle, DiscKeyHash> discs_;
  LruCache<TextKey, CachedText, TextKeyHash> layouts_;
  std::unordered_map<std::string, FaceMetrics> faces_;
  std::unique_ptr<PangoContext, GObjectUnref> context_;
};

}  // namespace rivo
