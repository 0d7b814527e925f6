/*
 * Tests the software Painter and the Surface it draws on. Each test paints a small surface that
 * starts opaque black, then checks its pixels exactly or within a tolerance, using the local
 * helpers that read channels and ink bounds. Fills, clips, transparency, gradients, lines, frames,
 * curves, layers, pictures and text layout are covered, most as tables of cases that each get a
 * fresh surface. Scaled copies of pictures live in PaintCaches and are keyed by picture id, so a
 * direct pixel change is seen only after Touch. The text tests rely on fonts pinned through
 * FONTCONFIG_FILE before main runs.
 */
#include "platform/painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "platform/surface.h"
#include "support/image_compare.h"
#include "support/temp_dir.h"

namespace rivo {
namespace {

using testing::PixelsOf;

// Text renders from the fonts this file names and nothing else installed on
// the machine. Set before main, so before anything loads fontconfig.
const bool kFontsPinned = [] { return setenv("FONTCONFIG_FILE", RIVO_FONTS_CONF, 1) == 0; }();

// Colours from Rgb are laid out 0x00BBGGRR, not in the surface's 0xAARRGGBB order, so checks
// against pixels go through Opaque or RedAt.
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kWhite = Rgb(255, 255, 255);
// Every new Surface starts in this colour, so it also serves as the untouched background.
constexpr uint32_t kOpaqueBlack = 0xFF000000u;

// The surface pixel (0xAARRGGBB) an opaque colour (0x00BBGGRR) paints.
uint32_t Opaque(Colour colour) {
  // Moves each channel to its surface place: Rgb(0x12, 0x34, 0x56) gives 0xFF123456.
  return 0xFF000000u | RedOf(colour) << 16 | GreenOf(colour) << 8 | BlueOf(colour);
}

bool Near(uint32_t a, uint32_t b, int tolerance) {
  // Compares the four bytes one by one, alpha included. A difference of 1 in every channel still
  // passes with tolerance 1, but a difference of 2 in any one byte fails.
  for (int shift = 0; shift < 32; shift += 8) {
    if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) >
        tolerance)
      return false;
  }
  return true;
}

int RedAt(const Surface& surface, int x, int y) {
  return static_cast<int>(surface.PixelAt(x, y) >> 16 & 0xFF);
}

// The bounding box of the pixels that differ from `background`, empty when
// nothing was painted.
Rect InkBounds(const Surface& surface, uint32_t background = kOpaqueBlack) {
  // The box starts inverted, so the first differing pixel sets all four edges. If no pixel differs
  // it stays inverted, and Empty turns it into the default Rect.
  Rect ink{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      if (surface.PixelAt(x, y) == background) continue;
      // Right and bottom are exclusive, hence the +1: a single pixel at (3, 4) gives {3, 4, 4, 5}.
      ink = Rect{std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                 std::max(ink.bottom, y + 1)};
    }
  }
  return ink.Empty() ? Rect{} : ink;
}

// Every pixel is `inside` where `lit` says so and untouched black elsewhere.
void ExpectPixels(const Surface& surface, uint32_t inside, auto lit, const std::string& what) {
  // Every mismatch counts, but only the first three are reported, so one bad fill does not flood
  // the log.
  int wrong = 0;
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      const uint32_t expected = lit(x, y) ? inside : kOpaqueBlack;
      if (surface.PixelAt(x, y) != expected && ++wrong <= 3)
        ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") is " << std::hex
                      << surface.PixelAt(x, y) << ", expected " << expected;
    }
  }
}

TEST(Surface, StartsOpaqueBlackFillsAndMoves) {
  Surface surface(5, 4);
  EXPECT_EQ(surface.PixelAt(0, 0), kOpaqueBlack);
  EXPECT_EQ(surface.PixelAt(4, 3), kOpaqueBlack);
  surface.Fill(Rgb(0x12, 0x34, 0x56));
  EXPECT_EQ(surface.PixelAt(4, 3), 0xFF123456u);
  // Reads outside the surface give 0 rather than black, which sets them apart from any pixel a new
  // surface holds.
  for (Point outside : {Point{-1, 0}, Point{5, 0}, Point{0, 4}, Point{0, -1}})
    EXPECT_EQ(surface.PixelAt(outside.x, outside.y), 0u);

  // The moved-from surface is left zero-sized and reads 0 everywhere.
  Surface moved(std::move(surface));
  EXPECT_EQ(moved.PixelAt(1, 1), 0xFF123456u);
  EXPECT_EQ(surface.width(), 0);
  EXPECT_EQ(surface.PixelAt(0, 0), 0u);
  // Painting on what is left behind does nothing and does not crash.
  Painter leftover(surface);
  leftover.FillRect(Rect{0, 0, 5, 5}, kRed);
  leftover.Text("abc", Point{0, 0}, TextAnchor::kLeftTop, FontStyle{}, kRed);
}

TEST(Surface, PngAndPictureKeepEveryPixel) {
  testing::TempDir dir;
  Surface surface(7, 5);
  {
    Painter painter(surface);
    painter.FillRect(Rect{0, 0, 3, 5}, Rgb(200, 10, 30));
    painter.FillGradient(Rect{3, 0, 7, 5}, kBlue, Rgb(0, 250, 0), GradientDirection::kTopToBottom);
  }
  ASSERT_TRUE(surface.SavePng(dir.File("s.png")));
  // The PNG written and loaded back, and the ToPicture copy, must both match the surface in every
  // pixel.
  auto loaded = Picture::Load(dir.File("s.png"));
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->width(), 7);
  ASSERT_EQ(loaded->height(), 5);
  Picture copy = surface.ToPicture();
  ASSERT_EQ(copy.width(), 7);
  ASSERT_EQ(copy.height(), 5);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) {
      EXPECT_EQ(loaded->PixelAt(x, y), surface.PixelAt(x, y)) << x << "," << y;
      EXPECT_EQ(copy.PixelAt(x, y), surface.PixelAt(x, y)) << x << "," << y;
    }
  }
  // Each ToPicture call gives a new id, even when the pixels have not changed.
  EXPECT_NE(copy.id(), surface.ToPicture().id());
}

