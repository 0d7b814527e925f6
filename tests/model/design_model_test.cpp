/*
 * Tests the fixed pools of a design. Each item kind has a pool of slots whose uuid marks them as
 * in use, and a page records the slots it owns in bit flags per kind. ResetSlot, ClearDesign and
 * ClearInstallation return slots, pages and the installation's tables to their empty state.
 */
#include "model/design_model.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/item_fields.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

TEST(DesignModel, NewDesignHasTheGlobalPageAndEveryPoolEmpty) {
  DesignModel model;
  // ClearDesign leaves one page in use out of 64 allocated, with every slot of every kind free, so
  // the first free slot of each kind is 0.
  ClearDesign(model);
  EXPECT_EQ(model.page_count, 1);
  EXPECT_EQ(model.pages.size(), 64u);
  for (ItemKind kind : kItemKinds) {
    for (int32_t slot = 0; slot < PoolCapacity(kind); ++slot) {
      ASSERT_FALSE(IsSlotInUse(model, kind, slot)) << KindName(kind) << " " << slot;
    }
    EXPECT_EQ(FindFreeSlot(model, kind), 0);
  }
  EXPECT_EQ(model.rects.size(), 256u);
  EXPECT_EQ(model.texts.size(), 2048u);
  EXPECT_EQ(model.buttons.size(), 1024u);
  EXPECT_EQ(model.sliders.size(), 512u);
  EXPECT_EQ(model.signals.size(), 128u);
  EXPECT_EQ(model.panels.size(), 64u);
  EXPECT_EQ(model.lists.size(), 256u);
  EXPECT_EQ(model.get_backs.size(), 512u);
  EXPECT_EQ(model.matrices.size(), 64u);
}

TEST(DesignModel, UuidRuleAndFreeSlots) {
  // The uuid is the kind's number times 100000 plus the slot plus one. For example, text slot 2047
  // gives 2 × 100000 + 2048 = 202048.
  EXPECT_EQ(SlotUuid(ItemKind::kRectangle, 0), 100001);
  EXPECT_EQ(SlotUuid(ItemKind::kText, 2047), 202048);
  EXPECT_EQ(SlotUuid(ItemKind::kMatrix, 0), 900001);

  DesignModel model;
  for (int32_t i = 0; i < 64; ++i)
    testing::AddItem(model, 0, ItemKind::kMatrix);
  // All 64 matrix slots are in use, so no free slot is found and AddItem returns -1.
  EXPECT_EQ(FindFreeSlot(model, ItemKind::kMatrix), -1);
  EXPECT_EQ(testing::AddItem(model, 0, ItemKind::kMatrix), -1);
  // Resetting slot 17 frees it and copies the matrix template into it, so it becomes the first
  // free slot again.
  ResetSlot(model, ItemKind::kMatrix, 17);
  EXPECT_EQ(FindFreeSlot(model, ItemKind::kMatrix), 17);
  EXPECT_EQ(model.matrices[17].uuid, -1);
  EXPECT_EQ(model.matrices[17].outputs[0].texts[0], model.templates.matrix.outputs[0].texts[0]);

  // Out-of-range lookups answer "none" and write nothing.
  EXPECT_FALSE(FieldsOf(model, ItemKind::kPanel, 64));
  EXPECT_FALSE(FieldsOf(model, ItemKind::kNone, 0));
  EXPECT_EQ(FindFreeSlot(model, static_cast<ItemKind>(12)), -1);
  // Slot 4096 lies past the text pool of 2048, so this reset must write nothing.
  ResetSlot(model, ItemKind::kText, 4096);
}

TEST(DesignModel, ResetSlotCopiesTheAdjustedTemplate) {
  DesignModel model;
  model.templates.button.states[0].text.text = "Normal";
  model.buttons[3].uuid = 300004;
  model.buttons[3].states[0].commands.Slot(5).data = "{Go}";
  // The reset copies the template, so the text set in the template's first state appears and the
  // command written into slot 5 is gone.
  ResetSlot(model, ItemKind::kButton, 3);
  EXPECT_EQ(model.buttons[3].uuid, -1);
  EXPECT_EQ(model.buttons[3].states[0].text.text, "Normal");
  EXPECT_TRUE(model.buttons[3].states[0].commands[5].IsFree());
}

TEST(DesignModel, ClearDesignKeepsTheInstallation) {
  DesignModel model;
  testing::AddItem(model, 0, ItemKind::kText);
  model.page_count = 3;
  model.inputs.push_back(InputNode{});
  // ClearDesign empties pages and ownership but keeps the inputs; only ClearInstallation removes
  // them.
  ClearDesign(model);
  EXPECT_EQ(model.page_count, 1);
  EXPECT_TRUE(model.pages[0].draw.empty());
  EXPECT_FALSE(model.pages[0].owned.Owns(ItemKind::kText, 0));
  EXPECT_EQ(model.inputs.size(), 1u);
  ClearInstallation(model);
  EXPECT_TRUE(model.inputs.empty());
}

// A page's owned slots are found kind by kind, across word boundaries, and
// never in the neighbouring kind's slots.
TEST(DesignModel, NextOwnedFindsEachOwnedSlotOfItsKindOnly) {
  OwnershipFlags owned;
  const int32_t last_text = PoolCapacity(ItemKind::kText) - 1;
  // Slots 63 and 64, slot 127, and the pool's last slot probe the edges of the flag words and of
  // the pool.
  for (int32_t slot : {0, 63, 64, 127, 1000, last_text})
    owned.Set(ItemKind::kText, slot, true);
  owned.Set(ItemKind::kRectangle, PoolCapacity(ItemKind::kRectangle) - 1, true);
  owned.Set(ItemKind::kButton, 0, true);

  std::vector<int32_t> found;
  for (int32_t slot = owned.NextOwned(ItemKind::kText, 0); slot >= 0;
       slot = owned.NextOwned(ItemKind::kText, slot + 1))
    found.push_back(slot);
  EXPECT_EQ(found, (std::vector<int32_t>{0, 63, 64, 127, 1000, last_text}));
  EXPECT_EQ(owned.NextOwned(ItemKind::kText, 128), 1000);
  EXPECT_EQ(owned.NextOwned(ItemKind::kText, last_text + 1), -1);
  EXPECT_EQ(owned.NextOwned(ItemKind::kRectangle, 0), PoolCapacity(ItemKind::kRectangle) - 1);
  EXPECT_EQ(owned.NextOwned(ItemKind::kSlider, 0), -1) << "the button before it is not a slider";
  EXPECT_EQ(owned.NextOwned(ItemKind::kNone, 0), -1);

  // Clearing slot 63 makes the search from 1 skip straight to 64.
  owned.Set(ItemKind::kText, 63, false);
  EXPECT_EQ(owned.NextOwned(ItemKind::kText, 1), 64);
  EXPECT_FALSE(owned.Owns(ItemKind::kText, 63));
  EXPECT_TRUE(owned.Owns(ItemKind::kText, 64));
}

}  // namespace
}  // namespace rivo
