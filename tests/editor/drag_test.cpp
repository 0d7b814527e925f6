// Moving and resizing: the rectangle a drag gives, snapping and its guide
// lines, and the write-back of each kind with its limits.

#include "editor/drag.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "editor/dimension_markers.h"
#include "editor/write_back.h"
#include "model/groups.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

using testing::AddItem;

TEST(Snapping, TargetsSnapInTurnAndALaterOneOverridesAnEarlier) {
  struct Case {
    const char* what;
    Rect rect;
    int32_t handle;
    std::vector<Rect> page, global;
    Rect snapped;
  };
  const Rect far{1500, 900, 1600, 1000};
  const Case cases[] = {
      {"left to left, then a later target's left",
       {101, 500, 201, 550},
       kNoHandle,
       {{100, 0, 150, 40}, {103, 0, 150, 40}},
       {},
       {103, 500, 203, 550}},
      {"centres closer than 10 line up",
       {95, 300, 205, 330},
       kNoHandle,
       {{100, 0, 210, 40}},
       {},
       {100, 300, 210, 330}},
      {"left to a right edge",
       {204, 500, 300, 550},
       kNoHandle,
       {{100, 0, 200, 40}},
       {},
       {200, 500, 296, 550}},
      {"5 units apart do not snap",
       {205, 500, 300, 550},
       kNoHandle,
       {{100, 0, 200, 40}},
       {},
       {205, 500, 300, 550}},
      {"a resize moves only the dragged edge",
       {50, 500, 197, 550},
       kHandleRight,
       {{200, 0, 300, 40}},
       {},
       {50, 500, 200, 550}},
      {"and tests no other edge",
       {98, 500, 150, 550},
       kHandleRight,
       {{100, 0, 300, 40}},
       {},
       {98, 500, 150, 550}},
      {"the global page when nothing of the page snapped",
       {101, 500, 201, 550},
       kNoHandle,
       {far},
       {{100, 0, 150, 40}},
       {100, 500, 200, 550}},
      {"not when something did: bottom to top",
       {101, 500, 201, 550},
       kNoHandle,
       {{0, 548, 20, 600}},
       {{100, 0, 150, 40}},
       {101, 498, 201, 548}},
      {"finally kept reachable",
       {1919, 1079, 1925, 1085},
       kHandleBottomRight,
       {},
       {},
       {1916, 1076, 1925, 1085}},
  };
  for (const Case& c : cases) {
    const SnapTargets targets{c.page, c.global};
    EXPECT_EQ(SnapRect(c.rect, c.handle, targets, 1920, 1080).rect, c.snapped) << c.what;
  }
}

TEST(Snapping, GuidesSpanTheRectangleAndWhatItSnappedTo) {
  const SnapTargets targets{{{100, 0, 150, 40}, {600, 300, 700, 400}}, {}};
  const Snapped s = SnapRect(Rect{102, 302, 202, 352}, kNoHandle, targets, 1920, 1080);
  EXPECT_EQ(s.rect, (Rect{100, 300, 200, 350}));
  ASSERT_TRUE(s.x.snapped && s.y.snapped);
  EXPECT_EQ(s.x.at, 100);
  EXPECT_EQ(s.x.from, 0);
  EXPECT_EQ(s.x.to, 350);
  EXPECT_EQ(s.y.at, 300);
  EXPECT_EQ(s.y.from, 100);
  EXPECT_EQ(s.y.to, 700);
  const Canvas canvas = FitCanvas(Rect{0, 0, 960, 540}, 1920, 1080);
  const GuideLines lines = GuidesFor(s, canvas);
  EXPECT_EQ(lines.vertical[0], (Point{50, -15}));
  EXPECT_EQ(lines.vertical[1], (Point{50, 190}));
  const GuideLines none = GuidesFor(Snapped{}, canvas);
  EXPECT_EQ(none.horizontal[0], none.horizontal[1]) << "a line that did not snap is a point";
}

TEST(DragGeometry, MovesKeepTheGripAndTheAxisAndStayInTheDesign) {
  MoveGesture move;
  move.origin.bounds = Rect{100, 100, 300, 200};
  move.grip = Point{-50, -20};
  move.held = Point{150, 130};  // where the item stood when X or Y went down
  struct Case {
    AxisLock lock;
    Point point;
    Rect moved;
  };
  const Case cases[] = {
      {AxisLock::kFree, {450, 320}, {400, 300, 600, 400}},
      {AxisLock::kOnlyX, {450, 320}, {400, 130, 600, 230}},
      {AxisLock::kOnlyY, {450, 320}, {150, 300, 350, 400}},
      {AxisLock::kFree, {10, 10}, {0, 0, 200, 100}},
      {AxisLock::kFree, {1900, 1070}, {1720, 980, 1920, 1080}},
      {AxisLock::kFree, {INT32_MAX, INT32_MIN}, {1720, 0, 1920, 100}},
  };
  for (const Case& c : cases) {
    move.lock = c.lock;
    EXPECT_EQ(MovedRect(move, c.point, 1920, 1080), c.moved);
  }
}

