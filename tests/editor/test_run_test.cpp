// The test run: the slider and knob arithmetic, and a running design's
// answers to presses, moves, releases and keys, on a copy that leaves the
// design as it was.

#include "editor/test_run.h"

#include <gtest/gtest.h>

#include <cmath>

#include "editor/test_run_controls.h"
#include "model/composite.h"
#include "model/draw_list.h"
#include "model/new_items.h"
#include "model/start_up_templates.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

using testing::AddItem;

// Angles are whole degrees measured anticlockwise from the right about (100, 100), with screen y
// growing downward: a point above is 90 and one below is 270. The centre itself gives 90. (200,
// 42) lies 100 right and 58 up, about 30 degrees; (142, 0) lies 42 right and 100 up, about 67.
TEST(TestRunControls, MouseAnglesAnticlockwiseFromTheRight) {
  struct Case {
    Point point;
    int angle;
  };
  const Case cases[] = {
      {{100, 50}, 90},  {{100, 100}, 90}, {{100, 150}, 270}, {{150, 100}, 0},
      {{50, 100}, 180}, {{200, 0}, 45},   {{0, 0}, 135},     {{0, 200}, 225},
      {{200, 200}, 315}, {{200, 42}, 30},  {{142, 0}, 67},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
    EXPECT_EQ(MouseAngle(Point{100, 100}, c.point), c.angle);
  }
}

// Every test slider runs from 0 to 100 and its knob arc starts at 225 degrees and spans 270,
// ending at 315. Steps 0 means no snapping.
SliderItem Slider(int32_t mode, Rect rect, int32_t steps = 0) {
  SliderItem slider;
  slider.mode = mode;
  slider.rect = rect;
  slider.minimum = 0;
  slider.maximum = 100;
  slider.start_angle = 225;
  slider.total_angle = 270;
  slider.steps = steps;
  return slider;
}

