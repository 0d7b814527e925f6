/*
 * Tests the groups of a page. Items name their group by index, and a group's nested flags name the
 * groups it holds. Removing or rebuilding groups renumbers those indices, drops groups without
 * members and gathers nested members into their outer group. Nesting cycles are refused when asked
 * for and survived when already present.
 */
#include "model/groups.h"

#include <gtest/gtest.h>

#include "support/model_builder.h"

namespace rivo {
namespace {

using testing::AddItem;

TEST(Groups, RemovingAGroupRenumbersItemsAndNesting) {
  DesignModel model;
  testing::EnsureGroups(model, 0, 4);
  Page& page = model.pages[0];
  const int32_t in0 = AddItem(model, 0, ItemKind::kText, 0);
  const int32_t in1 = AddItem(model, 0, ItemKind::kText, 1);
  const int32_t in3 = AddItem(model, 0, ItemKind::kButton, 3);
  ASSERT_TRUE(NestGroup(page, 3, 2));
  ASSERT_TRUE(NestGroup(page, 2, 1));

  // Removing group 1 ungroups its item, moves groups 2 and 3 down to 1 and 2, and drops the
  // nesting of the removed group.
  RemoveGroup(model, 0, 1);
  ASSERT_EQ(page.groups.size(), 3u);
  EXPECT_EQ(model.texts[static_cast<size_t>(in0)].group, 0);
  EXPECT_EQ(model.texts[static_cast<size_t>(in1)].group, -1);
  EXPECT_EQ(model.buttons[static_cast<size_t>(in3)].group, 2);
  EXPECT_TRUE(page.groups[2].nested[1]) << "old 3 nests old 2, now 2 nests 1";
  EXPECT_FALSE(page.groups[1].nested.any()) << "old 2 lost its nested old 1";
  // Old group 2 counted only the nested group 1, so it is left with a member count of 0.
  EXPECT_EQ(page.groups[1].member_count, 0);
}

TEST(Groups, TheTopmostGroupOfAnEntryIsTheOutermostHoldingIt) {
  DesignModel model;
  testing::EnsureGroups(model, 0, 3);
  AddItem(model, 0, ItemKind::kText, 2);  // draw position 0
  AddItem(model, 0, ItemKind::kText);     // draw position 1, in no group
  Page& page = model.pages[0];
  ASSERT_TRUE(NestGroup(page, 0, 1));
  ASSERT_TRUE(NestGroup(page, 1, 2));
  RebuildPageGroups(model, 0);
  EXPECT_EQ(TopmostGroupOf(page, 0), 0) << "group 2 sits in 1, which sits in 0";
  EXPECT_EQ(TopmostGroupOf(page, 1), -1);
}

TEST(Groups, NestingThatWouldFormACycleIsRefused) {
  DesignModel model;
  testing::EnsureGroups(model, 0, 4);
  Page& page = model.pages[0];
  EXPECT_TRUE(NestGroup(page, 0, 1));
  EXPECT_TRUE(NestGroup(page, 1, 2));
  EXPECT_TRUE(NestGroup(page, 0, 1)) << "an existing link is fine";
  // Nesting the same pair again adds no second count to group 0.
  EXPECT_EQ(page.groups[0].member_count, 1);
  // Nesting 2 into 0 would close the loop in which 0 holds 1 and 1 holds 2. Nesting 3 into itself
  // is a loop of one, and group 4 does not exist on a page of four groups.
  EXPECT_FALSE(NestGroup(page, 2, 0));
  EXPECT_FALSE(NestGroup(page, 3, 3));
  EXPECT_FALSE(NestGroup(page, 0, 4));
  EXPECT_TRUE(GroupContains(page, 0, 2));
  EXPECT_FALSE(GroupContains(page, 2, 0));
}

TEST(Groups, RebuildDropsEmptyGroupsAndGathersNestedMembers) {
  DesignModel model;
  testing::EnsureGroups(model, 0, 5);
  Page& page = model.pages[0];
  AddItem(model, 0, ItemKind::kText, 1);       // position 0 in group 1
  AddItem(model, 0, ItemKind::kRectangle, 3);  // position 1 in group 3
  AddItem(model, 0, ItemKind::kButton, 3);     // position 2 in group 3
  AddItem(model, 0, ItemKind::kText, 9);       // names a group the page lacks
  ASSERT_TRUE(NestGroup(page, 1, 3));          // 1 holds 3
  ASSERT_TRUE(NestGroup(page, 4, 2));          // 4 holds only the empty 2
  // Group 700 ends as -1, whereas group 9, also past the five groups made, is kept and renumbered.
  const int32_t far = AddItem(model, 0, ItemKind::kText, 700);

  RebuildGroups(model);
  // Left: 1 -> 0, 3 -> 1, 9 -> 2; groups 0, 2, 4 and 5..8 had no members.
  ASSERT_EQ(page.groups.size(), 3u);
  EXPECT_EQ(model.texts[0].group, 0);
  EXPECT_EQ(model.rects[0].fill.group, 1);
  EXPECT_EQ(model.texts[1].group, 2);
  EXPECT_EQ(model.texts[static_cast<size_t>(far)].group, -1);
  EXPECT_TRUE(page.groups[0].nested[1]);
  const DrawFlags& outer = page.groups[0].members;
  EXPECT_TRUE(outer[0] && outer[1] && outer[2]) << "members of the nested group join";
  EXPECT_FALSE(outer[3]);
  EXPECT_EQ(page.groups[1].members.count(), 2u);
}

TEST(Groups, RebuildSurvivesNestingCyclesFromAFile) {
  DesignModel model;
  testing::EnsureGroups(model, 0, 2);
  Page& page = model.pages[0];
  AddItem(model, 0, ItemKind::kText, 0);
  AddItem(model, 0, ItemKind::kText, 1);
  page.groups[0].nested.set(1);  // written straight into the record, as a
  page.groups[1].nested.set(0);  // careless reader could
  RebuildGroups(model);
  // Despite the cycle the rebuild finishes, and each group gathers the members of the other, so
  // both hold the two entries.
  EXPECT_EQ(page.groups[0].members.count(), 2u);
  EXPECT_EQ(page.groups[1].members.count(), 2u);
}

}  // namespace
}  // namespace rivo