TEST(PainterFill, RectCoversExactlyItsPixels) {
  // Rects are half-open, so {5, 5, 5, 9} has no columns. The INT32 cases span the whole int range
  // and must be clipped to the 20 x 12 surface.
  const Rect cases[] = {
      {3, 4, 9, 7},                  // inside
      {-5, -5, 2, 3},                // off the top-left
      {15, 10, 40, 40},              // off the bottom-right
      {INT32_MIN, 8, INT32_MAX, 9},  // beyond any range, one row
      {6, INT32_MIN, 7, INT32_MAX},  // one column
      {5, 5, 5, 9},                  // empty
  };
  for (const Rect& rect : cases) {
    Surface surface(20, 12);
    Painter(surface).FillRect(rect, kRed);
    ExpectPixels(
        surface, Opaque(kRed),
        [&](int x, int y) {
          return rect.Contains({x, y});
        },
        "fill " + std::to_string(rect.left) + "," + std::to_string(rect.top));
  }
}

TEST(PainterFill, ClipLimitsUntilItsSaverGoes) {
  Surface surface(20, 12);
  {
    Painter painter(surface);
    {
      PainterStateSaver saved(painter);
      // The clip lasts only as long as the saver that was made before it.
      painter.ClipTo(Rect{2, 2, 6, 5});
      painter.FillRect(Rect{0, 0, 20, 12}, kRed);
    }
    // With the saver gone the clip is lifted, so this fill lands outside the old clip.
    painter.FillRect(Rect{10, 0, 12, 1}, kRed);
  }
  ExpectPixels(
      surface, Opaque(kRed),
      [](int x, int y) {
        return Rect{2, 2, 6, 5}.Contains({x, y}) || Rect{10, 0, 12, 1}.Contains({x, y});
      },
      "clip");
}

TEST(PainterFill, TransparencyBlendsWithConstantAlpha) {
  struct Case {
    int transparency;
    int red_over_black;  // (100 - t) * 255 / 100
  };
  // Transparency is clamped to 0..100, and red over black is (100 - t) * 255 / 100: for t = 25
  // that is 75 * 255 / 100 = 191.25, which gives 191.
  for (const Case& c : {Case{0, 255}, Case{-20, 255}, Case{25, 191}, Case{50, 127}, Case{99, 2},
                        Case{100, 0}, Case{180, 0}}) {
    Surface surface(4, 4);
    Painter painter(surface);
    painter.FillRect(Rect{0, 0, 2, 4}, kRed, c.transparency);
    painter.FillEllipse(Rect{2, 0, 4, 4}, kRed, c.transparency);
    painter.FillPolygon(std::array{Point{0, 2}, Point{4, 2}, Point{4, 4}, Point{0, 4}}, kBlue,
                        c.transparency);
    EXPECT_NEAR(RedAt(surface, 0, 0), c.red_over_black, 1) << "t=" << c.transparency;
    // The low byte is blue, so this reads the blue polygon's own blend at a pixel the red rect
    // also covers.
    EXPECT_NEAR(static_cast<int>(surface.PixelAt(1, 3) & 0xFF), c.red_over_black, 1)
        << "polygon t=" << c.transparency;
    EXPECT_EQ(surface.PixelAt(0, 0) & 0xFFFF, 0u) << "no green or blue";
  }
  // Over white the other channels show the complement.
  Surface white(2, 2);
  white.Fill(kWhite);
  Painter(white).FillRect(Rect{0, 0, 2, 2}, kRed, 50);
  // Half red over white leaves red at 255 and brings green and blue to about 255 / 2, which is
  // 0x80 within 1.
  EXPECT_TRUE(Near(white.PixelAt(1, 1), 0xFFFF8080u, 1)) << std::hex << white.PixelAt(1, 1);
}

TEST(PainterFill, GradientRunsFromEdgeToEdge) {
  struct Case {
    GradientDirection direction;
    Point first, last, across;  // across: same distance along as `first`
  };
  for (const Case& c : {Case{GradientDirection::kTopToBottom, {5, 0}, {5, 99}, {40, 0}},
                        Case{GradientDirection::kLeftToRight, {0, 5}, {99, 5}, {0, 40}}}) {
    Surface surface(100, 100);
    Painter(surface).FillGradient(Rect{0, 0, 100, 100}, kRed, kBlue, c.direction);
    EXPECT_TRUE(Near(surface.PixelAt(c.first.x, c.first.y), Opaque(kRed), 3));
    EXPECT_TRUE(Near(surface.PixelAt(c.last.x, c.last.y), Opaque(kBlue), 3));
    // Pixels the same distance along the gradient match, so the gradient changes only in its own
    // direction.
    EXPECT_EQ(surface.PixelAt(c.first.x, c.first.y), surface.PixelAt(c.across.x, c.across.y));
    // Starting above any channel value makes the first comparison always pass.
    int previous_red = 256;
    for (int i = 0; i < 100; ++i) {
      const Point p = c.direction == GradientDirection::kTopToBottom ? Point{5, i} : Point{i, 5};
      const int red = RedAt(surface, p.x, p.y);
      EXPECT_LE(red, previous_red) << "red falls along the gradient at " << i;
      previous_red = red;
    }
    // Halfway along, red and blue are each about 0x80.
    EXPECT_TRUE(Near(surface.PixelAt(50, 50), 0xFF800080u, 4))
        << std::hex << surface.PixelAt(50, 50);
  }
}