// DraggedValue is called with radius 80 and gives nullopt where the value would not change or the
// move is refused. On the 100..500 bar, x 300 is (300 - 100) / 400 = 50. Vertical bars count up
// from the bottom: y 400 gives (500 - 400) / 400 = 25.
TEST(TestRunControls, DraggedValues) {
  const Rect across{100, 100, 500, 140};
  const Rect upright{100, 100, 140, 500};
  const Rect round{0, 0, 200, 200};
  struct Case {
    const char* what;
    SliderItem slider;
    float current;
    Point point;
    std::optional<float> value;
  };
  // On the knob, the angle past 225 taken clockwise sets the value. The top (90 degrees) is 135 of
  // 270, so 50; the right (0) is 225 / 2.7, about 83. A jump to it is taken from 80 but refused
  // from 50. Likewise, with ten steps, 45 degrees snaps to 70, which is taken from 60 and refused
  // from 50. The gap below the centre holds the value, and a jump across it from 0 to 100 is
  // refused.
  const Case cases[] = {
      {"horizontal", Slider(kControlHorizontal, across), 0, {300, 0}, 50},
      {"horizontal, left of the bar", Slider(kControlHorizontal, across), 50, {50, 0}, 0},
      {"horizontal, right of the bar", Slider(kControlHorizontal, across), 50, {700, 0}, 100},
      {"horizontal, no change", Slider(kControlHorizontal, across), 50, {300, 0}, std::nullopt},
      {"horizontal, steps", Slider(kControlHorizontal, across, 4), 0, {330, 0}, 50},
      {"horizontal, steps up", Slider(kControlHorizontal, across, 4), 0, {352, 0}, 75},
      {"vertical grows upwards", Slider(kControlVertical, upright), 0, {0, 400}, 25},
      {"vertical, below", Slider(kControlVertical, upright), 50, {0, 600}, 0},
      {"knob at the top", Slider(kControlKnob, round), 40, {100, 20}, 50},
      {"knob at its start", Slider(kControlKnob, round), 10, {0, 200}, 0},
      {"knob at its end", Slider(kControlKnob, round), 90, {200, 200}, 100},
      {"knob in the gap", Slider(kControlKnob, round), 90, {100, 190}, 100},
      {"knob jumping a third", Slider(kControlKnob, round), 50, {190, 100}, std::nullopt},
      {"knob moving a little", Slider(kControlKnob, round), 80, {190, 100}, 225.0f / 2.7f},
      {"knob over the gap", Slider(kControlKnob, round), 0, {200, 200}, std::nullopt},
      {"knob, two steps", Slider(kControlKnob, round, 10), 50, {200, 0}, std::nullopt},
      {"knob, one step", Slider(kControlKnob, round, 10), 60, {200, 0}, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<float> value = DraggedValue(c.slider, c.current, 80, c.point);
    ASSERT_EQ(value.has_value(), c.value.has_value());
    if (value) {
      EXPECT_FLOAT_EQ(*value, *c.value);
    }
  }
  // A knob measured with radius 0 gives no value.
  EXPECT_FALSE(DraggedValue(Slider(kControlKnob, round), 40, 0, {100, 20})) << "no radius";
  SliderItem empty = Slider(kControlHorizontal, across);
  empty.maximum = 0;
  // With maximum equal to minimum, the range is empty.
  EXPECT_FALSE(DraggedValue(empty, 0, 0, {300, 0})) << "an empty range never moves";
}

// Steps divide the range into equal parts counted from the minimum, and a value goes to the
// nearest division. 57.5 in 0..100 with 4 steps of 25 is 2.3 steps, so 50; 63 is 2.52, so 75. -7
// in -10..10 with 4 steps of 5 is 0.6 steps, so -5. With 0 steps the value stays.
TEST(TestRunControls, StepsSnapToTheNearestDivisionFromTheMinimum) {
  struct Case {
    float value, minimum, maximum;
    int32_t steps;
    float snapped;
  };
  const Case cases[] = {
      {57.5f, 0, 100, 4, 50}, {63, 0, 100, 4, 75},    {99, 0, 100, 3, 100},
      {10, 0, 100, 0, 10},    {-7, -10, 10, 4, -5},   {12.4f, 10, 20, 5, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_FLOAT_EQ(SnapToSteps(c.value, c.minimum, c.maximum, c.steps), c.snapped);
  }
}

// PlacedKnob centres the knob on the value's point and keeps the other axis. At 50 the horizontal
// knob is centred on x 300, so 290..310. At 25 the vertical one is centred on y 400. The round
// knob moves on radius 80 about (100, 100): at 50 it sits at 90 degrees, centre (100, 20).
TEST(TestRunControls, KnobsArePlacedForTheirValues) {
  struct Case {
    const char* what;
    SliderItem slider;
    Rect knob;
    float value;
    Rect placed;
  };
  const Case cases[] = {
      {"horizontal", Slider(kControlHorizontal, {100, 100, 500, 140}), {0, 0, 20, 40}, 50,
       {290, 0, 310, 40}},
      {"vertical", Slider(kControlVertical, {100, 100, 140, 500}), {0, 0, 40, 20}, 25,
       {0, 390, 40, 410}},
      {"knob, middle", Slider(kControlKnob, {0, 0, 200, 200}), {0, 0, 20, 20}, 50, {90, 10, 110, 30}},
      {"knob, end", Slider(kControlKnob, {0, 0, 200, 200}), {0, 0, 20, 20}, 100,
       {146, 146, 166, 166}},
      {"knob, start", Slider(kControlKnob, {0, 0, 200, 200}), {0, 0, 20, 20}, 0,
       {34, 146, 54, 166}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlacedKnob(c.slider, c.knob, c.value, 80), c.placed);
  }
  // KnobRadius is the distance from the slider's centre (100, 100) to the knob's centre (100, 20),
  // which is 80.
  EXPECT_FLOAT_EQ(KnobRadius(Slider(kControlKnob, {0, 0, 200, 200}), Rect{90, 10, 110, 30}), 80);
}

// A design of three pages on a 1920 x 1080 canvas, which the run shows at
// its own size: page 1 holds two toggles of link 1 (each with a linked
// rectangle), a Click button switching to page 2, a toggle whose pushed
// state asks for the next page, and a page-switch list; page 2 a toggle
// whose pushed state asks for the previous page.
class Running : public ::testing::Test {
 protected:
  // The templates are applied before the design is cleared. tools copies them, and Place uses it.
  Running() {
    ApplyStartUpTemplates(design.templates, settings, translation);
    ClearDesign(design);
    design.page_count = 3;
    tools = design.templates;
    first = Button(1, {0, 0, 100, 100}, kButtonToggle);
    second = Button(1, {200, 0, 300, 100}, kButtonToggle);
    for (int32_t b : {first, second}) {
      const int32_t rect = AddItem(design, 1, ItemKind::kRectangle);
      design.rects[static_cast<size_t>(rect)].rect = Rect{0, 300, 100, 400};
      ButtonItem& button = design.buttons[static_cast<size_t>(b)];
      button.link = 1;
      // Each toggle's layer bit is its rectangle's index in page 1's draw list, which is what
      // Hidden reads.
      button.linked_layers.set(static_cast<size_t>(Position(1, ItemKind::kRectangle, rect)));
    }
    click = Button(1, {400, 0, 500, 100}, kButtonClick);
    design.buttons[static_cast<size_t>(click)].page_switch = 2;
    next = Button(1, {600, 0, 700, 100}, kButtonToggle);
    design.buttons[static_cast<size_t>(next)].states[1].commands.Slot(0).data =
        "{InlineSwitchPage;1}";
    list = AddItem(design, 1, ItemKind::kList);
    ListItem& l = design.lists[static_cast<size_t>(list)];
    l.rect = Rect{0, 500, 300, 800};
    l.page_switch = true;
    previous = Button(2, {0, 0, 100, 100}, kButtonToggle);
    // The leading x shows a command found inside the data, not only at its start; the page test
    // expects it to switch.
    design.buttons[static_cast<size_t>(previous)].states[1].commands.Slot(0).data =
        "x{InlineSwitchPage;-1}";
    // There are two users: user 0 may see every page and user 1 none until a test grants some.
    design.users.resize(2);
    design.users[0].pages.set();
  }
  int32_t Button(int32_t page, Rect rect, int32_t mode) {
    const int32_t slot = AddItem(design, page, ItemKind::kButton);
    design.buttons[static_cast<size_t>(slot)].rect = rect;
    design.buttons[static_cast<size_t>(slot)].mode = mode;
    return slot;
  }
  int32_t Position(int32_t page, ItemKind kind, int32_t slot) const {
    return DrawIndexOf(design, page, kind, slot);
  }
  // Places a composite of `kind` centred on `centre` on `page`; its slot.
  int32_t Place(int32_t page, ItemKind kind, Point centre) {
    Selection selection;
    EXPECT_TRUE(PlaceNewItem(design, page, kind, centre, tools, "Panel", selection));
    return selection.group >= 0 ? ControlOfGroup(design, page, selection.group, kind)
                                : selection.Of(kind);
  }
  // Each call builds a new run over the current design. The run fills values, which tests read
  // after it has started.
  std::unique_ptr<TestRun> Run(int32_t user = 0) {
    return std::make_unique<TestRun>(design, shown_page, values, kWindow, RunAudience{user});
  }
  static void Click(TestRun& run, Point at) {
    run.Press(at);
    run.Release(at);
  }
  // Both helpers read the run's own copy of the design, not design.
  static int32_t StateOf(const TestRun& run, int32_t button) {
    return run.design().buttons[static_cast<size_t>(button)].default_state;
  }
  static bool Hidden(const TestRun& run, int32_t page, int32_t position) {
    return run.design().pages[static_cast<size_t>(page)].draw[static_cast<size_t>(position)].hidden;
  }

  static constexpr Rect kWindow{0, 0, 1920, 1080};
  DesignModel design;
  // The page the editor shows when the run starts.
  int32_t shown_page = 0;
  ItemTemplates tools;
  UiSettings settings;
  TranslationTable translation;
  RunValues values;
  int32_t first, second, click, next, list, previous;
};

// Each case presses once and never releases, so a Click button is seen while still pushed. A
// toggle with a link stays at 1 when pressed while pushed. Left-right takes 1 on the right half, x
// 1060, and 0 on the left; up-down takes 1 on the lower half, y 60, and 0 on the upper.
TEST_F(Running, ButtonsTakeTheirStateByMode) {
  struct Case {
    int32_t mode;
    int32_t link;
    int32_t before;
    Point at;  // in the button {1000, 0, 1100, 100}
    int32_t after;
  };
  const Case cases[] = {
      {kButtonToggle, -1, 0, {1050, 50}, 1},  {kButtonToggle, -1, 1, {1050, 50}, 0},
      {kButtonToggle, 3, 1, {1050, 50}, 1},   {kButtonClick, -1, 0, {1050, 50}, 1},
      {kButtonLeftRight, -1, 0, {1060, 50}, 1}, {kButtonLeftRight, -1, 1, {1040, 50}, 0},
      {kButtonUpDown, -1, 0, {1050, 60}, 1},  {kButtonUpDown, -1, 1, {1050, 40}, 0},
  };
  const int32_t slot = Button(1, {1000, 0, 1100, 100}, kButtonToggle);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " from " + std::to_string(c.before));
    ButtonItem& button = design.buttons[static_cast<size_t>(slot)];
    button.mode = c.mode;
    button.link = c.link;
    button.default_state = c.before;
    // A new run for each case keeps earlier presses from carrying over.
    auto run = Run();
    run->Press(c.at);
    EXPECT_EQ(StateOf(*run, slot), c.after);
  }
}

