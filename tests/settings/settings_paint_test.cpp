// What the settings screens' painter does with captions that do not fit.

#include "settings/settings_paint.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "support/fonts.h"
#include "support/image_compare.h"

namespace rivo {
namespace {

// Captions in columns of `width` pixels side by side, from the left.
std::vector<SettingsPainter::Caption> Columns(const std::vector<std::string>& texts, int width) {
  std::vector<SettingsPainter::Caption> captions;
  for (size_t i = 0; i < texts.size(); ++i) {
    const int left = 2 + static_cast<int>(i) * width;
    captions.push_back({Rect{left, 4, left + width, 26}, texts[i]});
  }
  return captions;
}

// The one height at which every caption, drawn whole and centred in its
// box, gives the pixels `row` shows; none when no height does.
std::optional<int> WholeAtOneHeight(const Surface& row,
                                    const std::vector<SettingsPainter::Caption>& captions,
                                    const FontStyle& font) {
  for (int height = font.height; height >= 8; --height) {
    Surface whole(row.width(), row.height());
    Painter painter(whole);
    FontStyle smaller = font;
    smaller.height = height;
    for (const auto& caption : captions)
      painter.Text(caption.text,
                   Point{(caption.box.left + caption.box.right) / 2,
                         caption.box.top + (caption.box.Height() - height) / 2},
                   TextAnchor::kCentreTop, smaller, theme::kText);
    if (testing::PixelsOf(whole) == testing::PixelsOf(row)) return height;
  }
  return std::nullopt;
}

TEST(SettingsPaint, CaptionsTooWideForTheirColumnsShrinkTogetherBeforeAnyIsCut) {
  testing::PinFonts();
  const FontStyle font{.face = "Arial", .height = 15};
  const std::vector<std::string> english = {"Clear", "Free", "Dock", "Full", "Scene"};
  const std::vector<std::string> chinese = {"清屏", "自由", "布局", "全屏", "场景"};
  struct Case {
    const char* what;
    std::vector<std::string> texts;
    int width;
    bool full_size;
  };
  const Case cases[] = {
      {"wide columns", english, 70, true},
      {"narrow columns", english, 30, false},
      {"narrow columns in Chinese", chinese, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Surface row(400, 30);
    Painter painter(row);
    SettingsPainter paint(painter, font);
    const auto captions = Columns(c.texts, c.width);
    paint.CaptionRow(captions);
    const std::optional<int> height = WholeAtOneHeight(row, captions, font);
    ASSERT_TRUE(height.has_value()) << "every caption whole, all at one height";
    if (c.full_size) {
      EXPECT_EQ(*height, font.height);
    } else {
      EXPECT_LT(*height, font.height);
      EXPECT_GE(*height, font.height * 2 / 3);
    }
  }
}

}  // namespace
}  // namespace rivo
