/*
 * Tests the CSV import and export of the installation tables: inputs and users. The tests cover
 * splitting and joining CSV text, the rows a file gives after import, the reasons and line numbers
 * of refused rows, duplicates and skipping bad rows, and round trips. Each design starts from
 * Frame, and Full or Known add to it. Import runs ImportTableCsv with the fixture's CP936 code
 * page. Rows exports the table again, so cases compare written text rather than model fields. Most
 * cases then import the same text again to show that a second import changes nothing.
 */
#include "project/installation_csv.h"

#include <gtest/gtest.h>

#include <set>

#include "model/new_records.h"
#include "model/stream_port.h"
#include "model/users.h"
#include "model/wall_grid.h"
#include "project/csv_text.h"
#include "project_fixture.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

using namespace std::string_literals;

constexpr Ipv4 Address(int d) {
  return Ipv4::FromOctets(192, 168, 1, static_cast<uint32_t>(d));
}
// Seven columns, in the order the export writes each input row; the users header below has nine.
constexpr const char* kInputHeader =
    "address,channel,name,main stream,sub stream,snapshot address,hot key";
constexpr const char* kUserHeader =
    "name,level,mark,share,pages,signal groups,panels,push seats,login seats";
constexpr InstallationTable kInputs = InstallationTable::kInputs;
constexpr InstallationTable kUsers = InstallationTable::kUsers;

// The lines of block `name` of a project file's text, the block's own
// lines included.
std::string Block(const std::string& text, const std::string& name) {
  std::string found;
  size_t at = 0;
  // Collects every block with this name in file order and appends each one whole.
  while ((at = text.find(name + "{\r\n", at)) != std::string::npos) {
    // A match must start a line, so a block whose name only ends in `name` is not taken.
    if (at == 0 || text[at - 1] == '\n') {
      const size_t end = text.find("\r\n}\r\n", at);
      // end + 5 takes in the closing "\r\n}\r\n", so each block keeps its terminator.
      found += text.substr(at, end + 5 - at);
    }
    // Moving past the name keeps find from matching the same place again.
    at += name.size();
  }
  return found;
}

// The planned stream of `kind` of input 192.168.1.`d` on `channel`.
std::string Stream(int d, int32_t channel, int kind) {
  // Only address and channel are set and the other fields keep their defaults, so the stream is
  // the one planned for a fresh input.
  InputNode input;
  input.address = Address(d);
  input.channel = channel;
  return PlannedStreamAddress(input, kind);
}

// Its three planned streams as the export writes them.
std::string Planned(int d, int32_t channel) {
  // Joined in the order of the main stream, sub stream and snapshot address columns.
  return Stream(d, channel, kMainStream) + "," + Stream(d, channel, kSubStream) + "," +
         Stream(d, channel, kSnapshotStream);
}