TEST(DragGeometry, ResizesByCornerOrEdgeAndSymmetricallyWithCtrl) {
  ResizeGesture resize;
  resize.origin.bounds = Rect{100, 100, 300, 200};  // centre (200, 150)
  struct Case {
    int32_t handle;
    Point point;
    Symmetry symmetry;
    Rect resized;
  };
  const Case cases[] = {
      {kHandleBottomRight, {350, 260}, Symmetry::kNone, {100, 100, 350, 260}},
      {kHandleTopLeft, {50, 60}, Symmetry::kNone, {50, 60, 300, 200}},
      {kHandleRight, {350, 999}, Symmetry::kNone, {100, 100, 350, 200}},
      {kHandleLeft, {400, 0}, Symmetry::kNone, {296, 100, 300, 200}},  // 4 units at least
      {kHandleBottom, {0, 20}, Symmetry::kNone, {100, 100, 300, 104}},
      {kHandleRight, {350, 0}, Symmetry::kAboutCentre, {50, 100, 350, 200}},
      {kHandleTopLeft, {80, 140}, Symmetry::kAboutCentre, {80, 140, 320, 160}},
      {kHandleLeft, {250, 0}, Symmetry::kAboutCentre, {198, 100, 202, 200}},
  };
  for (const Case& c : cases) {
    resize.handle = c.handle;
    EXPECT_EQ(ResizedRect(resize, c.point, c.symmetry), c.resized) << c.handle;
  }
}

TEST(DragGeometry, NoValueOfAFileOrATypedPositionOverflows) {
  constexpr int32_t kMax = INT32_MAX;
  constexpr int32_t kMin = INT32_MIN;
  const Rect everything{kMin, kMin, kMax, kMax};
  EXPECT_EQ(HeldInDesign(Rect{0, 0, 200, 100}, 3000000000LL, -3000000000LL, 1920, 1080),
            (Rect{1720, 0, 1920, 100}));
  EXPECT_EQ(HeldInDesign(everything, 5, 5, 1920, 1080), (Rect{0, 0, kMax, kMax}))
      << "larger than the design: at 0, as much of it as 32 bits hold";
  EXPECT_EQ(WithSize(Rect{kMax - 10, 0, kMax, 10}, 99999, 10), (Rect{kMax - 99999, 0, kMax, 10}))
      << "the left gives way, the width stays";

  ResizeGesture resize;
  resize.origin.bounds = everything;
  for (int32_t handle : {kHandleTopLeft, kHandleBottomRight}) {
    resize.handle = handle;
    for (Point to : {Point{kMin, kMin}, Point{kMax, kMax}}) {
      const Rect r = ResizedRect(resize, to, Symmetry::kAboutCentre);
      EXPECT_LE(r.left, r.right) << handle;
      EXPECT_LE(r.top, r.bottom) << handle;
    }
  }
  SnapTargets targets;
  targets.page = {everything, Rect{kMax - 3, kMax - 3, kMax, kMax}, Rect{kMin, 0, kMin + 2, 9}};
  for (int32_t handle : {kNoHandle, kHandleTopLeft}) {
    const Snapped s = SnapRect(Rect{kMax - 9, kMax - 9, kMax, kMax}, handle, targets, 1920, 1080);
    EXPECT_LE(s.rect.left, 1916) << handle;
  }
  EXPECT_EQ(
      MapMember(Rect{kMax - 5, 0, kMax, 5}, Rect{0, 0, 10, 10}, Rect{100, 0, 110, 10}, kNoHandle),
      (Rect{kMax, 0, kMax, 5}));
  EXPECT_EQ(MapMember(everything, Rect{0, 0, 1, 1}, Rect{0, 0, kMax, kMax}, kHandleBottomRight),
            everything)
      << "a factor past any integer";
}

