/*
 * Tests page and item files: exporting items or a whole page to a file, importing the file into
 * another page, and copying a page directly. The fixture's SetUp gives the model three pages. Each
 * test builds items with the model_builder helpers and writes through ExportItems or ExportPage
 * into the fixture's data folder. It then reads back with ImportItems or ImportPage, checking that
 * the ReadReport has no notes. The tests check where pasted items land, how groups and panel
 * rights carry over, and that exporting leaves the model untouched.
 */
#include "project/page_files.h"

#include <gtest/gtest.h>

#include "model/design_history.h"
#include "model/groups.h"
#include "model/item_fields.h"
#include "project_fixture.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

class PageFiles : public ::testing::Test, public testing::ProjectFixture {
 protected:
  // Three pages, so page 2 exists for every import and page 3 is past the end.
  void SetUp() override { model.page_count = 3; }
};

TEST_F(PageFiles, APastedItemGoesOnTopWithAFreshUuid) {
  const int32_t text = testing::AddItem(model, 1, ItemKind::kText);
  model.texts[static_cast<size_t>(text)].text = "copy me";
  // Page 2 already has five items, so the pasted one is sixth.
  for (int i = 0; i < 4; ++i)
    testing::AddItem(model, 2, ItemKind::kButton);
  testing::AddItem(model, 2, ItemKind::kText);
  const std::string clip = data.File(kClipboardItemFile);
  ASSERT_TRUE(ExportItems(clip, model, env, 1, testing::ItemOf(ItemKind::kText, text)));

  ReadReport report;
  ASSERT_TRUE(ImportItems(clip, model, env, 2, true, report));
  EXPECT_TRUE(report.notes.empty()) << "no line the designer wrote is ignored";
  const Page& page = model.pages[2];
  ASSERT_EQ(page.draw.size(), 6u);
  const DrawEntry pasted = page.draw[5];
  ASSERT_EQ(pasted.kind, ItemKind::kText);
  const TextItem& copy = model.texts[static_cast<size_t>(pasted.slot)];
  EXPECT_EQ(copy.text, "copy me");
  // Layer 5 is the pasted item's draw position on page 2, counting from 0.
  EXPECT_EQ(copy.layer, 5);
  // Pasted alone, it joins no group.
  EXPECT_EQ(copy.group, -1);
  // The new UUID comes from the new slot, not from the source item.
  EXPECT_EQ(copy.uuid, SlotUuid(ItemKind::kText, pasted.slot));

  // A missing file fails and adds nothing to the page.
  EXPECT_FALSE(ImportItems(data.File("none.itm"), model, env, 2, true, report));
  EXPECT_EQ(page.draw.size(), 6u);
}

TEST_F(PageFiles, APastedNestedGroupKeepsItsNesting) {
  testing::EnsureGroups(model, 1, 2);
  testing::AddItem(model, 1, ItemKind::kText, 0);
  testing::AddItem(model, 1, ItemKind::kRectangle, 1);
  // Nests one of page 1's two groups in the other; RebuildGroups follows each change to items and
  // groups before the export.
  ASSERT_TRUE(NestGroup(model.pages[1], 1, 0));
  RebuildGroups(model);
  // Page 2 already has three groups, so the pasted groups take indexes 3 and 4.
  testing::EnsureGroups(model, 2, 3);
  for (int32_t g = 0; g < 3; ++g)
    testing::AddItem(model, 2, ItemKind::kButton, g);
  RebuildGroups(model);
  const std::string clip = data.File(kClipboardItemFile);
  ASSERT_TRUE(ExportItems(clip, model, env, 1, testing::GroupOf(1)));
  // The clipboard file carries the nesting on its ItemGroup line.
  EXPECT_NE(data.Read(kClipboardItemFile).find("ItemGroup=1,0\r\n"), std::string::npos);

  ReadReport report;
  ASSERT_TRUE(ImportItems(clip, model, env, 2, true, report));
  EXPECT_TRUE(report.notes.empty()) << "no line the designer wrote is ignored";
  const Page& page = model.pages[2];
  ASSERT_EQ(page.groups.size(), 5u);
  // Group 4 is the pasted outer group, and it nests group 3.
  EXPECT_TRUE(page.groups[4].nested[3]);
  EXPECT_EQ(page.groups[4].members.count(), 2u) << "holds the nested group's text too";
  EXPECT_EQ(page.groups[3].members.count(), 1u);
}

