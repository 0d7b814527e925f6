// The left column of the design screen: where the page list puts its
// thumbnails and which of them it shows, how it cuts names, the operations
// bar and its enabling rules, the layer list's rows and clicks, and which
// thumbnails are painted again after what.

#include <gtest/gtest.h>

#include "editor/layer_list.h"
#include "editor/page_list_parts.h"
#include "editor/page_list_thumbnails.h"
#include "editor/page_operations_bar.h"
#include "model/groups.h"
#include "model/page_order.h"
#include "support/fonts.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

using testing::AddItem;

// A list 300 wide and 960 high at (5, 115) for a 1920 x 1080 design:
// thumbnails 260 x 146, a screenful of four.
const Rect kList{5, 115, 305, 1075};

TEST(PageListLayout, ThumbnailsStackDownTheListAndStopWhenTooLittleShows) {
  const PageListLayout layout(kList, 1920, 1080);
  EXPECT_EQ(layout.width, 260);
  EXPECT_EQ(layout.height, 146);
  EXPECT_EQ(layout.Screenful(), 4);
  struct Case {
    int k;
    Rect thumbnail;
    int visible;
  };
  const Case cases[] = {
      {0, {25, 177, 285, 323}, 146},
      {1, {25, 373, 285, 519}, 146},
      {4, {25, 961, 285, 1107}, 104},  // cut by the list's bottom - 10
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    EXPECT_EQ(layout.Thumbnail(c.k), c.thumbnail);
    EXPECT_EQ(layout.VisibleHeight(c.k), c.visible);
  }
  EXPECT_EQ(layout.ClickZone(0), (Rect{25, 147, 285, 333}));
  EXPECT_EQ(layout.NameZone(0), (Rect{55, 152, 270, 174}));
  EXPECT_EQ(layout.FirstOfScreenful(0), 0);
  EXPECT_EQ(layout.FirstOfScreenful(5), 4);
}

TEST(PageListLayout, AThumbnailShowsOnlyWithElevenPixelsInView) {
  // The fifth thumbnail's top lies at 961; the list's bottom - 10 decides.
  struct Case {
    int bottom;
    bool shown;
  };
  for (const Case c : {Case{983, true}, Case{982, true}, Case{981, false}, Case{900, false}}) {
    SCOPED_TRACE(c.bottom);
    const PageListLayout layout(Rect{5, 115, 305, c.bottom}, 1920, 1080);
    EXPECT_EQ(layout.Shown(4), c.shown);
  }
}

TEST(PageListLayout, LongNamesAreCutToWholeCharacters) {
  CodePage cp936("CP936");
  // A 260-pixel thumbnail allows 22 bytes and keeps 18 of a longer name.
  const std::string chinese = cp936.FromUtf8("页面");  // four bytes
  struct Case {
    std::string name;
    std::string shown;  // UTF-8
  };
  const Case cases[] = {
      {"Main", "Main"},
      {std::string(22, 'a'), std::string(22, 'a')},
      {std::string(23, 'a'), std::string(18, 'a') + "..."},
      {std::string(17, 'a') + chinese + "bc", std::string(17, 'a') + "..."},
      {std::string(16, 'a') + chinese + "bcd", std::string(16, 'a') + "页..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShownPageName(c.name, 260, cp936), c.shown);
  }
}

TEST(PageListLayout, TabsHangOnTheOpenListsEdgeOrTheWindowsLeftEdge) {
  EXPECT_EQ(LeftTabRect(kList, true, LeftTab::kPageList), (Rect{305, 115, 329, 185}));
  EXPECT_EQ(LeftTabRect(kList, true, LeftTab::kLayer), (Rect{305, 187, 329, 257}));
  EXPECT_EQ(LeftTabRect(kList, false, LeftTab::kPageList), (Rect{5, 115, 29, 185}));
}

TEST(PageOperationsBar, ButtonsStepDownWithGapsBetweenSections) {
  const auto buttons = PageOperationButtons(kList);
  const int tops[] = {277, 307, 347, 377, 417, 457};
  for (size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(PageOperationName(kPageOperations[i]));
    EXPECT_EQ(buttons[i], (Rect{305, tops[i], 335, tops[i] + 30}));
    EXPECT_EQ(PageOperationHit(kList, Point{320, tops[i] + 15}), kPageOperations[i]);
  }
  EXPECT_FALSE(PageOperationHit(kList, Point{320, 340}).has_value()) << "in a gap";
}

TEST(PageOperationsBar, EnablingRules) {
  struct Case {
    int32_t count;
    int32_t current;
    const char* enabled;  // one letter per operation in bar order: y or n
  };
  const Case cases[] = {
      {1, 0, "nnyyyn"},  {3, 0, "nnyyyn"},  {3, 1, "nyyyyy"},
      {3, 2, "ynyyyy"},  {4, 2, "yyyyyy"},  {63, 5, "yyyyyy"},
      {64, 5, "yynnyy"}, {64, 63, "ynnnyy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " pages, page " + std::to_string(c.current));
    DesignModel model;
    model.page_count = c.count;
    for (size_t i = 0; i < kPageOperations.size(); ++i) {
      EXPECT_EQ(PageOperationEnabled(model, c.current, kPageOperations[i]), c.enabled[i] == 'y')
          << PageOperationName(kPageOperations[i]);
    }
  }
}

// A page of a free text, a group of two rectangles nested in a group with a
// button, and a hidden text.
class LayerList : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::EnsureGroups(model, 0, 2);
    AddItem(model, 0, ItemKind::kText);
    AddItem(model, 0, ItemKind::kRectangle, 1);
    AddItem(model, 0, ItemKind::kRectangle, 1);
    AddItem(model, 0, ItemKind::kButton, 0);
    AddItem(model, 0, ItemKind::kText);
    ASSERT_TRUE(NestGroup(model.pages[0], 0, 1));
    RebuildGroups(model);
    model.pages[0].draw[4].hidden = true;
  }
  Point OnRow(int k) const { return Point{100, LayerRow(kList, k).top + 10}; }

  DesignModel model;
  Selection selection;
  int32_t first = 0;
};

