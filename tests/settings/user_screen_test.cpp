// "User" on its own: who may log in, with which rights.

#include <gtest/gtest.h>

#include "model/users.h"
#include "screen_fixture.h"
#include "settings/user_screen.h"

namespace rivo {
namespace {

// The information panel's rows as the screen shows them: the heading, then
// "User Name", "Password", "User Level".
constexpr int kName = 1;
// Row 0 is the heading, so 1 is the name row and 3 the level row.
constexpr int kLevel = 3;

class UserScreenTest : public SettingsScreenTest {
 protected:
  // The administrator and `count` - 1 users.
  void Users(int count) {
    // With the administrator alone in slot 0, FillNamed's naming by table size makes Users(3) give
    // "user1" and "user2".
    NormaliseAdministrator(*model);
    FillNamed(model->users, model->templates.user, count, "user");
  }
};

TEST_F(UserScreenTest, NewUsersEndAtTheTablesEndWithoutAStep) {
  Users(kMaxUsers - 1);
  UserScreen& screen = Open<UserScreen>();
  ASSERT_TRUE(PressTool("New User"));
  ASSERT_EQ(model->users.size(), static_cast<size_t>(kMaxUsers));
  // The new user becomes the chosen one, at the last index.
  EXPECT_EQ(screen.selected_user(), kMaxUsers - 1);
  EXPECT_FALSE(screen.left_pane().RowOf(kMaxUsers - 1).Empty()) << "scrolled to it";
  EXPECT_EQ(Undoable(), "New User");
  ASSERT_TRUE(PressTool("New User"));
  EXPECT_EQ(model->users.size(), static_cast<size_t>(kMaxUsers));
  EXPECT_EQ(history->undo_count(), 1u);
  EXPECT_TRUE(window.reports.empty());
  Paint();
}

TEST_F(UserScreenTest, TheAdministratorKeepsItsNameAndItsPlace) {
  Users(2);
  UserScreen& screen = Open<UserScreen>();
  // Clicks on the administrator's remove mark, name and level must open no question or dialog and
  // change nothing.
  ASSERT_EQ(screen.selected_user(), 0) << "the administrator is chosen on entry";
  const std::string name = model->users[0].name;
  Click(RemoveMarkOf(screen.left_pane().RowOf(0)));
  Click(ValueOf(screen, kName));
  Click(ValueOf(screen, kLevel));
  EXPECT_TRUE(window.questions.empty());
  EXPECT_EQ(window.dialogs, 0);
  EXPECT_EQ(model->users.size(), 2u);
  EXPECT_EQ(model->users[0].name, name);
  EXPECT_EQ(history->undo_count(), 0u);
}

TEST_F(UserScreenTest, AUserGoesWhenTheUserSaysSoOrWhenItsNameIsEmptied) {
  Users(3);
  UserScreen& screen = Open<UserScreen>();
  Click(ItemOf(screen.left_pane(), 1));
  // Answering no to the delete question keeps the user and records no step.
  window.answers = {false};
  Click(RemoveMarkOf(screen.left_pane().RowOf(1)));
  EXPECT_EQ(model->users.size(), 3u);
  EXPECT_EQ(window.questions, std::vector<std::string>{"User will be deleted!"});
  EXPECT_EQ(history->undo_count(), 0u);

  // Clears the next entry dialog's text and confirms it empty; the name row's click opens that
  // dialog.
  Type("");
  Click(ValueOf(screen, kName));
  ASSERT_EQ(model->users.size(), 2u) << "emptying the name removes the user";
  // Removing slot 1 moves "user2" down into it.
  EXPECT_EQ(model->users[1].name, "user2");
  EXPECT_EQ(window.questions.size(), 1u) << "without a question";
  EXPECT_EQ(Undoable(), "Remove User");
  UndoKey();
  EXPECT_EQ(model->users.size(), 3u);
}

TEST_F(UserScreenTest, ATypedLevelIsHeldWithinTheLevels) {
  Users(2);
  UserScreen& screen = Open<UserScreen>();
  Click(ItemOf(screen.left_pane(), 1));
  // 999 is above the highest level, so the stored level is held at kHighestUserLevel.
  Type("999");
  Click(ValueOf(screen, kLevel));
  EXPECT_EQ(model->users[1].level, kHighestUserLevel);
  EXPECT_EQ(Undoable(), "User Level");
}

// A file with a refused row changes nothing; one without is one step.
TEST_F(UserScreenTest, ATableFileComesInWholeAsOneStepOrNotAtAll) {
  Users(2);
  Open<UserScreen>();
  // The first file's second row ",5" is refused, so that whole file is rejected; the second holds
  // only the guest row and is taken.
  for (const char* rows : {"guest,3,0,1,,,,,\n,5\n", "guest,3,0,1,,,,,\n"}) {
    // Typed before the tool press so the file dialog that "Import CSV" opens reads this path and
    // Enter.
    host.Type(data.Write("users.csv", rows));
    host.PressKey(Key::kEnter);
    ASSERT_TRUE(PressTool("Import CSV"));
  }
  EXPECT_EQ(window.reports, (std::vector<std::string>{"Import failed!", "Import done."}));
  EXPECT_EQ(window.details.at(1), "1 added, 0 updated");
  ASSERT_EQ(model->users.size(), 3u);
  // The guest is appended after the two users, with level 3 from its second field.
  EXPECT_EQ(model->users[2].level, 3);
  // The refused file left no step, so only the successful import is in the history.
  EXPECT_EQ(history->undo_count(), 1u);
  EXPECT_EQ(Undoable(), "Import CSV");
  UndoKey();
  EXPECT_EQ(model->users.size(), 2u);
}

}  // namespace
}  // namespace rivo
