/*
 * Checks that deleting a selection on a page removes whole groups along with the groups nested in
 * them, items picked by kind alone, and single entries, and that a group left with no members is
 * dropped. A deleted button that linked layers makes them visible again, but a sub-item switched
 * off by its panel stays hidden. The selection is empty afterwards.
 */
#include "model/delete_selection.h"

#include <gtest/gtest.h>

#include "model/composite.h"
#include "model/draw_list.h"
#include "model/groups.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

using testing::AddItem;

TEST(DeleteSelection, GroupsGoWholeAndADeletedButtonShowsItsLinkedLayers) {
  DesignModel model;
  testing::EnsureGroups(model, 0, 4);
  AddItem(model, 0, ItemKind::kText, 0);                           // 0
  AddItem(model, 0, ItemKind::kButton, 1);                         // 1, group 1 inside 0
  const int32_t free = AddItem(model, 0, ItemKind::kRectangle);    // 2
  const int32_t panel = AddItem(model, 0, ItemKind::kPanel, 2);    // 3
  const int32_t bar = AddItem(model, 0, ItemKind::kRectangle, 2);  // 4, its tool bar (off)
  const int32_t linking = AddItem(model, 0, ItemKind::kButton);    // 5
  const int32_t shown = AddItem(model, 0, ItemKind::kText);        // 6
  AddItem(model, 0, ItemKind::kRectangle, 3);                      // 7
  NestGroup(model.pages[0], 0, 1);
  RebuildGroups(model);
  model.panels[static_cast<size_t>(panel)].features[kFeatureToolBar] = false;
  HideSwitchedOffSubItems(model);
  Page& page = model.pages[0];
  // Entry 6 is hidden by hand, so only the deleted button's link can make it visible again.
  page.draw[6].hidden = true;
  ButtonItem& b = model.buttons[static_cast<size_t>(linking)];
  b.linked_layers.set(4);
  b.linked_layers.set(6);
  b.linked_layer_count = 2;

  Selection selection;
  selection.groups.set(0);                    // with group 1 inside it
  selection.Of(ItemKind::kRectangle) = free;  // selected by kind only
  selection.entries.set(5);
  selection.entries.set(7);  // its group 3 goes too
  // Entries 0 and 1 go through groups 0 and 1, entry 2 goes by kind, and entries 5 and 7 go as
  // entries, so entries 3, 4 and 6 remain in that order.
  DeleteSelection(model, 0, selection);

  ASSERT_EQ(page.draw.size(), 3u);
  EXPECT_EQ(page.draw[0], (DrawEntry{ItemKind::kPanel, panel, false}));
  EXPECT_EQ(page.draw[1], (DrawEntry{ItemKind::kRectangle, bar, true}))
      << "switched off by its panel, it stays hidden";
  EXPECT_EQ(page.draw[2], (DrawEntry{ItemKind::kText, shown, false}));
  // Group 2 is renumbered to 0, and its members, once at positions 3 and 4, move down to 0 and 1.
  ASSERT_EQ(page.groups.size(), 1u) << "only the panel's group is left";
  EXPECT_EQ(model.panels[static_cast<size_t>(panel)].group, 0);
  EXPECT_TRUE(page.groups[0].members[0] && page.groups[0].members[1]);
  // A uuid of -1 shows that the rectangle's slot was freed, not just its entry dropped.
  EXPECT_EQ(model.rects[static_cast<size_t>(free)].fill.uuid, -1);
  EXPECT_EQ(selection.count, 0);
  EXPECT_FALSE(selection.AnyKind());
}

}  // namespace
}  // namespace rivo