// On a scaled surface a gradient has a step for every device pixel, the
// same pixels as on an unscaled surface of that many pixels.
TEST(PainterFill, GradientOnAScaledSurfaceIsAsFineAsItsPixels) {
  for (GradientDirection direction :
       {GradientDirection::kTopToBottom, GradientDirection::kLeftToRight}) {
    Surface scaled(200, 200, 2.0);
    // At scale 2, the logical 100 x 100 rect covers 200 x 200 device pixels, so the result must
    // equal a 200 x 200 gradient on an unscaled surface.
    Painter(scaled).FillGradient(Rect{0, 0, 100, 100}, kRed, kBlue, direction);
    Surface plain(200, 200);
    Painter(plain).FillGradient(Rect{0, 0, 200, 200}, kRed, kBlue, direction);
    EXPECT_EQ(PixelsOf(scaled), PixelsOf(plain));
  }
}

TEST(PainterLines, SolidLinesAndFramesCoverWholePixels) {
  struct Case {
    const char* what;
    void (*paint)(Painter&);
    bool (*lit)(int x, int y);
  };
  // Lines include both end points. Wide lines also grow along their length: width 3 adds one pixel
  // on every side, while width 2 adds one only on the left and top, giving y 4..5 and x 1..9.
  const Case cases[] = {
      {"horizontal, both ends",
       [](Painter& p) {
         p.Line({2, 5}, {9, 5}, kRed);
       },
       [](int x, int y) { return y == 5 && x >= 2 && x <= 9; }},
      {"vertical, drawn upwards",
       [](Painter& p) {
         p.Line({4, 8}, {4, 1}, kRed);
       },
       [](int x, int y) { return x == 4 && y >= 1 && y <= 8; }},
      {"two wide",
       [](Painter& p) {
         p.Line({2, 5}, {9, 5}, kRed, 2);
       },
       [](int x, int y) { return (y == 4 || y == 5) && x >= 1 && x <= 9; }},
      {"three wide",
       [](Painter& p) {
         p.Line({5, 2}, {5, 6}, kRed, 3);
       },
       [](int x, int y) { return x >= 4 && x <= 6 && y >= 1 && y <= 7; }},
      {"frame inside the rect",
       [](Painter& p) {
         // A frame of width 3 lies wholly inside its rect, leaving the inner rect {5, 4, 11, 7}
         // untouched.
         p.FrameRect({2, 1, 14, 10}, kRed, 3);
       },
       [](int x, int y) {
         return Rect{2, 1, 14, 10}.Contains({x, y}) && !Rect{5, 4, 11, 7}.Contains({x, y});
       }},
      {"one-pixel frame",
       [](Painter& p) {
         p.FrameRect({0, 0, 16, 12}, kRed);
       },
       [](int x, int y) { return x == 0 || y == 0 || x == 15 || y == 11; }},
      {"frame thicker than half fills",
       [](Painter& p) {
         p.FrameRect({3, 3, 9, 8}, kRed, 4);
       },
       [](int x, int y) {
         return Rect{3, 3, 9, 8}.Contains({x, y});
       }},
      {"frame far beyond the surface",
       [](Painter& p) {
         // Only the right edge (x 6..7) and the top edge (y 2..3) reach the 16 x 12 surface; the
         // left and bottom edges lie far outside it.
         p.FrameRect({-100000000, 2, 8, INT32_MAX}, kRed, 2);
       },
       [](int x, int y) { return (x == 6 || x == 7 || y == 2 || y == 3) && x < 8 && y >= 2; }},
      {"polyline",
       [](Painter& p) {
         p.Polyline(std::array{Point{1, 1}, Point{8, 1}, Point{8, 6}}, kRed);
       },
       [](int x, int y) { return (y == 1 && x >= 1 && x <= 8) || (x == 8 && y >= 1 && y <= 6); }},
  };
  for (const Case& c : cases) {
    Surface surface(16, 12);
    {
      Painter painter(surface);
      c.paint(painter);
    }
    ExpectPixels(surface, Opaque(kRed), c.lit, c.what);
  }
}

TEST(PainterLines, DottedAlternatesOnePixelFromTheStart) {
  struct Case {
    const char* what;
    Point from, to;
    std::vector<Point> lit;
  };
  const Case cases[] = {
      {"rightwards", {2, 5}, {11, 5}, {{2, 5}, {4, 5}, {6, 5}, {8, 5}, {10, 5}}},
      {"leftwards", {11, 5}, {2, 5}, {{11, 5}, {9, 5}, {7, 5}, {5, 5}, {3, 5}}},
      {"down", {3, 0}, {3, 4}, {{3, 0}, {3, 2}, {3, 4}}},
      {"diagonal", {1, 1}, {7, 7}, {{1, 1}, {3, 3}, {5, 5}, {7, 7}}},
      // A line from far outside keeps the phase counted from its start.
      {"from far away", {-1000001, 3}, {4, 3}, {{1, 3}, {3, 3}}},
  };
  for (const Case& c : cases) {
    Surface surface(16, 10);
    // The phase counts from the start point: from x = -1000001 the lit pixels are those an even
    // distance away, so x = 1 and x = 3 on the surface.
    Painter(surface).Line(c.from, c.to, kRed, 1, LineStyle::kDotted);
    ExpectPixels(
        surface, Opaque(kRed),
        [&](int x, int y) {
          return std::count(c.lit.begin(), c.lit.end(), Point{x, y}) > 0;
        },
        c.what);
  }
}

