// `inputs` and `users` on the command line: export, import, the refused
// rows and --skip-bad.

#include "app/table_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/command_line.h"
#include "support/temp_dir.h"

namespace rivo {
namespace {

using namespace std::string_literals;

constexpr const char* kProject =
    "Encrypt=1\nInNodes{\n10.0.0.1-0,cam,udp://224.168.0.1:30004,udp://224.168.0.1:30005,"
    "224.169.0.1:30007\n}\nUI{\n}\nUser{\nName=op\nLevel=3\n}\nKVM{\nScale=1x1\n}\n";

struct Outcome {
  int status;
  std::string out, err;
};

// Each run gets `--home` set to a path inside `home`, and its output and error streams are
// captured as strings so the tests can compare them.
Outcome Command(const std::vector<std::string>& arguments, const testing::TempDir& home) {
  std::vector<std::string> all = arguments;
  all.insert(all.end(), {"--home", home.File("home")});
  std::ostringstream out, err;
  const int status = RunCommandLine(all, out, err);
  return Outcome{status, out.str(), err.str()};
}

// An import of `csv` into project.txt that a row refuses: status 1, the
// row named by `refusal`, the project left as it was.
void ExpectRefused(const std::string& table, const std::string& csv, const std::string& refusal,
                   const testing::TempDir& dir) {
  const std::string project = dir.File("project.txt");
  const std::string before = dir.Read("project.txt");
  const Outcome run = Command({table, "import", project, csv}, dir);
  // Status 1 means a row was refused. That differs from status 2, which the usage errors below
  // return.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "rivo-designer: " + csv + ": " + refusal + "\nrivo-designer: " + project +
                         " left as it was (--skip-bad takes the other rows)\n");
  // The project must be byte for byte as it was, so a refused import saves none of the rows, not
  // even the valid ones.
  EXPECT_EQ(dir.Read("project.txt"), before);
}

TEST(TableCommands, ExportThenImportAndTheRowsARuleRefuses) {
  testing::TempDir dir;
  const std::string project = dir.Write("project.txt", kProject);
  Outcome run = Command({"inputs", "export", project, dir.File("inputs.csv")}, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Wrote 1 input to " + dir.File("inputs.csv") + "\n");
  EXPECT_EQ(
      dir.Read("inputs.csv"),
      "address,channel,name,main stream,sub stream,snapshot address,hot key\r\n"
      "10.0.0.1,0,cam,udp://224.168.0.1:30004,udp://224.168.0.1:30005,224.169.0.1:30007,\r\n");

  // A bad row: nothing is saved, the row is named.
  const std::string rows = dir.Write(
      "rows.csv", "10.0.0.1,0,renamed,,,,\n10.0.0.2,0,new,,,,ctrl+2\n10.0.0.3,7,bad,,,,\n");
  ExpectRefused("inputs", rows, "line 3: channel must be 0 to 3", dir);

  run = Command({"inputs", "import", project, rows, "--skip-bad"}, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, project + ": 1 added, 1 updated, 1 left out\n");
  const std::string after = dir.Read("project.txt");
  EXPECT_NE(after.find("10.0.0.1-0,renamed,"), std::string::npos) << after;
  // The new row's stream and snapshot cells were empty in the CSV, yet the saved input holds these
  // addresses and keeps its hot key.
  EXPECT_NE(after.find("10.0.0.2-0,new,udp://224.168.0.2:30008,udp://224.168.0.2:30009,"
                       "224.169.0.2:30011,ctrl+2"),
            std::string::npos)
      << after;

  // Users, and what no table command takes.
  const std::string link = dir.File("link.csv");
  // The link points at the project, so the last usage below can check that a link to PROJECT is
  // refused as PROJECT itself.
  std::filesystem::create_symlink(project, link);
  run = Command({"users", "import", project, dir.Write("users.csv", "op,9,0,1,,,,,0\n")}, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  // User op already exists, so its level becomes 9 rather than a second op being added. The saved
  // project uses CRLF line endings.
  EXPECT_NE(dir.Read("project.txt").find("Name=op\r\nPassword=\r\nLevel=9\r\n"), std::string::npos)
      << dir.Read("project.txt");
  struct Usage {
    std::vector<std::string> arguments;
    std::string error;
  };
  // Every one of these is a usage error. Each must give status 2, end with "(try --help)" and
  // leave the project untouched.
  const Usage usages[] = {
      {{"inputs", "frob", project, rows}, "inputs needs export or import, not 'frob'"},
      {{"users", "export", project, rows, "--skip-bad"},
       "option '--skip-bad' goes with users import only"},
      {{"users", "export", project}, "users needs export or import, a project file and a CSV file"},
      // The table written over the project, or the project read as a table.
      {{"inputs", "export", project, project},
       "inputs export: CSV '" + project + "' is the file PROJECT names"},
      {{"users", "import", project, link},
       "users import: CSV '" + link + "' is the file PROJECT names"},
  };
  const std::string before = dir.Read("project.txt");
  for (const Usage& usage : usages) {
    run = Command(usage.arguments, dir);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "rivo-designer: " + usage.error + " (try --help)\n");
  }
  EXPECT_EQ(dir.Read("project.txt"), before);
}

TEST(TableCommands, NothingAFileSuppliesBreaksTheProjectAndTheSameFileTwiceChangesNothing) {
  testing::TempDir dir;
  const std::string project = dir.Write("project.txt", kProject);
  // Saved, a NUL byte would leave a project that no command loads.
  const std::string nul = dir.Write("nul.csv", "name,level\nfine,2\nbad\0name,3\n"s);
  // The `s` suffix makes the literal a std::string, which keeps the NUL byte inside "bad\0name".
  ExpectRefused("users", nul, "line 3: a name cannot hold a NUL byte", dir);
  Outcome run = Command({"users", "import", project, nul, "--skip-bad"}, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  run = Command({"check", project}, dir);
  // `check` loading the project shows that skipping the NUL row left it loadable.
  EXPECT_EQ(run.status, 0) << run.err;

  // The design file drops a tab; the import drops it before it matches.
  const std::string tabbed =
      dir.Write("tabbed.csv", "\xEF\xBB\xBFName,Level\r\nni\tght,4\r\n\"day, late\",5\r\n");
  // The file starts with a UTF-8 byte order mark, uses CRLF rows and a capitalised header, and
  // quotes a field that holds a comma. The tab in "ni\tght" is dropped, so the user is saved as
  // "night".
  run = Command({"users", "import", project, tabbed}, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, project + ": 2 added, 0 updated\n");
  const std::string once = dir.Read("project.txt");
  EXPECT_NE(once.find("Name=night\r\n"), std::string::npos) << once;
  // A second import of the same file matches both users by name. Both count as updated, and the
  // saved bytes equal `once`.
  run = Command({"users", "import", project, tabbed}, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, project + ": 0 added, 2 updated\n");
  EXPECT_EQ(dir.Read("project.txt"), once);
}

}  // namespace
}  // namespace rivo
