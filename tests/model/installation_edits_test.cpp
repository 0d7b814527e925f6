#include <gtest/gtest.h>

#include "model/camera_relays.h"
#include "model/field_rules.h"
#include "model/input_edits.h"
#include "model/new_records.h"
#include "model/node_links.h"
#include "model/users.h"
#include "model/wall_grid.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

constexpr Ipv4 Address(int d) {
  return Ipv4::FromOctets(192, 168, 1, static_cast<uint32_t>(d));
}

TEST(FieldRules, NumbersAreHeldWithinTheirField) {
  struct Case {
    const char* field;
    const char* typed;
    int32_t low, high, stored;
  };
  const Case cases[] = {
      {"wall rows", "0", 1, kWallMaxRows, 1},
      {"wall rows", "abc", 1, kWallMaxRows, 1},
      {"wall rows", "7", 1, kWallMaxRows, 7},
      {"wall columns", "30", 1, kWallMaxColumns, 20},
      {"seat rows", "5", 1, KvmDef::kMaxRows, 2},
      {"seat columns", "0", 1, KvmDef::kMaxColumns, 1},
      {"user level", "0", kLowestUserLevel, kHighestUserLevel, 1},
      {"user level", "300", kLowestUserLevel, kHighestUserLevel, 254},
      {"user level", "99999999999", kLowestUserLevel, kHighestUserLevel, 254},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClampedNumber(c.typed, c.low, c.high), c.stored) << c.field << " " << c.typed;
  }
}

TEST(FieldRules, RefusedCharactersAndTypedAddresses) {
  EXPECT_EQ(RefusedCharacters("rtsp://h/sub{", refused::kStreamAddress), "{");
  EXPECT_EQ(RefusedCharacters("a;b,c}", refused::kStreamAddress), ",;}");
  EXPECT_EQ(RefusedCharacters("ctrl+F1", refused::kHotkey), "");
  EXPECT_EQ(RefusedCharacters("a&b#c", refused::kHotkey), "#&");
  EXPECT_EQ(TypedAddress("192,168,1,20"), Address(20));
  EXPECT_EQ(TypedAddress(" 192\xE3\x80\x82"
                         "168.1.20 "),
            Address(20));
  EXPECT_EQ(TypedAddress("192.168.1"), std::nullopt);
  EXPECT_EQ(TypedAddress("192.168.1.256"), std::nullopt);
  for (const char* snapshot : {"224.169.1.20:45247", "224.169.1.20", "10.0.0.1:0"})
    EXPECT_TRUE(IsSnapshotAddress(snapshot)) << snapshot;
  for (const char* snapshot : {"", "bad snapshot", "224.169.1.20:", "224.169.1.20:65536",
                               "224.169.1.20:80x", "udp://224.169.1.20:80", "224.169.1:80"})
    EXPECT_FALSE(IsSnapshotAddress(snapshot)) << snapshot;
}

TEST(WallGrid, RowsAndColumnsLayTheGridOutAnewWithoutNodes) {
  PanelItem panel;
  panel.cells[PanelItem::CellIndex(0, 1)].address = Address(9);
  SetWallGrid(panel, 0, 30);
  EXPECT_EQ(panel.rows, 1);
  EXPECT_EQ(panel.columns, 20);
  EXPECT_EQ(panel.wall_width, 20 * 1920);
  EXPECT_EQ(panel.wall_height, 1080);
  EXPECT_TRUE(panel.cells[PanelItem::CellIndex(0, 1)].address.IsZero());
  EXPECT_EQ(panel.cells[PanelItem::CellIndex(2, 3)].rect, (Rect{5760, 2160, 7680, 3240}));
}