TEST(PainterLines, DottedFrameAlternatesAroundTheEdge) {
  Surface surface(12, 10);
  // The ring around 7 x 5 has 2 * 7 + 2 * 5 - 4 = 20 pixels. That is an even count, so the
  // alternation closes without two lit pixels meeting at the start.
  const Rect rect{2, 2, 9, 7};  // 7 x 5: 20 pixels round
  Painter(surface).FrameRect(rect, kRed, 1, LineStyle::kDotted);
  std::vector<Point> ring;  // clockwise from the top-left
  for (int x = rect.left; x < rect.right; ++x)
    ring.push_back({x, rect.top});
  for (int y = rect.top + 1; y < rect.bottom; ++y)
    ring.push_back({rect.right - 1, y});
  for (int x = rect.right - 2; x >= rect.left; --x)
    ring.push_back({x, rect.bottom - 1});
  for (int y = rect.bottom - 2; y > rect.top; --y)
    ring.push_back({rect.left, y});
  ASSERT_EQ(ring.size(), 20u);
  for (size_t i = 0; i < ring.size(); ++i) {
    EXPECT_EQ(surface.PixelAt(ring[i].x, ring[i].y), i % 2 == 0 ? Opaque(kRed) : kOpaqueBlack)
        << "step " << i << " at " << ring[i].x << "," << ring[i].y;
  }
  Rect ink = InkBounds(surface);
  // The ink reaches every edge of the rect and goes no further.
  EXPECT_EQ(ink, rect);
  EXPECT_EQ(surface.PixelAt(4, 4), kOpaqueBlack) << "the inside stays empty";
}

TEST(PainterShapes, CurvesStayInTheirBoundsAndQuadrants) {
  struct Case {
    const char* what;
    void (*paint)(Painter&);
    Rect bounds;  // ink stays inside
    Point lit;    // mostly covered (curves are antialiased)
    Point unlit;  // untouched
  };
  // Every shape here uses the square 10..50 x 10..50, centre (30, 30).
  const Case cases[] = {
      {"ellipse",
       [](Painter& p) {
         p.FillEllipse({10, 10, 50, 50}, kRed);
       },
       {10, 10, 50, 50},
       {30, 30},
       {11, 11}},
      {"ellipse frame",
       [](Painter& p) {
         p.FrameEllipse({10, 10, 50, 50}, kRed, 2);
       },
       {10, 10, 50, 50},
       {10, 30},
       {30, 30}},
      {"round rect",
       [](Painter& p) {
         p.FillRoundRect({10, 10, 50, 50}, 8, kRed);
       },
       {10, 10, 50, 50},
       {30, 10},
       {10, 10}},
      {"round frame",
       [](Painter& p) {
         p.FrameRoundRect({10, 10, 50, 50}, 8, kRed, 1);
       },
       {10, 10, 50, 50},
       {30, 49},
       {30, 30}},
      {"arc, first quarter is up-right",
       [](Painter& p) {
         // Angles start at the right and turn anticlockwise on screen, so 0 to 90 is the upper
         // right quarter, and a negative sweep turns down instead.
         p.Arc({10, 10, 50, 50}, 0, 90, kRed, 2);
       },
       {30, 10, 50, 31},
       {43, 16},
       {16, 44}},
      {"arc, second quarter is up-left",
       [](Painter& p) {
         p.Arc({10, 10, 50, 50}, 90, 90, kRed, 2);
       },
       {10, 10, 31, 31},
       {16, 16},
       {44, 16}},
      {"arc, negative sweep turns clockwise",
       [](Painter& p) {
         p.Arc({10, 10, 50, 50}, 0, -90, kRed, 2);
       },
       {30, 29, 50, 50},
       {43, 43},
       {44, 16}},
      {"sector clip",
       [](Painter& p) {
         PainterStateSaver saved(p);
         // Starting at 180, the left side, and turning anticlockwise by 90 on screen reaches the
         // bottom, so only the lower left quarter is filled.
         p.ClipToSector({10, 10, 50, 50}, 180, 90);
         p.FillRect({0, 0, 60, 60}, kRed);
       },
       {10, 29, 31, 50},
       {20, 40},
       {40, 40}},
      {"triangle",
       [](Painter& p) {
         p.FillPolygon(std::array{Point{10, 10}, Point{50, 10}, Point{10, 50}}, kRed);
       },
       {10, 10, 50, 50},
       {15, 15},
       {45, 45}},
  };
  for (const Case& c : cases) {
    Surface surface(60, 60);
    {
      Painter painter(surface);
      c.paint(painter);
    }
    const Rect ink = InkBounds(surface);
    EXPECT_FALSE(ink.Empty()) << c.what;
    EXPECT_TRUE(ink.left >= c.bounds.left && ink.top >= c.bounds.top &&
                ink.right <= c.bounds.right && ink.bottom <= c.bounds.bottom)
        << c.what << ": ink " << ink.left << "," << ink.top << " - " << ink.right << ","
        << ink.bottom;
    // A red level of at least 160 leaves room for antialiasing at the point sampled.
    EXPECT_GE(RedAt(surface, c.lit.x, c.lit.y), 160) << c.what;
    EXPECT_EQ(surface.PixelAt(c.unlit.x, c.unlit.y), kOpaqueBlack) << c.what;
  }
}

