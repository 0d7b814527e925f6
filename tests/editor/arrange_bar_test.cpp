// The arrange bar's buttons, their looks by the selection and their labels,
// and what the canvas's context menu offers after its own selection step.

#include "editor/arrange_bar.h"

#include <gtest/gtest.h>

#include "editor/context_menu.h"
#include "model/groups.h"
#include "platform/surface.h"
#include "support/fonts.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

using testing::Flagged;

uint32_t Opaque(Colour c) {
  return 0xFF000000u | RedOf(c) << 16 | GreenOf(c) << 8 | BlueOf(c);
}

// Two texts side by side and a group of one, on page 0.
DesignModel TwoTextsAndAGroup() {
  DesignModel model;
  testing::EnsureGroups(model, 0, 1);
  for (int i = 0; i < 3; ++i) {
    const int32_t slot = testing::AddItem(model, 0, ItemKind::kText, i == 2 ? 0 : -1);
    model.texts[static_cast<size_t>(slot)].rect = Rect{100 + 200 * i, 100, 200 + 200 * i, 150};
  }
  RebuildPageGroups(model, 0);
  return model;
}

Point Centre(const Rect& r) {
  return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

const Canvas kCanvas{Rect{30, 100, 990, 640}, 0.5, 0.5, Rect{}};

TEST(ArrangeBar, ButtonsStackUpFromTheCanvasBottomWithGapsBetweenSections) {
  const auto buttons = ArrangeBarButtons(kCanvas);
  const int bottoms[kArrangeBarButtons] = {640, 600, 570, 530, 500, 470, 430,
                                           400, 370, 330, 300, 260, 230};
  const ArrangeCommand commands[kArrangeBarButtons] = {ArrangeCommand::kExport,
                                                       ArrangeCommand::kVerticalArray,
                                                       ArrangeCommand::kHorizontalArray,
                                                       ArrangeCommand::kBottomAlign,
                                                       ArrangeCommand::kVerticalCenter,
                                                       ArrangeCommand::kTopAlign,
                                                       ArrangeCommand::kRightAlign,
                                                       ArrangeCommand::kHorizontalCenter,
                                                       ArrangeCommand::kLeftAlign,
                                                       ArrangeCommand::kSetBottom,
                                                       ArrangeCommand::kSetTop,
                                                       ArrangeCommand::kCancelGroup,
                                                       ArrangeCommand::kMerge};
  for (size_t i = 0; i < kArrangeBarButtons; ++i) {
    SCOPED_TRACE(ArrangeCommandName(commands[i]));
    EXPECT_EQ(buttons[i], (Rect{0, bottoms[i] - 30, 30, bottoms[i]}));
    EXPECT_EQ(ArrangeBarCommand(i), commands[i]);
    EXPECT_EQ(ArrangeBarHit(kCanvas, Centre(buttons[i])), commands[i]);
  }
  EXPECT_EQ(ArrangeBarHit(kCanvas, Point{15, 605}), std::nullopt) << "the gap between sections";
  EXPECT_EQ(ArrangeBarHit(kCanvas, Point{30, 620}), std::nullopt) << "the canvas itself";
}

TEST(ArrangeBar, SymbolsAreGreyWhileTheirCommandDoesNotApplyAndTheLabelFollowsTheMouse) {
  testing::PinFonts();
  const DesignModel model = TwoTextsAndAGroup();
  Surface frame(1000, 700);
  Painter painter(frame);
  TranslationTable translation;
  UiSettings settings;
  CodePage code_page("CP936");
  PaintContext context{painter, kCanvas, code_page, translation, settings, {}};
  const Colour backdrop = Rgb(200, 0, 0);
  EditorView view;
  view.canvas = kCanvas;
  view.selection = Flagged(model, 0, {0, 1});  // two: alignments, not distributions
  const auto buttons = ArrangeBarButtons(kCanvas);
  auto at = [&](size_t button, int x, int y) {
    return frame.PixelAt(buttons[button].left + x, buttons[button].top + y);
  };

  painter.FillRect(Rect{0, 0, 1000, 700}, backdrop);
  PaintArrangeBar(context, model, 0, view);
  EXPECT_EQ(at(8, 1, 1), Opaque(Rgb(33, 78, 107))) << "the plate";
  EXPECT_EQ(at(8, 10, 10), Opaque(Rgb(82, 169, 226))) << "Left Align applies";
  EXPECT_EQ(at(1, 15, 10), Opaque(Rgb(180, 180, 180))) << "Vertical Array needs three";
  EXPECT_EQ(frame.PixelAt(15, buttons[0].top - 5), Opaque(Rgb(127, 127, 127))) << "separator";
  EXPECT_EQ(frame.PixelAt(kCanvas.rect.left + 7, buttons[8].top + 8), Opaque(backdrop));

  view.selection = Flagged(model, 0, {0, 1}, {0});  // three
  view.mouse = Centre(buttons[8]);
  PaintArrangeBar(context, model, 0, view);
  EXPECT_EQ(at(1, 15, 10), Opaque(Rgb(0, 255, 255)));
  EXPECT_EQ(frame.PixelAt(kCanvas.rect.left + 7, buttons[8].top + 8), Opaque(Rgb(0, 0, 0)))
      << "the label's black backing beside the button under the mouse";
}

TEST(ContextMenu, ItemsAndTheirMaskFollowTheSelection) {
  const DesignModel model = TwoTextsAndAGroup();
  DesignModel full = model;
  testing::EnsureGroups(full, 0, 512);
  struct Case {
    const char* name;
    const DesignModel& model;
    Selection selection;
    int count;
    uint32_t mask;
  };
  const Case cases[] = {
      {"nothing", model, Flagged(model, 0, {}), 0, 0},
      {"one item: Export, Set Top, Set Bottom", model, Flagged(model, 0, {0}), 4, 0b1101},
      {"one group: Cancel Group too", model, Flagged(model, 0, {}, {0}), 4, 0b1111},
      {"two: all but Cancel Group", model, Flagged(model, 0, {0, 1}), 10, 0b11'1111'1101},
      {"three: the distributions too", model, Flagged(model, 0, {0, 1}, {0}), 12, 0b1111'1111'1101},
      {"two on a page with every group: no Merge", full, Flagged(full, 0, {0, 1}), 10,
       0b11'1111'1100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ContextMenuItems items = ContextMenuFor(c.model, 0, c.selection);
    EXPECT_EQ(items.count, c.count);
    EXPECT_EQ(items.mask, c.mask);
    EXPECT_EQ(items.export_flag, c.count == 4);
  }
  EXPECT_EQ(MenuItemCommand(1, true), ArrangeCommand::kExport);
  EXPECT_EQ(MenuItemCommand(1, false), ArrangeCommand::kMerge);
  EXPECT_EQ(MenuItemCommand(12, false), ArrangeCommand::kVerticalArray);
}

TEST(ContextMenu, ARightClickKeepsTheSelectionItHitsAndOtherwisePicksAsAClickDoes) {
  DesignModel model = TwoTextsAndAGroup();
  // A hidden text over the first one is passed over.
  const int32_t hidden = testing::AddItem(model, 0, ItemKind::kText);
  model.texts[static_cast<size_t>(hidden)].rect = Rect{100, 100, 200, 150};
  model.pages[0].draw[3].hidden = true;
  struct Case {
    const char* name;
    Point at;
    size_t entries, groups;  // flags set afterwards
    int32_t selected_text;   // the text slot selected as its kind, -1 none
    int32_t group;
  };
  // The selection holds the first two texts: (100,100)-(400,150).
  const Case cases[] = {
      {"inside the bounds, between the two", {250, 120}, 2, 0, -1, -1},
      {"on a corner handle just outside", {93, 93}, 2, 0, -1, -1},
      {"on the grouped text: its group", {550, 120}, 0, 1, -1, 0},
      {"past the handles of the first text: nothing", {80, 125}, 0, 0, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Selection selection = Flagged(model, 0, {0, 1});
    PickForContextMenu(model, 0, selection, c.at);
    EXPECT_EQ(selection.entries.count(), c.entries);
    EXPECT_EQ(selection.groups.count(), c.groups);
    EXPECT_EQ(selection.Of(ItemKind::kText), c.selected_text);
    EXPECT_EQ(selection.group, c.group);
    EXPECT_EQ(selection.count, static_cast<int32_t>(c.entries + c.groups));
  }
  Selection selection = Flagged(model, 0, {1});
  PickForContextMenu(model, 0, selection, Point{150, 120});
  EXPECT_EQ(selection.entries, DrawFlags().set(0)) << "the visible text under the hidden one";
  EXPECT_EQ(selection.Of(ItemKind::kText), 0);
  EXPECT_EQ(selection.last_kind, ItemKind::kText);
  EXPECT_EQ(selection.layer_row, 0);
}

}  // namespace
}  // namespace rivo
