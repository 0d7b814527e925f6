// "Input Setting" on its own: inputs, cameras, multi-inputs and signal
// groups.

#include <gtest/gtest.h>

#include "screen_fixture.h"
#include "settings/input_screen.h"

namespace rivo {
namespace {

// The add button among the buttons under the input list (scroll up, add,
// remove, scroll down).
constexpr int kAddButton = 1;

// Screen tests that first fill the model with inputs or signal groups and then open the input
// screen.
class InputScreenTest : public SettingsScreenTest {
 protected:
  void Inputs(int count) {
    for (int i = 0; i < count; ++i) {
      InputNode input = model->templates.input;
      input.address =
          Ipv4::FromOctets(10, 1, static_cast<uint32_t>(i / 200), static_cast<uint32_t>(i % 200));
      // Type "S" sets these apart from a camera added by hand, which gets "I".
      input.type = "S";
      model->inputs.push_back(input);
    }
  }
  void Groups(int count) {
    // The names start at "Group 0": after the first group is removed, the one left is "Group 1".
    FillNamed(model->signal_groups, model->templates.signal_group, count, "Group ");
  }
};

TEST_F(InputScreenTest, CamerasAreAddedUntilTheInputTableIsFull) {
  // One below full, so the first click fills the table and the second click must change nothing.
  Inputs(kMaxInputs - 1);
  InputScreen& screen = Open<InputScreen>();
  const Point add = Centre(screen.right_pane().Button(kAddButton));
  Click(add);
  ASSERT_EQ(model->inputs.size(), static_cast<size_t>(kMaxInputs));
  EXPECT_EQ(model->inputs.back().type, "I") << "a camera added by hand";
  EXPECT_EQ(Undoable(), "Add Input");
  EXPECT_FALSE(screen.right_pane().RowOf(kMaxInputs - 1).Empty()) << "scrolled to it";
  Click(add);
  EXPECT_EQ(model->inputs.size(), static_cast<size_t>(kMaxInputs));
  // The refused add leaves one undo step and shows no report.
  EXPECT_EQ(history->undo_count(), 1u);
  EXPECT_TRUE(window.reports.empty());
  Paint();
}

TEST_F(InputScreenTest, MultiInputsEndAtTheTablesEndOnTheirLastPage) {
  for (int m = 0; m < kMaxMultiInputs - 1; ++m)
    model->multi_inputs.push_back(MultiInput{});
  InputScreen& screen = Open<InputScreen>();
  ASSERT_TRUE(PressTool("2x2 Group"));
  ASSERT_EQ(model->multi_inputs.size(), static_cast<size_t>(kMaxMultiInputs));
  EXPECT_EQ(Undoable(), "Add Multi-Input");
  // Index of the last page of the tab strip, from the table size and the number of multi-inputs
  // per page.
  const int last_page = kMaxMultiInputs / InputScreen::kMultiInputsPerPage - 1;
  EXPECT_FALSE(screen.PageTab(last_page).Empty()) << "the strip shows the last page's tab";
  EXPECT_FALSE(screen.GridCell(InputScreen::kMultiInputsPerPage - 1, 1, 1).Empty());
  // The table is full, so this press must add nothing and leave one undo step.
  ASSERT_TRUE(PressTool("2x2 Group"));
  EXPECT_EQ(model->multi_inputs.size(), static_cast<size_t>(kMaxMultiInputs));
  EXPECT_EQ(history->undo_count(), 1u);
  Paint();
}

TEST_F(InputScreenTest, AGroupIsRemovedOnlyWhenTheUserSaysSo) {
  Groups(2);
  InputScreen& screen = Open<InputScreen>();
  Click(ItemOf(screen.left_pane(), 0));
  // The first question is answered no and the second yes, so only the second remove mark removes a
  // group.
  window.answers = {false, true};
  Click(RemoveMarkOf(screen.left_pane().RowOf(0)));
  EXPECT_EQ(model->signal_groups.size(), 2u);
  EXPECT_EQ(history->undo_count(), 0u);
  Click(RemoveMarkOf(screen.left_pane().RowOf(0)));
  ASSERT_EQ(model->signal_groups.size(), 1u);
  EXPECT_EQ(model->signal_groups[0].name, "Group 1");
  EXPECT_EQ(Undoable(), "Remove Group");
  EXPECT_EQ(window.questions,
            (std::vector<std::string>{"Group will be deleted!", "Group will be deleted!"}));
}

TEST_F(InputScreenTest, ARenamedGroupLosesTheFieldSeparator) {
  Groups(1);
  InputScreen& screen = Open<InputScreen>();
  Click(ItemOf(screen.left_pane(), 0));
  // The comma separates fields in the file's rows, so it is dropped from the name, leaving "Lobby
  // east".
  Type("Lobby, east");
  DoubleClick(ItemOf(screen.left_pane(), 0));
  EXPECT_EQ(model->signal_groups[0].name, "Lobby east");
  EXPECT_EQ(Undoable(), "Rename Group");
  EXPECT_EQ(history->undo_count(), 1u);
}

TEST_F(InputScreenTest, SelectAllTakesEveryInputIntoTheChosenGroupOnly) {
  Inputs(kMaxInputs);
  Groups(2);
  InputScreen& screen = Open<InputScreen>();
  Click(SelectAllOf(screen.right_pane()));
  // With no group chosen, Select All adds nothing and records no undo step.
  EXPECT_EQ(history->undo_count(), 0u) << "no group chosen";
  Click(ItemOf(screen.left_pane(), 1));
  Click(SelectAllOf(screen.right_pane()));
  EXPECT_EQ(model->signal_groups[1].members.size(), static_cast<size_t>(kMaxInputs));
  EXPECT_TRUE(model->signal_groups[0].members.empty());
  EXPECT_EQ(Undoable(), "Select All");
  Click(CancelAllOf(screen.right_pane()));
  EXPECT_TRUE(model->signal_groups[1].members.empty());
  EXPECT_EQ(Undoable(), "Cancel All");
  UndoKey();
  // Undoing Cancel All puts back every input into group 1.
  EXPECT_EQ(model->signal_groups[1].members.size(), static_cast<size_t>(kMaxInputs));
}

}  // namespace
}  // namespace rivo