TEST_F(Running, ALinkGroupKeepsOneButtonPushedWithItsLayers) {
  auto run = Run();
  // _Find_first returns the lowest set bit, which is the one layer the constructor set.
  const auto first_layer =
      static_cast<int32_t>(design.buttons[static_cast<size_t>(first)].linked_layers._Find_first());
  const auto second_layer =
      static_cast<int32_t>(design.buttons[static_cast<size_t>(second)].linked_layers._Find_first());
  Click(*run, {50, 50});
  EXPECT_EQ(StateOf(*run, first), 1);
  EXPECT_FALSE(Hidden(*run, 1, first_layer));
  Click(*run, {50, 50});
  EXPECT_EQ(StateOf(*run, first), 1) << "pressing it again keeps it pushed";
  Click(*run, {250, 50});
  EXPECT_EQ(StateOf(*run, first), 0) << "another button of its link puts it back";
  EXPECT_TRUE(Hidden(*run, 1, first_layer));
  EXPECT_FALSE(Hidden(*run, 1, second_layer));
  EXPECT_EQ(design.buttons[static_cast<size_t>(second)].default_state, 0) << "a copy ran";
}

// Page 1's Click button switches to page 2 and the release puts it back to 0. On page 2 the toggle
// at (50, 50) is pushed and asks for -1. Page 1's toggle at (650, 50) asks for +1. The second
// press at (50, 50) returns that toggle to state 0, which has no command.
TEST_F(Running, PagesSwitchByButtonListAndInlineSwitchPage) {
  shown_page = 0;
  auto run = Run();
  EXPECT_EQ(run->page(), 1) << "a run from the global page starts on page 1";
  Click(*run, {450, 50});
  EXPECT_EQ(run->page(), 2) << "the Click button's page switch";
  EXPECT_EQ(StateOf(*run, click), 0) << "the release puts a Click button back";
  Click(*run, {50, 50});
  EXPECT_EQ(run->page(), 1) << "{InlineSwitchPage;-1} in the pushed state's first command";
  Click(*run, {650, 50});
  EXPECT_EQ(run->page(), 2) << "{InlineSwitchPage;1}";
  Click(*run, {50, 50});
  EXPECT_EQ(run->page(), 2) << "back to normal: the normal state asks for nothing";

  // List rows: ItemH 40 + ItemOffset 4 per page.
  auto listing = Run();
  // The list starts at y 500 and each row takes 44, so y 554 falls in the second row, 544..588,
  // which is page 2's.
  Click(*listing, {100, 500 + 44 + 10});
  EXPECT_EQ(listing->page(), 2);
  EXPECT_EQ(listing->design().lists[static_cast<size_t>(list)].selected_row, 1);

  // Here page 1's Click button has no page switch and asks for -1, so it would reach page 0.
  ButtonItem& edge = design.buttons[static_cast<size_t>(click)];
  edge.page_switch = 0;
  edge.states[1].commands.Slot(0).data = "{InlineSwitchPage;-1}";
  auto on_first = Run();
  Click(*on_first, {450, 50});
  EXPECT_EQ(on_first->page(), 1) << "page 0 is never reached by {InlineSwitchPage;-1}";
}

