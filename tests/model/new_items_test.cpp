// New items from the tools and copies of groups: placement limits of each
// kind, the companions of composites, the capacities, and the group copy
// with its renumbering and links.

#include "model/new_items.h"

#include <gtest/gtest.h>

#include "model/draw_list.h"
#include "model/duplicate.h"
#include "model/groups.h"
#include "model/item_fields.h"
#include "model/panel_name.h"
#include "model/start_up_templates.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

using testing::AddItem;

// A design with the templates the program starts with, and its tools.
struct Design {
  // The tools start as a copy of the design's templates. Taking a placed item as a template
  // changes only the tools, which lets a later test compare them with model.templates.
  Design() {
    ApplyStartUpTemplates(model.templates, UiSettings{}, translation);
    ClearDesign(model);
    tools = model.templates;
  }
  // Places an item on page 0, built from tools and with "Panel" as the name it is given, and
  // records it in selection. Returns false when nothing was made.
  bool Place(ItemKind kind, Point at) {
    return PlaceNewItem(model, 0, kind, at, tools, "Panel", selection);
  }
  // The rectangle of the topmost draw entry on page 0. The page must hold at least one entry.
  const Rect& Last() const {
    const DrawEntry& top = model.pages[0].draw[model.pages[0].draw.size() - 1];
    return *FieldsOf(model, top.kind, top.slot).rect;
  }
  const Rect& At(size_t position) const {
    const DrawEntry& entry = model.pages[0].draw[position];
    return *FieldsOf(model, entry.kind, entry.slot).rect;
  }

  TranslationTable translation;
  DesignModel model;
  ItemTemplates tools;
  Selection selection;
};

TEST(PlaceNewItem, TheCentreStaysWithinTheLimitsOfItsKindThenTheItemIsCut) {
  struct Case {
    const char* what;
    ItemKind kind;
    Point at;
    int32_t width;  // 0: the template's
    Rect placed;
  };
  const Case cases[] = {
      {"a rectangle near the corner", ItemKind::kRectangle, {10, 10}, 0, {0, 0, 350, 200}},
      {"wider than the design: right edge at W, then cut",
       ItemKind::kRectangle,
       {960, 540},
       2000,
       {0, 440, 1920, 640}},
      {"a slider keeps its centre and is cut",
       ItemKind::kSlider,
       {1918, 10},
       0,
       {1914, 0, 1920, 60}},
      {"a matrix too", ItemKind::kMatrix, {1900, 1070}, 0, {1650, 970, 1920, 1080}},
      {"a get back: 31 in, 16 more from top and bottom",
       ItemKind::kGetBack,
       {5, 5},
       0,
       {21, 16, 41, 116}},
      {"a panel leaves 56 above for its title",
       ItemKind::kPanel,
       {960, 100},
       0,
       {560, 56, 1360, 506}},
      {"and 66 below for its tool bar", ItemKind::kPanel, {960, 1070}, 0, {560, 564, 1360, 1014}},
      {"a list higher than room: the upper limit wins",
       ItemKind::kList,
       {100, 100},
       0,
       {0, 0, 300, 600}},
  };
  for (const Case& c : cases) {
    Design d;
    // Changing the template's right edge changes the width of every item placed from it in this
    // Design.
    if (c.width) FieldsOf(d.tools, c.kind).rect->right = c.width;
    ASSERT_TRUE(d.Place(c.kind, c.at)) << c.what;
    EXPECT_EQ(d.At(0), c.placed) << c.what;
  }
}

