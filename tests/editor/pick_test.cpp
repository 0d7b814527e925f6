// Picking on the canvas: the handles of a selection, points in design units,
// clicks with the two-click rule for group members and Ctrl toggling, and
// the rubber band.

#include "editor/pick.h"

#include <gtest/gtest.h>

#include "editor/canvas.h"
#include "editor/hit_test.h"
#include "model/groups.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

using testing::AddItem;

// Each handle is a 16-unit square centred on a corner or edge midpoint, reaching 8 units out and 7
// in, so 107 hits the handle and 108 misses it. The squares are tested clockwise from the
// top-left. On a 10 x 10 rect, the point (5, 12) lies in both the right square (x 2..17, y -3..12)
// and the bottom square; the right square wins because it comes first. move is true only for a
// point inside the rect that is on no handle.
TEST(HitHandles, HandlesAreTestedClockwiseFromTheTopLeftOnSixteenUnitSquares) {
  struct Case {
    Rect rect;
    Point point;
    int32_t handle;
    bool move;
  };
  const Rect r{100, 100, 300, 200};
  const Case cases[] = {
      {r, {100, 100}, kHandleTopLeft, false},
      {r, {92, 92}, kHandleTopLeft, false},  // the square reaches 8 units out
      {r, {107, 107}, kHandleTopLeft, false},
      {r, {108, 100}, kNoHandle, true},  // and ends 8 units in
      {r, {200, 95}, kHandleTop, false},
      {r, {307, 93}, kHandleTopRight, false},
      {r, {300, 150}, kHandleRight, false},
      {r, {300, 200}, kHandleBottomRight, false},
      {r, {200, 207}, kHandleBottom, false},
      {r, {100, 200}, kHandleBottomLeft, false},
      {r, {92, 150}, kHandleLeft, false},
      {r, {91, 150}, kNoHandle, false},
      {r, {308, 150}, kNoHandle, false},
      // On a small rectangle the squares overlap: the first in the order wins.
      {{0, 0, 10, 10}, {5, 5}, kHandleTopLeft, false},
      {{0, 0, 10, 10}, {10, 10}, kHandleRight, false},
      {{0, 0, 10, 10}, {5, 12}, kHandleRight, false},  // right-middle before bottom-centre
  };
  for (const Case& c : cases) {
    const HandleHit hit = HitHandles(c.rect, c.point);
    EXPECT_EQ(hit.handle, c.handle) << c.point.x << "," << c.point.y;
    EXPECT_EQ(hit.move, c.move) << c.point.x << "," << c.point.y;
  }
  // The grip is (100 - 150, 100 - 160), which gives (-50, -60).
  EXPECT_EQ(HitHandles(r, Point{150, 160}).grip, (Point{-50, -60}))
      << "the grip is the top-left corner minus the point";
}

