/*
 * Tests the page operations SwapPages, InsertPage and RemovePage against a four-page fixture.
 * After each operation they follow every reference to a page: button page switches, item page
 * fields and user page rights. They also check the refusals for the global page 0 and for indices
 * at or past page_count. Finally they check that RefreshPageSwitchLists fills only lists flagged
 * as page switches.
 */
#include "model/page_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/model_builder.h"

namespace rivo {
namespace {

using testing::AddItem;

// Four pages: global page 0 and pages 1..3, each with a named button that
// switches to the next page, and a slider.
class PageOrder : public ::testing::Test {
 protected:
  // The switches form a ring: 0→1, 1→2, 2→3 and 3→0, where 0 stands for "none". User 0 gets every
  // page, user 1 only page 2, and user 2 pages 1 and 3.
  void SetUp() override {
    model.page_count = 4;
    for (int32_t p = 0; p < 4; ++p) {
      model.pages[static_cast<size_t>(p)].name = "P" + std::to_string(p);
      buttons[p] = AddItem(model, p, ItemKind::kButton);
      model.buttons[static_cast<size_t>(buttons[p])].page_switch = (p + 1) % 4;
      sliders[p] = AddItem(model, p, ItemKind::kSlider);
    }
    model.users.resize(3);
    model.users[0].pages.set();
    model.users[1].pages.set(2);
    model.users[2].pages.set(1);
    model.users[2].pages.set(3);
  }
  // Reads the current page switch of the button created on fixture page p, wherever that page has
  // moved.
  int32_t SwitchOf(int p) const {
    return model.buttons[static_cast<size_t>(buttons[p])].page_switch;
  }
  int32_t SliderPage(int p) const { return model.sliders[static_cast<size_t>(sliders[p])].page; }

  DesignModel model;
  int32_t buttons[4];
  int32_t sliders[4];
};

// Every operation that moves pages keeps each reference on the page it
// named: a button's page switch, an item's page field and a user's page
// right all follow their page; a switch to a deleted page ends at 0, and the
// global page (switch 0, "none") never moves.
TEST_F(PageOrder, ReferencesFollowTheirPages) {
  // Each case runs one operation on a fresh model. names lists the page names in their new order,
  // so the test can work out where each fixture page went.
  struct Case {
    const char* what;
    bool (*operation)(DesignModel&);
    std::vector<std::string> names;  // the pages afterwards, "" for a new one
  };
  const Case cases[] = {
      {"Move Up page 2", [](DesignModel& m) { return SwapPages(m, 2, 1); }, {"P0", "P2", "P1", "P3"}},
      {"Move Down page 2", [](DesignModel& m) { return SwapPages(m, 2, 3); }, {"P0", "P1", "P3", "P2"}},
      {"Copy page 1 (inserted at 2)", [](DesignModel& m) { return InsertPage(m, 2); },
       {"P0", "P1", "", "P2", "P3"}},
      {"Copy to End", [](DesignModel& m) { return InsertPage(m, 4); }, {"P0", "P1", "P2", "P3", ""}},
      {"Delete page 2", [](DesignModel& m) { return RemovePage(m, 2); }, {"P0", "P1", "P3"}},
      {"Delete page 1", [](DesignModel& m) { return RemovePage(m, 1); }, {"P0", "P2", "P3"}},
  };
  // SetUp runs only once per TEST_F, so the model is reset and rebuilt here to give each case the
  // untouched fixture.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model = DesignModel();
    SetUp();
    const DesignModel before = model;
    ASSERT_TRUE(c.operation(model));
    ASSERT_EQ(model.page_count, static_cast<int32_t>(c.names.size()));
    // Where each page of the fixture went, -1 when it was deleted.
    int32_t now_at[4] = {-1, -1, -1, -1};
    for (int32_t p = 0; p < model.page_count; ++p) {
      const std::string& name = c.names[static_cast<size_t>(p)];
      // An inserted page takes the template's name and starts with no items. Only the all-pages
      // user 0 receives a right to it; user 1 does not.
      if (name.empty()) {
        EXPECT_EQ(model.pages[static_cast<size_t>(p)].name, model.templates.page.name);
        EXPECT_TRUE(model.pages[static_cast<size_t>(p)].draw.empty());
        EXPECT_TRUE(model.users[0].pages[static_cast<size_t>(p)]) << "the administrator sees it";
        EXPECT_FALSE(model.users[1].pages[static_cast<size_t>(p)]);
        continue;
      }
      EXPECT_EQ(model.pages[static_cast<size_t>(p)].name, name);
      // name[1] - '0' turns "P2" back into fixture index 2.
      now_at[name[1] - '0'] = p;
    }
    for (int p = 0; p < 4; ++p) {
      const int32_t at = now_at[p];
      if (at < 0) {
        EXPECT_EQ(model.buttons[static_cast<size_t>(buttons[p])].uuid, -1) << "deleted with P" << p;
        continue;
      }
      const int32_t target = before.buttons[static_cast<size_t>(buttons[p])].page_switch;
      // Example for "Delete page 2": P1's button switched to 2, which is gone, so 0 is expected.
      // P2's own button must have been freed (uuid -1). P3 moves to index 2, and its switch to 0
      // stays 0.
      const int32_t expected = target == 0 || now_at[target] < 0 ? 0 : now_at[target];
      EXPECT_EQ(SwitchOf(p), expected) << "switch on P" << p;
      EXPECT_EQ(SliderPage(p), at) << "page field of P" << p << "'s slider";
      // A user's right moves with its page. For "Move Up page 2", user 1's right on old page 2
      // must now be found at index 1.
      for (size_t u = 0; u < model.users.size(); ++u) {
        EXPECT_EQ(model.users[u].pages[static_cast<size_t>(at)],
                  before.users[u].pages[static_cast<size_t>(p)])
            << "user " << u << " on P" << p;
      }
    }
  }
}

TEST_F(PageOrder, TheGlobalPageAndPagesBeyondTheCountNeverMove) {
  EXPECT_FALSE(SwapPages(model, 0, 1));
  // Index 4 equals page_count, so it names no page.
  EXPECT_FALSE(SwapPages(model, 3, 4));
  EXPECT_FALSE(RemovePage(model, 0));
  EXPECT_FALSE(RemovePage(model, 4));
  EXPECT_FALSE(InsertPage(model, 0));
  // With every page index in use there is no room to insert.
  model.page_count = kMaxPages;
  EXPECT_FALSE(InsertPage(model, 2)) << "every page is in use";
}

// The panel on page 2 is deleted with its page, and user 0's right on panel slot 0 goes with it.
// After the removal, index 3 is no longer used, so it carries no right and takes the template page
// name.
TEST_F(PageOrder, RemovingAPageDeletesItsItemsAndTheirRights) {
  model.users[0].panel_rights[0] = kPanelAccess;
  const int32_t panel = AddItem(model, 2, ItemKind::kPanel);
  ASSERT_EQ(panel, 0);
  ASSERT_TRUE(RemovePage(model, 2));
  EXPECT_EQ(model.panels[0].uuid, -1);
  EXPECT_EQ(model.users[0].panel_rights[0], 0u);
  EXPECT_FALSE(model.users[1].pages[3]) << "the freed last index keeps no right";
  EXPECT_EQ(model.pages[3].name, model.templates.page.name);
}

// A page-switch list gets one row for each ordinary page, 1 to 3, named after it. Its first row is
// selected. A list without the flag keeps no rows.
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