// The run works on a copy, so design stays equal to before. KeepListRows brings back only the
// lists' selected rows.
TEST_F(Running, TheDesignAndItsHistoryNeverSeeTheRun) {
  const DesignModel before = design;
  auto run = Run();
  Click(*run, {50, 50});
  Click(*run, {100, 554});
  EXPECT_TRUE(design == before);
  run->KeepListRows(design);
  EXPECT_EQ(design.lists[static_cast<size_t>(list)].selected_row, 1) << "list rows stay";
  // Putting the row back shows that the selected row was the only field KeepListRows changed.
  design.lists[static_cast<size_t>(list)].selected_row = before.lists[static_cast<size_t>(list)].selected_row;
  EXPECT_TRUE(design == before) << "and nothing else does";
}

TEST_F(Running, ASliderStartsAtItsMaximumAndItsKnobFollowsTheMouse) {
  const int32_t slider = Place(1, ItemKind::kSlider, {1500, 600});
  SliderItem& s = design.sliders[static_cast<size_t>(slider)];
  s.rect = Rect{1480, 400, 1520, 800};  // vertical, 400 high
  const int32_t knob = SubItemOf(design, 1, s.group, ItemKind::kButton);
  design.buttons[static_cast<size_t>(knob)].rect = Rect{1470, 590, 1530, 610};
  auto run = Run();
  EXPECT_FLOAT_EQ(values.sliders[static_cast<size_t>(slider)], 100);
  // The reference into the run's design is taken once and follows the knob as later moves place
  // it.
  const Rect& placed = run->design().buttons[static_cast<size_t>(knob)].rect;
  // The run starts the slider at its maximum, 100, so the knob is centred on the top edge, y 400.
  EXPECT_EQ(placed, (Rect{1470, 390, 1530, 410})) << "centred on the top edge";
  run->Press({1500, 400});
  run->Move({1500, 700});
  // y 700 on the bar from 400 to 800 gives (800 - 700) / 400 = 25, and the knob is centred there.
  EXPECT_FLOAT_EQ(values.sliders[static_cast<size_t>(slider)], 25);
  EXPECT_EQ(placed, (Rect{1470, 690, 1530, 710}));
  run->Release({1500, 700});
  run->Move({1500, 500});
  EXPECT_FLOAT_EQ(values.sliders[static_cast<size_t>(slider)], 25) << "let go";
  EXPECT_EQ(design.buttons[static_cast<size_t>(knob)].rect, (Rect{1470, 590, 1530, 610}));
}

