// The arrange commands: where alignment and distribution put things, the
// drawing order with everything that names draw positions, and the group
// numbers after Cancel Group and Merge.

#include "model/arrange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/groups.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

using testing::AddItem;
using testing::Flagged;

// A text on page 0 at `r`, in `group`; its draw position.
size_t AddText(DesignModel& model, const Rect& r, int32_t group = -1) {
  const int32_t slot = AddItem(model, 0, ItemKind::kText, group);
  model.texts[static_cast<size_t>(slot)].rect = r;
  return model.pages[0].draw.size() - 1;
}

Rect RectAt(const DesignModel& model, size_t position) {
  const DrawEntry& entry = model.pages[0].draw[position];
  return *FieldsOf(model, entry.kind, entry.slot).rect;
}

// The union of the item (100,100)-(200,150) and the group (300,200)-(400,300) is the reference.
// Only the axis named by the command changes, and both texts of the group shift by the same
// amount.
TEST(Arrange, AlignmentMovesEachThingAlongOneAxisAGroupAsAWhole) {
  // An item and a group of two; the reference is their union
  // (100,100)-(400,300), centre (250,200).
  struct Case {
    ArrangeCommand command;
    Rect item;
    int32_t group_dx, group_dy;
  };
  // Worked for the 100 by 100 group: horizontal centre puts its left at 250 - 50 = 200, a dx of
  // -100, and the 100-wide item there too. Vertical centre puts the group's top at 200 - 50 = 150
  // (dy -50) and the 50-high item's top at 175. Right and bottom leave the group alone, since it
  // already sits on the union's edge.
  const Case cases[] = {
      {ArrangeCommand::kLeftAlign, {100, 100, 200, 150}, -200, 0},
      {ArrangeCommand::kHorizontalCenter, {200, 100, 300, 150}, -100, 0},
      {ArrangeCommand::kRightAlign, {300, 100, 400, 150}, 0, 0},
      {ArrangeCommand::kTopAlign, {100, 100, 200, 150}, 0, -100},
      {ArrangeCommand::kVerticalCenter, {100, 175, 200, 225}, 0, -50},
      {ArrangeCommand::kBottomAlign, {100, 250, 200, 300}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ArrangeCommandName(c.command));
    DesignModel model;
    // One group on page 0, so the two texts below can carry group number 0.
    testing::EnsureGroups(model, 0, 1);
    const size_t item = AddText(model, {100, 100, 200, 150});
    const size_t a = AddText(model, {300, 200, 350, 260}, 0);
    const size_t b = AddText(model, {360, 220, 400, 300}, 0);
    // Group member flags come from the items' group numbers. Without this rebuild, group 0 would
    // list no members for the command to move or bound.
    RebuildPageGroups(model, 0);
    Selection selection = Flagged(model, 0, {item}, {0});
    // The item and group 0 count as two things, not three: a flagged group counts once, whatever
    // its size.
    ASSERT_EQ(selection.count, 2);
    EXPECT_TRUE(RunArrangeCommand(model, 0, selection, c.command));
    EXPECT_EQ(RectAt(model, item), c.item);
    EXPECT_EQ(RectAt(model, a),
              (Rect{300 + c.group_dx, 200 + c.group_dy, 350 + c.group_dx, 260 + c.group_dy}));
    EXPECT_EQ(RectAt(model, b),
              (Rect{360 + c.group_dx, 220 + c.group_dy, 400 + c.group_dx, 300 + c.group_dy}));
    // The command refreshes the selection's bounds, so they match the union of the moved rects
    // rather than the starting union.
    EXPECT_EQ(selection.bounds, Union(RectAt(model, item), GroupBounds(model, 0, 0)));
  }
}

