// "KVM Setting" on its own: the seats, their shapes and backgrounds.

#include <gtest/gtest.h>

#include "screen_fixture.h"
#include "settings/kvm_screen.h"
#include "support/test_pictures.h"

namespace rivo {
namespace {

// The information panel's row of the seat's background picture, and the
// remove button among the buttons under the seat list (scroll up, add,
// remove, scroll down).
constexpr int kPicture = 2;
// Counted from zero in the order listed above, so 0 is scroll up, 1 add and 2 remove.
constexpr int kRemoveButton = 2;

class KvmScreenTest : public SettingsScreenTest {
 protected:
  // FillNamed names each added seat after its place in the table, so on an empty table Seats(5)
  // gives "Seat 0" to "Seat 4", which the range test below relies on.
  void Seats(int count) { FillNamed(model->kvms, model->templates.kvm, count, "Seat "); }
};

// Each shape tool appends one seat named by its caption, with that caption's rows and columns, as
// a single undo step labelled "Add KVM".
TEST_F(KvmScreenTest, EachShapeToolAddsItsSeatAsAStepAndShowsIt) {
  struct Case {
    const char* tool;
    int32_t rows;
    int32_t columns;
  };
  const Case cases[] = {{"1x1 KVM", 1, 1}, {"1x3 KVM", 1, 3}, {"1x4 KVM", 1, 4},
                        {"2x1 KVM", 2, 1}, {"2x2 KVM", 2, 2}, {"2x4 KVM", 2, 4}};
  KvmScreen& screen = Open<KvmScreen>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    // Taken per case so each press is checked to add exactly one step, whatever the earlier cases
    // left.
    const size_t before = history->undo_count();
    ASSERT_TRUE(PressTool(c.tool));
    // New seats are appended, so the last record is the one the press made.
    const KvmDef& seat = model->kvms.back();
    EXPECT_EQ(seat.rows, c.rows);
    EXPECT_EQ(seat.columns, c.columns);
    EXPECT_EQ(seat.name, c.tool);
    EXPECT_EQ(history->undo_count(), before + 1);
    EXPECT_EQ(Undoable(), "Add KVM");
    // The new seat is the one chosen: its screens are shown.
    EXPECT_FALSE(screen.ScreenRect(c.rows - 1, c.columns - 1).Empty());
  }
  // Undo takes back only the latest step: six seats added, one undone leaves five.
  UndoKey();
  EXPECT_EQ(model->kvms.size(), std::size(cases) - 1);
}

// One free slot: the first press fills the table, and the second neither adds a seat, a step, a
// question nor a report.
TEST_F(KvmScreenTest, TheTableEndsAtItsLastSeatWithoutAStep) {
  Seats(kMaxKvms - 1);
  KvmScreen& screen = Open<KvmScreen>();
  ASSERT_TRUE(PressTool("2x2 KVM"));
  ASSERT_EQ(model->kvms.size(), static_cast<size_t>(kMaxKvms));
  EXPECT_FALSE(screen.left_pane().RowOf(kMaxKvms - 1).Empty()) << "scrolled to the new seat";
  EXPECT_FALSE(screen.ScreenRect(1, 1).Empty());
  ASSERT_TRUE(PressTool("2x2 KVM"));
  EXPECT_EQ(model->kvms.size(), static_cast<size_t>(kMaxKvms));
  // The history starts at Open, after Seats filled the table, so the only step is the first press.
  EXPECT_EQ(history->undo_count(), 1u);
  EXPECT_TRUE(window.questions.empty());
  EXPECT_TRUE(window.reports.empty());
  // The full table must still paint without failing.
  Paint();
}

TEST_F(KvmScreenTest, ARangeOfSeatsGoesAsOneStepAndComesBackWhole) {
  Seats(5);
  KvmScreen& screen = Open<KvmScreen>();
  const Point remove = Centre(screen.left_pane().Button(kRemoveButton));
  // Remove with no seat chosen must leave the history untouched.
  Click(remove);
  EXPECT_EQ(history->undo_count(), 0u) << "nothing chosen, nothing removed";
  // A click on row 1 then a shift-click on row 3 chooses rows 1 to 3, so removing them leaves
  // "Seat 0" and "Seat 4".
  Click(ItemOf(screen.left_pane(), 1));
  ShiftClick(ItemOf(screen.left_pane(), 3));
  Click(remove);
  ASSERT_EQ(model->kvms.size(), 2u);
  EXPECT_EQ(model->kvms[1].name, "Seat 4");
  EXPECT_EQ(history->undo_count(), 1u);
  EXPECT_EQ(Undoable(), "Remove KVM");
  // One undo brings back all three seats in their old places, so "Seat 2" is at index 2 again.
  UndoKey();
  ASSERT_EQ(model->kvms.size(), 5u);
  EXPECT_EQ(model->kvms[2].name, "Seat 2");
}

TEST_F(KvmScreenTest, ClearingAsksFirstAndNoKeepsEverySeat) {
  Seats(3);
  Open<KvmScreen>();
  // Answers are used in order: the first question gets no, the second yes.
  window.answers = {false, true};
  // ConfirmClear only asks; the seats go only when Clear is called after a yes.
  EXPECT_FALSE(current->ConfirmClear());
  EXPECT_EQ(model->kvms.size(), 3u);
  ASSERT_TRUE(current->ConfirmClear());
  current->Clear();
  EXPECT_TRUE(model->kvms.empty());
  EXPECT_EQ(window.questions,
            (std::vector<std::string>{"All KVM will be deleted!", "All KVM will be deleted!"}));
}

TEST_F(KvmScreenTest, APictureWhoseNameTheListCannotHoldIsRefusedAndNamed) {
  Seats(1);
  // The picture file really exists, so the refusal can only come from the '|' in its name.
  testing::WriteSolidPicture(data.File("back|ground.png"), 8, 8, PictureFormat::kPng);
  KvmScreen& screen = Open<KvmScreen>();
  Click(ItemOf(screen.left_pane(), 0));
  // Queued before the click, so the file dialog that the picture row opens reads this name and
  // Enter.
  host.Type("back|ground.png");
  host.PressKey(Key::kEnter);
  Click(ValueOf(screen, kPicture));
  EXPECT_EQ(window.dialogs, 1);
  EXPECT_EQ(window.reports, std::vector<std::string>{"Open failed!"});
  EXPECT_EQ(window.details.at(0), "Not allowed here: |");
  EXPECT_TRUE(model->kvms[0].picture.empty());
  EXPECT_EQ(history->undo_count(), 0u);
}

}  // namespace
}  // namespace rivo
