/*
 * Tests the per-page draw list, the ordered entries that place items from back to front, each with
 * a hidden flag. It covers lookups of an item's position and of a group's sub-items and control.
 * It covers rebuilding the list from the layers stored in items and placing newly owned items on
 * top. It also covers deleting an entry, which shifts every index that points at positions, and
 * hiding sub-items that their control has switched off.
 */
#include "model/composite.h"
#include "model/draw_list.h"

#include <gtest/gtest.h>

#include "model/groups.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

using testing::AddItem;

TEST(DrawList, LookupsOfPositionsSubItemsAndControls) {
  DesignModel model;
  model.page_count = 2;
  testing::EnsureGroups(model, 1, 2);
  const int32_t text_a = AddItem(model, 1, ItemKind::kText, 1);
  const int32_t slider = AddItem(model, 1, ItemKind::kSlider, 1);
  const int32_t knob = AddItem(model, 1, ItemKind::kButton, 1);
  const int32_t text_b = AddItem(model, 1, ItemKind::kText);
  RebuildGroups(model);

  // Positions follow the order in which AddItem placed the items, so the slider is at 1 and the
  // ungrouped text at 3. A page without the item, or page 64 past the 64 pages, gives -1.
  EXPECT_EQ(DrawIndexOf(model, 1, ItemKind::kSlider, slider), 1);
  EXPECT_EQ(DrawIndexOf(model, 1, ItemKind::kText, text_b), 3);
  EXPECT_EQ(DrawIndexOf(model, 0, ItemKind::kSlider, slider), -1);
  EXPECT_EQ(DrawIndexOf(model, 64, ItemKind::kSlider, slider), -1);

  struct Case {
    const char* what;
    int32_t page, group;
    ItemKind kind;
    int32_t sub_item, control;
  };
  const auto& groups = model.pages[1].groups;
  ASSERT_EQ(groups.size(), 1u);  // group 0 had no members and went; 1 became 0
  // SubItemOf finds the group's item of the given kind, while ControlOfGroup returns it only when
  // that item is the group's control. Groups -1 and 1, and the empty page 0, give -1 for both.
  const Case cases[] = {
      {"knob of the slider", 1, 0, ItemKind::kButton, knob, -1},
      {"caption of the slider", 1, 0, ItemKind::kText, text_a, -1},
      {"the slider itself", 1, 0, ItemKind::kSlider, slider, slider},
      {"group -1 never has sub-items", 1, -1, ItemKind::kText, -1, -1},
      {"group past the page's groups", 1, 1, ItemKind::kText, -1, -1},
      {"a page with an empty draw list", 0, 0, ItemKind::kText, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SubItemOf(model, c.page, c.group, c.kind), c.sub_item);
    EXPECT_EQ(ControlOfGroup(model, c.page, c.group, c.kind), c.control);
  }
  EXPECT_EQ(ControlOfGroup(model, 1, 0, ItemKind::kText), -1) << "texts are no controls";
}