TEST_F(LayerList, ARowSelectsItsOutermostGroupOrItsItem) {
  ASSERT_TRUE(PressLayerList(model, 0, selection, kList, first, OnRow(2)));
  EXPECT_EQ(selection.layer_row, 2);
  EXPECT_EQ(selection.group, 0) << "the group around the rectangle's group";
  EXPECT_TRUE(selection.groups[0]);
  EXPECT_FALSE(selection.AnyKind());

  ASSERT_TRUE(PressLayerList(model, 0, selection, kList, first, OnRow(0)));
  EXPECT_EQ(selection.layer_row, 0);
  EXPECT_EQ(selection.group, -1);
  EXPECT_FALSE(selection.groups[0]) << "the group chosen before is let go";
  EXPECT_TRUE(selection.entries[0]);
  EXPECT_EQ(selection.Of(ItemKind::kText), model.pages[0].draw[0].slot);
  EXPECT_EQ(selection.count, 1);

  ASSERT_TRUE(PressLayerList(model, 0, selection, kList, first, OnRow(9)));
  EXPECT_EQ(selection.layer_row, 0) << "below the last row nothing changes";
  EXPECT_FALSE(PressLayerList(model, 0, selection, kList, first, Point{400, 500}));
}

TEST_F(LayerList, TheHeaderPagesByAScreenful) {
  for (int i = 0; i < 60; ++i)
    AddItem(model, 0, ItemKind::kText);
  const int screenful = LayerListScreenful(kList);
  ASSERT_EQ(screenful, 42);
  const Point back{kList.left + 10, kList.top + 10};
  const Point forward{kList.right - 10, kList.top + 10};
  PressLayerList(model, 0, selection, kList, first, forward);
  EXPECT_EQ(first, 42);
  PressLayerList(model, 0, selection, kList, first, forward);
  EXPECT_EQ(first, 42) << "no entry beyond the screenful";
  PressLayerList(model, 0, selection, kList, first, back);
  PressLayerList(model, 0, selection, kList, first, back);
  EXPECT_EQ(first, 0);
}

