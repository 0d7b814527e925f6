#include "editor/canvas.h"

#include <gtest/gtest.h>

#include "editor/value_caption.h"

namespace rivo {
namespace {

TEST(Canvas, FitsTheDesignIntoTheAreaKeepingItsShape) {
  struct Case {
    Rect area;
    int32_t width, height;
    Rect fitted;
  };
  const Case cases[] = {
      {{30, 115, 1915, 1075}, 1920, 1080, {30, 115, 1736, 1075}},  // height limits
      {{0, 0, 960, 1000}, 1920, 1080, {0, 0, 960, 540}},           // width limits
      {{10, 10, 110, 60}, 0, 0, {10, 10, 60, 60}},                 // a 0 x 0 design as 1 x 1
  };
  for (const Case& c : cases) {
    Canvas canvas = FitCanvas(c.area, c.width, c.height);
    EXPECT_EQ(canvas.rect, c.fitted);
  }
  Canvas canvas = FitCanvas({100, 50, 1060, 590}, 1920, 1080);
  EXPECT_DOUBLE_EQ(canvas.scale_x, 0.5);
  EXPECT_EQ(canvas.X(101), 100 + 51) << "design 101 x 0.5 = 50.5 rounds up";
  EXPECT_EQ(canvas.Map(Rect{0, 0, 1920, 1080}), (Rect{100, 50, 1060, 590}));
  EXPECT_EQ(canvas.MapPoint(101, 101), (Point{150, 100})) << "reference points truncate";
  EXPECT_EQ(canvas.DesignX(151), 102);
  EXPECT_EQ(canvas.DesignY(50), 0);
}

TEST(ValueCaption, MapsTheValueOntoTheCaptionsRange) {
  struct Case {
    const char* text;
    float minimum, maximum, value;
    const char* shown;
  };
  const Case cases[] = {
      {"0,100%", 0, 100, 50, "50%"},
      {"-60,0dB", 0, 100, 50, "-30dB"},
      {"Vol -60,0dB", 0, 100, 25, "Vol -45dB"},
      {"0.0,1.0", 0, 100, 50, "0.500"},
      {"no range", 0, 100, 50, "no range"},
      {"0,100%", 5.5f, 5.9f, 5, "0,100%"},  // Min and Max truncate to the same number
      {"10,20", -100, 100, -100, "10"},
  };
  for (const Case& c : cases) {
    ControlItem control;
    control.minimum = c.minimum;
    control.maximum = c.maximum;
    EXPECT_EQ(ValueCaption(control, c.value, c.text), c.shown) << c.text;
  }
}

}  // namespace
}  // namespace rivo