TEST(WallGrid, MovingAColumnMovesTheLaterOnesAndTheMatrixLinesFollow) {
  DesignModel model;
  const size_t slot = static_cast<size_t>(testing::AddItem(model, 0, ItemKind::kPanel));
  PanelItem& panel = model.panels[slot];
  SetWallGrid(panel, 2, 3);
  panel.cells[PanelItem::CellIndex(1, 2)].address = Address(7);
  const size_t matrix = static_cast<size_t>(testing::AddItem(model, 0, ItemKind::kMatrix));
  model.matrices[matrix].mode = kMatrixAudio;
  model.matrices[matrix].outputs[3].address = Address(7);

  EditWallCell(model, slot, 1, 1, CellEdit::kLeft, 2000);
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(panel.cells[PanelItem::CellIndex(row, 1)].rect.left, 2000);
    EXPECT_EQ(panel.cells[PanelItem::CellIndex(row, 1)].rect.right, 3920);
    EXPECT_EQ(panel.cells[PanelItem::CellIndex(row, 2)].rect.left, 3920);
  }
  EXPECT_EQ(model.matrices[matrix].outputs[3].texts[2], "3920,1080,1920,1080");
  EXPECT_EQ(panel.wall_width, 5840);

  EditWallCell(model, slot, 0, 2, CellEdit::kHeight, 500);  // the whole of row 0
  EXPECT_EQ(panel.cells[PanelItem::CellIndex(0, 0)].rect.bottom, 500);
  EXPECT_EQ(panel.cells[PanelItem::CellIndex(1, 2)].rect.top, 500);
  EXPECT_EQ(panel.wall_height, 1580);

  const Rect before = panel.cells[PanelItem::CellIndex(0, 0)].rect;
  EditWallCell(model, slot, 0, 0, CellEdit::kLeft, 100);  // the first column stays
  EXPECT_EQ(panel.cells[PanelItem::CellIndex(0, 0)].rect, before);

  UnlinkWallCell(model, slot, 1, 2);
  EXPECT_TRUE(panel.cells[PanelItem::CellIndex(1, 2)].address.IsZero());
  EXPECT_EQ(model.matrices[matrix].outputs[3].texts[1], "-1");
}

TEST(WallGrid, DivideAndPositionsFollowTheWall) {
  PanelItem panel;
  panel.wall_width = 3840;
  panel.wall_height = 2160;
  DockDef dock;
  ASSERT_TRUE(DivideDock(panel, dock, "2X3"));
  ASSERT_EQ(dock.positions.size(), 6u);
  EXPECT_EQ(dock.positions[4].rect, (Rect{1280, 1080, 2560, 2160}));
  EXPECT_FALSE(DivideDock(panel, dock, "6")) << "no x: nothing changes";
  EXPECT_EQ(dock.positions.size(), 6u);
  EXPECT_TRUE(DivideDock(panel, dock, "0x3"));
  EXPECT_TRUE(dock.positions.empty());
  // 1000 / 3 = 333.3 rounds to 333, then down to 332.
  panel.wall_width = 1000;
  ASSERT_TRUE(DivideDock(panel, dock, "1x3"));
  EXPECT_EQ(dock.positions[0].rect.right, 332);

  panel.wall_width = 3840;
  EXPECT_EQ(SettleDockPosition(panel, Rect{1, 2, 1001, 603}), (Rect{0, 0, 1000, 600}));
  EXPECT_EQ(SettleDockPosition(panel, Rect{-9, -9, 4000, 3000}), (Rect{0, 0, 3840, 2160}));
  EXPECT_TRUE(SettleDockPosition(panel, Rect{5000, 0, 6000, 100}).Empty());

  dock.positions.clear();
  for (size_t i = 0; i < DockDef::kMaxPositions; ++i)
    ASSERT_GE(AddDockPosition(panel, dock), 0);
  EXPECT_EQ(AddDockPosition(panel, dock), -1) << "a dock holds 240 positions";
}

// A design with one panel of 2 x 2 cells, one seat of 1 x 2 screens, a
// matrix and nodes 1 to 5, node 3 an E700.
struct Installation {
  DesignModel model;
  NodeTable nodes;
  size_t panel = 0, other_panel = 0, matrix = 0;

  Installation() {
    panel = static_cast<size_t>(testing::AddItem(model, 0, ItemKind::kPanel));
    other_panel = static_cast<size_t>(testing::AddItem(model, 0, ItemKind::kPanel));
    matrix = static_cast<size_t>(testing::AddItem(model, 0, ItemKind::kMatrix));
    TranslationTable translation;
    AddKvmSeat(model, 1, 2, translation);
    for (int n = 1; n <= 5; ++n) {
      NodeInfo node;
      node.ip = Address(n);
      if (n == 3) node.model = "X_E700_V1";
      nodes.Insert(node);
    }
  }
};

