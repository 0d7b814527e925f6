#include <gtest/gtest.h>

#include "model/installation_removal.h"
#include "model/users.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

constexpr Ipv4 Address(int d) { return Ipv4::FromOctets(10, 0, 0, static_cast<uint32_t>(d)); }

// A design of `users` users (the administrator first) with their names.
DesignModel WithUsers(int users) {
  DesignModel model;
  for (int u = 0; u < users; ++u) {
    UserDef user;
    user.name = u == 0 ? "admin" : "u" + std::to_string(u);
    model.users.push_back(user);
  }
  NormaliseAdministrator(model);
  return model;
}

TEST(EraseFlag, LaterFlagsMoveDownAndTheLastClears) {
  struct Case {
    const char* flags;  // bit 7 first
    size_t index;
    const char* result;
  };
  const Case cases[] = {
      {"10110110", 2, "01011010"}, {"10110110", 0, "01011011"}, {"10110110", 7, "00110110"},
      {"11111111", 3, "01111111"}, {"10110110", 8, "10110110"},  // beyond: unchanged
  };
  for (const Case& c : cases) {
    std::bitset<8> flags(c.flags);
    EraseFlag(flags, c.index);
    EXPECT_EQ(flags.to_string(), c.result) << c.flags << " without " << c.index;
  }
}

TEST(Removal, SignalGroupTakesEveryReferenceAlong) {
  TranslationTable translation;
  DesignModel model = WithUsers(3);
  for (int g = 0; g < 5; ++g) {
    SignalGroup group;
    group.name = "G" + std::to_string(g);
    model.signal_groups.push_back(group);
  }
  UserDef& user = model.users[1];
  user.signal_groups.set(1);
  user.signal_groups.set(3);
  user.signal_groups.set(4);
  const int32_t shows_later = testing::AddItem(model, 0, ItemKind::kSignal);
  const int32_t shows_earlier = testing::AddItem(model, 0, ItemKind::kSignal);
  PreviewItem& signal = model.signals[static_cast<size_t>(shows_later)];
  signal.signal_groups.set(2);
  signal.signal_groups.set(3);
  signal.signal_groups.set(4);
  model.signals[static_cast<size_t>(shows_earlier)].signal_groups.set(0);
  const PreviewItem untouched = model.signals[static_cast<size_t>(shows_earlier)];
  const int32_t lists[] = {testing::AddItem(model, 0, ItemKind::kList),
                           testing::AddItem(model, 0, ItemKind::kList),
                           testing::AddItem(model, 0, ItemKind::kList)};
  const int32_t list_groups[] = {1, 2, 4};
  for (int l = 0; l < 3; ++l)
    model.lists[static_cast<size_t>(lists[l])].signal_group = list_groups[l];

  RemoveSignalGroup(model, 2, translation);

  ASSERT_EQ(model.signal_groups.size(), 4u);
  EXPECT_EQ(model.signal_groups[2].name, "G3");
  EXPECT_EQ(model.users[1].signal_groups.to_ulong(), 0b1110u) << "groups 3 and 4 are now 2 and 3";
  EXPECT_TRUE(model.users[0].signal_groups.all()) << "the administrator keeps every group";
  const PreviewItem& after = model.signals[static_cast<size_t>(shows_later)];
  EXPECT_EQ(after.signal_groups.to_ulong(), 0b1100u);
  ASSERT_EQ(after.label.entries.size(), 2u);
  EXPECT_EQ(after.label.entries[0].text, "G3");
  EXPECT_EQ(after.label.entries[1].text, "G4");
  EXPECT_EQ(model.signals[static_cast<size_t>(shows_earlier)], untouched);
  EXPECT_EQ(model.lists[static_cast<size_t>(lists[0])].signal_group, 1);
  EXPECT_EQ(model.lists[static_cast<size_t>(lists[1])].signal_group, -1) << "its group is gone";
  EXPECT_EQ(model.lists[static_cast<size_t>(lists[2])].signal_group, 3);
}