TEST(DimensionCaptions, ACaptionOverAnotherGoesBelowIt) {
  // The width's and the height's caption of a corner resize, both centred
  // on the item's centre, and a distance caption apart from them.
  const std::vector<Rect> placed = PlaceCaptions({Rect{90, 95, 110, 105}, Rect{200, 95, 220, 105},
                                                  Rect{92, 96, 108, 106}, Rect{95, 100, 105, 110}});
  EXPECT_EQ(placed[0], (Rect{90, 95, 110, 105}));
  EXPECT_EQ(placed[1], (Rect{200, 95, 220, 105})) << "apart: stays";
  EXPECT_EQ(placed[2], (Rect{92, 107, 108, 117}));
  EXPECT_EQ(placed[3], (Rect{95, 119, 105, 129})) << "below every caption it would cover";
}

TEST(MapMember, MovesOffsetAndResizesMapLinearlyTruncating) {
  struct Case {
    Rect member, from, to;
    int32_t handle;
    Rect mapped;
  };
  const Case cases[] = {
      {{10, 10, 30, 30}, {0, 0, 100, 100}, {50, 20, 150, 120}, kNoHandle, {60, 30, 80, 50}},
      {{10, 10, 30, 30}, {0, 0, 100, 100}, {0, 0, 150, 50}, kHandleBottomRight, {15, 5, 45, 15}},
      {{1, 1, 2, 2}, {0, 0, 3, 3}, {0, 0, 4, 4}, kHandleBottomRight, {1, 1, 2, 2}},
      {{50, 50, 100, 100}, {0, 0, 100, 100}, {10, 0, 60, 100}, kHandleLeft, {35, 50, 60, 100}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapMember(c.member, c.from, c.to, c.handle), c.mapped);
  }
}

// One item of each kind with a limit, on page 0; pages 1..4 for a page list.
class WriteBackLimits : public ::testing::Test {
 protected:
  WriteBackLimits() {
    model.page_count = 5;
    testing::EnsureGroups(model, 0, 2);
    panel = AddItem(model, 0, ItemKind::kPanel, 0);
    bar = AddItem(model, 0, ItemKind::kRectangle, 0);
    title = AddItem(model, 0, ItemKind::kText, 0);
    matrix = AddItem(model, 0, ItemKind::kMatrix, 1);
    matrix_bar = AddItem(model, 0, ItemKind::kRectangle, 1);
    matrix_button = AddItem(model, 0, ItemKind::kButton, 1);
    list = AddItem(model, 0, ItemKind::kList);
    RebuildPageGroups(model, 0);
  }
  Rect Written(ItemKind kind, int32_t slot, Rect r, int32_t handle) {
    WriteBackItem(model, 0, kind, slot, r, handle);
    return *FieldsOf(model, kind, slot).rect;
  }

  DesignModel model;
  int32_t panel, bar, title, matrix, matrix_bar, matrix_button, list;
};

TEST_F(WriteBackLimits, EachKindKeepsItsDraggedEdgesApart) {
  // Eight tool bar buttons (every feature but the subtitle, publishing
  // twice): 400 units along the bar.
  PanelItem& p = model.panels[static_cast<size_t>(panel)];
  struct Case {
    const char* what;
    ItemKind kind;
    int32_t slot;
    int32_t handle;
    Rect r;
    Rect written;
  };
  const Case cases[] = {
      {"panel bar along the bottom",
       ItemKind::kRectangle,
       bar,
       kHandleRight,
       {0, 0, 100, 10},
       {0, 0, 400, 10}},
      {"its height", ItemKind::kRectangle, bar, kHandleTop, {0, 0, 500, 10}, {0, -30, 500, 10}},
      {"a move is never limited",
       ItemKind::kRectangle,
       bar,
       kNoHandle,
       {0, 0, 10, 10},
       {0, 0, 10, 10}},
      {"the panel under a bottom bar",
       ItemKind::kPanel,
       panel,
       kHandleLeft,
       {0, 0, 100, 50},
       {-300, 0, 100, 50}},
      {"matrix bar: scenes and one",
       ItemKind::kRectangle,
       matrix_bar,
       kHandleBottomRight,
       {0, 0, 10, 10},
       {0, 0, 100, 40}},
      {"a list with buttons",
       ItemKind::kList,
       list,
       kHandleRight,
       {0, 0, 150, 300},
       {0, 0, 200, 300}},
      {"an upright text takes only its width",
       ItemKind::kText,
       title,
       kHandleBottomRight,
       {10, 10, 300, 300},
       {10, 0, 300, 30}},
  };
  model.lists[static_cast<size_t>(list)].button_enabled = true;
  model.texts[static_cast<size_t>(title)].rect = Rect{0, 0, 50, 30};
  for (const Case& c : cases) {
    EXPECT_EQ(Written(c.kind, c.slot, c.r, c.handle), c.written) << c.what;
  }

  p.tool_bar.mode = 1;  // docked left: the bar stands upright
  EXPECT_EQ(Written(ItemKind::kRectangle, bar, Rect{0, 0, 10, 10}, kHandleBottomRight),
            (Rect{0, 0, 40, 400}));
  EXPECT_EQ(Written(ItemKind::kPanel, panel, Rect{0, 0, 10, 10}, kHandleBottomRight),
            (Rect{0, 0, 200, 400}));
  p.features[kFeatureToolBar] = false;
  EXPECT_EQ(Written(ItemKind::kPanel, panel, Rect{0, 0, 10, 10}, kHandleBottomRight),
            (Rect{0, 0, 10, 10}))
      << "without a tool bar nothing to keep room for";

  TextItem& text = model.texts[static_cast<size_t>(title)];
  text.angle = 90;
  EXPECT_EQ(Written(ItemKind::kText, title, Rect{0, 195, 500, 200}, kHandleTop),
            (Rect{10, 185, 300, 200}))
      << "a turned text takes its height, a panel's title at least 15";
}

