// Dragging at the edges, written as event scripts: the captions of a
// corner resize, a group's texts in a resize from the top, and moves and
// nudges where the design ends or a member lies far outside it; checked in
// the design the script saves and, for the captions, in the frame.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "editing_replay_fixture.h"
#include "model/groups.h"
#include "model/value_limits.h"
#include "platform/picture.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

using testing::AddItem;

int32_t AddRect(DesignModel& model, const Rect& r, int32_t group = -1) {
  const int32_t slot = AddItem(model, 0, ItemKind::kRectangle, group);
  model.rects[static_cast<size_t>(slot)].rect = r;
  model.rects[static_cast<size_t>(slot)].fill.colour = Rgb(0, 0, 255);
  return slot;
}

int32_t AddText(DesignModel& model, const Rect& r, int32_t angle, int32_t group) {
  const int32_t slot = AddItem(model, 0, ItemKind::kText, group);
  TextItem& text = model.texts[static_cast<size_t>(slot)];
  text.rect = r;
  text.angle = angle;
  text.text_height = angle == 0 ? r.Height() : r.Width();
  return slot;
}

// How many bands of rows, each a run of rows next to each other, hold a
// pixel of caption text (white) between `left` and `right`.
int CaptionTextBands(const Picture& shot, int left, int right, int top, int bottom) {
  int bands = 0;
  bool in_band = false;
  for (int y = top; y < bottom; ++y) {
    bool text = false;
    for (int x = left; x < right && !text; ++x) {
      const uint32_t pixel = shot.pixels()[y * shot.width() + x];
      text = (pixel & 0xFF) > 200 && (pixel >> 8 & 0xFF) > 200 && (pixel >> 16 & 0xFF) > 200;
    }
    if (text && !in_band) ++bands;
    in_band = text;
  }
  return bands;
}

TEST_F(EditingReplay, TheWidthAndHeightOfACornerResizeAreBothReadable) {
  const std::string design = Design([](DesignModel& model) {
    AddRect(model, Rect{400, 300, 800, 600});
  });
  // The bottom-right corner to (1000, 800): both captions stand for the
  // centre (700, 550), the height's below the width's.
  Run("click " + At(600, 450) + "\n" + DragWithoutRelease({800, 600}, {1000, 800}) + "shot " +
          Shot("resizing.png") + "\nup " + At(1000, 800),
      design);
  const std::optional<Picture> shot = Picture::Load(Shot("resizing.png"));
  ASSERT_TRUE(shot);
  EXPECT_EQ(
      CaptionTextBands(*shot, canvas.X(700) - 30, canvas.X(700) + 30, canvas.Y(500), canvas.Y(650)),
      2);
}

TEST_F(EditingReplay, AGroupResizedFromTheTopKeepsItsTextsDepth) {
  int32_t box = -1, lying = -1, standing = -1;
  const std::string design = Design([&](DesignModel& model) {
    testing::EnsureGroups(model, 0, 1);
    box = AddRect(model, Rect{400, 400, 800, 600}, 0);
    lying = AddText(model, Rect{400, 300, 600, 330}, 0, 0);
    standing = AddText(model, Rect{700, 300, 730, 400}, 90, 0);
    RebuildGroups(model);
  });
  // The group's bounds (400, 300)-(800, 600) from their top handle up to
  // 100: 300 units become 500.
  DesignModel& model = Run("click " + At(600, 500) + "\n" + Drag({600, 300}, {600, 100}), design);
  EXPECT_NEAR(model.rects[static_cast<size_t>(box)].rect.top, 266, 1);
  EXPECT_EQ(model.texts[static_cast<size_t>(lying)].rect, (Rect{400, 300, 600, 330}))
      << "a lying text takes only its left and right from the group";
  const Rect& up = model.texts[static_cast<size_t>(standing)].rect;
  EXPECT_EQ(up.left, 700);
  EXPECT_EQ(up.right, 730) << "a standing one keeps its left and right";
  EXPECT_NEAR(up.top, 100, 1);
  EXPECT_NEAR(up.bottom, 266, 1);
}

TEST_F(EditingReplay, MovesResizesAndNudgesStopWhereTheDesignEnds) {
  const std::string design = Design([](DesignModel& model) {
    AddRect(model, Rect{1700, 900, 1900, 1060});
  });
  const std::string select = "click " + At(1800, 1000) + "\n";
  struct Case {
    const char* what;
    std::string script;
    Rect saved;
  };
  const Case cases[] = {
      {"moved far past the corner, then nudged further",
       "drag " + At(1800, 1000) + " 100000 100000\nkey Right\nkey Down\n",
       {1720, 920, 1920, 1080}},
      {"its top-left corner far past the other",
       "drag " + At(1700, 900) + " -100000 -100000\n",
       {0, 0, 1900, 1060}},
      {"its bottom-right corner far past the window",
       "drag " + At(1900, 1060) + " 100000 100000\n",
       {1700, 900, 1920, 1080}},
  };
  for (const Case& c : cases) {
    const DesignModel& model = Run(select + c.script, design);
    EXPECT_EQ(model.rects[0].rect, c.saved) << c.what;
  }
}

TEST_F(EditingReplay, AGroupReachingFarOutsideMovesWithoutLosingAMembersSize) {
  int32_t near = -1, far = -1;
  const std::string design = Design([&](DesignModel& model) {
    testing::EnsureGroups(model, 0, 1);
    near = AddRect(model, Rect{100, 100, 300, 200}, 0);
    far = AddRect(model, Rect{2147483000, 100, 2147483100, 200}, 0);
    RebuildGroups(model);
  });
  // Wider than the design, the group keeps its left at 0 however it is
  // dragged, and the arrows find no room on either side.
  const DesignModel& model =
      Run("click " + At(200, 150) + "\n" + Drag({200, 150}, {1200, 150}) + "key Right\nkey Left\n",
          design);
  const Rect& a = model.rects[static_cast<size_t>(near)].rect;
  const Rect& b = model.rects[static_cast<size_t>(far)].rect;
  EXPECT_EQ(a.left, 0);
  EXPECT_EQ(a.right, 200);
  // Read back, the far member stands as far as designs reach.
  EXPECT_EQ(b.left, kDesignReach - 100);
  EXPECT_EQ(b.Width(), 100) << "as wide as it was";
  EXPECT_EQ(b.top, a.top) << "moved together";
}

}  // namespace
}  // namespace rivo