// A disc is its filled ellipse with the frame over it, wherever it lands:
// copied from a kept picture on whole device pixels, drawn elsewhere.
TEST(PainterShapes, ADiscIsItsFillAndFrameAtEveryScaleAndPlace) {
  struct Case {
    double scale;
    Rect disc;
  };
  for (const Case& c :
       {Case{1.0, {10, 10, 26, 26}}, Case{2.0, {10, 10, 26, 26}}, Case{1.5, {10, 10, 26, 26}},
        Case{1.5, {11, 13, 27, 29}}, Case{1.0, {-6, 30, 10, 46}}, Case{1.0, {5, 5, 6, 6}}}) {
    SCOPED_TRACE(::testing::Message()
                 << "scale " << c.scale << " at " << c.disc.left << "," << c.disc.top);
    Surface stamped(90, 90, c.scale);
    Surface drawn(90, 90, c.scale);
    {
      Painter painter(stamped);
      // Disc is compared with FillEllipse followed by FrameEllipse. The second disc is 20 pixels
      // further along and must come out the same as the first.
      painter.Disc(c.disc, kRed, kWhite);
      // Again, further along: the kept picture lands there just as well.
      painter.Disc(Rect{c.disc.left + 20, c.disc.top, c.disc.right + 20, c.disc.bottom}, kRed,
                   kWhite);
    }
    {
      Painter painter(drawn);
      for (int shift : {0, 20}) {
        const Rect at{c.disc.left + shift, c.disc.top, c.disc.right + shift, c.disc.bottom};
        painter.FillEllipse(at, kRed);
        painter.FrameEllipse(at, kWhite);
      }
    }
    EXPECT_EQ(InkBounds(stamped), InkBounds(drawn));
    int apart = 0;
    for (int y = 0; y < stamped.height(); ++y)
      for (int x = 0; x < stamped.width(); ++x)
        apart += !Near(stamped.PixelAt(x, y), drawn.PixelAt(x, y), 1);
    // Every pixel must be within one level per channel of the directly drawn disc.
    EXPECT_EQ(apart, 0) << "pixels more than one level apart";
  }
  // The clip holds for a copied disc too.
  Surface clipped(60, 60);
  {
    Painter painter(clipped);
    PainterStateSaver saver(painter);
    painter.ClipTo(Rect{0, 0, 18, 60});
    painter.Disc(Rect{10, 10, 26, 26}, kRed, kWhite);
  }
  // The clip at x = 18 cuts the copied disc there, just as it would a directly drawn one.
  EXPECT_EQ(InkBounds(clipped), (Rect{10, 10, 18, 26}));
}

TEST(PainterLayer, OverlapsBlendOnceAndUnbalancedCallsAreHarmless) {
  auto paint_pair = [](Painter& painter) {
    painter.FillRect(Rect{0, 0, 6, 4}, kRed);
    painter.FillRect(Rect{3, 0, 10, 4}, kRed);
  };
  Surface layered(10, 4);
  {
    Painter painter(layered);
    painter.EndLayer(0);  // none open: ignored
    {
      // A saver whose scope ends inside a layer it did not open does not
      // cut the layer short.
      PainterStateSaver saved(painter);
      // The layer opened here stays open after the saver goes, so the fills below still go into
      // it.
      painter.BeginLayer();
    }
    paint_pair(painter);
    // The layer is composed once, at half strength, so the overlap at x 3..5 matches the pixels
    // painted only once instead of doubling.
    painter.EndLayer(50);
    painter.FillRect(Rect{9, 3, 10, 4}, kBlue);  // the painter still works
  }
  EXPECT_NEAR(RedAt(layered, 1, 1), 127, 1);
  EXPECT_EQ(layered.PixelAt(4, 1), layered.PixelAt(1, 1)) << "overlap";
  EXPECT_EQ(layered.PixelAt(8, 1), layered.PixelAt(1, 1));
  EXPECT_EQ(layered.PixelAt(9, 3), Opaque(kBlue));

  Surface hidden(10, 4);
  {
    Painter painter(hidden);
    painter.BeginLayer();
    paint_pair(painter);
    // A layer composed at 100 leaves nothing visible.
    painter.EndLayer(100);
  }
  EXPECT_TRUE(InkBounds(hidden).Empty());

  // A layer left open is still composed when the painter goes.
  Surface left_open(10, 4);
  {
    Painter painter(left_open);
    painter.BeginLayer();
    paint_pair(painter);
  }
  // A layer still open when its painter is destroyed is composed at full strength.
  EXPECT_EQ(left_open.PixelAt(4, 1), Opaque(kRed));
}

Picture FourColours() {
  Picture picture = Picture::Blank(2, 2);
  picture.pixels()[0] = 0xFFFF0000u;
  picture.pixels()[1] = 0xFF00FF00u;
  picture.pixels()[2] = 0xFF0000FFu;
  picture.pixels()[3] = 0xFFFFFFFFu;
  // The pixels were written directly, so Touch is needed to give the picture a new id that caches
  // will notice.
  picture.Touch();
  return picture;
}