TEST(Removal, MultiInputTakesTheGroupsFlagsAlong) {
  DesignModel model;
  for (int m = 0; m < 4; ++m) {
    MultiInput grid;
    grid.name = "M" + std::to_string(m);
    model.multi_inputs.push_back(grid);
  }
  SignalGroup group;
  group.multi_inputs.set(0);
  group.multi_inputs.set(1);
  group.multi_inputs.set(3);
  model.signal_groups.push_back(group);
  RemoveMultiInput(model, 1);
  ASSERT_EQ(model.multi_inputs.size(), 3u);
  EXPECT_EQ(model.multi_inputs[2].name, "M3");
  EXPECT_EQ(model.signal_groups[0].multi_inputs.to_ulong(), 0b101u);
}

TEST(Removal, ARangeOfSeatsGoesWholeAndThePushRightsFollow) {
  DesignModel model = WithUsers(2);
  for (int k = 0; k < 6; ++k) {
    KvmDef seat;
    seat.name = "K" + std::to_string(k);
    model.kvms.push_back(seat);
  }
  model.users[1].kvms.set(1);
  model.users[1].kvms.set(3);
  model.users[1].kvms.set(5);
  RemoveKvmSeats(model, 2, 4);
  ASSERT_EQ(model.kvms.size(), 3u);
  EXPECT_EQ(model.kvms[0].name, "K0");
  EXPECT_EQ(model.kvms[1].name, "K1");
  EXPECT_EQ(model.kvms[2].name, "K5");
  EXPECT_EQ(model.users[1].kvms.to_ulong(), 0b110u);
  EXPECT_TRUE(model.users[0].kvms.all());

  RemoveKvmSeats(model, 1, 100);  // clipped to the table
  ASSERT_EQ(model.kvms.size(), 1u);
  RemoveKvmSeats(model, 5, 6);  // beyond the table: nothing
  EXPECT_EQ(model.kvms.size(), 1u);
}

TEST(Removal, ARangeOfInputsGoesWholeWithItsReferences) {
  DesignModel model;
  for (int i = 1; i <= 5; ++i) {
    InputNode input;
    input.address = Address(i);
    model.inputs.push_back(input);
  }
  SignalGroup group;
  for (int i = 1; i <= 5; ++i)
    group.members.push_back({Address(i), 0});
  group.members.push_back({Address(3), 0});  // named twice, as a hand-made file may
  model.signal_groups.push_back(group);
  const size_t matrix = static_cast<size_t>(testing::AddItem(model, 0, ItemKind::kMatrix));
  model.matrices[matrix].inputs[1].address = Address(2);
  model.matrices[matrix].inputs[5].address = Address(2);
  model.matrices[matrix].inputs[5].texts[1] = "udp://224.168.0.2:1";
  MultiInput grid;
  grid.rows = 1;
  grid.columns = 2;
  grid.Cell(0, 0) = {Address(2), 0};
  grid.Cell(0, 1) = {Address(5), 0};
  model.multi_inputs.push_back(grid);

  // Consecutive entries: each one moves into the place of the one before.
  RemoveInputs(model, 1, 3);
  ASSERT_EQ(model.inputs.size(), 2u);
  EXPECT_EQ(model.inputs[0].address, Address(1));
  EXPECT_EQ(model.inputs[1].address, Address(5));
  ASSERT_EQ(model.signal_groups[0].members.size(), 2u);
  EXPECT_EQ(model.signal_groups[0].members[1].address, Address(5));
  EXPECT_EQ(model.multi_inputs[0].Cell(0, 0), InputRef{});
  EXPECT_TRUE(model.matrices[matrix].inputs[1].address.IsZero());
  EXPECT_TRUE(model.matrices[matrix].inputs[5].address.IsZero());
  EXPECT_EQ(model.matrices[matrix].inputs[5].texts[1], "");
  EXPECT_EQ(model.multi_inputs[0].Cell(0, 1).address, Address(5));
}

TEST(Removal, UserTakesTheSeatsLoginFlagsAlong) {
  DesignModel model = WithUsers(4);
  KvmDef seat;
  seat.users.set(0);
  seat.users.set(3);
  model.kvms.push_back(seat);
  const std::string third = model.users[3].name;
  RemoveUser(model, 2);
  ASSERT_EQ(model.users.size(), 3u);
  EXPECT_EQ(model.users[2].name, third);
  EXPECT_EQ(model.kvms[0].users.to_ulong(), 0b101u) << "user 3's login flag is now user 2's";
  RemoveUser(model, 0);
  EXPECT_EQ(model.users.size(), 3u) << "the administrator stays";
}

}  // namespace
}  // namespace rivo
