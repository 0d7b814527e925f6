#include "model/links.h"

#include <gtest/gtest.h>

#include "model/composite.h"
#include "model/draw_list.h"
#include "model/groups.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

using testing::AddItem;

// Buttons 0 and 1 share link number 7; button 0 links a free text and a
// slider's caption, which its slider switches off; button 1 links a
// rectangle; group 0 holds a slider, its caption and a text.
class Links : public ::testing::Test {
 protected:
  Links() {
    testing::EnsureGroups(model, 0, 1);
    first = AddItem(model, 0, ItemKind::kButton);   // 0
    second = AddItem(model, 0, ItemKind::kButton);  // 1
    AddItem(model, 0, ItemKind::kText);             // 2
    AddItem(model, 0, ItemKind::kSlider, 0);        // 3
    AddItem(model, 0, ItemKind::kText, 0);          // 4, its caption
    AddItem(model, 0, ItemKind::kRectangle);        // 5
    RebuildGroups(model);
    HideSwitchedOffSubItems(model);
    ButtonItem& a = model.buttons[static_cast<size_t>(first)];
    a.rect = Rect{0, 0, 100, 100};
    a.link = 7;
    model.buttons[static_cast<size_t>(second)].link = 7;
    LinkLayers(model, 0, first, 2);
    LinkLayers(model, 0, first, 4);  // the whole group, but the button itself
    LinkLayers(model, 0, second, 5);
  }
  bool Hidden(size_t position) const { return model.pages[0].draw[position].hidden; }

  DesignModel model;
  int32_t first = -1, second = -1;
};

TEST_F(Links, AnItemOfAGroupLinksTheWholeGroup) {
  const ButtonItem& a = model.buttons[static_cast<size_t>(first)];
  EXPECT_EQ(a.linked_layer_count, 3);
  EXPECT_TRUE(a.linked_layers[2] && a.linked_layers[3] && a.linked_layers[4]);
  LinkLayers(model, 0, first, 0);
  EXPECT_FALSE(a.linked_layers[0]) << "never the button itself";
}

TEST_F(Links, ALinkGroupSpansThePages) {
  model.page_count = 2;
  const int32_t other = AddItem(model, 1, ItemKind::kButton);
  ButtonItem& b = model.buttons[static_cast<size_t>(other)];
  b.mode = kButtonToggle;
  b.link = 7;
  b.rect = Rect{0, 0, 100, 100};
  ButtonItem& a = model.buttons[static_cast<size_t>(first)];
  a.default_state = 1;
  ApplyButtonState(model, 0, first);
  ASSERT_FALSE(Hidden(2));
  TryButtonInDesign(model, 1, other, Point{10, 10});
  EXPECT_EQ(b.default_state, 1);
  EXPECT_EQ(a.default_state, 0) << "the global page's button of link 7 lets go";
  EXPECT_TRUE(Hidden(2)) << "and hides its linked layers";
}

TEST_F(Links, ADoubleClickTriesTheButtonsActionOnTheDesign) {
  ButtonItem& a = model.buttons[static_cast<size_t>(first)];
  ButtonItem& b = model.buttons[static_cast<size_t>(second)];
  b.default_state = 1;
  TryButtonInDesign(model, 0, first, Point{10, 10});  // a toggle, now pushed
  EXPECT_EQ(a.default_state, 1);
  EXPECT_EQ(b.default_state, 0) << "the other button of link 7 goes back";
  EXPECT_TRUE(Hidden(5)) << "and hides its linked layers";
  EXPECT_FALSE(Hidden(2));
  EXPECT_FALSE(Hidden(3));
  EXPECT_TRUE(Hidden(4)) << "the caption its slider switches off stays hidden";
  TryButtonInDesign(model, 0, first, Point{10, 10});
  EXPECT_EQ(a.default_state, 0);
  EXPECT_TRUE(Hidden(2) && Hidden(3));

  struct Case {
    int32_t mode;
    Point at;
    int32_t state;
  };
  const Case cases[] = {{kButtonLeftRight, {60, 10}, 1},
                        {kButtonLeftRight, {40, 90}, 0},
                        {kButtonUpDown, {10, 50}, 1},
                        {kButtonUpDown, {90, 49}, 0},
                        {kButtonClick, {90, 90}, 0}};
  for (const Case& c : cases) {
    a.mode = c.mode;
    TryButtonInDesign(model, 0, first, c.at);
    EXPECT_EQ(a.default_state, c.state) << c.mode << " at " << c.at.x << "," << c.at.y;
  }
}

}  // namespace
}  // namespace rivo