TEST_F(Running, MatrixCellsTakeAChoicePerColumnAndTitlesAWholeLine) {
  const int32_t matrix = Place(1, ItemKind::kMatrix, {1200, 900});
  MatrixItem& m = design.matrices[static_cast<size_t>(matrix)];
  // x 1150 falls in column 1 (1100..1200) and y 880 in row 1 (850..900). rows is indexed by column
  // and holds the chosen row, or -1 for none.
  m.rect = Rect{1000, 800, 1400, 1000};  // 4 columns of 100, 4 rows of 50
  m.full_line = false;
  const int32_t button = SubItemOf(design, 1, m.group, ItemKind::kButton);
  auto run = Run();
  EXPECT_TRUE(Hidden(*run, 1, Position(1, ItemKind::kButton, button))) << "cells paint it";
  const RunValues::MatrixRows& rows = values.RowsOf(matrix);
  Click(*run, {1150, 880});
  EXPECT_EQ(rows[1], 1);
  Click(*run, {1150, 880});
  EXPECT_EQ(rows[1], -1) << "the chosen cell again lets go";
  // x 950 lies left of the matrix, on the title of row 2 (900..950).
  Click(*run, {950, 930});
  EXPECT_EQ(rows[0], -1) << "a row title without Select Full Line";
  design.matrices[static_cast<size_t>(matrix)].full_line = true;
  auto full = Run();
  // rows refers into values, which each new run clears.
  EXPECT_EQ(rows[1], -1) << "a run starts with nothing chosen";
  Click(*full, {950, 930});
  // With full_line, a title sets row 2 as the choice of every column.
  EXPECT_EQ(rows[0], 2);
  EXPECT_EQ(rows[3], 2);
}

TEST_F(Running, ToolBarsStartClosedAndOpenAndCloseByTheirChevrons) {
  const int32_t panel = Place(1, ItemKind::kPanel, {1300, 500});
  PanelItem& p = design.panels[static_cast<size_t>(panel)];
  // The tool bar is the group's rectangle, hidden when the run starts. Its chevrons sit 8 units
  // below the owner's bottom and 8 below the bar's bottom.
  ASSERT_EQ(p.tool_bar.mode, 4);
  const int32_t rect = SubItemOf(design, 1, p.group, ItemKind::kRectangle);
  const int32_t position = Position(1, ItemKind::kRectangle, rect);
  auto run = Run();
  EXPECT_TRUE(Hidden(*run, 1, position));
  const Rect& owner = p.rect;
  const Point below_owner{(owner.left + owner.right) / 2, owner.bottom + 8};
  Click(*run, below_owner);
  EXPECT_FALSE(Hidden(*run, 1, position)) << "the chevron under the panel opens it";
  const Rect& bar = design.rects[static_cast<size_t>(rect)].rect;
  Click(*run, {(bar.left + bar.right) / 2, bar.bottom + 8});
  EXPECT_TRUE(Hidden(*run, 1, position)) << "the chevron under the tool bar closes it";
}