TEST_F(LayerList, RowsShowKindNestingAndHiddenEntries) {
  testing::PinFonts();
  Surface frame(400, 1100);
  Painter painter(frame);
  TranslationTable translation;
  UiSettings settings;
  CodePage code_page("CP936");
  PaintContext context{painter, Canvas{}, code_page, translation, settings, {}};
  selection.entries.set(0);
  PaintLayerList(context, model, 0, selection, kList, 0);
  auto bar_at = [&](int k, int x) { return frame.PixelAt(x, LayerRow(kList, k).top + 10); };
  // Bars stand at the list's left + 50, 8 pixels further in per group
  // around the entry.
  EXPECT_EQ(bar_at(0, kList.left + 52), 0xFFFFC000u) << "the free text";
  EXPECT_EQ(bar_at(3, kList.left + 60), 0xFFFFFF00u) << "the button, in the outer group";
  EXPECT_NE(bar_at(3, kList.left + 52), 0xFFFFFF00u);
  EXPECT_EQ(bar_at(1, kList.left + 68), 0xFFC00000u) << "a rectangle, in both groups";
  EXPECT_NE(bar_at(1, kList.left + 60), 0xFFC00000u);
}

// Pages 0..3 with one rectangle each; thumbnails of 96 x 54 pixels.
class Thumbnails : public ::testing::Test {
 protected:
  Thumbnails() : frame(1, 1), painter(frame) {
    model.page_count = 4;
    for (int32_t p = 0; p < 4; ++p) {
      const int32_t rect = AddItem(model, p, ItemKind::kRectangle);
      model.rects[static_cast<size_t>(rect)].rect = Rect{0, 0, 960, 540};
      model.rects[static_cast<size_t>(rect)].fill.colour = Rgb(10 * p, 0, 0);
    }
  }
  // Shows every page as the list does; the pixel of each picture's corner.
  std::vector<uint32_t> ShowAll() {
    PaintContext style{painter, Canvas{}, code_page, translation, settings, {}};
    std::vector<uint32_t> corners;
    for (int32_t p = 0; p < model.page_count; ++p)
      corners.push_back(thumbnails.Of(model, p, Size{96, 54}, style).PixelAt(1, 1));
    return corners;
  }
  static uint32_t Red(int red) { return 0xFF000000u | static_cast<uint32_t>(red) << 16; }

  DesignModel model;
  PageThumbnails thumbnails;
  Surface frame;
  Painter painter;
  TranslationTable translation;
  UiSettings settings;
  CodePage code_page{"CP936"};
};

TEST_F(Thumbnails, OnlyWhatChangedIsPaintedAgain) {
  ShowAll();
  EXPECT_EQ(thumbnails.paints(), 4);
  ShowAll();
  EXPECT_EQ(thumbnails.paints(), 4) << "nothing changed";

  model.rects[2].fill.colour = Rgb(200, 0, 0);
  thumbnails.Follow(model, 2);
  EXPECT_EQ(ShowAll(), (std::vector<uint32_t>{Red(0), Red(10), Red(200), Red(30)}));
  EXPECT_EQ(thumbnails.paints(), 5) << "the edited page alone";

  ASSERT_TRUE(SwapPages(model, 1, 2));
  thumbnails.Follow(model, -1);
  EXPECT_EQ(ShowAll(), (std::vector<uint32_t>{Red(0), Red(200), Red(10), Red(30)}));
  EXPECT_EQ(thumbnails.paints(), 5) << "moved pages keep their pictures";

  ASSERT_TRUE(RemovePage(model, 1));
  thumbnails.Follow(model, -1);
  EXPECT_EQ(ShowAll(), (std::vector<uint32_t>{Red(0), Red(10), Red(30)}));
  EXPECT_EQ(thumbnails.paints(), 5);

  thumbnails.AllStale();
  ShowAll();
  EXPECT_EQ(thumbnails.paints(), 8);
}

TEST_F(Thumbnails, ItemsTakingTheSlotsOfADeletedPageAreNeverShownWithItsPicture) {
  ShowAll();
  // Page 3's rectangle (slot 3) goes with its page, and a new page 3 gets
  // a rectangle in the same slot, as an import would make it.
  ASSERT_TRUE(RemovePage(model, 3));
  thumbnails.Follow(model, -1);
  ASSERT_TRUE(InsertPage(model, 3));
  const int32_t rect = AddItem(model, 3, ItemKind::kRectangle);
  ASSERT_EQ(rect, 3);
  model.rects[3].rect = Rect{0, 0, 960, 540};
  model.rects[3].fill.colour = Rgb(99, 0, 0);
  thumbnails.Follow(model, -1);
  EXPECT_EQ(ShowAll()[3], Red(99));
}

}  // namespace
}  // namespace rivo
