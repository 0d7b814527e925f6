#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/paint_caches.h"

namespace rivo {

class PaintTarget;
class Picture;
class Surface;

enum class GradientDirection { kTopToBottom, kLeftToRight };
enum class LineStyle { kSolid, kDotted };

// Which point of a text's (unrotated) box the reference point names; the
// text then turns around that point by its angle, as window systems place
// rotated text.
enum class TextAnchor { kLeftTop, kCentreTop, kRightTop };

struct FontStyle {
  // Face name in UTF-8. "Arial" resolves to a metric-compatible face and
  // "黑体" to an installed CJK face; Chinese text in any face is drawn with
  // a CJK face, never as boxes.
  std::string face = "Arial";
  // Cell height in pixels (ascent + descent), like a positive window-system
  // font height. Heights below 1 draw nothing.
  int height = 15;
  // 0, 90, 180 or 270 degrees, anticlockwise on screen (90 runs upwards).
  int angle = 0;
  bool bold = false;

  bool operator==(const FontStyle&) const = default;
};

// Draws into a Surface with integer pixel coordinates. A rectangle covers
// pixels left .. right - 1 and top .. bottom - 1. Colours are 0x00BBGGRR
// (red in the low byte). A transparency t of 0 .. 100 blends the whole
// shape with the constant alpha (100 - t) * 255 / 100; 0 is opaque, 100
// draws nothing. Painting outside the surface is clipped. Saving and
// restoring the clip goes through PainterStateSaver.
class Painter {
 public:
  // Paints with `caches`, which their owner keeps from frame to frame and
  // which outlive the painter.
  Painter(PaintTarget& target, PaintCaches& caches);
  // Paints what lies at `origin` and beyond (logical pixels) onto `target`,
  // which shows a part of a larger picture from there on (Surface::PartOf).
  Painter(PaintTarget& target, PaintCaches& caches, Point origin);
  // A painter for a picture or a page made once, with caches of its own
  // that go with the painter.
  explicit Painter(PaintTarget& target);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Narrows the clip to `rect`.
  void ClipTo(const Rect& rect);
  // The smallest rectangle holding the clip: what lies outside it paints
  // nothing, so a painter may leave it out.
  Rect ClipBounds() const;

  void FillRect(const Rect& rect, Colour colour, int transparency = 0);
  // A two-colour gradient, `from` at the top (or left) edge to `to` at the
  // bottom (or right) edge.
  void FillGradient(const Rect& rect, Colour from, Colour to, GradientDirection direction,
                    int transparency = 0);
  // A frame of `width` pixels lying inside the rectangle. A dotted frame
  // alternates one pixel on, one off around its edge, the top-left on.
  void FrameRect(const Rect& rect, Colour colour, int width = 1,
                 LineStyle style = LineStyle::kSolid);
  // A straight line between pixel centres, `width` pixels wide, covering
  // both end pixels; dotted lines alternate one pixel on, one off, starting
  // with `from` on.
  void Line(Point from, Point to, Colour colour, int width = 1,
            LineStyle style = LineStyle::kSolid);
  // An open path through `points`, with square joins.
  void Polyline(std::span<const Point> points, Colour colour, int width = 1);
  void FillPolygon(std::span<const Point> points, Colour colour, int transparency = 0);

  void FillRoundRect(const Rect& rect, int radius, Colour colour, int transparency = 0);
  void FrameRoundRect(const Rect& rect, int radius, Colour colour, int width = 1);
  // The ellipse inscribed in the rectangle.
  void FillEllipse(const Rect& rect, Colour colour, int transparency = 0);
  void FrameEllipse(const Rect& rect, Colour colour, int width = 1);
  // FillEllipse in `fill`, then FrameEllipse in `frame`, as a handle is
  // drawn; where it lands on whole device pixels it is painted once and
  // then copied.
  void Disc(const Rect& rect, Colour fill, Colour frame);
  // Part of the ellipse inscribed in `bounds`, from `start_degrees`
  // (anticlockwise from the right, 3 o'clock) sweeping `sweep_degrees`
  // anticlockwise; a line of `width` pixels, no line leads to its start.
  void Arc(const Rect& bounds, double start_degrees, double sweep_degrees, Colour colour,
           int width = 1);
  // Narrows the clip to the filled pie sector of the same ellipse and angles.
  void ClipToSector(const Rect& bounds, double start_degrees, double sweep_degrees);