TEST(PlaceNewItem, CompositesComeGroupedWithTheirParts) {
  Design d;
  // A slider comes with two companions, a caption and a knob, so three draw entries and one group
  // of three. The caption is 40 x 16, 10 below the slider's bottom of 550, hence 560..576. The
  // knob is 30 x 30 centred on (500,500), hence 485..515.
  ASSERT_TRUE(d.Place(ItemKind::kSlider, {500, 500}));  // 8 x 100
  const Page& page = d.model.pages[0];
  ASSERT_EQ(page.draw.size(), 3u);
  EXPECT_EQ(page.draw[1], (DrawEntry{ItemKind::kText, 0, true})) << "the caption, off";
  EXPECT_EQ(page.draw[2], (DrawEntry{ItemKind::kButton, 0, false})) << "the knob";
  const TextItem& caption = d.model.texts[0];
  EXPECT_EQ(caption.text, "0,100%");
  EXPECT_EQ(caption.rect, (Rect{480, 560, 520, 576})) << "10 under the slider";
  EXPECT_EQ(caption.text_height, 16) << "as high as its box, so reading it back keeps the box";
  EXPECT_FALSE(caption.free_standing);
  const ButtonItem& knob = d.model.buttons[0];
  EXPECT_EQ(knob.rect, (Rect{485, 485, 515, 515}));
  EXPECT_EQ(knob.mode, kButtonClick);
  EXPECT_EQ(knob.states[1].fill.colour, Rgb(255, 255, 255));
  EXPECT_EQ(d.model.sliders[0].command.tag, 0);
  ASSERT_EQ(page.groups.size(), 1u);
  EXPECT_EQ(page.groups[0].members.count(), 3u);
  EXPECT_EQ(d.model.buttons[0].group, 0);
  // After placing, selection names the new group and no single kind.
  EXPECT_EQ(d.selection.group, 0);
  EXPECT_FALSE(d.selection.AnyKind());
  EXPECT_EQ(d.model.buttons[0].uuid, 300001);

  // The panel at (960,540) spans 560..1360 by 315..765. Its tool bar is entry 4, from 765 to 815.
  // Its title is 40 above the top, at 275. Cell (1,1) starts at 1920,1080, so the wall is 3840
  // wide.
  ASSERT_TRUE(d.Place(ItemKind::kPanel, {960, 540}));
  const PanelItem& panel = d.model.panels[0];
  EXPECT_EQ(panel.name, "Panel");
  EXPECT_EQ(d.At(4), (Rect{560, 765, 1360, 815})) << "the tool bar under the panel";
  EXPECT_EQ(d.model.texts[1].rect, (Rect{885, 275, 1035, 310})) << "the title 40 above";
  EXPECT_EQ(d.model.texts[1].text, "Panel");
  EXPECT_EQ(panel.cells[PanelItem::CellIndex(1, 1)].rect, (Rect{1920, 1080, 3840, 2160}));
  EXPECT_EQ(panel.wall_width, 3840);

  // One new group each for the slider, the panel and the matrix makes three. The matrix's button
  // is the last entry drawn.
  ASSERT_TRUE(d.Place(ItemKind::kMatrix, {960, 540}));  // 500 x 200, 4 x 4
  EXPECT_EQ(d.Last(), (Rect{1090, 595, 1205, 635})) << "its button in the bottom-right cell";
  EXPECT_EQ(d.model.buttons[1].default_state, 1);
  EXPECT_EQ(d.model.pages[0].groups.size(), 3u);
}

// Placed at the bottom edge, the bottom-right corner area, the top-left corner and the right edge,
// the caption must keep both its height and its width of 40 while staying inside the 1920 x 1080
// design.
TEST(PlaceNewItem, CompanionsAtTheDesignsEdgeKeepTheirSize) {
  // A caption keeps the height of its text, which is what a file keeps.
  for (const Point at : {Point{960, 1075}, Point{960, 1079}, Point{5, 5}, Point{1915, 540}}) {
    SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
    Design d;
    ASSERT_TRUE(d.Place(ItemKind::kGetBack, at));
    const TextItem& caption = d.model.texts[0];
    EXPECT_EQ(caption.rect.Height(), caption.text_height);
    EXPECT_EQ(caption.rect.Width(), 40);
    EXPECT_EQ(Intersection(caption.rect, Rect{0, 0, 1920, 1080}), caption.rect);
  }
}

// A slider needs three entries, so 1023 + 3 passes 1024 and it is refused. A rectangle needs one
// entry, which brings the page to exactly 1024, and the next one is refused.
TEST(PlaceNewItem, NothingIsMadeBeyondAnyCapacity) {
  Design d;
  for (int i = 0; i < 1023; ++i)
    AddItem(d.model, 0, ItemKind::kText);
  EXPECT_FALSE(d.Place(ItemKind::kSlider, {100, 100})) << "1021 entries at most before one";
  EXPECT_TRUE(d.Place(ItemKind::kRectangle, {100, 100})) << "1023 entries before a single item";
  EXPECT_FALSE(d.Place(ItemKind::kRectangle, {100, 100})) << "not with 1024";
  EXPECT_EQ(d.model.pages[0].draw.size(), 1024u);

  // A uuid other than -1 marks a slot as used, so every button slot is taken here. The slider's
  // knob cannot be made, and nothing of the slider is left behind.
  Design full;
  for (int32_t slot = 0; slot < PoolCapacity(ItemKind::kButton); ++slot)
    full.model.buttons[static_cast<size_t>(slot)].uuid = 1;
  EXPECT_FALSE(full.Place(ItemKind::kSlider, {100, 100})) << "no button for the knob";
  EXPECT_TRUE(full.model.pages[0].draw.empty());
  EXPECT_EQ(full.model.sliders[0].uuid, -1) << "nothing half made";
  // With every group in use, a composite cannot get its group. A rectangle needs no group and is
  // still placed.
  full.model.pages[0].groups.resize(kMaxGroups);
  EXPECT_FALSE(full.Place(ItemKind::kGetBack, {100, 100})) << "every group in use";
  EXPECT_TRUE(full.Place(ItemKind::kRectangle, {100, 100}));
}