TEST(NodeLinks, ANodeDrivesOneScreenAndRelaysNothing) {
  Installation i;
  DesignModel& model = i.model;
  model.panels[i.other_panel].cells[PanelItem::CellIndex(1, 1)].address = Address(1);
  InputNode camera;
  camera.address = Address(50);
  camera.relay_address = Address(1);
  camera.main_stream = "rtsp://cam";
  model.inputs.push_back(camera);
  i.nodes[0].camera_slots = 9;

  LinkNodeToWallCell(model, i.nodes, 0, i.panel, 0, 1);
  EXPECT_EQ(model.panels[i.panel].cells[PanelItem::CellIndex(0, 1)].address, Address(1));
  EXPECT_TRUE(model.panels[i.other_panel].cells[PanelItem::CellIndex(1, 1)].address.IsZero());
  EXPECT_TRUE(model.inputs[0].relay_address.IsZero());
  EXPECT_EQ(i.nodes[0].camera_slots, 0);

  // From the wall to a seat, and from a matrix line to a seat.
  model.kvms[0].uhd = true;
  model.matrices[i.matrix].outputs[2].address = Address(2);
  model.matrices[i.matrix].outputs[2].texts = {"Out", "101", "0,0,1920,1080", "", ""};
  LinkNodeToKvmScreen(model, i.nodes, 0, 0, 0, 0);
  LinkNodeToKvmScreen(model, i.nodes, 1, 0, 0, 1);
  EXPECT_TRUE(model.panels[i.panel].cells[PanelItem::CellIndex(0, 1)].address.IsZero());
  EXPECT_EQ(model.kvms[0].Screen(0, 0), Address(1));
  EXPECT_EQ(model.kvms[0].Screen(0, 1), Address(2));
  EXPECT_TRUE(model.matrices[i.matrix].outputs[2].address.IsZero());
  EXPECT_EQ(model.matrices[i.matrix].outputs[2].texts[0], "Out") << "the line keeps its name";
  EXPECT_EQ(model.matrices[i.matrix].outputs[2].texts[1], "");
  EXPECT_TRUE(model.kvms[0].uhd);
  EXPECT_FALSE(DrivenByE700(model.kvms[0], i.nodes));

  LinkNodeToKvmScreen(model, i.nodes, 2, 0, 0, 1);  // the E700
  EXPECT_FALSE(model.kvms[0].uhd) << "an E700 seat cannot run at 4K";
  EXPECT_TRUE(DrivenByE700(model.kvms[0], i.nodes));
}

TEST(NodeLinks, TheNextFreeNodeSkipsUsedRelayingAndControlNodes) {
  Installation i;
  i.model.kvms[0].Screen(0, 0) = Address(2);
  i.nodes[2].camera_slots = 4;
  i.nodes[3].role = "C";
  EXPECT_EQ(NextFreeNode(i.model, i.nodes, 0), 4);
  EXPECT_EQ(NextFreeNode(i.model, i.nodes, 4), -1);
  i.model.kvms[0].Screen(0, 0) = Ipv4();
  EXPECT_EQ(NextFreeNode(i.model, i.nodes, 0), 1);
}

TEST(NewRecords, SeatsUpToTheTableAndCamerasAfterTheLastInput) {
  TranslationTable translation;
  DesignModel model;
  for (int k = 0; k < kMaxKvms; ++k)
    ASSERT_EQ(AddKvmSeat(model, 1, 3, translation), k);
  EXPECT_EQ(AddKvmSeat(model, 1, 3, translation), -1) << "the 1025th seat";
  EXPECT_EQ(model.kvms[0].name, "1x3 KVM");
  EXPECT_EQ(model.kvms[0].users.count(), 1u);
  EXPECT_TRUE(model.kvms[0].users[0]);

  InputNode last;
  last.address = Address(255);
  model.inputs.push_back(last);
  ASSERT_EQ(AddCamera(model, Ipv4()), 1);
  const InputNode& camera = model.inputs[1];
  EXPECT_EQ(camera.address, Ipv4::FromOctets(192, 168, 2, 0));
  EXPECT_EQ(camera.name, "192.168.2.0");
  EXPECT_EQ(camera.main_stream, "rtsp://admin:wexol@192.168.2.0");
  EXPECT_EQ(camera.sub_stream, "rtsp://admin:wexol@192.168.2.0/h264/ch1/sub/av_stream");
  EXPECT_EQ(camera.stream_pair, "udp://224.168.2.0:32048,udp://224.168.2.0:32049");
  EXPECT_EQ(camera.snapshot_stream, "224.169.2.0:32051");
  EXPECT_EQ(camera.type, "I");

  DesignModel empty;
  ASSERT_EQ(AddCamera(empty, Address(1)), 0);
  EXPECT_EQ(empty.inputs[0].address, Address(2)) << "the first camera follows the given address";
  // After an input appended behind a later address: the next address that
  // no input has, never one the table holds.
  InputNode appended;
  appended.address = Address(1);
  empty.inputs.push_back(appended);
  ASSERT_EQ(AddCamera(empty, Address(1)), 2);
  EXPECT_EQ(empty.inputs[2].address, Address(3));

  ASSERT_EQ(AddMultiInput(model, 2, 3, translation), 0);
  EXPECT_EQ(model.multi_inputs[0].name, "2x3 Group");
  EXPECT_EQ(model.multi_inputs[0].Cell(1, 2), InputRef{});
}