  // The whole picture stretched onto `dest`. Scaled copies are cached, so
  // painting the same picture at the same size again costs a plain copy.
  void DrawPicture(const Picture& picture, const Rect& dest, int transparency = 0);
  // Part `source` of a surface stretched onto `dest`.
  void DrawSurface(const Surface& surface, const Rect& source, const Rect& dest,
                   int transparency = 0);

  // The pixels of `rect` as `picture` holds them, unblended: `picture` is
  // of the size and scale of the whole picture this painter paints (a part
  // of), painted from its origin.
  void CopyPixels(const Surface& picture, const Rect& rect);
  // Everything painted between BeginLayer and EndLayer is composed apart and
  // then blended onto the target at once with the layer's transparency, so
  // overlapping parts of it do not show through each other.
  // An EndLayer without its BeginLayer is ignored; a layer still open when
  // the painter goes is blended opaque.
  void BeginLayer();
  void EndLayer(int transparency);

  // Draws UTF-8 `text` with `anchor` of its unrotated box at `point`,
  // turned by the font's angle around that point. Invalid UTF-8 never fails
  // (bad bytes show as replacement marks).
  void Text(std::string_view text, Point point, TextAnchor anchor, const FontStyle& font,
            Colour colour);
  // Width and height in pixels of the unrotated text box; the height is the
  // font's cell height. Heights above kMaxTextHeight are drawn and measured
  // as kMaxTextHeight.
  Size MeasureText(std::string_view text, const FontStyle& font);
  // `text` broken into lines no wider than `width` pixels: after a line feed,
  // at spaces where it can, between characters where a word (or a Chinese
  // sentence) is wider than that. The spaces at a break are dropped; each
  // line is drawn with Text. At least one line, even for an empty text.
  std::vector<std::string> WrapText(std::string_view text, const FontStyle& font, int width);
  // `text` as it fits `width` pixels on one line: whole when it fits, else
  // cut at a character and followed by "…" (nothing at all when not even
  // that fits). However long the text, only what can show is laid out.
  std::string FitText(std::string_view text, const FontStyle& font, int width);

  // Large enough for any text on a panel; a bigger height read from a broken
  // file would only fill the glyph caches with huge masks.
  static constexpr int kMaxTextHeight = 2048;

 private:
  friend class PainterStateSaver;
  Painter(PaintTarget& target, std::unique_ptr<PaintCaches> own);
  // The target grown by `margin` on every side, in the painter's pixels.
  Rect Reach(int64_t margin) const;
  // Nothing painted within `box` can show on the target: a shape there is
  // left out.
  bool OutOfReach(const Rect& box) const;
  // Saves and restores the clip. A Restore that would cross an open layer
  // is ignored.
  void Save();
  void Restore();

  PaintTarget& target_;
  std::unique_ptr<PaintCaches> own_caches_;
  PaintCaches& caches_;
  Point origin_;
  void* cairo_ = nullptr;
  // Open Save (false) and BeginLayer (true) calls, innermost last, so an
  // unbalanced Restore or EndLayer cannot put Cairo into its error state.
  std::vector<bool> nesting_;
};

// Saves the painter's clip and restores it when it goes, so a narrowed clip
// never outlives the scope that narrowed it:
//   { PainterStateSaver saved(painter); painter.ClipTo(box); ... }
class PainterStateSaver {
 public:
  explicit PainterStateSaver(Painter& painter) : painter_(painter) { painter_.Save(); }
  ~PainterStateSaver() { painter_.Restore(); }
  PainterStateSaver(const PainterStateSaver&) = delete;
  PainterStateSaver& operator=(const PainterStateSaver&) = delete;

 private:
  Painter& painter_;
};

}  // namespace rivo
