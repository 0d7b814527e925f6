// What the settings screens' painter does with captions and headers that
// do not fit.

#include "settings/settings_paint.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "support/fonts.h"
#include "support/image_compare.h"

namespace rivo {
namespace {

const FontStyle kFont{.face = "Arial", .height = 15};

// The one height at which `draw`, given the font at that height, paints
// the pixels `shown` shows; none when no height from the font's own down
// to 8 does.
std::optional<int> DrawnAtOneHeight(const Surface& shown,
                                    const std::function<void(Painter&, const FontStyle&)>& draw) {
  const std::vector<uint32_t> expected = testing::PixelsOf(shown);
  for (int height = kFont.height; height >= 8; --height) {
    Surface drawn(shown.width(), shown.height());
    Painter painter(drawn);
    FontStyle font = kFont;
    font.height = height;
    draw(painter, font);
    if (testing::PixelsOf(drawn) == expected) return height;
  }
  return std::nullopt;
}

// Captions in columns of `width` pixels side by side, from the left.
std::vector<SettingsPainter::Caption> Columns(const std::vector<std::string>& texts, int width) {
  std::vector<SettingsPainter::Caption> captions;
  for (size_t i = 0; i < texts.size(); ++i) {
    const int left = 2 + static_cast<int>(i) * width;
    captions.push_back({Rect{left, 4, left + width, 26}, texts[i]});
  }
  return captions;
}

TEST(SettingsPaint, CaptionsTooWideForTheirColumnsShrinkTogetherBeforeAnyIsCut) {
  testing::PinFonts();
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
    {
      Painter painter(row);
      SettingsPainter(painter, kFont).CaptionRow(Columns(c.texts, c.width));
    }
    // Every caption whole and centred in its column, all at one height.
    const std::optional<int> height = DrawnAtOneHeight(row, [&](Painter& p, const FontStyle& font) {
      for (const auto& caption : Columns(c.texts, c.width))
        p.Text(caption.text,
               Point{(caption.box.left + caption.box.right) / 2,
                     caption.box.top + (caption.box.Height() - font.height) / 2},
               TextAnchor::kCentreTop, font, theme::kText);
    });
    ASSERT_TRUE(height.has_value()) << "every caption whole, all at one height";
    if (c.full_size) {
      EXPECT_EQ(*height, kFont.height);
    } else {
      EXPECT_LT(*height, kFont.height);
      EXPECT_GE(*height, kFont.height * 2 / 3);
    }
  }
}

TEST(SettingsPaint, AHeaderTooLongForItsRowShrinksBeforeItIsCut) {
  testing::PinFonts();
  const std::string text = "Signal Group(256)";
  for (int width : {300, 110}) {
    SCOPED_TRACE(width);
    const Rect row{2, 4, 2 + width, 26};
    Surface header(320, 30);
    {
      Painter painter(header);
      SettingsPainter(painter, kFont).HeaderText(row, 8, text);
    }
    const std::optional<int> height =
        DrawnAtOneHeight(header, [&](Painter& p, const FontStyle& font) {
          p.Text(text, Point{row.left + 8, row.top + (row.Height() - font.height) / 2},
                 TextAnchor::kLeftTop, font, theme::kText);
        });
    ASSERT_TRUE(height.has_value()) << "drawn whole";
    if (width == 300) {
      EXPECT_EQ(*height, kFont.height);
    } else {
      EXPECT_LT(*height, kFont.height);
    }
  }
}

}  // namespace
}  // namespace rivo