TEST(PainterPicture, StretchKeepsCornersAndCachedCopiesMatch) {
  Picture picture = FourColours();
  const Rect dest{1, 1, 5, 5};
  PaintCaches caches;
  auto paint = [&](const Picture& p, int transparency = 0) {
    Surface surface(6, 6);
    Painter(surface, caches).DrawPicture(p, dest, transparency);
    return surface;
  };
  Surface first = paint(picture);
  EXPECT_TRUE(Near(first.PixelAt(1, 1), 0xFFFF0000u, 2)) << std::hex << first.PixelAt(1, 1);
  EXPECT_TRUE(Near(first.PixelAt(4, 1), 0xFF00FF00u, 2)) << std::hex << first.PixelAt(4, 1);
  EXPECT_TRUE(Near(first.PixelAt(1, 4), 0xFF0000FFu, 2)) << std::hex << first.PixelAt(1, 4);
  EXPECT_TRUE(Near(first.PixelAt(4, 4), 0xFFFFFFFFu, 2)) << std::hex << first.PixelAt(4, 4);
  // Scaling 2 x 2 into 4 x 4 keeps each corner near its source colour and puts ink exactly in
  // dest.
  EXPECT_EQ(InkBounds(first), dest);

  // This repaint goes through the same caches, so it reuses the scaled copy made before.
  EXPECT_EQ(PixelsOf(paint(picture)), PixelsOf(first)) << "from the cache";
  caches.Clear();
  EXPECT_EQ(PixelsOf(paint(picture)), PixelsOf(first)) << "scaled again";

  // Changed pixels under a new id are never served from an old copy.
  picture.pixels()[0] = 0xFF00FFFFu;
  picture.Touch();
  // After Touch, the changed top-left pixel shows up, not the old cached copy.
  EXPECT_TRUE(Near(paint(picture).PixelAt(1, 1), 0xFF00FFFFu, 2));

  // The white corner at half transparency over black brings red to about 127.
  EXPECT_NEAR(RedAt(paint(FourColours(), 50), 4, 4), 127, 2);
  EXPECT_TRUE(InkBounds(paint(FourColours(), 100)).Empty());

  // Same size: an exact copy.
  Surface exact(4, 4);
  // At 2 x 2 the copy is exact, and it shows the current pixels, including the change made above.
  Painter(exact).DrawPicture(picture, Rect{2, 2, 4, 4});
  EXPECT_EQ(exact.PixelAt(2, 2), 0xFF00FFFFu);
  EXPECT_EQ(exact.PixelAt(3, 3), 0xFFFFFFFFu);
}

TEST(PainterPicture, SurfacePartsDoNotBleedTheirNeighbours) {
  Surface source(8, 4);
  {
    Painter painter(source);
    painter.FillRect(Rect{0, 0, 4, 4}, kRed);
    painter.FillRect(Rect{4, 0, 8, 4}, kBlue);
  }
  Surface stretched(20, 10);
  // Only the red left half of the source is stretched, and its edge must not pick up the blue
  // pixels beside it.
  Painter(stretched).DrawSurface(source, Rect{0, 0, 4, 4}, Rect{2, 1, 18, 9});
  ExpectPixels(
      stretched, Opaque(kRed),
      [](int x, int y) {
        return Rect{2, 1, 18, 9}.Contains({x, y});
      },
      "stretched red half");

  Surface copied(8, 4);
  // Copying at the same size moves one red and one blue column and leaves column 2 untouched.
  Painter(copied).DrawSurface(source, Rect{3, 0, 5, 4}, Rect{0, 0, 2, 4});
  EXPECT_EQ(copied.PixelAt(0, 2), Opaque(kRed));
  EXPECT_EQ(copied.PixelAt(1, 2), Opaque(kBlue));
  EXPECT_EQ(copied.PixelAt(2, 2), kOpaqueBlack);
}

TEST(PaintCaches, EachOwnerKeepsItsOwn) {
  // Pixels changed without Touch() keep the picture's id, so a scaled copy
  // made before still shows them as they were: that tells a cache that
  // holds the copy from one that does not.
  Picture picture = FourColours();
  const Rect dest{0, 0, 4, 4};
  auto paint = [&](PaintCaches& caches) {
    Surface surface(4, 4);
    Painter(surface, caches).DrawPicture(picture, dest);
    return surface.PixelAt(0, 0);
  };
  PaintCaches window, dialog;
  EXPECT_TRUE(Near(paint(window), 0xFFFF0000u, 2));
  picture.pixels()[0] = 0xFF00FF00u;
  // The window's caches still hold the copy made before the pixel change, which went in without
  // Touch.
  EXPECT_TRUE(Near(paint(window), 0xFFFF0000u, 2)) << "the window's own copy";
  EXPECT_TRUE(Near(paint(dialog), 0xFF00FF00u, 2)) << "the dialog scales its own";
  Surface once(4, 4);
  Painter(once).DrawPicture(picture, dest);
  EXPECT_TRUE(Near(once.PixelAt(0, 0), 0xFF00FF00u, 2)) << "a one-off painter has its own too";
}

// ---- Text ----

constexpr const char* kChinese = "\xE4\xB8\xAD\xE6\x96\x87";       // 中文
constexpr const char* kOtherChinese = "\xE6\xB1\x89\xE5\xAD\x97";  // 汉字
constexpr const char* kHeiTi = "\xE9\xBB\x91\xE4\xBD\x93";         // 黑体

// Draws white text anchored top-left at (10, 10) on a square surface of the given size.
Surface PaintText(const char* text, const FontStyle& font, int size = 120) {
  Surface surface(size, size);
  Painter(surface).Text(text, Point{10, 10}, TextAnchor::kLeftTop, font, kWhite);
  return surface;
}