TEST(Arrange, DistributionLeavesTheAnchorsAndSpacesTheRestEvenly) {
  struct Case {
    const char* name;
    ArrangeCommand command;
    std::vector<Rect> items;  // the last ones in group 0 when `grouped`
    size_t grouped;
    std::vector<Rect> expected;
  };
  // In each case the first and last things along the axis stay put. In the second case the anchors
  // leave 100 to 120, which is 20, for two 60-high items. Each of the three gaps is (20 - 120) / 3
  // = -33.33. The item with top 50 goes first, to trunc(100 - 33.33) = 66, and the other to
  // trunc(66.67 + 60 - 33.33) = 93. In the third case the group is 100 wide, so it lands at 100 +
  // (500 - 100) / 2 = 300.
  const Case cases[] = {
      {"three items: the middle one moves to trunc(first bottom + (last top - first bottom - "
       "its height) / 2)",
       ArrangeCommand::kVerticalArray,
       {{0, 0, 50, 100}, {0, 150, 50, 171}, {0, 400, 50, 450}},
       0,
       {{0, 0, 50, 100}, {0, 239, 50, 260}, {0, 400, 50, 450}}},
      {"items overlapping the anchors get equal negative gaps, nearest first",
       ArrangeCommand::kVerticalArray,
       {{0, 0, 10, 100}, {0, 90, 10, 150}, {0, 120, 10, 200}, {0, 50, 10, 110}},
       0,
       {{0, 0, 10, 100}, {0, 93, 10, 153}, {0, 120, 10, 200}, {0, 66, 10, 126}}},
      {"horizontally, with a group as the middle thing moving as a whole",
       ArrangeCommand::kHorizontalArray,
       {{0, 0, 100, 50}, {600, 0, 700, 50}, {200, 0, 250, 50}, {260, 60, 300, 100}},
       2,
       {{0, 0, 100, 50}, {600, 0, 700, 50}, {300, 0, 350, 50}, {360, 60, 400, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesignModel model;
    testing::EnsureGroups(model, 0, 1);
    Selection selection;
    for (size_t i = 0; i < c.items.size(); ++i) {
      // The last `grouped` items go in group 0: with four items and grouped 2, that is i = 2 and
      // 3.
      const bool in_group = i + c.grouped >= c.items.size();
      const size_t position = AddText(model, c.items[i], in_group ? 0 : -1);
      // Only loose items are flagged as entries. The group's items come in through the group flag
      // set below.
      if (!in_group) selection.entries.set(position);
    }
    if (c.grouped > 0) selection.groups.set(0);
    RebuildPageGroups(model, 0);
    // The selection is built flag by flag, so its bounds are filled in here before the command
    // runs.
    UpdateSelectionBounds(model, 0, selection);
    EXPECT_TRUE(RunArrangeCommand(model, 0, selection, c.command));
    // Distribution moves rects but keeps the draw order, so position i is still the i-th text
    // added.
    for (size_t i = 0; i < c.items.size(); ++i)
      EXPECT_EQ(RectAt(model, i), c.expected[i]) << "item " << i;
  }
}

// A page whose draw list interleaves selected and other entries, with a
// button linking some of them, two groups and a layer row; each flag array
// is compared by the items it names.
class DrawingOrder : public ::testing::Test {
 protected:
  // Draw positions are a 0, the button 1, c 2, d 3 (group 0), e 4 (group 1) and f 5 (group 0). The
  // selection holds a, c and group 0, so d and f move with it, while the button and e stay out.
  DrawingOrder() {
    // A second page gives the other button below a page of its own.
    model.page_count = 2;
    testing::EnsureGroups(model, 0, 2);
    a = AddText(model, {});
    button_slot = AddItem(model, 0, ItemKind::kButton);
    c = AddText(model, {});
    d = AddText(model, {}, 0);
    e = AddText(model, {}, 1);
    f = AddText(model, {}, 0);
    RebuildPageGroups(model, 0);
    ButtonItem& button = model.buttons[static_cast<size_t>(button_slot)];
    // Linked layers are draw positions on the button's page, so any reorder of page 0 must rewrite
    // them.
    button.linked_layers.set(c);
    button.linked_layers.set(e);
    button.linked_layer_count = 2;
    // A button of another page names positions of its own page.
    other_button = AddItem(model, 1, ItemKind::kButton);
    model.buttons[static_cast<size_t>(other_button)].linked_layers.set(0);
    selection = Flagged(model, 0, {a, c}, {0});
    // The layer row is also a draw position; it points at e, which is not selected.
    selection.layer_row = static_cast<int32_t>(e);
  }

  // The draw positions of the given original positions, now.
  std::vector<size_t> Now(std::initializer_list<size_t> originals) const {
    // Finds each original entry by equality with its snapshot in `before`, then sorts so the
    // result compares directly with Set's ascending output.
    std::vector<size_t> now;
    const auto& draw = model.pages[0].draw;
    for (size_t original : originals) {
      for (size_t i = 0; i < draw.size(); ++i) {
        if (draw[i] == before[original]) now.push_back(i);
      }
    }
    std::sort(now.begin(), now.end());
    return now;
  }
  static std::vector<size_t> Set(const DrawFlags& flags) {
    std::vector<size_t> set;
    // Scans every flag up to kMaxDrawEntries, so a bit left set past the draw list would also
    // appear and fail the comparison.
    for (size_t i = 0; i < kMaxDrawEntries; ++i) {
      if (flags[i]) set.push_back(i);
    }
    return set;
  }

  DesignModel model;
  size_t a, c, d, e, f;
  int32_t button_slot, other_button;
  Selection selection;
  // A snapshot of page 0's draw list taken before each command; Now maps original positions
  // through it.
  std::vector<DrawEntry> before;
};

TEST_F(DrawingOrder, EveryFlagArrayFollowsTheEntriesItNames) {
  struct Case {
    bool (*command)(DesignModel&, int32_t, Selection&);
    std::vector<size_t> order;  // original positions, bottom first
  };
  // Bring To Top lifts a, c, d and f, in their old order, above the button and e. Send To Bottom
  // puts the same four beneath them.
  const Case cases[] = {{BringToTop, {1, 4, 0, 2, 3, 5}}, {SendToBottom, {0, 2, 3, 5, 1, 4}}};
  // Each case restarts from the same page and selection and takes its own snapshot.
  const DesignModel start = model;
  const Selection chosen = selection;
  for (const Case& c_ : cases) {
    model = start;
    selection = chosen;
    before.assign(model.pages[0].draw.begin(), model.pages[0].draw.end());
    ASSERT_TRUE(c_.command(model, 0, selection));
    const auto& draw = model.pages[0].draw;
    for (size_t i = 0; i < draw.size(); ++i) {
      EXPECT_EQ(draw[i], before[c_.order[i]]) << "position " << i;
      // Each item's layer field is kept equal to its new draw position.
      EXPECT_EQ(*FieldsOf(model, draw[i].kind, draw[i].slot).layer, static_cast<int32_t>(i));
    }
    EXPECT_EQ(Set(model.pages[0].groups[0].members), Now({d, f}));
    EXPECT_EQ(Set(model.pages[0].groups[1].members), Now({e}));
    EXPECT_EQ(Set(selection.entries), Now({a, c}));
    EXPECT_EQ(selection.layer_row, static_cast<int32_t>(Now({e})[0]));
    const ButtonItem& button = model.buttons[static_cast<size_t>(button_slot)];
    EXPECT_EQ(Set(button.linked_layers), Now({c, e}));
    EXPECT_EQ(button.linked_layer_count, 2);
    // Position 0 on page 1 is untouched, because only page 0 was reordered.
    EXPECT_EQ(Set(model.buttons[static_cast<size_t>(other_button)].linked_layers),
              std::vector<size_t>{0});
    // A second run finds the selection already at the top or bottom and returns false.
    EXPECT_FALSE(c_.command(model, 0, selection)) << "already there: nothing changes";
  }
}

TEST(Arrange, CancelGroupRenumbersTheGroupsAfterItAndSelectsItsContents) {
  DesignModel model;
  testing::EnsureGroups(model, 0, 4);
  Page& page = model.pages[0];
  const size_t a = AddText(model, {0, 0, 10, 10}, 0);
  const size_t b = AddText(model, {20, 0, 30, 10}, 1);
  const size_t c = AddText(model, {40, 0, 50, 10}, 1);
  const size_t d = AddText(model, {60, 0, 70, 10}, 2);
  const size_t e = AddText(model, {80, 0, 90, 10}, 3);
  // Nesting group 2 inside group 1 puts d within the group about to be cancelled.
  ASSERT_TRUE(NestGroup(page, 1, 2));
  RebuildPageGroups(model, 0);
  // The selection also names group 1 as its current group and a text kind, so the test can check
  // that cancelling clears both.
  Selection selection = Flagged(model, 0, {}, {1});
  selection.group = 1;
  selection.last_kind = ItemKind::kText;
  selection.Of(ItemKind::kText) = 0;

  ASSERT_TRUE(CancelGroup(model, 0, selection));
  // Group 1 is removed, and groups 2 and 3 drop to 1 and 2.
  ASSERT_EQ(page.groups.size(), 3u);
  auto group_of = [&](size_t position) {
    return model.texts[static_cast<size_t>(page.draw[position].slot)].group;
  };
  EXPECT_EQ(group_of(a), 0);
  EXPECT_EQ(group_of(b), -1);
  EXPECT_EQ(group_of(c), -1);
  EXPECT_EQ(group_of(d), 1) << "old group 2 is now 1";
  EXPECT_EQ(group_of(e), 2);
  EXPECT_TRUE(selection.entries[b] && selection.entries[c]);
  // d stays out of the entries because it arrives through its nested group, now number 1, which is
  // flagged instead. So the count is b, c and that group: 3.
  EXPECT_EQ(selection.entries.count(), 2u) << "the inner group's item comes with its group";
  EXPECT_TRUE(selection.groups[1]);
  EXPECT_EQ(selection.groups.count(), 1u);
  EXPECT_EQ(selection.count, 3);
  EXPECT_EQ(selection.group, -1);
  EXPECT_FALSE(selection.AnyKind());

  // Merging them again makes group 3, holding old group 2 (now 1), on top.
  ASSERT_TRUE(MergeGroup(model, 0, selection));
  ASSERT_EQ(page.groups.size(), 4u);
  EXPECT_EQ(page.groups[3].nested, GroupFlags().set(1)) << "never itself";
  EXPECT_EQ(page.groups[3].member_count, 3);
  // The merged things go to the top in their old order: b, c and d take positions 2 to 4, and the
  // rest end up below them.
  EXPECT_EQ(page.draw[2], (DrawEntry{ItemKind::kText, 1}));
  EXPECT_EQ(page.draw[3], (DrawEntry{ItemKind::kText, 2}));
  EXPECT_EQ(page.draw[4], (DrawEntry{ItemKind::kText, 3}));
  EXPECT_EQ(page.groups[3].members.count(), 3u);
  // Group 3's members include d's new position, reached through the group nested in it.
  EXPECT_TRUE(page.groups[3].members[2] && page.groups[3].members[3] && page.groups[3].members[4]);
  EXPECT_TRUE(page.groups[1].members[4]) << "the inner group's item moved up with it";
  EXPECT_EQ(model.texts[1].group, 3);
  EXPECT_EQ(model.texts[3].group, 1);
  EXPECT_EQ(selection.groups, GroupFlags().set(3));
  EXPECT_EQ(selection.group, 3);
  EXPECT_EQ(selection.count, 1);

  // The grouping survives a rebuild from the items' numbers, as after a load.
  const auto members = page.groups[3].members;
  RebuildPageGroups(model, 0);
  EXPECT_EQ(page.groups[3].members, members);
}

TEST(Arrange, AGroupInsideAnotherHandsItsContentsToIt) {
  DesignModel model;
  testing::EnsureGroups(model, 0, 3);
  Page& page = model.pages[0];
  AddText(model, {0, 0, 10, 10}, 0);
  AddText(model, {20, 0, 30, 10}, 1);
  AddText(model, {40, 0, 50, 10}, 2);
  // The chain is group 0 holding 1 holding 2. Cancelling the middle one hands its item to group 0
  // and hangs old group 2, renumbered 1, directly under group 0.
  ASSERT_TRUE(NestGroup(page, 0, 1));
  ASSERT_TRUE(NestGroup(page, 1, 2));
  RebuildPageGroups(model, 0);
  Selection selection = Flagged(model, 0, {}, {1});
  ASSERT_TRUE(CancelGroup(model, 0, selection));
  ASSERT_EQ(page.groups.size(), 2u);
  EXPECT_EQ(model.texts[1].group, 0);
  EXPECT_TRUE(page.groups[0].nested[1]) << "old group 2 now sits in group 0";
  const auto members = page.groups[0].members;
  EXPECT_EQ(members.count(), 3u);
  // A rebuild keeps all three items in group 0 and leaves two groups.
  RebuildPageGroups(model, 0);
  EXPECT_EQ(page.groups[0].members, members);
  EXPECT_EQ(page.groups.size(), 2u);
}

TEST(Arrange, AMergedItemOfAGroupBringsItsOutermostGroup) {
  DesignModel model;
  testing::EnsureGroups(model, 0, 2);
  Page& page = model.pages[0];
  const size_t inner = AddText(model, {0, 0, 10, 10}, 1);
  const size_t loose = AddText(model, {20, 0, 30, 10});
  // Group 1 sits inside group 0, so merging its item nests the outermost group, 0, in the new
  // group 2, while the item keeps group 1.
  ASSERT_TRUE(NestGroup(page, 0, 1));
  RebuildPageGroups(model, 0);
  // Flags a selection may carry: an item of a group, and a group beyond the
  // page's groups, which counts for nothing.
  Selection selection = Flagged(model, 0, {inner, loose}, {5});
  // Only the two items count; group 5 lies beyond the page's two groups.
  ASSERT_EQ(selection.count, 2);
  ASSERT_TRUE(MergeGroup(model, 0, selection));
  ASSERT_EQ(page.groups.size(), 3u);
  EXPECT_EQ(page.groups[2].nested, GroupFlags().set(0));
  EXPECT_EQ(model.texts[0].group, 1) << "an item keeps its own group";
  EXPECT_EQ(model.texts[1].group, 2);
  // The new group does not contain itself.
  EXPECT_FALSE(GroupContains(page, 2, 2));
}

TEST(Arrange, EnablingFollowsTheCountAndTheGroups) {
  DesignModel model;
  testing::EnsureGroups(model, 0, 2);
  AddText(model, {0, 0, 10, 10});
  AddText(model, {20, 0, 30, 10});
  AddText(model, {40, 0, 50, 10}, 0);
  AddItem(model, 0, ItemKind::kSlider, 1);
  // Positions 0 and 1 are loose texts, 2 is in group 0, and the slider is the only item of group
  // 1.
  RebuildPageGroups(model, 0);
  struct Case {
    const char* name;
    Selection selection;
    std::vector<ArrangeCommand> enabled;
  };
  using C = ArrangeCommand;
  // In each case Set Top and Set Bottom are on. One thing adds Export, and a group that is not a
  // slider's adds Cancel Group. Two things add Merge and the six alignments, and three add the two
  // distributions.
  const Case cases[] = {
      {"nothing", Flagged(model, 0, {}), {C::kSetTop, C::kSetBottom}},
      {"one item", Flagged(model, 0, {0}), {C::kSetTop, C::kSetBottom, C::kExport}},
      {"one group",
       Flagged(model, 0, {}, {0}),
       {C::kCancelGroup, C::kSetTop, C::kSetBottom, C::kExport}},
      {"a slider's group", Flagged(model, 0, {}, {1}), {C::kSetTop, C::kSetBottom, C::kExport}},
      {"two",
       Flagged(model, 0, {0, 1}),
       {C::kMerge, C::kSetTop, C::kSetBottom, C::kLeftAlign, C::kHorizontalCenter, C::kRightAlign,
        C::kTopAlign, C::kVerticalCenter, C::kBottomAlign}},
      {"three",
       Flagged(model, 0, {0, 1}, {0}),
       {C::kMerge, C::kSetTop, C::kSetBottom, C::kLeftAlign, C::kHorizontalCenter, C::kRightAlign,
        C::kTopAlign, C::kVerticalCenter, C::kBottomAlign, C::kHorizontalArray, C::kVerticalArray}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ArrangeCommand> enabled;
    // Walks commands 1 to 13 in order, so each expected list is in ascending command order.
    for (int command = 1; command <= 13; ++command) {
      if (ArrangeEnabled(model, 0, c.selection, static_cast<ArrangeCommand>(command)))
        enabled.push_back(static_cast<ArrangeCommand>(command));
    }
    EXPECT_EQ(enabled, c.enabled);
  }
  // Cancelling a slider's group is refused outright, not only disabled, and the page keeps both
  // groups.
  Selection slider = Flagged(model, 0, {}, {1});
  EXPECT_FALSE(CancelGroup(model, 0, slider));
  EXPECT_EQ(model.pages[0].groups.size(), 2u);
}

TEST(Arrange, AMergeNeedsRoomForOneMoreGroup) {
  struct Case {
    size_t groups;
    bool merged;
  };
  // 511 groups leave room for one more, numbered 511. At 512 the merge is refused and the page
  // stays at 512.
  for (const Case c : {Case{511, true}, Case{512, false}}) {
    SCOPED_TRACE(c.groups);
    DesignModel model;
    testing::EnsureGroups(model, 0, c.groups);
    AddText(model, {0, 0, 10, 10});
    AddText(model, {20, 0, 30, 10});
    Selection selection = Flagged(model, 0, {0, 1});
    EXPECT_EQ(ArrangeEnabled(model, 0, selection, ArrangeCommand::kMerge), c.merged);
    EXPECT_EQ(MergeGroup(model, 0, selection), c.merged);
    EXPECT_EQ(model.pages[0].groups.size(), 512u);
    EXPECT_EQ(model.texts[0].group, c.merged ? 511 : -1);
    // A merge turns the two texts into one group, which then counts as one thing.
    EXPECT_EQ(selection.count, c.merged ? 1 : 2);
  }
}

}  // namespace
}  // namespace rivo
