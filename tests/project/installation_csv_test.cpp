#include "project/installation_csv.h"

#include <gtest/gtest.h>

#include "model/new_records.h"
#include "model/stream_port.h"
#include "model/users.h"
#include "model/wall_grid.h"
#include "project/csv_text.h"
#include "project_fixture.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

constexpr Ipv4 Address(int d) { return Ipv4::FromOctets(192, 168, 1, static_cast<uint32_t>(d)); }

// The lines of block `name` of a project file's text, the block's own
// lines included.
std::string Block(const std::string& text, const std::string& name) {
  std::string found;
  size_t at = 0;
  while ((at = text.find(name + "{\r\n", at)) != std::string::npos) {
    if (at == 0 || text[at - 1] == '\n') {
      const size_t end = text.find("\r\n}\r\n", at);
      found += text.substr(at, end + 5 - at);
    }
    at += name.size();
  }
  return found;
}

class InstallationCsv : public ::testing::Test, public testing::ProjectFixture {
 protected:
  // Pages, groups, seats and a panel, with neither inputs nor users but the
  // administrator: what the tables are imported into.
  void Frame(DesignModel& design) {
    Reset(design);
    design.page_count = 3;
    AddSignalGroup(design);
    AddSignalGroup(design);
    TranslationTable none;
    AddKvmSeat(design, 1, 1, none);
    AddKvmSeat(design, 1, 2, none);
    const int32_t panel = rivo::testing::AddItem(design, 0, ItemKind::kPanel);
    SetWallGrid(design.panels[static_cast<size_t>(panel)], 1, 1);
    design.panels[static_cast<size_t>(panel)].cells[0].address = Address(99);
    NormaliseAdministrator(design);
  }
  // The frame with an encoder, a camera and two users with rights.
  void Full(DesignModel& design) {
    Frame(design);
    InputNode encoder;
    encoder.address = Address(20);
    encoder.channel = 2;
    encoder.type = "S";
    encoder.name = "Lobby \"east\"";
    encoder.main_stream = PlannedStreamAddress(encoder, kMainStream);
    encoder.sub_stream = PlannedStreamAddress(encoder, kSubStream);
    encoder.snapshot_stream = PlannedStreamAddress(encoder, kSnapshotStream);
    encoder.hotkey = "ctrl+1";
    design.inputs.push_back(encoder);
    AddCamera(design, Address(29));
    design.inputs.back().hotkey = "alt+F2";
    for (const char* name : {"night, shift", "day"}) {
      const auto u = static_cast<size_t>(AddUser(design));
      design.users[u].name = name;
      design.users[u].level = 7;
      design.users[u].pages.set(2);
      design.users[u].signal_groups.set(1);
      design.users[u].panel_rights[0] = kPanelAccess | 0x05;
      design.users[u].kvms.set(1);
      design.kvms[0].users.set(u);
    }
    design.users[2].share = false;
  }
  std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
      const size_t end = text.find('\n', start);
      lines.push_back(text.substr(start, end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return lines;
  }
  CodePage code_page{"CP936"};
};

TEST(CsvText, FieldsAreQuotedWhereTheyMustBe) {
  const std::vector<std::string> fields = {"plain", "a,b", "say \"hi\"", " pad", ""};
  const std::string line = JoinCsvLine(fields);
  EXPECT_EQ(line, "plain,\"a,b\",\"say \"\"hi\"\"\",\" pad\",");
  EXPECT_EQ(SplitCsvLine(line, nullptr), fields);
  std::string error;
  EXPECT_FALSE(SplitCsvLine("a,\"open", &error));
  EXPECT_EQ(error, "a quote is left open");
}

TEST_F(InstallationCsv, ExportThenImportGivesTheSameInputAndUserBlocks) {
  DesignModel full;
  Full(full);
  const auto inputs = ExportTableCsv(InstallationTable::kInputs, full, code_page);
  const auto users = ExportTableCsv(InstallationTable::kUsers, full, code_page);
  ASSERT_EQ(inputs.size(), 3u);
  EXPECT_EQ(inputs[0], "address,channel,name,main stream,sub stream,snapshot address,hot key");
  EXPECT_EQ(inputs[1],
            "192.168.1.20,2,\"Lobby \"\"east\"\"\",udp://224.168.1.20:45244,"
            "udp://224.168.1.20:45245,224.169.1.20:45247,ctrl+1");

  DesignModel imported;
  Frame(imported);
  const CsvImport in = ImportTableCsv(InstallationTable::kInputs, imported, inputs, code_page,
                                      BadRows::kRefuseAll);
  const CsvImport us = ImportTableCsv(InstallationTable::kUsers, imported, users, code_page,
                                      BadRows::kRefuseAll);
  EXPECT_TRUE(in.refused.empty()) << DescribeRefusals(in.refused);
  EXPECT_TRUE(us.refused.empty()) << DescribeRefusals(us.refused);
  EXPECT_EQ(in.added, 2);
  EXPECT_EQ(us.added, 2) << "the administrator's row is passed over";
  const std::string was = SaveText(full);
  const std::string now = SaveText(imported);
  EXPECT_EQ(Block(now, "InNodes"), Block(was, "InNodes"));
  EXPECT_EQ(Block(now, "User"), Block(was, "User"));
  EXPECT_EQ(Block(now, "KVM"), Block(was, "KVM")) << "the login lists";

  // Imported again, every row matches and updates; nothing is added.
  const CsvImport again = ImportTableCsv(InstallationTable::kUsers, imported, users, code_page,
                                         BadRows::kRefuseAll);
  EXPECT_EQ(again.added, 0);
  EXPECT_EQ(again.updated, 2);
  EXPECT_EQ(Block(SaveText(imported), "User"), Block(was, "User"));
}

TEST_F(InstallationCsv, ARowThatBreaksARuleIsRefusedWithItsLine) {
  struct Case {
    InstallationTable table;
    const char* row;
    const char* reason;
  };
  const Case cases[] = {
      {InstallationTable::kInputs, "192.168.1.300,0,A,,,,", "not an address: \"192.168.1.300\""},
      {InstallationTable::kInputs, "192.168.1.5,4,A,,,,", "channel must be 0 to 3"},
      {InstallationTable::kInputs, "192.168.1.5,0,\"A,B\",,,,", "name holds \",\""},
      {InstallationTable::kInputs, "192.168.1.5,0,A,rtsp://h/sub{,,,", "main stream holds \"{\""},
      {InstallationTable::kInputs, "192.168.1.5,0,A,,,,ctrl+F1#F2",
       "hot key holds \"#\""},
      {InstallationTable::kInputs, "192.168.1.5,0,A,,,,ctrl+ab",
       "hot key \"ctrl+ab\" is not ctrl+KEY or alt+KEY"},
      {InstallationTable::kInputs, "192.168.1.5,0,A", "a row has 7 fields, this one 3"},
      {InstallationTable::kUsers, "bob,0,0,1,,,,,", "level must be 1 to 254"},
      {InstallationTable::kUsers, "bob,5,0,1,7,,,,", "no page 7"},
      {InstallationTable::kUsers, "bob,5,0,1,,2,,,", "no signal group 2"},
      {InstallationTable::kUsers, "bob,5,0,1,,,42_1,,", "no panel \"42_1\""},
      {InstallationTable::kUsers, "bob,5,0,1,,,,,5", "no KVM seat 5"},
      {InstallationTable::kUsers, ",5,0,1,,,,,", "a user needs a name"},
  };
  for (const Case& c : cases) {
    DesignModel design;
    Frame(design);
    const DesignModel before = design;
    const std::vector<std::string> lines = {"192.168.1.9,0,Good,,,,", c.row};
    const std::vector<std::string> users = {"carol,3,0,1,,,,,", c.row};
    const CsvImport result =
        ImportTableCsv(c.table, design, c.table == InstallationTable::kInputs ? lines : users,
                       code_page, BadRows::kRefuseAll);
    ASSERT_EQ(result.refused.size(), 1u) << c.row;
    EXPECT_EQ(result.refused[0].line, 2) << c.row;
    EXPECT_EQ(result.refused[0].reason, c.reason) << c.row;
    EXPECT_TRUE(design == before) << "a refused row leaves the design as it was: " << c.row;
  }
}

TEST_F(InstallationCsv, RecordsNamedTwiceAndMergesAndSkippingBadRows) {
  DesignModel design;
  Frame(design);
  InputNode known;
  known.address = Address(5);
  known.name = "old";
  known.type = "S";
  design.inputs.push_back(known);
  const std::vector<std::string> lines = {
      "address,channel,name,main stream,sub stream,snapshot address,hot key",
      "192.168.1.5,0,renamed,,,,alt+1",
      "192.168.1.6,0,new,rtsp://cam/main,rtsp://cam/sub,,alt+1",
      "192.168.1.5,0,again,,,,",
      "192.168.1.7,1,fine,,,,",
  };
  const CsvImport refused =
      ImportTableCsv(InstallationTable::kInputs, design, lines, code_page, BadRows::kRefuseAll);
  ASSERT_EQ(refused.refused.size(), 2u);
  EXPECT_EQ(refused.refused[0].reason, "hot key \"alt+1\" also on line 2");
  EXPECT_EQ(refused.refused[1].reason, "input 192.168.1.5-0 also on line 2");
  EXPECT_EQ(DescribeRefusals(refused.refused, 1),
            "line 3: hot key \"alt+1\" also on line 2; 1 more");
  EXPECT_EQ(design.inputs.size(), 1u);

  const CsvImport skipped =
      ImportTableCsv(InstallationTable::kInputs, design, lines, code_page, BadRows::kSkip);
  EXPECT_EQ(skipped.updated, 1);
  EXPECT_EQ(skipped.added, 1);
  ASSERT_EQ(design.inputs.size(), 2u);
  EXPECT_EQ(design.inputs[0].name, "renamed");
  EXPECT_EQ(design.inputs[0].hotkey, "alt+1");
  EXPECT_EQ(design.inputs[0].main_stream, PlannedStreamAddress(design.inputs[0], kMainStream))
      << "an empty stream is the planned one";
  EXPECT_EQ(design.inputs[1].address, Address(7));
  EXPECT_EQ(design.inputs[1].channel, 1);
  EXPECT_EQ(design.inputs[1].type, "S");
}

}  // namespace
}  // namespace rivo