TEST(PainterText, InkLiesInTheTurnedBoxForEveryAnchorAndAngle) {
  ASSERT_TRUE(kFontsPinned);
  struct AnchorCase {
    TextAnchor anchor;
    double shift;  // of the box's width, to the left of the point
  };
  const Point at{100, 100};
  for (int angle : {0, 90, 180, 270}) {
    for (const AnchorCase& a :
         {AnchorCase{TextAnchor::kLeftTop, 0}, AnchorCase{TextAnchor::kCentreTop, 0.5},
          AnchorCase{TextAnchor::kRightTop, 1}}) {
      FontStyle font;
      font.height = 24;
      font.angle = angle;
      Surface surface(200, 200);
      Painter painter(surface);
      // The size measured here is the text's unrotated box, and the turned drawing is checked
      // against it.
      const Size box = painter.MeasureText("Hgjly", font);
      painter.Text("Hgjly", at, a.anchor, font, kWhite);
      // The unrotated box, turned anticlockwise on screen around the point.
      const double c = angle == 0 ? 1 : angle == 180 ? -1 : 0;
      const double s = angle == 90 ? 1 : angle == 270 ? -1 : 0;
      double min_x = 1e9, min_y = 1e9, max_x = -1e9, max_y = -1e9;
      for (double bx : {-a.shift * box.width, (1 - a.shift) * box.width}) {
        for (double by : {0.0, static_cast<double>(box.height)}) {
          const double x = at.x + c * bx + s * by;
          const double y = at.y - s * bx + c * by;
          min_x = std::min(min_x, x);
          max_x = std::max(max_x, x);
          min_y = std::min(min_y, y);
          max_y = std::max(max_y, y);
        }
      }
      const Rect ink = InkBounds(surface);
      const std::string what = "angle " + std::to_string(angle) + ", anchor shift " +
                               std::to_string(a.shift) + ": ink " + std::to_string(ink.left) + "," +
                               std::to_string(ink.top) + " - " + std::to_string(ink.right) + "," +
                               std::to_string(ink.bottom);
      ASSERT_FALSE(ink.Empty()) << what;
      // One pixel of slack lets edge pixels that are only partly covered count as inside the box.
      constexpr double kSlack = 1;
      EXPECT_GE(ink.left, min_x - kSlack) << what;
      EXPECT_GE(ink.top, min_y - kSlack) << what;
      EXPECT_LE(ink.right, max_x + kSlack) << what;
      EXPECT_LE(ink.bottom, max_y + kSlack) << what;
      // The ink fills most of the box along the text and, with ascenders
      // and descenders, most of the cell across it.
      const bool upright = angle % 180 == 0;
      // Across 90 and 270 the text's length lies along screen height, so the checks swap width and
      // height.
      EXPECT_GE(upright ? ink.Width() : ink.Height(), box.width * 0.8) << what;
      EXPECT_GE(upright ? ink.Height() : ink.Width(), box.height * 0.6) << what;
    }
  }
}

// A glyph's top row of ink is a stroke end; a missing-glyph box's top row
// is one unbroken line across the whole box.
bool LooksLikeMissingGlyphBox(const Surface& surface) {
  const Rect ink = InkBounds(surface);
  int lit = 0;
  for (int x = ink.left; x < ink.right; ++x)
    lit += RedAt(surface, x, ink.top) > 128;
  // The box counts as missing when at least 90% of the top ink row is lit: with 20 columns, 18
  // must be.
  return lit * 10 >= ink.Width() * 9;
}

TEST(PainterText, ChineseDrawsRealGlyphsInEveryFace) {
  // An unknown face name and an empty one are expected to still reach a face that has the glyph.
  for (const char* face : {"Arial", kHeiTi, "No Such Face", ""}) {
    FontStyle font;
    font.face = face;
    font.height = 40;
    const Surface middle = PaintText("\xE4\xB8\xAD", font);  // 中
    ASSERT_FALSE(InkBounds(middle).Empty()) << face;
    EXPECT_FALSE(LooksLikeMissingGlyphBox(middle)) << face;
    // Two different Chinese texts must give different pixels, so that not every character draws
    // the same shape.
    EXPECT_NE(PixelsOf(PaintText(kChinese, font)), PixelsOf(PaintText(kOtherChinese, font)))
        << face;
  }
  // The check above does tell a missing glyph: U+0378 is unassigned.
  FontStyle font;
  font.height = 40;
  EXPECT_TRUE(LooksLikeMissingGlyphBox(PaintText("\xCD\xB8", font)));
}

TEST(PainterText, MeasureFollowsHeightLengthAndFace) {
  Surface surface(4, 4);
  Painter painter(surface);
  FontStyle font;
  int previous = 0;
  for (int height : {8, 15, 30, 60}) {
    font.height = height;
    const Size size = painter.MeasureText("Panel", font);
    // The measured height equals the font height, and the width grows along with it.
    EXPECT_EQ(size.height, height);
    EXPECT_GT(size.width, previous) << height;
    previous = size.width;
  }
  font.height = 15;
  previous = 0;
  for (const char* text : {"W", "Wi", "Wid", "Wide"}) {
    const int width = painter.MeasureText(text, font).width;
    EXPECT_GT(width, previous) << text;
    previous = width;
  }
  FontStyle bold = font;
  bold.bold = true;
  EXPECT_GT(painter.MeasureText("Panel", bold).width, painter.MeasureText("Panel", font).width);
  // The Chinese face name reaches a different face than Arial.
  FontStyle hei = font;
  hei.face = kHeiTi;
  EXPECT_NE(painter.MeasureText("Panel", hei).width, painter.MeasureText("Panel", font).width);
  // Turning text does not change its box.
  FontStyle turned = font;
  turned.angle = 90;
  // The angle only turns the drawing; the measured box stays the same.
  EXPECT_EQ(painter.MeasureText("Panel", turned), painter.MeasureText("Panel", font));

  font.height = 0;
  // A zero height measures as an empty size, and drawing with it leaves no ink.
  EXPECT_EQ(painter.MeasureText("Panel", font), Size{});
  painter.Text("Panel", Point{0, 0}, TextAnchor::kLeftTop, font, kWhite);
  font.height = 15;
  // Empty text has no width but keeps the line height.
  EXPECT_EQ(painter.MeasureText("", font), (Size{0, 15}));
  EXPECT_TRUE(InkBounds(surface).Empty());
}

