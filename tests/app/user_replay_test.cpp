// "User" driven by an event script: a user added and given rights on pages,
// groups, panels and seats, the password rules, the administrator's
// limits, and a removal that the seats' login lists follow.

#include <gtest/gtest.h>

#include "model/new_records.h"
#include "model/users.h"
#include "model/wall_grid.h"
#include "settings_replay_fixture.h"
#include "ui/theme.h"

namespace rivo {
namespace {

class UserReplay : public SettingsReplay {
 protected:
  // The administrator and users u1 to u3; seat 0 admits the administrator
  // and u3; three pages, two groups, a panel that drives a screen.
  std::string Users() {
    return Design([](DesignModel& model) {
      for (int u = 1; u <= 3; ++u) {
        UserDef user;
        user.name = "u" + std::to_string(u);
        model.users.push_back(user);
      }
      NormaliseAdministrator(model);
      TranslationTable translation;
      AddKvmSeat(model, 1, 1, translation);
      AddKvmSeat(model, 1, 1, translation);
      model.kvms[0].users.set(3);
      model.page_count = 3;
      AddSignalGroup(model);
      AddSignalGroup(model);
      const int32_t panel = testing::AddItem(model, 0, ItemKind::kPanel);
      SetWallGrid(model.panels[static_cast<size_t>(panel)], 1, 1);
      model.panels[static_cast<size_t>(panel)].cells[0].address = Ipv4::FromOctets(10, 0, 0, 1);
    });
  }
};

TEST_F(UserReplay, RightsPasswordsLevelsAndARemoval) {
  const std::string project = Users();
  const std::string password = "click @row:Password\n";
  const std::string name = "click @row:User Name\n";
  const std::string script =
      Tab(kScreenUser) +
      // The administrator (selected on entering): a short password is
      // refused with its message, a good one is taken; its name cannot be
      // edited.
      password + Type("abc") + "key Esc\n" + password + Type("Abcdefg1") + name + Type("boss") +
      // A new user: its empty password's edit cancelled (the length rule
      // is named all the same), named, level 300, marked, not sharing.
      "click @tool:New User\n" + password + Typing("Zz9") + "key Esc\nkey Esc\n" + name +
      Type("Guest") + "click @row:User Level\n" + Type("300") +
      Row("Other") /* "Mark", beside the caption "Other" */ + Row("Share Login") +
      // Page 1, group 1, the panel with its Scene function, seat 0's push
      // list and seat 1's login list.
      Check("Page") + Check("Signal Group#2") + Check("Panel") + Check("Panel/Scene") +
      Check("1x1 KVM/Push List") + Check("1x1 KVM/Login List#2") +
      // u2 removed from the list; u1's name emptied removes it too.
      "click @list:u2\nclick @remove:u2\nclick @dialog:OK\nclick @list:u1\n" + name + Type("") +
      "shot " + File("users.png") + "\n";
  const DesignModel& model = RunAndLoad(script, project);

  ASSERT_EQ(model.users.size(), 3u);
  EXPECT_EQ(model.users[0].name, "admin");
  EXPECT_EQ(model.users[0].password, "Abcdefg1");
  EXPECT_EQ(model.users[1].name, "u3");
  const UserDef& guest = model.users[2];
  EXPECT_EQ(guest.name, "Guest");
  EXPECT_EQ(guest.level, 254);
  EXPECT_TRUE(guest.mark);
  EXPECT_FALSE(guest.share);
  EXPECT_TRUE(guest.pages[1]);
  EXPECT_EQ(guest.pages.count(), 1u);
  EXPECT_TRUE(guest.signal_groups[1]);
  EXPECT_EQ(guest.panel_rights[0] & 0xFFFF, kPanelAccess | 0x01);
  EXPECT_TRUE(guest.kvms[0]);
  EXPECT_TRUE(model.kvms[1].users[2]) << "the guest may log in at seat 1";
  EXPECT_TRUE(model.kvms[0].users[1]) << "u3's login flag moved with it";
  EXPECT_FALSE(model.kvms[0].users[2]);
}

// A character the code page has no place for is refused as it is typed,
// with a message under the field, instead of being stored as "?".
TEST_F(UserReplay, ACharacterTheCodePageCannotHoldIsRefusedAtTheBox) {
  const std::string script = Tab(kScreenUser) + "click @list:u1\n" + Row("User Name") +
                             Typing("a𠮷b") + "shot " + File("typing.png") + "\nkey Enter\n";
  const DesignModel& model = RunAndLoad(script, Users());
  EXPECT_EQ(model.users[1].name, "ab");
  EXPECT_GT(PixelsNear(File("typing.png"), Rect{1525, 41 + 22 * 2, 1920, 41 + 22 * 4},
                       theme::kFailureText),
            20)
      << "the message under the field";
}

TEST_F(UserReplay, APasswordThatBreaksARuleIsNamedWhenItsEditIsCancelledToo) {
  struct Case {
    std::string stored;
    bool breaks_a_rule;
  };
  const Case cases[] = {{"", true}, {"abcdefgh", true}, {"Abcdefg1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("stored password '" + c.stored + "'");
    const std::string project = Design([&c](DesignModel& model) {
      NormaliseAdministrator(model);
      AddUser(model, "user");
      model.users[1].password = c.stored;
    });
    // The stored password confirmed, then another one typed and cancelled:
    // either way the edit leaves the stored password, so both show the
    // same frame, with the rule's message over the window or without one.
    const std::string script =
        Tab(kScreenUser) + "click @list:user\nmove 1750 85\nshot " + File("before.png") + "\n" +
        Row("Password") + Type(c.stored) + "shot " + File("confirmed.png") + "\nkey Esc\n" +
        Row("Password") + Typing("Zz9") + "key Esc\nshot " + File("cancelled.png") + "\nkey Esc\n";
    const DesignModel& model = RunAndLoad(script, project);
    EXPECT_EQ(model.users[1].password, c.stored);
    EXPECT_TRUE(SameShots(File("confirmed.png"), File("cancelled.png")));
    EXPECT_NE(SameShots(File("before.png"), File("cancelled.png")), c.breaks_a_rule);
  }
}

// The design file keeps a user's rights only on panels that drive a
// screen: a panel without one is shown greyed and takes no rights, so none
// are ticked that the next save would drop.
TEST_F(UserReplay, RightsAreOfferedOnPanelsThatDriveAScreen) {
  const std::string project = Design([](DesignModel& model) {
    NormaliseAdministrator(model);
    AddUser(model, "user");
    for (int p = 0; p < 2; ++p) {
      const int32_t slot = testing::AddItem(model, 0, ItemKind::kPanel);
      SetWallGrid(model.panels[static_cast<size_t>(slot)], 1, 1);
    }
    model.panels[1].cells[0].address = Ipv4::FromOctets(10, 0, 0, 1);
  });
  const std::string script = Tab(kScreenUser) + "click @list:user\n" + Check("Panel") +
                             Check("Panel/Scene") + Check("Panel#2") + Check("Panel/Scene#2") +
                             "shot " + File("rights.png") + "\n";
  const DesignModel& model = RunAndLoad(script, project);
  EXPECT_EQ(model.users[1].panel_rights[0], 0u) << "no screen: nothing taken";
  EXPECT_EQ(model.users[1].panel_rights[1] & 0xFFFF, kPanelAccess | 0x01);
  // The Scene boxes' left edges: grey for the first panel, white for the
  // second.
  EXPECT_EQ(ShotPixel(File("rights.png"), Point{1196, 148}), Opaque(theme::kDisabledText));
  EXPECT_EQ(ShotPixel(File("rights.png"), Point{1196, 170}), Opaque(theme::kText));
}

TEST_F(UserReplay, UsersComeInFromAFile) {
  const std::string rows = scratch.Write("users.csv", "u1,12,1,0,1|2,0,,1,0|1\nnew,3,0,1,,,,,\n");
  const DesignModel& model =
      RunAndLoad(Tab(kScreenUser) + "click @tool:Import CSV\n" + Type(rows) + "key Esc\n", Users());
  ASSERT_EQ(model.users.size(), 5u);
  const UserDef& u1 = model.users[1];
  EXPECT_EQ(u1.level, 12);
  EXPECT_TRUE(u1.mark);
  EXPECT_FALSE(u1.share);
  EXPECT_TRUE(u1.pages[1] && u1.pages[2]);
  EXPECT_TRUE(u1.kvms[1]);
  EXPECT_TRUE(model.kvms[0].users[1] && model.kvms[1].users[1]);
  EXPECT_EQ(model.users[4].name, "new");
}

}  // namespace
}  // namespace rivo