// The slider's caption picks up the project font. After that caption is taken as the text tool,
// every text placed keeps the caption's own text and font, stands alone, and has no group.
TEST(PlaceNewItem, ACopyInTheTextToolStaysTheModelOfTextsOtherToolsGoBack) {
  Design d;
  d.model.ui.font = "Song";
  ASSERT_TRUE(d.Place(ItemKind::kSlider, {500, 500}));
  EXPECT_EQ(d.model.texts[0].font, "Song") << "the design's template takes the project's font";
  d.model.texts[0].text = "-60,0dB";
  d.model.texts[0].font = "Courier";
  TakeAsTemplate(d.tools, d.model, ItemKind::kText, 0);
  EXPECT_EQ(d.tools.text.rect, (Rect{0, 0, 40, 16})) << "moved to the origin";
  ASSERT_TRUE(d.Place(ItemKind::kText, {100, 100}));
  ASSERT_TRUE(d.Place(ItemKind::kText, {300, 100}));
  EXPECT_EQ(d.model.texts[2].text, "-60,0dB");
  EXPECT_EQ(d.model.texts[2].font, "Courier") << "a copy keeps its own font";
  EXPECT_TRUE(d.model.texts[2].free_standing) << "a placed text stands on its own";
  EXPECT_EQ(d.model.texts[2].group, -1);

  // Taking the knob as the button tool places a 30 x 30 copy. After that placement, the button
  // tool's rectangle matches the design's template again.
  TakeAsTemplate(d.tools, d.model, ItemKind::kButton, 0);
  ASSERT_TRUE(d.Place(ItemKind::kButton, {700, 700}));
  EXPECT_EQ(d.model.buttons[1].rect, (Rect{685, 685, 715, 715})) << "a copy of the knob";
  EXPECT_EQ(d.model.buttons[1].group, -1);
  EXPECT_EQ(d.tools.button.rect, d.model.templates.button.rect) << "the tool is itself again";
}

// Group 0 holds a panel, a list, a search box for the list and a button
// linking the list and an outside text; group 1, nested in 0, a text.
class GroupCopy : public ::testing::Test {
 protected:
  // The comment numbers are draw positions. The button's linked_layers bits are draw positions
  // too: bit 0 is the outside text and bit 2 is the list. The box links to the list through
  // SlotUuid.
  GroupCopy() {
    testing::EnsureGroups(model, 0, 2);
    outside = AddItem(model, 0, ItemKind::kText);      // 0
    panel = AddItem(model, 0, ItemKind::kPanel, 0);    // 1
    list = AddItem(model, 0, ItemKind::kList, 0);      // 2
    box = AddItem(model, 0, ItemKind::kRectangle, 0);  // 3
    button = AddItem(model, 0, ItemKind::kButton, 0);  // 4
    nested = AddItem(model, 0, ItemKind::kText, 1);    // 5
    NestGroup(model.pages[0], 0, 1);
    RebuildGroups(model);
    model.pages[0].draw[5].hidden = true;
    model.panels[static_cast<size_t>(panel)].cells[0].address = Ipv4::FromOctets(10, 0, 0, 9);
    model.rects[static_cast<size_t>(box)].link_uuid = SlotUuid(ItemKind::kList, list);
    ButtonItem& b = model.buttons[static_cast<size_t>(button)];
    b.linked_layers.set(0);
    b.linked_layers.set(2);
    b.linked_layer_count = 2;
  }

  DesignModel model;
  int32_t outside, panel, list, box, button, nested;
};

