#include "model/page_order.h"

#include <gtest/gtest.h>

#include "support/model_builder.h"

namespace rivo {
namespace {

using testing::AddItem;

// Four pages: global page 0 and pages 1..3, each with a named button that
// switches to the next page, and a slider.
class PageOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    model.page_count = 4;
    for (int32_t p = 0; p < 4; ++p) {
      model.pages[static_cast<size_t>(p)].name = "P" + std::to_string(p);
      buttons[p] = AddItem(model, p, ItemKind::kButton);
      model.buttons[static_cast<size_t>(buttons[p])].page_switch = (p + 1) % 4;
      sliders[p] = AddItem(model, p, ItemKind::kSlider);
    }
    model.users.resize(2);
    model.users[0].pages.set();
    model.users[1].pages.set(2);
  }
  int32_t SwitchOf(int p) const {
    return model.buttons[static_cast<size_t>(buttons[p])].page_switch;
  }
  int32_t SliderPage(int p) const { return model.sliders[static_cast<size_t>(sliders[p])].page; }

  DesignModel model;
  int32_t buttons[4];
  int32_t sliders[4];
};

TEST_F(PageOrder, SwappingPagesKeepsSwitchesOnTheirPages) {
  ASSERT_TRUE(SwapPages(model, 2, 1));
  EXPECT_EQ(model.pages[1].name, "P2");
  EXPECT_EQ(model.pages[2].name, "P1");
  EXPECT_EQ(SwitchOf(0), 2) << "still switches to the page named P1";
  EXPECT_EQ(SwitchOf(1), 1) << "still switches to the page named P2";
  EXPECT_EQ(SliderPage(1), 2);
  EXPECT_EQ(SliderPage(2), 1);
  EXPECT_TRUE(model.users[1].pages[2]) << "rights stay with the index";
  EXPECT_FALSE(SwapPages(model, 0, 1)) << "the global page never moves";
  EXPECT_FALSE(SwapPages(model, 3, 4));
}

TEST_F(PageOrder, InsertingAPageMovesLaterPagesAndReferences) {
  ASSERT_TRUE(InsertPage(model, 2));
  EXPECT_EQ(model.page_count, 5);
  EXPECT_EQ(model.pages[2].name, model.templates.page.name);
  EXPECT_TRUE(model.pages[2].draw.empty());
  EXPECT_EQ(model.pages[3].name, "P2");
  EXPECT_EQ(SwitchOf(0), 1);
  EXPECT_EQ(SwitchOf(1), 3);
  EXPECT_EQ(SwitchOf(2), 4);
  EXPECT_EQ(SliderPage(3), 4);
  EXPECT_TRUE(model.users[1].pages[3]);
  EXPECT_FALSE(model.users[1].pages[2]);
  EXPECT_TRUE(model.users[0].pages[2]);
  model.page_count = 64;
  EXPECT_FALSE(InsertPage(model, 2));
}

TEST_F(PageOrder, RemovingAPageDeletesItsItemsAndFixesReferences) {
  model.users[0].panel_rights[0] = kPanelAccess;
  const int32_t panel = AddItem(model, 2, ItemKind::kPanel);
  ASSERT_EQ(panel, 0);
  model.current_page = 3;
  ASSERT_TRUE(RemovePage(model, 2));
  EXPECT_EQ(model.page_count, 3);
  EXPECT_EQ(model.current_page, 0);
  EXPECT_EQ(model.pages[2].name, "P3");
  EXPECT_EQ(model.buttons[static_cast<size_t>(buttons[2])].uuid, -1);
  EXPECT_EQ(model.panels[0].uuid, -1);
  EXPECT_EQ(model.users[0].panel_rights[0], 0u);
  EXPECT_EQ(SwitchOf(1), 0) << "pointed at the deleted page";
  EXPECT_EQ(SwitchOf(3), 0) << "pointed at page 0 before";
  EXPECT_EQ(SwitchOf(0), 1);
  EXPECT_EQ(SliderPage(3), 2);
  EXPECT_FALSE(model.users[1].pages[2]);
  EXPECT_EQ(model.pages[3].name, model.templates.page.name);
  EXPECT_FALSE(RemovePage(model, 0));
  EXPECT_FALSE(RemovePage(model, 3));
}

TEST_F(PageOrder, PageSwitchListsNameTheOrdinaryPages) {
  const int32_t list = AddItem(model, 1, ItemKind::kList);
  model.lists[static_cast<size_t>(list)].page_switch = true;
  const int32_t plain = AddItem(model, 1, ItemKind::kList);
  RefreshPageSwitchLists(model);
  const ListItem& l = model.lists[static_cast<size_t>(list)];
  ASSERT_EQ(l.rows.size(), 3u);
  EXPECT_EQ(l.rows[0].text, "P1");
  EXPECT_EQ(l.rows[2].text, "P3");
  EXPECT_EQ(l.selected_row, 0);
  EXPECT_TRUE(model.lists[static_cast<size_t>(plain)].rows.empty());
}

}  // namespace
}  // namespace rivo