// User 1 may see pages 1 and 3 only, so page switches and list rows pass over page 2.
TEST_F(Running, AUserSeesOnlyTheirPagesAndUsesOnlyTheirPanels) {
  design.page_count = 4;
  design.pages[3].name = "Gamma";
  design.users[1].pages.set(1);
  design.users[1].pages.set(3);
  design.buttons[static_cast<size_t>(click)].page_switch = 2;
  const int32_t panel = Place(1, ItemKind::kPanel, {1300, 500});
  const Rect& owner = design.panels[static_cast<size_t>(panel)].rect;
  const int32_t tool_bar = Position(
      1, ItemKind::kRectangle,
      SubItemOf(design, 1, design.panels[static_cast<size_t>(panel)].group, ItemKind::kRectangle));
  auto run = Run(1);
  Click(*run, {450, 50});
  EXPECT_EQ(run->page(), 1) << "page 2 is not theirs";
  Click(*run, {650, 50});
  EXPECT_EQ(run->page(), 3) << "{InlineSwitchPage;1} passes over page 2";
  auto list_run = Run(1);
  Click(*list_run, {(owner.left + owner.right) / 2, owner.bottom + 8});
  EXPECT_TRUE(Hidden(*list_run, 1, tool_bar)) << "a panel without rights stays locked";
  Click(*list_run, {100, 554});
  // The run's list has two rows, pages 1 and 3, so its selected row is 1. KeepListRows stores 2,
  // the row page 3 has in the full list.
  EXPECT_EQ(list_run->page(), 3) << "the list's second row is page 3's: page 2 has none";
  const auto& rows = list_run->design().lists[static_cast<size_t>(list)].rows;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].text, "Gamma");
  EXPECT_EQ(list_run->design().lists[static_cast<size_t>(list)].selected_row, 1);
  list_run->KeepListRows(design);
  EXPECT_EQ(design.lists[static_cast<size_t>(list)].selected_row, 2) << "page 3's row there";

  design.users[1].panel_rights[static_cast<size_t>(panel)] = kPanelAccess;
  auto on_panel = Run(1);
  Click(*on_panel, {(owner.left + owner.right) / 2, owner.bottom + 8});
  EXPECT_FALSE(Hidden(*on_panel, 1, tool_bar)) << "with the right it opens";
  design.users[1].pages.reset(1);
  // With page 1 also taken away, the run starts on page 3.
  EXPECT_EQ(Run(1)->page(), 3) << "a run starts on the first page they may see";
}

// The value starts at 50 and each Tick moves it by 1 and returns true. From 51, sixty ticks end at
// 89 only by turning at a maximum of 100: 49 up and 11 down.
TEST_F(Running, GetBacksMoveThroughTheirRangeUntilF5HoldsThem) {
  const int32_t get_back = Place(1, ItemKind::kGetBack, {1500, 300});
  auto run = Run();
  const float& value = values.get_backs[static_cast<size_t>(get_back)];
  EXPECT_FLOAT_EQ(value, 50);
  EXPECT_TRUE(run->Tick());
  EXPECT_FLOAT_EQ(value, 51);
  for (int i = 0; i < 60; ++i)
    run->Tick();
  EXPECT_FLOAT_EQ(value, 89) << "up to the maximum and back";
  InputEvent f5;
  f5.type = EventType::kKeyDown;
  f5.key = Key::kF5;
  // F5 stops the ticks and holds the value. A second F5 resumes, and the value keeps moving down,
  // to 88.
  EXPECT_TRUE(run->OnKey(f5));
  EXPECT_FALSE(run->Tick());
  EXPECT_FLOAT_EQ(value, 89);
  run->OnKey(f5);
  run->Tick();
  EXPECT_FLOAT_EQ(value, 88);
  InputEvent esc = f5;
  esc.key = Key::kEscape;
  EXPECT_FALSE(run->OnKey(esc)) << "Esc ends the run";
}

}  // namespace
}  // namespace rivo