// The copy of group 0 appends its five entries as positions 6..10, in the original order: panel,
// list, box, button, nested text. The nested group is copied first (group 2) and the outer group
// second (group 3), and DuplicateGroup returns the outer one.
TEST_F(GroupCopy, TheCopyGoesOnTopWithNewGroupsAndItsLinksPointAtTheCopies) {
  const int32_t copy = DuplicateGroup(model, 0, 0, "Copy");
  const Page& page = model.pages[0];
  ASSERT_EQ(copy, 3) << "the nested group's copy first, then the group's";
  ASSERT_EQ(page.groups.size(), 4u);
  ASSERT_EQ(page.draw.size(), 11u);
  EXPECT_TRUE(page.groups[3].nested[2]);
  EXPECT_EQ(page.groups[3].members.count(), 5u);
  EXPECT_EQ(page.groups[2].members.count(), 1u);
  EXPECT_TRUE(page.groups[2].members[10]);
  EXPECT_TRUE(page.draw[10].hidden) << "hidden as the entry it copies";
  EXPECT_EQ(model.texts[static_cast<size_t>(page.draw[10].slot)].group, 2);

  // The copy's title gains "(Copy)". Its cell address is cleared, and its uuid follows its new
  // slot.
  const PanelItem& panel_copy = model.panels[static_cast<size_t>(page.draw[6].slot)];
  EXPECT_EQ(PanelName(model, panel_copy), "Text(Copy)")
      << "named after the lowest text of its group, the title the design file keeps";
  EXPECT_EQ(PanelName(model, model.panels[static_cast<size_t>(panel)]), "Text");
  EXPECT_TRUE(panel_copy.cells[0].address.IsZero());
  EXPECT_EQ(panel_copy.uuid, SlotUuid(ItemKind::kPanel, page.draw[6].slot));
  EXPECT_EQ(model.rects[static_cast<size_t>(page.draw[8].slot)].link_uuid,
            SlotUuid(ItemKind::kList, page.draw[7].slot))
      << "the copied search box serves the copied list";
  // Links into the group are moved to the copies, so bit 2 becomes bit 7. A link to an item
  // outside the group stays as it was.
  const ButtonItem& button_copy = model.buttons[static_cast<size_t>(page.draw[9].slot)];
  EXPECT_TRUE(button_copy.linked_layers[0]) << "the outside text stays linked";
  EXPECT_TRUE(button_copy.linked_layers[7]) << "the list's copy replaces the list";
  EXPECT_FALSE(button_copy.linked_layers[2]);
  EXPECT_EQ(model.rects[static_cast<size_t>(box)].link_uuid, SlotUuid(ItemKind::kList, list))
      << "the original is untouched";
}

// The panel is alone in its group, so its copy must show the same PanelName as the original rather
// than a name with "(Copy)".
TEST_F(GroupCopy, APanelWithoutATitleIsCopiedUnderItsOwnName) {
  // The design file keeps a panel's name in its title only: a name given to
  // the copy without one would be gone at the next load.
  DesignModel plain;
  testing::EnsureGroups(plain, 0, 1);
  const int32_t original = AddItem(plain, 0, ItemKind::kPanel, 0);
  RebuildGroups(plain);
  const int32_t copy = DuplicateGroup(plain, 0, 0, "Copy");
  ASSERT_GE(copy, 0);
  const PanelItem& panel_copy = plain.panels[static_cast<size_t>(plain.pages[0].draw.back().slot)];
  EXPECT_NE(&panel_copy, &plain.panels[static_cast<size_t>(original)]);
  EXPECT_EQ(PanelName(plain, panel_copy),
            PanelName(plain, plain.panels[static_cast<size_t>(original)]));
}

// Each limit is checked before anything is made. With 510 groups, the copy's 2 new groups would
// reach 512, so it is refused.
TEST_F(GroupCopy, ACopyPastALimitIsNotMadeAtAll) {
  DesignModel at_groups = model;
  at_groups.pages[0].groups.resize(510);
  EXPECT_EQ(DuplicateGroup(at_groups, 0, 0, "Copy"), -1) << "510 + 2 groups reach 512";

  DesignModel no_room = model;
  // Only the free list slots are marked used, so the list the fixture already holds is left alone.
  for (int32_t slot = 0; slot < PoolCapacity(ItemKind::kList); ++slot) {
    if (no_room.lists[static_cast<size_t>(slot)].uuid == -1)
      no_room.lists[static_cast<size_t>(slot)].uuid = 1;
  }
  EXPECT_EQ(DuplicateGroup(no_room, 0, 0, "Copy"), -1) << "no list slot left";
  // The copy is refused with the draw list still at its 6 entries and no second panel slot taken,
  // even though the panel comes before the list in the group.
  EXPECT_EQ(no_room.pages[0].draw.size(), 6u) << "nothing half made";
  EXPECT_EQ(no_room.panels[1].uuid, -1);

  // 6 + 1018 = 1024 entries, so the five copies would pass the limit.
  for (int i = 0; i < 1018; ++i)
    AddItem(model, 0, ItemKind::kText);
  EXPECT_EQ(DuplicateGroup(model, 0, 0, "Copy"), -1) << "1024 + 5 entries pass 1024";
}

}  // namespace
}  // namespace rivo
