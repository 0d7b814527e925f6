// The damage list: rectangles kept apart while they are far apart, merged
// when they overlap much, clipped to the window, and a present that copies
// only them.

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "platform/damage.h"
#include "platform/headless_host.h"
#include "platform/painter.h"

namespace rivo {
namespace {

TEST(DamageList, MergesRectanglesThatOverlapMuchAndKeepsOthersApart) {
  const Rect window{0, 0, 1000, 800};
  struct Case {
    const char* what;
    std::vector<Rect> added;
    std::vector<Rect> listed;
  };
  const Case cases[] = {
      {"far apart", {{0, 0, 10, 10}, {500, 500, 510, 510}}, {{0, 0, 10, 10}, {500, 500, 510, 510}}},
      {"one inside another", {{0, 0, 100, 100}, {10, 10, 20, 20}}, {{0, 0, 100, 100}}},
      {"nearly the same", {{0, 0, 100, 100}, {5, 5, 105, 105}}, {{0, 0, 105, 105}}},
      {"touching halves", {{0, 0, 50, 100}, {50, 0, 100, 100}}, {{0, 0, 100, 100}}},
      {"a corner in common",
       {{0, 0, 100, 100}, {90, 90, 190, 190}},
       {{0, 0, 100, 100}, {90, 90, 190, 190}}},
      {"a merge that reaches a third",
       {{0, 0, 50, 100}, {100, 0, 150, 100}, {50, 0, 100, 100}},
       {{0, 0, 150, 100}}},
      {"clipped to the window",
       {{-50, -50, 20, 20}, {990, 790, 2000, 2000}},
       {{0, 0, 20, 20}, {990, 790, 1000, 800}}},
      {"outside the window", {{-50, -50, -10, -10}, {10, 10, 10, 50}}, {}},
  };
  for (const Case& c : cases) {
    DamageList damage(window);
    for (const Rect& r : c.added)
      damage.Add(r);
    EXPECT_EQ(std::vector<Rect>(damage.rects().begin(), damage.rects().end()), c.listed) << c.what;
  }
}

TEST(DamageList, ManyScatteredRectanglesJoinIntoFewAndNoneIsLost) {
  const Rect window{0, 0, 2000, 2000};
  DamageList damage(window);
  std::vector<Rect> added;
  for (int i = 0; i < 60; ++i) {
    added.push_back(
        Rect{(i * 397) % 1900, (i * 211) % 1900, (i * 397) % 1900 + 8, (i * 211) % 1900 + 8});
    damage.Add(added.back());
  }
  EXPECT_LE(damage.rects().size(), 16u);
  for (const Rect& r : added) {
    bool covered = false;
    for (const Rect& d : damage.rects())
      covered = covered || Intersection(r, d) == r;
    EXPECT_TRUE(covered) << r.left << "," << r.top;
  }
  damage.AddWhole();
  EXPECT_TRUE(damage.Whole());
}

TEST(DamageList, APresentOfRectanglesCopiesOnlyThemAtTheFramesScale) {
  HeadlessHost host(Size{100, 60});
  Surface first(200, 120, 2.0);
  first.Fill(Rgb(255, 0, 0));
  host.Present(first);
  Surface second(200, 120, 2.0);
  second.Fill(Rgb(0, 0, 255));
  const Rect part{10, 5, 30, 15};
  host.PresentRects(second, std::span<const Rect>(&part, 1));
  ASSERT_EQ(host.last_presented(), (std::vector<Rect>{Rect{20, 10, 60, 30}}));
  const Surface& shown = *host.last_frame();
  EXPECT_EQ(shown.PixelAt(20, 10), second.PixelAt(20, 10));
  EXPECT_EQ(shown.PixelAt(59, 29), second.PixelAt(59, 29));
  EXPECT_EQ(shown.PixelAt(60, 29), first.PixelAt(60, 29));
  EXPECT_EQ(shown.PixelAt(19, 10), first.PixelAt(19, 10));
}

// Antialiased edges that cross a part's edge, a dotted line, a gradient
// and a translucent fill, painted over each other.
void PaintScene(Painter& painter) {
  painter.FillRect(Rect{0, 0, 300, 200}, Rgb(20, 30, 40));
  painter.FillGradient(Rect{10, 10, 290, 120}, Rgb(200, 0, 0), Rgb(0, 0, 200),
                       GradientDirection::kLeftToRight);
  for (int i = 0; i < 12; ++i) {
    const Rect circle{15 + i * 22, 40 + i * 7, 31 + i * 22, 56 + i * 7};
    painter.FillEllipse(circle, Rgb(0, 0, 0));
    painter.FrameEllipse(circle, Rgb(255, 255, 255));
    painter.Line(Point{i * 25, 199}, Point{150, 0}, Rgb(255, 128, 0), 1, LineStyle::kDotted);
  }
  painter.FillRect(Rect{40, 60, 260, 180}, Rgb(0, 0, 0), 50);
}

// Cairo rounds the edges of shapes cut by a surface's edge a little
// differently near the cut: a part painted 16 pixels larger than it is
// matches the whole within it.
constexpr int kMargin = 16;

TEST(DamageList, PaintingPartsWithAMarginMatchesPaintingWholeToTheBit) {
  for (const double scale : {1.0, 2.0}) {
    Surface whole(600, 400, scale);
    PaintCaches caches;
    {
      Painter painter(whole, caches);
      PaintScene(painter);
    }
    // Each part painted on a scratch surface that ends at its margin, and
    // only the part taken into the frame.
    Surface scratch(600, 400, scale);
    Surface frame(600, 400, scale);
    const Rect parts[] = {{33, 47, 101, 133}, {150, 0, 151, 200}, {200, 90, 300, 200}};
    for (const Rect& r : parts) {
      const Rect grown = Intersection(
          Rect{r.left - kMargin, r.top - kMargin, r.right + kMargin, r.bottom + kMargin},
          Rect{0, 0, 300, 200});
      {
        Surface part = Surface::PartOf(scratch, scratch.DeviceRect(grown));
        Painter painter(part, caches, Point{grown.left, grown.top});
        PaintScene(painter);
      }
      frame.CopyFrom(scratch, frame.DeviceRect(r));
    }
    int differing = 0;
    for (const Rect& r : parts) {
      const Rect d = frame.DeviceRect(r);
      for (int y = d.top; y < d.bottom; ++y)
        for (int x = d.left; x < d.right; ++x)
          differing += frame.PixelAt(x, y) != whole.PixelAt(x, y);
    }
    EXPECT_EQ(differing, 0) << "at scale " << scale;
  }
}

}  // namespace
}  // namespace rivo