TEST(InputEdits, HotKeysAreKeptOnlyWholeAndStayUnique) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  // A key alone is a hot key too: design files hold them, and the seats
  // take them.
  const Case cases[] = {
      {"ctrl+5", "ctrl+5"}, {" alt+F1 ", "alt+F1"}, {"F5", "F5"},   {"ctrl+F12", "ctrl+F12"},
      {"alt+~", "alt+~"},   {"x", "x"},             {"alt+", ""},   {"ctrl+", ""},
      {"shift+A", ""},      {"ctrl+ab", ""},        {"ctrl+alt+1", ""}, {"ctrl++", ""},
      {"ctrl+#", ""},       {"F13", ""},            {"F0", ""},     {"ctrl+ ", ""},
      {"", ""}};
  for (const Case& c : cases)
    EXPECT_EQ(KeptHotkey(c.typed), c.kept) << c.typed;
  EXPECT_EQ(HotkeyKey("ctrl+F1"), "F1");
  EXPECT_EQ(HotkeyKey("ctrl++"), "");

  DesignModel model;
  for (int i = 0; i < 8; ++i)
    model.inputs.push_back(InputNode{});
  model.inputs[3].hotkey = "ctrl+5";
  SetInputHotkey(model, 7, "ctrl+5");
  EXPECT_EQ(model.inputs[7].hotkey, "ctrl+5");
  EXPECT_EQ(model.inputs[3].hotkey, "") << "input 3 gives its hot key up";
  SetInputHotkey(model, 7, "alt+");
  EXPECT_EQ(model.inputs[7].hotkey, "");
}

TEST(InputEdits, ANewAddressCarriesTheStreamsAlong) {
  DesignModel model;
  const size_t matrix = static_cast<size_t>(testing::AddItem(model, 0, ItemKind::kMatrix));
  MatrixItem& grid = model.matrices[matrix];
  grid.mode = kMatrixVideo;
  ASSERT_EQ(AddCamera(model, Address(19)), 0);
  InputNode& camera = model.inputs[0];
  camera.sub_stream = "rtsp://admin:wexol@192.168.1.20/1.20/sub";
  // Lines 0 and 2 name the camera, carrying its stream; line 1 names
  // channel 1 of its address, another input.
  for (size_t line : {0, 1, 2}) {
    grid.inputs[line].address = Address(20);
    grid.inputs[line].texts[1] = camera.main_stream;
  }
  grid.inputs[1].channel = 1;
  SignalGroup group;
  group.members.push_back({Address(20), 0});
  group.members.push_back({Address(20), 1});  // another channel: another input
  model.signal_groups.push_back(group);
  MultiInput cells;
  cells.cells[3] = {Address(20), 0};
  model.multi_inputs.push_back(cells);

  SetInputAddress(model, 0, Address(21));
  EXPECT_EQ(camera.main_stream, "rtsp://admin:wexol@192.168.1.21");
  EXPECT_EQ(camera.sub_stream, "rtsp://admin:wexol@192.168.1.21/1.20/sub")
      << "only whole addresses and the groups named for it change";
  EXPECT_EQ(camera.stream_pair, "udp://224.168.1.21:31108,udp://224.168.1.21:31109");
  EXPECT_EQ(camera.snapshot_stream, "224.169.1.21:31111");
  EXPECT_EQ(model.signal_groups[0].members[0].address, Address(21));
  EXPECT_EQ(model.signal_groups[0].members[1].address, Address(20));
  EXPECT_EQ(model.multi_inputs[0].cells[3].address, Address(21));
  EXPECT_EQ(grid.inputs[0].address, Address(21));
  EXPECT_EQ(grid.inputs[0].texts[1], camera.main_stream) << "the stream it carries follows";
  EXPECT_EQ(grid.inputs[1].address, Address(20));
  EXPECT_EQ(grid.inputs[1].texts[1], "rtsp://admin:wexol@192.168.1.20");
  EXPECT_EQ(grid.inputs[2].address, Address(21)) << "every line names it by its address";

  // Relayed, the camera's line carries the first of its stream pair.
  BindCamera(model, 0, Ipv4::FromOctets(192, 168, 1, 90));
  SetInputAddress(model, 0, Address(22));
  const std::string relayed = camera.stream_pair.substr(0, camera.stream_pair.find(','));
  EXPECT_TRUE(relayed.starts_with("udp://224.168.1.22:")) << relayed;
  EXPECT_EQ(grid.inputs[0].texts[1], relayed);

  SetInputMainStream(model, 0, "rtsp://other");
  EXPECT_EQ(camera.main_stream, "rtsp://other");
  EXPECT_EQ(grid.inputs[0].texts[1], "rtsp://other");
  EXPECT_EQ(grid.inputs[1].texts[1], "rtsp://admin:wexol@192.168.1.20") << "channel 1";
}