class InstallationCsv : public ::testing::Test, public testing::ProjectFixture {
 protected:
  // Pages, groups, seats, a panel that drives a screen and one that drives
  // none, with neither inputs nor users but the administrator: what the
  // tables are imported into.
  void Frame(DesignModel& design) {
    Reset(design);
    // Three pages, so the refusal case that names page 7 finds none.
    design.page_count = 3;
    AddSignalGroup(design);
    AddSignalGroup(design);
    TranslationTable none;
    // Two KVM seats, so a login seat of 5 is refused.
    AddKvmSeat(design, 1, 1, none);
    AddKvmSeat(design, 1, 2, none);
    // Two 1x1 panels. Only the first gets a cell address below, so the second drives no screen and
    // rights on it are refused.
    for (int p = 0; p < 2; ++p) {
      const int32_t panel = rivo::testing::AddItem(design, 0, ItemKind::kPanel);
      SetWallGrid(design.panels[static_cast<size_t>(panel)], 1, 1);
    }
    design.panels[0].cells[0].address = Address(99);
    // The administrator stays the only user; Rows passes over its exported row.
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
    // Streams set to the planned ones, as the export row checked in the last test shows them.
    encoder.main_stream = PlannedStreamAddress(encoder, kMainStream);
    encoder.sub_stream = PlannedStreamAddress(encoder, kSubStream);
    encoder.snapshot_stream = PlannedStreamAddress(encoder, kSnapshotStream);
    encoder.hotkey = "ctrl+1";
    design.inputs.push_back(encoder);
    AddCamera(design, Address(29));
    // The camera was added last, so back() is the camera.
    design.inputs.back().hotkey = "alt+F2";
    // The comma in the first name forces its CSV field to be quoted.
    for (const char* name : {"night, shift", "day"}) {
      const auto u = static_cast<size_t>(AddUser(design, "user"));
      design.users[u].name = name;
      design.users[u].level = 7;
      design.users[u].pages.set(2);
      design.users[u].signal_groups.set(1);
      design.users[u].panel_rights[0] = kPanelAccess | 0x05;
      design.users[u].kvms.set(1);
      // Both the user's seat bits and the first seat's user list are set; the round trip must give
      // back each.
      design.kvms[0].users.set(u);
    }
    // users[0] is the administrator, so index 2 is the second user added, "day".
    design.users[2].share = false;
  }
  // The frame with a camera 192.168.1.5 "Old" (hot key alt+1) and a user
  // "carol" who may see page 1: what the cases below merge into.
  void Known(DesignModel& design) {
    Frame(design);
    InputNode old;
    old.address = Address(5);
    old.name = "Old";
    // Streams that differ from the planned ones, so cases can tell whether an import kept them or
    // replaced them.
    old.main_stream = "rtsp://cam/main";
    old.sub_stream = "rtsp://cam/sub";
    old.snapshot_stream = PlannedStreamAddress(old, kSnapshotStream);
    old.stream_pair = old.main_stream + "," + old.sub_stream;
    old.hotkey = "alt+1";
    design.inputs.push_back(old);
    const auto carol = static_cast<size_t>(AddUser(design, "user"));
    design.users[carol].name = "carol";
    design.users[carol].level = 3;
    design.users[carol].pages.set(1);
  }
  CsvImport Import(InstallationTable table, DesignModel& design, const std::string& text,
                   BadRows bad_rows = BadRows::kRefuseAll) {
    // By default, one bad row refuses the whole file.
    return ImportTableCsv(table, design, text, code_page, bad_rows);
  }
  // The rows the export writes for the design's table, without its header
  // and the administrator's row, one a line.
  std::string Rows(InstallationTable table, const DesignModel& design) {
    const std::vector<std::string> lines = ExportTableCsv(table, design, code_page);
    std::string rows;
    for (size_t l = table == kInputs ? 1 : 2; l < lines.size(); ++l)
      rows += lines[l] + "\n";
    return rows;
  }
  CodePage code_page{"CP936"};
};

// One record as "line:field|field!error", records joined by " / ".
std::string Shown(const std::vector<CsvRecord>& records) {
  std::string shown;
  for (const CsvRecord& record : records) {
    if (!shown.empty()) shown += " / ";
    shown += std::to_string(record.line) + ":";
    for (size_t f = 0; f < record.fields.size(); ++f)
      shown += (f > 0 ? "|" : "") + record.fields[f];
    if (!record.error.empty()) shown += "!" + record.error;
  }
  return shown;
}

TEST(CsvText, RecordsAsSpreadsheetsWriteThem) {
  struct Case {
    const char* name;
    std::string text;
    std::string records;
  };
  const Case cases[] = {
      {"CR LF", "a,b\r\nc,d\r\n", "1:a|b / 2:c|d"},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "a,b\n",
       "1:a|b"},
      {"quotes", "\"Hall, left\",\"say \"\"hi\"\"\",\"\"\n", "1:Hall, left|say \"hi\"|"},
      {"quoted line break", "\"two\r\nlines\",x\nnext", "1:two\r\nlines|x / 3:next"},
      {"blank lines", "a\n\n  \r\nb,\n", "1:a / 4:b|"},
      {"quote inside a field", "5\" wide,\"ab\"cd\n", "1:5\" wide|abcd"},
      {"quote left open", "a\n\"open,\nb\n", "1:a / 2:open,\nb\n!a quote is left open"},
      {"CR alone", "a\rb,c", "1:a\rb|c"},
      {"nothing", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Shown(SplitCsvText(c.text)), c.records) << c.name;
}