TEST(DrawList, RebuildPlacesItemsByLayerAndDropsItemsWithoutOne) {
  DesignModel model;
  const int32_t a = AddItem(model, 0, ItemKind::kRectangle);
  const int32_t b = AddItem(model, 0, ItemKind::kText);
  const int32_t c = AddItem(model, 0, ItemKind::kButton);
  const int32_t lost = AddItem(model, 0, ItemKind::kList);
  // As read from a file: layers with a gap and a duplicate, one missing.
  model.rects[static_cast<size_t>(a)].fill.layer = 7;
  model.texts[static_cast<size_t>(b)].layer = 2;
  model.buttons[static_cast<size_t>(c)].layer = 2;
  model.lists[static_cast<size_t>(lost)].layer = -1;
  model.buttons[static_cast<size_t>(c)].linked_layers.set(7);
  model.buttons[static_cast<size_t>(c)].linked_layer_count = 1;
  model.pages[0].draw.clear();  // as a reader leaves the page

  // The list item with layer -1 is freed and unowned rather than placed. It is not counted in the
  // return value, which, as the capacity test shows, counts the items the list had no room for.
  EXPECT_EQ(RebuildDrawLists(model), 0) << "the list had room; the lost item had no layer";
  const Page& page = model.pages[0];
  ASSERT_EQ(page.draw.size(), 3u);
  EXPECT_EQ(page.draw[0], (DrawEntry{ItemKind::kText, b, false}));
  EXPECT_EQ(page.draw[1], (DrawEntry{ItemKind::kButton, c, false}));
  EXPECT_EQ(page.draw[2], (DrawEntry{ItemKind::kRectangle, a, false}));
  // Stored layers become the new positions 0 to 2, and the button's link to the rectangle's old
  // layer 7 moves with it to 2.
  EXPECT_EQ(model.rects[static_cast<size_t>(a)].fill.layer, 2);
  EXPECT_EQ(model.buttons[static_cast<size_t>(c)].layer, 1);
  EXPECT_TRUE(model.buttons[static_cast<size_t>(c)].linked_layers[2]) << "link follows the item";
  EXPECT_FALSE(model.buttons[static_cast<size_t>(c)].linked_layers[7]);
  EXPECT_EQ(model.lists[static_cast<size_t>(lost)].uuid, -1);
  EXPECT_FALSE(page.owned.Owns(ItemKind::kList, lost));
}

TEST(DrawList, NewItemsGoAboveTheItemsAlreadyListed) {
  DesignModel model;
  const int32_t old_text = AddItem(model, 0, ItemKind::kText);
  model.pages[0].draw[0].hidden = true;
  // Two pasted items with layers 1 and 2 of their file, shifted by 1.
  const int32_t pasted_top = FindFreeSlot(model, ItemKind::kButton);
  model.buttons[static_cast<size_t>(pasted_top)].uuid = 300001;
  model.buttons[static_cast<size_t>(pasted_top)].layer = 3;
  model.pages[0].owned.Set(ItemKind::kButton, pasted_top, true);
  const int32_t pasted_low = FindFreeSlot(model, ItemKind::kRectangle);
  model.rects[static_cast<size_t>(pasted_low)].fill.uuid = 100001;
  model.rects[static_cast<size_t>(pasted_low)].fill.layer = 2;
  model.pages[0].owned.Set(ItemKind::kRectangle, pasted_low, true);

  // PlaceNewItems appends items that are owned but not yet listed, above the existing entries,
  // lower stored layer first. It sets their layers to the positions they receive, so the button
  // goes from 3 to 2.
  PlaceNewItems(model, 0);
  const auto& draw = model.pages[0].draw;
  ASSERT_EQ(draw.size(), 3u);
  EXPECT_EQ(draw[0], (DrawEntry{ItemKind::kText, old_text, true})) << "kept as it was";
  EXPECT_EQ(draw[1], (DrawEntry{ItemKind::kRectangle, pasted_low, false}));
  EXPECT_EQ(draw[2], (DrawEntry{ItemKind::kButton, pasted_top, false}));
  EXPECT_EQ(model.buttons[static_cast<size_t>(pasted_top)].layer, 2);
}

TEST(DrawList, RebuildNeverExceedsTheDrawListCapacity) {
  DesignModel model;
  for (int i = 0; i < 1100; ++i) {
    int32_t slot = FindFreeSlot(model, ItemKind::kText);
    model.texts[static_cast<size_t>(slot)].uuid = SlotUuid(ItemKind::kText, slot);
    model.texts[static_cast<size_t>(slot)].layer = i;
    model.pages[0].owned.Set(ItemKind::kText, slot, true);
  }
  // Here 1100 texts with distinct layers meet a list of 1025 entries. The first 1025 by layer are
  // placed, and the other 75 are freed and returned as the count.
  EXPECT_EQ(RebuildDrawLists(model), 75);
  EXPECT_EQ(model.pages[0].draw.size(), 1025u);
  EXPECT_EQ(model.texts[1024].layer, 1024);
  EXPECT_EQ(model.texts[1025].uuid, -1);
}