TEST(InputEdits, GroupMembersAndMultiInputCells) {
  DesignModel model;
  for (int i = 1; i <= 3; ++i) {
    InputNode input;
    input.address = Address(i);
    model.inputs.push_back(input);
  }
  model.multi_inputs.push_back(MultiInput{});
  SignalGroup group;
  ToggleGroupMember(group, {Address(2), 0});
  ToggleGroupMember(group, {Address(1), 0});
  ToggleGroupMember(group, {Address(2), 0});  // a member: taken out
  ToggleGroupMember(group, {Address(2), 0});  // back, at the end
  ASSERT_EQ(group.members.size(), 2u);
  EXPECT_EQ(group.members[0].address, Address(1));
  EXPECT_EQ(group.members[1].address, Address(2));
  IncludeEverything(model, group);
  ASSERT_EQ(group.members.size(), 3u);
  EXPECT_EQ(group.members[2].address, Address(3));
  EXPECT_TRUE(group.multi_inputs[0]);
  EXPECT_FALSE(group.multi_inputs[1]);
  IncludeNothing(group);
  EXPECT_TRUE(group.members.empty());
  EXPECT_TRUE(group.multi_inputs.none());

  MultiInput grid;
  PutInputInCell(grid, 0, {Address(1), 0});
  PutInputInCell(grid, 5, {Address(1), 0});
  EXPECT_EQ(grid.cells[0], InputRef{});
  EXPECT_EQ(grid.cells[5].address, Address(1));
}

TEST(Users, PasswordRulesInTheirOrder) {
  struct Case {
    const char* password;
    const char* problem;  // "" when accepted
  };
  const Case cases[] = {
      {"abcDEF12", ""},
      {"abcdef12", "Password must include an upper case character!"},
      {"ABCDEFGH", "Password must include a number!"},
      {"ABCDEFG1", "Password must include a lower case character!"},
      {"aB1", "Password must be more than 8 characters!"},
      {"", "Password must be more than 8 characters!"},
      {"\xC3\xA9\xC3\x89"
       "1234aB",
       ""},  // 10 bytes; the accented letters count as neither
      {"\xC3\xA9\xC3\x89"
       "12345a",
       "Password must include an upper case character!"},
  };
  for (const Case& c : cases) {
    const auto problem = PasswordProblem(c.password);
    EXPECT_EQ(problem ? std::string(*problem) : "", c.problem) << c.password;
  }
}

TEST(Users, ANewUserHasNoRightsUntilTheTableIsFull) {
  DesignModel model;
  NormaliseAdministrator(model);
  ASSERT_EQ(AddUser(model, "user"), 1);
  const UserDef& user = model.users[1];
  EXPECT_EQ(user.name, "user");
  EXPECT_EQ(user.level, 1);
  EXPECT_TRUE(user.password.empty());
  EXPECT_TRUE(user.pages.none() && user.kvms.none() && user.signal_groups.none());
  while (!model.users.full())
    AddUser(model, "user");
  EXPECT_EQ(AddUser(model, "user"), -1);
}

}  // namespace
}  // namespace rivo
