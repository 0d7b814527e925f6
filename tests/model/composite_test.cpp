/*
 * Tests the lookups that tie a control item to the parts grouped with it. They cover which control
 * owns a group's tool bar or caption, which rectangle, text and button serve as tool bar, caption
 * and cell button, and which parts are written inside their control's block. One fixture puts a
 * panel, a matrix, a slider, a get-back and a plain group on page 0, one group each. The showing
 * test checks that hiding and showing draw entries never reveals a part whose control has switched
 * it off, and that positions past the list or page change nothing.
 */
#include "model/composite.h"

#include <gtest/gtest.h>

#include <string>

#include "model/groups.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

using testing::AddItem;

// One page with every composite and a plain group, each part in its group.
struct Composites {
  DesignModel model;
  int32_t panel, panel_bar, panel_title;
  int32_t matrix, matrix_bar, cell_button;
  int32_t slider, slider_caption, knob;
  int32_t get_back, get_back_caption;
  int32_t plain_rect, plain_text, plain_button;

  // Each group gets its control first and then its parts, and RebuildGroups fills member flags
  // from these group numbers.
  Composites() {
    testing::EnsureGroups(model, 0, 5);
    panel = AddItem(model, 0, ItemKind::kPanel, 0);
    panel_bar = AddItem(model, 0, ItemKind::kRectangle, 0);
    panel_title = AddItem(model, 0, ItemKind::kText, 0);
    matrix = AddItem(model, 0, ItemKind::kMatrix, 1);
    matrix_bar = AddItem(model, 0, ItemKind::kRectangle, 1);
    cell_button = AddItem(model, 0, ItemKind::kButton, 1);
    slider = AddItem(model, 0, ItemKind::kSlider, 2);
    slider_caption = AddItem(model, 0, ItemKind::kText, 2);
    knob = AddItem(model, 0, ItemKind::kButton, 2);
    get_back = AddItem(model, 0, ItemKind::kGetBack, 3);
    get_back_caption = AddItem(model, 0, ItemKind::kText, 3);
    plain_rect = AddItem(model, 0, ItemKind::kRectangle, 4);
    plain_text = AddItem(model, 0, ItemKind::kText, 4);
    plain_button = AddItem(model, 0, ItemKind::kButton, 4);
    RebuildGroups(model);
  }
};