TEST(DrawList, DeletingAnEntryClosesEveryGapAndFreesItsLinks) {
  DesignModel model;
  testing::EnsureGroups(model, 0, 1);
  const int32_t shown = AddItem(model, 0, ItemKind::kText, 0);     // 0
  const int32_t panel = AddItem(model, 0, ItemKind::kPanel);       // 1
  const int32_t top = AddItem(model, 0, ItemKind::kRectangle, 0);  // 2
  const int32_t button = AddItem(model, 0, ItemKind::kButton);     // 3
  RebuildGroups(model);
  ButtonItem& b = model.buttons[static_cast<size_t>(button)];
  b.linked_layers.set(0);
  b.linked_layers.set(2);
  b.linked_layer_count = 2;
  model.users.push_back(UserDef{});
  model.users[0].panel_rights[static_cast<size_t>(panel)] = kPanelAccess;

  // Deleting the panel at position 1 frees its slot and clears its access right for each user. The
  // entries above it move down by one, and so do the group member flags and the button's link from
  // layer 2 to layer 1.
  DeleteDrawEntry(model, 0, 1);  // the panel
  Page& page = model.pages[0];
  EXPECT_EQ(model.panels[static_cast<size_t>(panel)].uuid, -1);
  EXPECT_FALSE(page.owned.Owns(ItemKind::kPanel, panel));
  EXPECT_EQ(model.users[0].panel_rights[static_cast<size_t>(panel)], 0u);
  ASSERT_EQ(page.draw.size(), 3u);
  EXPECT_EQ(page.draw[1].slot, top);
  EXPECT_TRUE(page.groups[0].members[0]);
  EXPECT_TRUE(page.groups[0].members[1]) << "member flag moved down with the rectangle";
  EXPECT_FALSE(page.groups[0].members[2]);
  EXPECT_TRUE(b.linked_layers[1]);
  EXPECT_FALSE(b.linked_layers[2]);

  page.draw[0].hidden = page.draw[1].hidden = true;
  // The button, now at position 2, linked layers 0 and 1, so deleting it clears their hidden
  // flags. The text's slot stays in use.
  DeleteDrawEntry(model, 0, 2);  // the button shows its linked layers again
  EXPECT_FALSE(page.draw[0].hidden);
  EXPECT_FALSE(page.draw[1].hidden);
  EXPECT_EQ(model.texts[static_cast<size_t>(shown)].uuid, SlotUuid(ItemKind::kText, shown));
  DeleteDrawEntry(model, 0, 9);  // out of range: nothing happens
  EXPECT_EQ(page.draw.size(), 2u);
}

TEST(DrawList, SubItemsSwitchedOffByTheirControlAreHidden) {
  DesignModel model;
  testing::EnsureGroups(model, 0, 3);
  const int32_t panel = AddItem(model, 0, ItemKind::kPanel, 0);
  AddItem(model, 0, ItemKind::kRectangle, 0);  // panel tool bar
  const int32_t slider = AddItem(model, 0, ItemKind::kSlider, 1);
  AddItem(model, 0, ItemKind::kText, 1);       // slider caption
  AddItem(model, 0, ItemKind::kRectangle, 2);  // a plain group member
  AddItem(model, 0, ItemKind::kText, 2);
  model.panels[static_cast<size_t>(panel)].features[kFeatureToolBar] = false;
  model.sliders[static_cast<size_t>(slider)].caption_enabled = false;
  RebuildGroups(model);
  // The rectangle after the panel and the text after the slider are hidden because the panel's
  // tool bar and the slider's caption are off. The plain group's members are unaffected.
  HideSwitchedOffSubItems(model);
  const auto& draw = model.pages[0].draw;
  EXPECT_FALSE(draw[0].hidden);
  EXPECT_TRUE(draw[1].hidden);
  EXPECT_FALSE(draw[2].hidden);
  EXPECT_TRUE(draw[3].hidden);
  EXPECT_FALSE(draw[4].hidden);
  EXPECT_FALSE(draw[5].hidden);
}

}  // namespace
}  // namespace rivo
