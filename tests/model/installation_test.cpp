#include <gtest/gtest.h>

#include "model/node_use.h"
#include "model/stream_port.h"
#include "model/users.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

InputNode Input(Ipv4 address, int32_t channel) {
  InputNode input;
  input.address = address;
  input.channel = channel;
  return input;
}

TEST(StreamPort, FollowsThePlanForEveryStreamKind) {
  struct Case {
    Ipv4 address;
    int32_t channel;
    int kind;
    uint16_t port;
  };
  const Ipv4 a = Ipv4::FromOctets(192, 168, 1, 20);
  const Case cases[] = {
      {a, 0, kMainStream, 31104},
      {a, 0, kSubStream, 31105},
      {a, 0, kSnapshotStream, 31107},
      {Ipv4::FromOctets(10, 0, 13, 200), 0, kMainStream, 33872},  // 13 counts as 3
      {a, 2, kMainStream, 45244},
      {a, 2, kSnapshotStream, 45247},
      {Ipv4::FromOctets(192, 168, 5, 7), 2, kMainStream, 45088},
      {Ipv4::FromOctets(1, 1, 1, 255), 5000, kSnapshotStream, 2523},  // wraps at 65536
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StreamPort(Input(c.address, c.channel), c.kind), c.port) << c.address.ToText();
  }
  EXPECT_EQ(PlannedStreamAddress(Input(a, 0), kMainStream), "udp://224.168.1.20:31104");
  EXPECT_EQ(PlannedStreamAddress(Input(a, 0), kSnapshotStream), "224.169.1.20:31107");
  EXPECT_EQ(CellSnapshotPort(a), 50276);
}

TEST(Inputs, FindInputAndInUseMarking) {
  DesignModel model;
  const Ipv4 a = Ipv4::FromOctets(10, 0, 0, 1);
  const Ipv4 b = Ipv4::FromOctets(10, 0, 0, 2);
  model.inputs.push_back(Input(a, 0));
  model.inputs.push_back(Input(a, 1));
  model.inputs.push_back(Input(b, 0));
  model.inputs.push_back(Input(b, 3));
  EXPECT_EQ(FindInput(model, a, 1), 1);
  EXPECT_EQ(FindInput(model, b, 1), -1);

  MultiInput grid;
  grid.rows = 1;
  grid.columns = 2;
  grid.Cell(0, 0) = {b, 3};
  grid.Cell(0, 1) = MultiInput::kEmptyCell;
  grid.Cell(1, 0) = {b, 0};  // outside the grid's one row
  model.multi_inputs.push_back(grid);
  SignalGroup group;
  group.members.push_back({a, 1});
  group.multi_inputs.set(0);
  model.signal_groups.push_back(group);
  model.inputs[0].in_use = true;  // stale flag from an earlier publish

  MarkInputsInUse(model);
  EXPECT_FALSE(model.inputs[0].in_use);
  EXPECT_TRUE(model.inputs[1].in_use);
  EXPECT_FALSE(model.inputs[2].in_use);
  EXPECT_TRUE(model.inputs[3].in_use);
}

TEST(NodeUse, FindsWallCellsSeatsAndMatrixLinesInOrder) {
  DesignModel model;
  const Ipv4 node = Ipv4::FromOctets(192, 168, 1, 50);
  const int32_t other_panel = testing::AddItem(model, 0, ItemKind::kPanel);
  const int32_t panel = testing::AddItem(model, 0, ItemKind::kPanel);
  model.panels[static_cast<size_t>(other_panel)].cells[PanelItem::CellIndex(5, 5)].address = node;
  model.panels[static_cast<size_t>(panel)].rows = 2;
  model.panels[static_cast<size_t>(panel)].columns = 3;
  model.panels[static_cast<size_t>(panel)].cells[PanelItem::CellIndex(1, 2)].address = node;
  KvmDef seat;
  seat.rows = 2;
  seat.columns = 2;
  seat.Screen(1, 1) = node;
  model.kvms.push_back(KvmDef{});
  model.kvms.push_back(seat);
  const int32_t matrix = testing::AddItem(model, 0, ItemKind::kMatrix);
  model.matrices[static_cast<size_t>(matrix)].outputs[6].address = node;

  NodeUse use = FindNodeUse(model, node);
  EXPECT_EQ(use.bits, kUsedByPanelCell | kUsedByKvmScreen | kUsedByMatrixLine);
  EXPECT_EQ(use.panel, panel) << "a cell outside the grid does not count";
  EXPECT_EQ(use.panel_row, 1);
  EXPECT_EQ(use.panel_column, 2);
  EXPECT_EQ(use.kvm, 1);
  EXPECT_EQ(use.matrix_side, 1);
  EXPECT_EQ(use.matrix_line, 6);
  EXPECT_EQ(use.PrimaryUse(), kUsedByPanelCell);

  model.panels[static_cast<size_t>(panel)].cells[PanelItem::CellIndex(1, 2)].address = Ipv4();
  EXPECT_EQ(FindNodeUse(model, node).PrimaryUse(), kUsedByKvmScreen);
  EXPECT_EQ(FindNodeUse(model, Ipv4()).bits, 0) << "address 0 is an empty cell";
}

TEST(Users, AdministratorMovesToTheFrontWithTheSeatFlags) {
  DesignModel model;
  for (const char* name : {"ann", "bob", "admin", "cy"}) {
    UserDef user;
    user.name = name;
    user.password = std::string("pw-") + name;
    model.users.push_back(user);
  }
  KvmDef seat;
  seat.users.set(1);  // bob
  seat.users.set(3);  // cy
  model.kvms.push_back(seat);

  NormaliseAdministrator(model);
  ASSERT_EQ(model.users.size(), 4u);
  EXPECT_EQ(model.users[0].name, "admin");
  EXPECT_EQ(model.users[0].password, "pw-admin");
  EXPECT_EQ(model.users[0].level, 255);
  EXPECT_TRUE(model.users[0].mark);
  EXPECT_TRUE(model.users[0].kvms.all());
  EXPECT_EQ(model.users[0].panel_rights[63], 0xFFFFFFFFu);
  EXPECT_EQ(model.users[1].name, "ann");
  EXPECT_EQ(model.users[2].name, "bob");
  const auto& flags = model.kvms[0].users;
  EXPECT_TRUE(flags[0] && flags[2] && flags[3]);
  EXPECT_FALSE(flags[1]);
}

TEST(Users, AdministratorIsInsertedWhenMissing) {
  DesignModel model;
  UserDef user;
  user.name = "ann";
  model.users.push_back(user);
  KvmDef seat;
  seat.users.set(0);
  model.kvms.push_back(seat);
  NormaliseAdministrator(model);
  ASSERT_EQ(model.users.size(), 2u);
  EXPECT_EQ(model.users[0].password, kDefaultAdministratorPassword);
  EXPECT_EQ(model.users[1].name, "ann");
  EXPECT_TRUE(model.kvms[0].users[0]);
  EXPECT_TRUE(model.kvms[0].users[1]);

  DesignModel full;
  full.users.resize(kMaxUsers);
  full.users[255].name = "last";
  NormaliseAdministrator(full);
  EXPECT_EQ(full.users.size(), 256u);
  EXPECT_EQ(full.users[0].name, "admin");
  EXPECT_NE(full.users[255].name, "last") << "the last user gives way";
}

}  // namespace
}  // namespace rivo