// The canvas starts at (10, 20) at scale 0.8, so a screen offset is divided by 0.8. For (13, 23)
// that is 3.75, which a press rounds to 4 and a move truncates to 3; 2.5 gives 3 and 2.
TEST(CanvasPoints, PressesRoundToTheNearestUnitAndMovesTruncate) {
  const Canvas canvas = FitCanvas(Rect{10, 20, 10 + 1536, 20 + 864}, 1920, 1080);  // scale 0.8
  struct Case {
    Point screen;
    Point pressed;
    Point moved;
  };
  const Case cases[] = {
      {{11, 21}, {1, 1}, {1, 1}},   // 1.25
      {{13, 23}, {4, 4}, {3, 3}},   // 3.75
      {{12, 22}, {3, 3}, {2, 2}},   // 2.5: the half rounds up
      {{9, 19}, {0, 0}, {-1, -1}},  // -1.25: both towards zero
      {{1546, 884}, {1920, 1080}, {1920, 1080}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(canvas.ToDesign(c.screen), c.pressed) << c.screen.x;
    EXPECT_EQ(canvas.MoveToDesign(c.screen), c.moved) << c.screen.x;
  }
}

// A page with a group 0 of a text and a button (nested group 1 holds the
// button), and a free rectangle.
class Clicks : public ::testing::Test {
 protected:
  // The text is in group 0 and the button in group 1; NestGroup puts group 1 inside group 0, and
  // the groups are rebuilt after nesting. The draw entries are the text at 0, the button at 1 and
  // the rectangle at 2.
  Clicks() {
    testing::EnsureGroups(model, 0, 2);
    text = AddItem(model, 0, ItemKind::kText, 0);
    button = AddItem(model, 0, ItemKind::kButton, 1);
    rect = AddItem(model, 0, ItemKind::kRectangle);
    model.texts[static_cast<size_t>(text)].rect = Rect{100, 100, 200, 130};
    model.buttons[static_cast<size_t>(button)].rect = Rect{100, 140, 200, 200};
    model.rects[static_cast<size_t>(rect)].rect = Rect{500, 100, 600, 200};
    NestGroup(model.pages[0], 0, 1);
    RebuildPageGroups(model, 0);
  }
  bool Click(Point p, Toggle toggle = Toggle::kNo) {
    return ClickSelect(model, 0, selection, p, toggle);
  }

  DesignModel model;
  Selection selection;
  int32_t text = -1, button = -1, rect = -1;
};

// The first click on the button selects only its outermost group, with layer_row 1 for the
// button's entry. A second click picks the button inside the kept group. A click outside starts
// afresh, and a click on nothing clears every field.
TEST_F(Clicks, TheFirstClickOnAMemberSelectsTheOutermostGroupTheSecondTheMember) {
  EXPECT_TRUE(Click({150, 150}));
  EXPECT_EQ(selection.group, 0) << "the button's outermost group";
  EXPECT_TRUE(selection.groups[0]);
  EXPECT_FALSE(selection.AnyKind());
  EXPECT_EQ(selection.layer_row, 1);

  EXPECT_TRUE(Click({150, 150}));
  EXPECT_EQ(selection.group, 0) << "the group stays";
  EXPECT_EQ(selection.Of(ItemKind::kButton), button);
  EXPECT_EQ(selection.last_kind, ItemKind::kButton);

  EXPECT_TRUE(Click({150, 110})) << "another member of the selected group";
  EXPECT_EQ(selection.Of(ItemKind::kText), text);
  EXPECT_EQ(selection.Of(ItemKind::kButton), -1) << "one member at a time";

  EXPECT_TRUE(Click({550, 150})) << "outside the group: a fresh selection";
  EXPECT_EQ(selection.group, -1);
  EXPECT_FALSE(selection.groups.any());
  EXPECT_EQ(selection.Of(ItemKind::kText), -1);
  EXPECT_EQ(selection.Of(ItemKind::kRectangle), rect);
  EXPECT_TRUE(selection.entries[2]);
  EXPECT_EQ(selection.count, 1);

  EXPECT_FALSE(Click({900, 900})) << "on nothing";
  EXPECT_EQ(selection.count, 0);
  EXPECT_FALSE(selection.AnyKind());
  EXPECT_EQ(selection.last_kind, ItemKind::kNone);
  EXPECT_EQ(selection.layer_row, -1);
}

// With Ctrl held, a member toggles its outermost group's flag rather than its own entry, and count
// includes the group. selection.group is left at -1.
TEST_F(Clicks, CtrlTogglesTheGroupOfAMemberAndAFreeItemsOwnFlag) {
  Click({550, 150});
  EXPECT_TRUE(Click({150, 110}, Toggle::kYes));
  EXPECT_TRUE(selection.groups[0]) << "the group's flag, not the text's";
  EXPECT_FALSE(selection.entries[0]);
  EXPECT_TRUE(selection.entries[2]) << "the rectangle stays selected";
  EXPECT_EQ(selection.count, 2);
  EXPECT_EQ(selection.group, -1) << "with Ctrl the group selected before stays";

  Click({150, 110}, Toggle::kYes);
  EXPECT_FALSE(selection.groups[0]);
  Click({550, 150}, Toggle::kYes);
  EXPECT_FALSE(selection.entries[2]);
  EXPECT_EQ(selection.Of(ItemKind::kRectangle), -1) << "toggled off, no longer outlined";
  EXPECT_EQ(selection.count, 0);
}

// Only things wholly inside the band are taken, and the earlier selection is dropped. The wide
// band holds group 0 and the rectangle: count is 2 and no single kind is set. A hidden entry is
// skipped even when it lies inside the band.
TEST_F(Clicks, ABandSelectsWhatLiesWhollyInsideInsteadOfWhatWasSelected) {
  Click({150, 150});
  ASSERT_EQ(selection.group, 0);
  BandSelect(model, 0, selection, Rect{450, 50, 650, 250});
  EXPECT_EQ(selection.group, -1) << "the group selected before is let go";
  EXPECT_FALSE(selection.groups.any());
  EXPECT_EQ(selection.Of(ItemKind::kRectangle), rect);
  EXPECT_EQ(selection.count, 1);

  BandSelect(model, 0, selection, Rect{50, 50, 650, 250});
  EXPECT_EQ(selection.group, 0);
  EXPECT_EQ(selection.count, 2);
  EXPECT_FALSE(selection.AnyKind()) << "two things: no item of a kind";

  model.pages[0].draw[2].hidden = true;
  BandSelect(model, 0, selection, Rect{450, 50, 650, 250});
  EXPECT_EQ(selection.count, 0) << "a hidden entry is not selected";
}

}  // namespace
}  // namespace rivo