// A text too long for its room is cut by its measured width, at a
// character, and ends in "…"; Chinese characters, about twice as wide as
// Latin ones, are cut sooner.
TEST(PainterText, AFittedTextIsCutByWidthAtACharacterWithAnEllipsis) {
  Surface surface(4, 4);
  Painter painter(surface);
  FontStyle font;
  font.height = 15;
  const std::string ellipsis = "\u2026";
  struct Case {
    const char* what;
    std::string text;
    int width;
  };
  const Case cases[] = {
      {"latin", std::string(40, 'a'), 120},
      {"chinese", "一号会议室高清摄像机画面信号源输入通道一号会议室", 120},
      {"mixed", "Room 一号会议室 camera 高清摄像机", 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each text must be too wide to begin with, or there would be nothing to cut.
    ASSERT_GT(painter.MeasureText(c.text, font).width, c.width);
    const std::string fitted = painter.FitText(c.text, font, c.width);
    ASSERT_GT(fitted.size(), ellipsis.size());
    EXPECT_EQ(fitted.substr(fitted.size() - ellipsis.size()), ellipsis);
    const std::string kept = fitted.substr(0, fitted.size() - ellipsis.size());
    // rfind at position 0 returns 0 only when kept is a prefix of the text.
    EXPECT_EQ(c.text.rfind(kept, 0), 0u) << "a prefix of the text";
    // A byte whose top two bits are 10 continues a UTF-8 character, so the byte right after the
    // cut must not be one.
    EXPECT_NE(static_cast<unsigned char>(c.text[kept.size()]) & 0xC0, 0x80)
        << "cut between characters";
    EXPECT_LE(painter.MeasureText(fitted, font).width, c.width);
    // One character more (three bytes for a Chinese one) would not fit.
    const size_t next = kept.size() + (c.text[kept.size()] & 0x80 ? 3 : 1);
    EXPECT_GT(painter.MeasureText(c.text.substr(0, next) + ellipsis, font).width, c.width)
        << "as much as fits";
  }
  EXPECT_EQ(painter.FitText("一号会议室", font, 200), "一号会议室")
      << "a text that fits stays whole";
}

TEST(PainterText, WrappedLinesFitTheirWidthAndKeepEveryWord) {
  Surface surface(4, 4);
  Painter painter(surface);
  FontStyle font;
  font.height = 18;
  // 中文 repeated: a Chinese sentence has no spaces to break at.
  std::string chinese;
  for (int i = 0; i < 40; ++i)
    chinese += "\xE4\xB8\xAD\xE6\x96\x87";
  struct Case {
    const char* what;
    std::string text;
    int width;
    size_t min_lines;
  };
  const Case cases[] = {
      {"short text stays one line", "Upload sucessed.", 300, 1},
      {"words break at spaces", "Inputs 192.168.1.20 and 10.0.1.20 share the stream port 5000", 200,
       3},
      {"a word wider than the line breaks inside", std::string(60, 'W'), 100, 5},
      {"Chinese breaks between characters", chinese, 200, 4},
      {"line feeds break", "first\nsecond", 300, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> lines = painter.WrapText(c.text, font, c.width);
    EXPECT_GE(lines.size(), c.min_lines);
    std::string joined, expected = c.text;
    for (const std::string& line : lines) {
      // Every line must fit the width, be non-empty, and end without a space.
      EXPECT_LE(painter.MeasureText(line, font).width, c.width) << line;
      EXPECT_FALSE(line.empty());
      EXPECT_NE(line.back(), ' ');
      joined += line;
    }
    // Nothing is lost but the spaces and line feeds at the breaks.
    std::erase(expected, ' ');
    std::erase(expected, '\n');
    std::erase(joined, ' ');
    // Breaks may drop only spaces and line feeds; every other byte must come back in order.
    EXPECT_EQ(joined, expected);
  }
  // Empty text wraps to one empty line rather than to none.
  EXPECT_EQ(painter.WrapText("", font, 100), (std::vector<std::string>{""}));
}

TEST(PainterText, BadBytesAndCacheClearsAreSafe) {
  FontStyle font;
  font.height = 20;
  Surface surface(4, 4);
  Painter painter(surface);
  const std::string bad_texts[] = {
      "\xFF\xFE\xFD",
      "ok\xC3",                       // cut short
      std::string("a\0b", 3),         // embedded NUL
      "\xED\xA0\x80 surrogate",       // encoded surrogate
      "line one\nline two\r\n\ttab",  // stays on one line
  };
  for (const std::string& text : bad_texts) {
    // Malformed UTF-8, an embedded NUL and an encoded surrogate must still measure with some
    // width.
    EXPECT_GT(painter.MeasureText(text, font).width, 0);
    Surface shown(300, 40);
    Painter(shown).Text(text, Point{0, 0}, TextAnchor::kLeftTop, font, kWhite);
    // With a height of 20, a bottom no greater than 21 means everything stayed on one line, line
    // feeds included.
    EXPECT_LE(InkBounds(shown).bottom, 21) << "one line";
  }
  FontStyle bad_face = font;
  bad_face.face = "\xFF,\xC0";
  // A face name made of bad bytes still measures.
  EXPECT_GT(painter.MeasureText("abc", bad_face).width, 0);

  PaintCaches caches;
  auto paint = [&]() {
    Surface shown(120, 120);
    Painter(shown, caches).Text(kChinese, Point{10, 10}, TextAnchor::kLeftTop, font, kWhite);
    return PixelsOf(shown);
  };
  const auto before = paint();
  caches.Clear();
  // After Clear, the glyphs are made again and must give the same pixels as before.
  EXPECT_EQ(paint(), before);
  EXPECT_EQ(PixelsOf(PaintText(kChinese, font)), before) << "a painter with caches of its own";
}

}  // namespace
}  // namespace rivo