TEST(CsvText, FieldsAreQuotedWhereTheyMustBe) {
  const std::vector<std::string> fields = {"plain", "a,b", "say \"hi\"", " pad", "", "two\nlines"};
  const std::string line = JoinCsvLine(fields);
  // A field is quoted only for a comma, a quote (which is doubled), a leading blank or a line
  // break; the empty field stays bare.
  EXPECT_EQ(line, "plain,\"a,b\",\"say \"\"hi\"\"\",\" pad\",,\"two\nlines\"");
  // Splitting the joined line gives the same six fields back.
  const std::vector<CsvRecord> records = SplitCsvText(line);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].fields, fields);
}

TEST_F(InstallationCsv, FilesAsSpreadsheetsWriteThemGiveTheseRows) {
  struct Case {
    const char* name;
    InstallationTable table;
    std::string text;
    std::string rows;  // what the export then writes
  };
  // The users case gives rights on panel slot 0, the panel that drives a screen. They are written
  // as its UUID, then _, then the rights value.
  const std::string panel = std::to_string(SlotUuid(ItemKind::kPanel, 0));
  const std::string kept = "rtsp://cam/main,rtsp://cam/sub," + Stream(5, 0, kSnapshotStream);
  const Case cases[] = {
      {"mark, header, CR LF, a key alone", kInputs,
       "\xEF\xBB\xBF" + std::string(kInputHeader) + "\r\n192.168.1.5,0,Hall,,,,F5\r\n",
       "192.168.1.5,0,Hall," + Planned(5, 0) + ",F5\n"},
      {"columns in any order and case; the ones left out stay", kInputs,
       "Hot Key, NAME ,Channel,ADDRESS\nctrl+F12,Gate,0,192.168.1.5\n",
       "192.168.1.5,0,Gate," + kept + ",ctrl+F12\n"},
      {"a new input without stream columns gets the plan's", kInputs,
       "address,channel,name\n192.168.1.6,1,New\n",
       "192.168.1.5,0,Old," + kept + ",alt+1\n192.168.1.6,1,New," + Planned(6, 1) + ",\n"},
      {"no header; quotes, a tab, Chinese, every kind of hot key", kInputs,
       "192.168.1.5,0,\"Hall \"\"A\"\"\",,,,x\n"
       "192.168.1.6,0,Ga\tte,,,224.169.1.6,alt+~\n"
       "192.168.1.7,3,\xE5\xA4\xA7\xE5\x8E\x85,rtsp://h/main,,,ctrl+1\n"
       "192.168.1.8,2,,,,,\n",
       "192.168.1.5,0,\"Hall \"\"A\"\"\"," + Planned(5, 0) + ",x\n" +  //
           "192.168.1.6,0,Gate," + Stream(6, 0, kMainStream) + "," + Stream(6, 0, kSubStream) +
           ",224.169.1.6,alt+~\n" +  //
           "192.168.1.7,3,\xE5\xA4\xA7\xE5\x8E\x85,rtsp://h/main," + Stream(7, 3, kSubStream) +
           "," + Stream(7, 3, kSnapshotStream) + ",ctrl+1\n" +  //
           "192.168.1.8,2,," + Planned(8, 2) + ",\n"},
      {"users: mark, CR LF, columns in any order; the administrator passed over", kUsers,
       "\xEF\xBB\xBFlogin seats,Name,LEVEL\r\n1,dave,9\r\n0|1,carol,4\r\n,admin,1\r\n",
       "carol,4,0,1,1,,,,0|1\ndave,9,0,1,,,,,1\n"},
      {"users: no header; a tab is dropped as the design file drops it", kUsers,
       "ca\trol,5,1,0,1|2,1," + panel + "_32773,0|1,\n\"night, shift\",7,0,1,,,,,\n",
       "carol,5,1,0,1|2,1," + panel + "_32773,0|1,\n\"night, shift\",7,0,1,,,,,\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesignModel design;
    Known(design);
    // Known gives an input and a user for the rows to match.
    const CsvImport first = Import(c.table, design, c.text);
    EXPECT_TRUE(first.refused.empty()) << DescribeRefusals(first.refused, English);
    EXPECT_EQ(Rows(c.table, design), c.rows);
    // Imported again, the file changes nothing.
    const DesignModel after = design;
    const CsvImport again = Import(c.table, design, c.text);
    EXPECT_TRUE(again.refused.empty());
    EXPECT_EQ(again.added, 0);
    // A second import of the same text matches every row to what the first left, so nothing is
    // added and no field changes.
    EXPECT_TRUE(design == after);
  }
}

TEST_F(InstallationCsv, ARowThatBreaksARuleIsRefusedWithItsLine) {
  struct Case {
    InstallationTable table;
    std::string text;
    int line;
    const char* reason;
  };
  const std::string good = "192.168.1.9,0,Good,,,,\n";
  const std::string carol = "carol,3,0,1,,,,,\n";
  const Case cases[] = {
      {kInputs, good + "192.168.1.300,0,A,,,,", 2, "not an address: \"192.168.1.300\""},
      {kInputs, good + "192.168.1.5,4,A,,,,", 2, "channel must be 0 to 3"},
      {kInputs, good + "192.168.1.5,0,\"Hall, left\",,,,", 2,
       "a name cannot hold \",\" (the design file separates fields with it)"},
      {kInputs, good + "192.168.1.5,0,Hall, left,,,,", 2, "a row has 7 fields, this one 8"},
      {kInputs, good + "192.168.1.5,0,\"two\r\nlines\",,,,\n192.168.1.6,0,After,,,,", 2,
       "a name cannot hold a line break (the design file keeps a record to a line)"},
      {kInputs, good + "192.168.1.5,0,\"open,,,,\n" + good, 2, "a quote is left open"},
      {kInputs, good + "192.168.1.5,0,Caf\xC3\xA9 \xC3\x9C,,,,", 2,
       "a name cannot hold \"\xC3\x9C\" (the code page CP936 has no such character)"},
      {kInputs, good + "192.168.1.5,0,\xB4\xF3,,,,", 2,
       "a name is no UTF-8 text (save the file as \"CSV UTF-8\")"},
      {kInputs, good + "192.168.1.5,0,A\0B,,,,"s, 2, "a name cannot hold a NUL byte"},
      {kInputs, good + "192.168.1.5,0,A\x1B,,,,", 2,
       "a name cannot hold the control character 0x1B"},
      {kInputs, good + "192.168.1.5,0,A,rtsp://h/sub{,,,", 2,
       "a main stream cannot hold \"{\" (the design file and the matrix lines separate with "
       "them)"},
      {kInputs, good + "192.168.1.5,0,A,,,bad snapshot,", 2,
       "snapshot address \"bad snapshot\" is not ADDRESS:PORT"},
      {kInputs, good + "192.168.1.5,0,A,,,,ctrl+F1#F2", 2,
       "a hot key cannot hold \"#\" (the seats' hot key list separates with them)"},
      {kInputs, good + "192.168.1.5,0,A,,,,ctrl+ab", 2,
       "hot key \"ctrl+ab\" is not KEY, ctrl+KEY or alt+KEY (a key is one character or F1 to "
       "F12)"},
      {kInputs, good + "192.168.1.5,0,A", 2, "a row has 7 fields, this one 3"},
      {kInputs, "address,name\n192.168.1.5,A\n", 1, "the header lacks the column \"channel\""},
      {kInputs, "address,channel,notes\n192.168.1.5,0,A\n", 1, "no column is called \"notes\""},
      {kInputs, "address,channel,Address\n", 1, "the column \"address\" comes twice"},
      {kUsers, carol + "bob,0,0,1,,,,,", 2, "level must be 1 to 254"},
      {kUsers, carol + "bob,5,0,1,7,,,,", 2, "no page 7"},
      {kUsers, carol + "bob,5,0,1,,2,,,", 2, "no signal group 2"},
      {kUsers, carol + "bob,5,0,1,,,42_1,,", 2, "no panel \"42_1\""},
      {kUsers, carol + "bob,5,0,1,,," + std::to_string(SlotUuid(ItemKind::kPanel, 1)) + "_1,,", 2,
       "no rights on panel \"600002_1\": it drives no screen (or is a clone)"},
      {kUsers, carol + "bob,5,0,1,,,,,5", 2, "no KVM seat 5"},
      {kUsers, carol + ",5,0,1,,,,,", 2, "a user needs a name"},
      {kUsers,
       carol + "b\x7F"
               "b,5,0,1,,,,,",
       2, "a name cannot hold the control character 0x7F"},
      {kUsers, carol + "\"ca\nrol\",5,0,1,,,,,", 2,
       "a name cannot hold a line break (the design file keeps a record to a line)"},
      {kUsers, "level,pages\n5,1\n", 1, "the header lacks the column \"name\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DesignModel design;
    Frame(design);
    const DesignModel before = design;
    const CsvImport result = Import(c.table, design, c.text);
    ASSERT_EQ(result.refused.size(), 1u) << DescribeRefusals(result.refused, English);
    EXPECT_EQ(result.refused[0].line, c.line);
    EXPECT_EQ(English(result.refused[0].reason), c.reason);
    EXPECT_TRUE(design == before) << "a refused row leaves the design as it was";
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
  // Row 3 repeats row 2's hot key, row 4 writes row 2's address and channel with leading zeros,
  // and row 6 repeats row 5's input. Each reason names the earlier line.
  const std::string text = std::string(kInputHeader) +
                           "\n192.168.1.5,0,renamed,,,,alt+1\n"
                           "192.168.1.6,0,new,rtsp://cam/main,rtsp://cam/sub,,alt+1\n"
                           "192.168.001.005,00,again,,,,\n"
                           "192.168.1.7,1,fine,,,,\n"
                           "192.168.1.7,1,twice,,,,\n";
  // When all rows are refused, three reasons come back and no row is applied.
  const CsvImport refused = Import(kInputs, design, text);
  ASSERT_EQ(refused.refused.size(), 3u);
  EXPECT_EQ(English(refused.refused[0].reason), "hot key \"alt+1\" also on line 2");
  EXPECT_EQ(English(refused.refused[1].reason), "input 192.168.1.5-0 also on line 2")
      << "the same address and channel, however written";
  EXPECT_EQ(English(refused.refused[2].reason), "input 192.168.1.7-1 also on line 5");
  // With a limit of one, the description gives the first refusal and counts the rest.
  EXPECT_EQ(DescribeRefusals(refused.refused, English, 1),
            "line 3: hot key \"alt+1\" also on line 2; 2 more");
  EXPECT_EQ(design.inputs.size(), 1u);

  const CsvImport skipped = Import(kInputs, design, text, BadRows::kSkip);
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
  EXPECT_EQ(design.inputs[1].name, "fine");
}

// A design with `count` inputs and users that use every kind of value the
// tables hold: quotes, blanks at the ends, Chinese (code page bytes),
// cameras and encoders, every kind of hot key, rights of every kind.
void Vary(DesignModel& design, size_t count) {
  const std::vector<std::string> names = {"Hall", "say \"hi\"", " pad ", "\xB4\xF3\xCC\xFC", ""};
  const std::vector<std::string> hotkeys = {"F5", "ctrl+1", "alt+F12", "x", "ctrl+~", ""};
  for (size_t i = 0; i < count; ++i) {
    InputNode input;
    input.address = Ipv4::FromOctets(10, 1, static_cast<uint32_t>(i / 4), 1 + i % 7);
    input.channel = static_cast<int32_t>(i % 4);
    input.name = names[i % names.size()];
    // Every third input is a camera with its own rtsp streams; the rest take the planned streams,
    // and every fifth input has its own snapshot address.
    const bool camera = i % 3 == 0;
    input.type = camera ? "I" : "S";
    input.main_stream = camera ? "rtsp://cam" + std::to_string(i) + "/main"
                               : PlannedStreamAddress(input, kMainStream);
    input.sub_stream = camera ? "rtsp://cam/sub" : PlannedStreamAddress(input, kSubStream);
    input.snapshot_stream =
        i % 5 == 0 ? "224.169.9.9:7" : PlannedStreamAddress(input, kSnapshotStream);
    input.stream_pair = input.main_stream + "," + input.sub_stream;
    // Only the first six inputs get a hot key, all different, since a repeated hot key is refused.
    input.hotkey = i < hotkeys.size() ? hotkeys[i] : "";
    design.inputs.push_back(input);

    const auto u = static_cast<size_t>(AddUser(design, "user"));
    // names.size() - 1 leaves out the empty name, which a user may not have. The index keeps every
    // name different, and the comma makes each name field quoted.
    design.users[u].name = names[i % (names.size() - 1)] + ", " + std::to_string(i);
    // Levels stay within 1 to 254: for i = 7, 7 * 37 = 259, 259 % 254 = 5, so the level is 6.
    design.users[u].level = static_cast<int32_t>(1 + i * 37 % 254);
    design.users[u].mark = i % 2 == 0;
    design.users[u].share = i % 3 != 0;
    // Pages 1 or 2 and signal groups 0 or 1 stay within Frame's three pages and two groups.
    design.users[u].pages.set(1 + i % 2);
    design.users[u].signal_groups.set(i % 2);
    // Rights only on panel 0, the panel that drives a screen.
    if (i % 2 == 0) design.users[u].panel_rights[0] = kPanelAccess | static_cast<uint32_t>(i);
    // Seat index i % 2 covers both of Frame's seats.
    design.users[u].kvms.set(i % 2);
    design.kvms[i % 2].users.set(u);
  }
}

TEST_F(InstallationCsv, ExportThenImportGivesBackTheSameTables) {
  // One row, six rows (every hot key), and forty rows, which repeat every name and value pattern.
  for (size_t count : {1u, 6u, 40u}) {
    SCOPED_TRACE(count);
    DesignModel design;
    Frame(design);
    Vary(design, count);
    std::string inputs, users;
    // Lines joined with CR LF, as a spreadsheet saves them.
    for (const std::string& line : ExportTableCsv(kInputs, design, code_page))
      inputs += line + "\r\n";
    for (const std::string& line : ExportTableCsv(kUsers, design, code_page))
      users += line + "\r\n";

    // Into the design itself: every row matches, nothing changes.
    DesignModel copy = design;
    EXPECT_TRUE(Import(kInputs, copy, inputs).refused.empty());
    EXPECT_TRUE(Import(kUsers, copy, users).refused.empty());
    // Exporting and then importing into the same design matches every row and changes nothing.
    EXPECT_TRUE(copy == design);

    // Into a design without them: the same tables.
    DesignModel imported;
    Frame(imported);
    const CsvImport in = Import(kInputs, imported, inputs);
    const CsvImport us = Import(kUsers, imported, users);
    EXPECT_TRUE(in.refused.empty()) << DescribeRefusals(in.refused, English);
    EXPECT_TRUE(us.refused.empty()) << DescribeRefusals(us.refused, English);
    // Every row is new in a design with only Frame's contents.
    EXPECT_EQ(in.added, static_cast<int>(count));
    EXPECT_EQ(us.added, static_cast<int>(count)) << "the administrator's row is passed over";
    EXPECT_TRUE(imported.inputs == design.inputs);
    EXPECT_EQ(Rows(kUsers, imported), Rows(kUsers, design));
    // The saved design text is also compared block by block for inputs, users and seats.
    const std::string was = SaveText(design);
    const std::string now = SaveText(imported);
    EXPECT_EQ(Block(now, "InNodes"), Block(was, "InNodes"));
    EXPECT_EQ(Block(now, "User"), Block(was, "User"));
    EXPECT_EQ(Block(now, "KVM"), Block(was, "KVM")) << "the login lists";
  }
}

TEST_F(InstallationCsv, ADesignWithACameraAndRightsGoesOutAndComesBackUnchanged) {
  DesignModel full;
  Full(full);
  const auto inputs = ExportTableCsv(kInputs, full, code_page);
  // The header, the encoder and the camera.
  ASSERT_EQ(inputs.size(), 3u);
  EXPECT_EQ(inputs[0], kInputHeader);
  EXPECT_EQ(inputs[1],
            "192.168.1.20,2,\"Lobby \"\"east\"\"\",udp://224.168.1.20:45244,"
            "udp://224.168.1.20:45245,224.169.1.20:45247,ctrl+1");
  EXPECT_EQ(ExportTableCsv(kUsers, full, code_page)[0], kUserHeader);
  DesignModel copy = full;
  for (InstallationTable table : {kInputs, kUsers}) {
    std::string text;
    for (const std::string& line : ExportTableCsv(table, full, code_page))
      text += line + "\n";
    // Each table in turn is imported back into the same design.
    EXPECT_TRUE(Import(table, copy, text).refused.empty());
  }
  EXPECT_TRUE(copy == full) << "the camera's relayed pair and the rights given on the screen";
}

}  // namespace
}  // namespace rivo