TEST_F(PageFiles, AnImportedPageKeepsItsIndexAndTakesTheFilesName) {
  model.pages[1].name = "Source";
  const int32_t panel = testing::AddItem(model, 1, ItemKind::kPanel);
  // The source panel drives a screen at 10.0.0.9.
  model.panels[static_cast<size_t>(panel)].cells[0].address = Ipv4::FromOctets(10, 0, 0, 9);
  const int32_t old = testing::AddItem(model, 2, ItemKind::kList);
  // User 1 has rights on panel slot 1, which is page 2's panel and goes away with the page.
  model.users.resize(2);
  model.users[1].panel_rights[1] = kPanelAccess;
  const int32_t old_panel = testing::AddItem(model, 2, ItemKind::kPanel);
  ASSERT_EQ(old_panel, 1);
  ASSERT_TRUE(ExportPage(data.File("p.pag"), model, env, 1));

  ReadReport report;
  ASSERT_TRUE(ImportPage(data.File("p.pag"), model, env, 2, true, report));
  EXPECT_TRUE(report.notes.empty()) << "no line the designer wrote is ignored";
  // Importing a page replaces page 2 rather than adding a page.
  EXPECT_EQ(model.page_count, 3);
  EXPECT_EQ(model.pages[2].name, "Source");
  EXPECT_EQ(model.lists[static_cast<size_t>(old)].uuid, -1) << "the page's own items went";
  EXPECT_EQ(model.users[1].panel_rights[1], 0u);
  ASSERT_EQ(model.pages[2].draw.size(), 1u);
  const PanelItem& copy = model.panels[static_cast<size_t>(model.pages[2].draw[0].slot)];
  EXPECT_TRUE(copy.cells[0].address.IsZero()) << "a copy never drives the same screens";
  // Page 3 is past the three pages, so the import fails.
  EXPECT_FALSE(ImportPage(data.File("p.pag"), model, env, 3, true, report));
}

TEST_F(PageFiles, ACopiedPageIsWhatItsPageFileWouldBring) {
  model.pages[1].name = "Source";
  testing::EnsureGroups(model, 1, 1);
  const int32_t text = testing::AddItem(model, 1, ItemKind::kText, 0);
  model.texts[static_cast<size_t>(text)].text = "copy me";
  testing::AddItem(model, 1, ItemKind::kButton, 0);
  testing::AddItem(model, 1, ItemKind::kSlider);
  RebuildGroups(model);
  ASSERT_TRUE(ExportPage(data.File("p.pag"), model, env, 1));
  ReadReport report;
  ASSERT_TRUE(ImportPage(data.File("p.pag"), model, env, 2, true, report));
  EXPECT_TRUE(report.notes.empty()) << "no line the designer wrote is ignored";
  // Kept by value, since CopyPageContents then rewrites page 2.
  const Page through_file = model.pages[2];

  CopyPageContents(model, env, 1, 2);
  const Page& copy = model.pages[2];
  EXPECT_EQ(copy.name, "Source");
  ASSERT_EQ(copy.draw.size(), through_file.draw.size());
  for (size_t i = 0; i < copy.draw.size(); ++i) {
    const DrawEntry entry = copy.draw[i];
    EXPECT_EQ(entry.kind, through_file.draw[i].kind);
    // The copy and the source item at the same draw position must have different UUIDs.
    EXPECT_NE(FieldsOf(std::as_const(model), entry.kind, entry.slot).uuid,
              FieldsOf(std::as_const(model), entry.kind, model.pages[1].draw[i].slot).uuid)
        << "new UUIDs";
  }
  EXPECT_EQ(copy.groups, through_file.groups);
  EXPECT_EQ(model.texts[static_cast<size_t>(copy.draw[0].slot)].text, "copy me");
  EXPECT_EQ(model.pages[1].draw.size(), 3u) << "the source stays";
}

// An export writes the page settled as a save would (layers as draw
// positions, a button's commands closed up), and the design the screens
// show keeps what it has: nothing for the undo history to find.
TEST_F(PageFiles, ExportsSettleACopyAndLeaveTheDesignAsItIs) {
  const int32_t text = testing::AddItem(model, 1, ItemKind::kText);
  const int32_t button = testing::AddItem(model, 1, ItemKind::kButton);
  // Layer 5 disagrees with the text's draw position 0; the file keeps the position.
  model.texts[static_cast<size_t>(text)].layer = 5;
  ButtonState& state = model.buttons[static_cast<size_t>(button)].states[0];
  state.commands.Slot(0).data = "first";
  state.commands.Slot(2).data = "third";  // slot 1 is free
  // Three commands are counted, with slot 1 free between them.
  state.command_count = 3;
  // The history starts from the model as it is, so Commit shows whether the exports changed
  // anything.
  DesignHistory history(model);
  ASSERT_TRUE(ExportPage(data.File("p.pag"), model, env, 1));
  ASSERT_TRUE(
      ExportItems(data.File("b.itm"), model, env, 1, testing::ItemOf(ItemKind::kButton, button)));
  EXPECT_FALSE(history.Commit("Export")) << "the design is as it was";
  EXPECT_EQ(history.undo_count(), 0u);
  EXPECT_EQ(state.command_count, 3);
  EXPECT_TRUE(state.commands[1].IsFree());

  ReadReport report;
  ASSERT_TRUE(ImportPage(data.File("p.pag"), model, env, 2, false, report));
  // The button is draw entry 1, after the text.
  const ButtonState& read =
      model.buttons[static_cast<size_t>(model.pages[2].draw[1].slot)].states[0];
  EXPECT_EQ(read.command_count, 2) << "the file has them closed up";
  EXPECT_EQ(read.commands[1].data, "third");
  EXPECT_EQ(model.texts[static_cast<size_t>(model.pages[2].draw[0].slot)].layer, 0);
  // The item file holds the third command too.
  EXPECT_NE(data.Read("b.itm").find("third"), std::string::npos);
}

}  // namespace
}  // namespace rivo