TEST_F(WriteBackLimits, AMatrixTakesItsButtonAlongAndAListRelaysItsRows) {
  EXPECT_EQ(Written(ItemKind::kMatrix, matrix, Rect{0, 0, 400, 200}, kHandleBottomRight),
            (Rect{0, 0, 400, 200}));
  EXPECT_EQ(model.buttons[static_cast<size_t>(matrix_button)].rect, (Rect{305, 155, 395, 195}))
      << "the bottom-right of 4 x 4 cells, 5 units inside";
  EXPECT_EQ(Written(ItemKind::kButton, matrix_button, Rect{0, 0, 9, 9}, kNoHandle),
            (Rect{305, 155, 395, 195}))
      << "the matrix's button is not dragged by itself";

  ListItem& l = model.lists[static_cast<size_t>(list)];
  l.page_switch = true;
  l.item_height = 50;
  l.item_offset = 4;
  Written(ItemKind::kList, list, Rect{0, 0, 300, 600}, kHandleBottom);
  EXPECT_EQ(l.rows.size(), 4u) << "one row per ordinary page";
  EXPECT_EQ(l.rows[0].text, "Page");
  Written(ItemKind::kList, list, Rect{0, 0, 300, 140}, kHandleBottom);
  EXPECT_EQ(l.rows.size(), 1u) << "as many as fit: 4 + 50 + 4 <= 110, 108 + 54 > 110";
}

TEST_F(WriteBackLimits, AGroupCarriesItsMembersAndTextsKeepTheirDepth) {
  const DragSubject group{ItemKind::kNone, -1, 0};
  model.panels[static_cast<size_t>(panel)].rect = Rect{100, 100, 500, 300};
  model.rects[static_cast<size_t>(bar)].rect = Rect{100, 300, 500, 350};
  model.texts[static_cast<size_t>(title)].rect = Rect{225, 60, 375, 95};
  const DragOrigin origin = RecordOrigin(model, 0, group);
  ASSERT_EQ(origin.bounds, (Rect{100, 60, 500, 350}));
  WriteBack(model, 0, group, origin, Rect{100, 60, 900, 640}, kHandleBottomRight);
  EXPECT_EQ(model.panels[static_cast<size_t>(panel)].rect, (Rect{100, 140, 900, 540}));
  EXPECT_EQ(model.rects[static_cast<size_t>(bar)].rect, (Rect{100, 540, 900, 640}));
  EXPECT_EQ(model.texts[static_cast<size_t>(title)].rect, (Rect{350, 60, 650, 95}))
      << "twice as wide, as deep as its text";

  DragOrigin flat = origin;
  flat.bounds.bottom = flat.bounds.top;
  WriteBack(model, 0, group, flat, Rect{0, 0, 10, 10}, kNoHandle);
  EXPECT_EQ(model.panels[static_cast<size_t>(panel)].rect, (Rect{100, 140, 900, 540}))
      << "bounds without height: nothing is written";

  // Squeezed to 100 wide, the panel and its bottom bar keep room for the
  // bar's eight buttons; the title follows.
  WriteBack(model, 0, group, origin, Rect{100, 60, 200, 350}, kHandleRight);
  EXPECT_EQ(model.panels[static_cast<size_t>(panel)].rect.Width(), 400);
  EXPECT_EQ(model.rects[static_cast<size_t>(bar)].rect.Width(), 400);
  EXPECT_EQ(model.texts[static_cast<size_t>(title)].rect, (Rect{131, 60, 168, 95}));
}

}  // namespace
}  // namespace rivo
