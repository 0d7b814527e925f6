// What the right column shows keeps to its place: values of any width are
// cut to the value column, the project settings' preview fits under their
// rows whatever the design's shape.

#include <gtest/gtest.h>

#include "editor/canvas.h"
#include "platform/picture.h"
#include "replay_fixture.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

// The right panel of the 1920 x 1080 window.
const Rect kPanel{1525, 30, 1915, 1075};
const std::string kSettingTab = "click @side:Setting\n";

class FittingReplay : public Replay {
 protected:
  std::optional<Picture> Shot(const std::string& script, const std::string& project) {
    EXPECT_EQ(Run(script + "shot " + File("shot.png") + "\n", project), 0) << err.str();
    return Picture::Load(File("shot.png"));
  }
  // Pixels of `region` that differ between two shots.
  static int Differing(const Picture& a, const Picture& b, const Rect& region) {
    int differing = 0;
    for (int y = region.top; y < region.bottom; ++y) {
      for (int x = region.left; x < region.right; ++x)
        differing += a.PixelAt(x, y) != b.PixelAt(x, y) ? 1 : 0;
    }
    return differing;
  }
};

TEST_F(FittingReplay, TheProjectPreviewFitsUnderTheRowsWhateverTheDesignsShape) {
  auto design = [this](int width, int height) {
    return Design(
        [=](DesignModel& model) {
          model.ui.design_width = width;
          model.ui.design_height = height;
        },
        std::to_string(width) + "x" + std::to_string(height) + ".txt");
  };
  const auto landscape = Shot(kSettingTab, design(1920, 1080));
  ASSERT_TRUE(landscape);
  // The rows below the design size, down to the last ("Edge Color", the
  // 20th), look the same whatever the preview under them.
  const Rect rows{kPanel.left, kPanel.top + 3 * 22, kPanel.right, kPanel.top + 20 * 22};
  for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{800, 99999}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    const auto shot = Shot(kSettingTab, design(width, height));
    ASSERT_TRUE(shot);
    EXPECT_EQ(Differing(*landscape, *shot, rows), 0);
  }
}

TEST_F(FittingReplay, ValuesOfWideLettersAreCutToTheValueColumn) {
  const std::string project = Design([](DesignModel& model) {
    const auto text = static_cast<size_t>(testing::AddItem(model, 0, ItemKind::kText));
    model.texts[text].rect = Rect{100, 100, 500, 200};
    model.texts[text].text = std::string(28, 'W');
    const auto matrix = static_cast<size_t>(testing::AddItem(model, 0, ItemKind::kMatrix));
    model.matrices[matrix].rect = Rect{800, 400, 1400, 900};
    for (MatrixLine& line : model.matrices[matrix].inputs)
      line.texts[0] = std::string(40, 'W');
    for (MatrixLine& line : model.matrices[matrix].outputs)
      line.texts[0] = std::string(40, 'M');
  });
  // Beyond the panel's right edge nothing is painted.
  const Rect beyond{kPanel.right + 1, kPanel.top, 1920, kPanel.bottom};
  const auto empty = Shot("", project);
  ASSERT_TRUE(empty);
  for (const Point item : {Point{300, 150}, Point{1100, 650}}) {
    SCOPED_TRACE(std::to_string(item.x));
    const auto shot = Shot(kSettingTab + "click @canvas:" + std::to_string(item.x) + "," +
                               std::to_string(item.y) + "\n",
                           project);
    ASSERT_TRUE(shot);
    EXPECT_EQ(Differing(*empty, *shot, beyond), 0);
  }
}

TEST_F(FittingReplay, HandlesOfAnItemAtTheTopStayInTheCanvas) {
  const Canvas canvas = FitCanvas(Rect{30, 115, 1915, 1075}, 1920, 1080);
  const std::string project = Design([](DesignModel& model) {
    const auto rect = static_cast<size_t>(testing::AddItem(model, 0, ItemKind::kRectangle));
    model.rects[rect].rect = Rect{0, 0, 600, 300};
  });
  const auto plain = Shot("", project);
  const auto selected = Shot("click @canvas:300,150\n", project);
  ASSERT_TRUE(plain && selected);
  EXPECT_GT(Differing(*plain, *selected, canvas.rect), 0) << "the handles show";
  // The title band left of the status captions (which name the selection).
  EXPECT_EQ(Differing(*plain, *selected, Rect{0, 0, 1700, canvas.rect.top}), 0)
      << "nothing over the title band";
}

}  // namespace
}  // namespace rivo