TEST(Composite, EachGroupAnswersItsControlAndParts) {
  const Composites c;
  struct Case {
    const char* what;
    int32_t group;
    ItemKind tool_bar_owner, caption_owner;
    int32_t owner_slot, tool_bar, caption, cell_button;
  };
  // Rectangles, texts and buttons are found by kind within a group even with no control: the plain
  // group has owner -1 yet names its rect, text and button. A panel's title is found by CaptionOf
  // although the panel owns no caption.
  const Case cases[] = {
      {"panel", 0, ItemKind::kPanel, ItemKind::kNone, c.panel, c.panel_bar, c.panel_title, -1},
      {"matrix", 1, ItemKind::kMatrix, ItemKind::kNone, c.matrix, c.matrix_bar, -1, c.cell_button},
      {"slider", 2, ItemKind::kNone, ItemKind::kSlider, c.slider, -1, c.slider_caption, c.knob},
      {"get back", 3, ItemKind::kNone, ItemKind::kGetBack, c.get_back, -1, c.get_back_caption, -1},
      {"plain group", 4, ItemKind::kNone, ItemKind::kNone, -1, c.plain_rect, c.plain_text,
       c.plain_button},
      {"no group", -1, ItemKind::kNone, ItemKind::kNone, -1, -1, -1, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const GroupControl bar = ToolBarOwner(c.model, 0, k.group);
    const GroupControl caption = CaptionOwner(c.model, 0, k.group);
    EXPECT_EQ(bar.kind, k.tool_bar_owner);
    EXPECT_EQ(caption.kind, k.caption_owner);
    // Each group here has at most one owner, so the slot is the tool-bar owner's when there is
    // one, otherwise the caption owner's.
    EXPECT_EQ(bar ? bar.slot : caption.slot, k.owner_slot);
    EXPECT_EQ(ToolBarRectOf(c.model, 0, k.group), k.tool_bar);
    EXPECT_EQ(CaptionOf(c.model, 0, k.group), k.caption);
    EXPECT_EQ(CellButtonOf(c.model, 0, k.group), k.cell_button);
  }
  EXPECT_TRUE(IsSliderKnob(c.model, 0, c.knob));
  // A matrix's cell button is no slider knob, and a plain group's button is no matrix button.
  EXPECT_FALSE(IsSliderKnob(c.model, 0, c.cell_button));
  EXPECT_TRUE(IsMatrixButton(c.model, 0, c.cell_button));
  EXPECT_FALSE(IsMatrixButton(c.model, 0, c.plain_button));
}

TEST(Composite, OnlyPartsAreWrittenInsideTheirControlsBlock) {
  const Composites c;
  struct Case {
    ItemKind kind;
    int32_t slot;
    bool inside;
  };
  // A control's parts are written inside its block; the controls themselves and the plain group's
  // items are not.
  const Case cases[] = {
      {ItemKind::kRectangle, c.panel_bar, true},   {ItemKind::kText, c.panel_title, true},
      {ItemKind::kRectangle, c.matrix_bar, true},  {ItemKind::kButton, c.cell_button, true},
      {ItemKind::kText, c.slider_caption, true},   {ItemKind::kButton, c.knob, true},
      {ItemKind::kText, c.get_back_caption, true}, {ItemKind::kPanel, c.panel, false},
      {ItemKind::kSlider, c.slider, false},        {ItemKind::kRectangle, c.plain_rect, false},
      {ItemKind::kText, c.plain_text, false},      {ItemKind::kButton, c.plain_button, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(KindName(k.kind)) + " " + std::to_string(k.slot));
    EXPECT_EQ(IsWrittenByComposite(c.model, 0, k.kind, k.slot), k.inside);
  }
}

TEST(Composite, ShowingNeverShowsAPartItsControlSwitchesOff) {
  Composites c;
  DesignModel& model = c.model;
  // Switch off the panel's tool bar and the slider's caption, and switch on the get-back caption
  // and the matrix tool bar.
  model.panels[static_cast<size_t>(c.panel)].features[kFeatureToolBar] = false;
  model.sliders[static_cast<size_t>(c.slider)].caption_enabled = false;
  model.get_backs[static_cast<size_t>(c.get_back)].caption_enabled = true;
  model.matrices[static_cast<size_t>(c.matrix)].tool_bar_enabled = true;
  HideSwitchedOffSubItems(model);
  const auto& draw = model.pages[0].draw;
  auto hidden = [&](ItemKind kind, int32_t slot) {
    for (const DrawEntry& entry : draw) {
      if (entry.kind == kind && entry.slot == slot) return entry.hidden;
    }
    // An item missing from the draw list fails the test instead of passing as shown.
    ADD_FAILURE() << "not listed";
    return false;
  };
  EXPECT_TRUE(hidden(ItemKind::kRectangle, c.panel_bar));
  EXPECT_TRUE(hidden(ItemKind::kText, c.slider_caption));
  EXPECT_FALSE(hidden(ItemKind::kRectangle, c.matrix_bar));
  EXPECT_FALSE(hidden(ItemKind::kText, c.get_back_caption));
  EXPECT_FALSE(hidden(ItemKind::kText, c.panel_title)) << "a title is no caption";

  DrawFlags all;
  for (size_t position = 0; position < draw.size(); ++position)
    all.set(position);
  // Hiding every entry hides everything, parts included.
  ShowEntries(model, 0, all, false);
  for (const DrawEntry& entry : draw)
    EXPECT_TRUE(entry.hidden);
  // Showing every entry still leaves the two switched-off parts hidden.
  ShowEntries(model, 0, all, true);
  EXPECT_TRUE(hidden(ItemKind::kRectangle, c.panel_bar));
  EXPECT_TRUE(hidden(ItemKind::kText, c.slider_caption));
  EXPECT_FALSE(hidden(ItemKind::kText, c.plain_text));
  EXPECT_FALSE(hidden(ItemKind::kRectangle, c.matrix_bar));

  // Switched on again, the part shows with the next showing.
  SwitchPartsOn(model, GroupControl{ItemKind::kSlider, c.slider});
  // After the slider's parts are switched on, showing again reveals its caption, while the panel's
  // bar stays off.
  ShowEntries(model, 0, all, true);
  EXPECT_FALSE(hidden(ItemKind::kText, c.slider_caption));
  EXPECT_TRUE(hidden(ItemKind::kRectangle, c.panel_bar));

  ShowEntry(model, 0, static_cast<int32_t>(draw.size()), false);  // past the list
  ShowEntry(model, 0, -1, false);
  ShowEntry(model, 64, 0, false);  // past the pages
  // None of the out-of-range calls hid anything.
  EXPECT_FALSE(hidden(ItemKind::kText, c.plain_text));
}

}  // namespace
}  // namespace rivo
