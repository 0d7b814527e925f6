/*
 * Tests for the designer's project commands, run as library calls and through RunCommandLine
 * against throwaway program folders. Each test checks the exit code, the exact text on the two
 * streams, and which files exist afterwards. The cases cover the check report, refusals of
 * damaged, empty, random, oversized or non-regular input, resave into another home and through
 * symbolic links, and publish to a simulated node. The last three tests save the working project
 * in data/local_config.txt through a Workspace and then reopen it.
 */
#include "app/project_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>

#include "app/command_line.h"
#include "app/save_then_exit.h"
#include "app/start_up.h"
#include "node_simulator/node_simulator.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"

namespace rivo {
namespace {

// A small design: one input node, two background rectangles on the global page (here.png, which
// tests write as non-picture bytes, and gone.png, which is never written), and page 1 with a Text
// linking to layer 1 and a Button linking to layer 5000. It also holds one user and one KVM block.
constexpr const char* kProject =
    "Encrypt=1\nInNodes{\n10.0.0.1-0,cam,udp://224.168.0.1:1,udp://224.168.0.1:2,224.169.0.1:3\n}\n"
    "UI{\nBkRect{\nMode=3\nPic=here.png\nLayer=0\n}\nBkRect{\nMode=3\nPic=gone.png\nLayer=1\n}\n"
    "Page{\nID=1\nText{\nLayer=0\nLinkLayer=1\n}\nButton{\nLayer=1\nLinkLayer=5000\n}\n}\n}\n"
    "User{\nName=op\n}\nKVM{\nScale=1x1\n}\n";

// The report gives a count per section and tells a missing picture from an unreadable one, naming
// the rectangle that uses it. Checking must leave the program folder untouched.
TEST(ProjectCommands, CheckSummarisesADesign) {
  testing::TempDir home;
  std::filesystem::create_directory(home.File("data"));
  home.Write("data/here.png", "not really a picture");
  const std::string file = home.Write("design.txt", kProject);
  std::ostringstream out, err;
  ASSERT_EQ(RunCheck(home.path(), file, CheckMode::kReport, out, err), 0) << err.str();
  const std::string text = out.str();
  // Each expected line is matched as a substring anywhere in the report, so the order of the
  // sections is not tested.
  for (const char* line :
       {"Pages: 2 (the global page and 1 more)\n", "Items: Rectangle 2, Text 1, Button 1, Slider 0", "Inputs: 1\n", "Users: 2\n",
        "KVM seats: 1\n", "  gone.png: missing (Rectangle 100002 on page Global Page)\n",
        "  here.png: unreadable (Rectangle 100001 on page Global Page)\n", "Left out: 1\n",
        "  linked layers outside the draw list: 1\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
  // set.txt stands for any file that a save into the home would create, and the picture keeps its
  // bytes.
  EXPECT_FALSE(home.Exists("set.txt")) << "checking touches nothing";
  EXPECT_EQ(home.Read("data/here.png"), "not really a picture");
}

// Each unreadable input must make resave exit 1 with exactly one error line giving the cause, and
// must not create the output file.
TEST(ProjectCommands, UnreadableInputFailsWithOneLineThatSaysWhy) {
  testing::TempDir home;
  using namespace std::string_literals;
  const std::string damaged =
      home.Write("damaged.txt", "Encrypt=1\r\nUI{\r\nUISize=1920x\0\0\0\r\n"s);
  struct Case {
    std::string file;
    std::string cause;
  };
  // A missing path, a folder and the damaged file, each with the cause the error line must end
  // with.
  const Case cases[] = {
      {home.File("nope.txt"), "No such file or directory"},
      {home.path(), "is a folder, not a file"},
      {damaged, "line 3: holds a NUL byte: the file is damaged"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(RunResave(home.path(), c.file, home.File("out.txt"), out, err), 1);
    EXPECT_EQ(err.str(),
              "rivo-designer: cannot read project file " + c.file + ": " + c.cause + "\n");
    EXPECT_FALSE(home.Exists("out.txt"));
  }
  std::ostringstream out, err;
  // Check refuses the damaged file too and names the same line.
  EXPECT_EQ(RunCheck(home.path(), damaged, CheckMode::kReport, out, err), 1);
  EXPECT_NE(err.str().find("line 3: holds a NUL byte"), std::string::npos) << err.str();
}

// The output goes into a folder that does not exist, so writing fails and the system's reason is
// reported with the full path.
TEST(ProjectCommands, AnOutputThatCannotBeWrittenSaysWhy) {
  testing::TempDir home;
  const std::string file = home.Write("design.txt", kProject);
  std::ostringstream out, err;
  EXPECT_EQ(RunResave(home.path(), file, home.File("no-folder/out.txt"), out, err), 1);
  EXPECT_NE(err.str().find("rivo-designer: cannot write project file " +
                           home.File("no-folder/out.txt") + ": No such file or directory\n"),
            std::string::npos)
      << err.str();
}

// 3,000 bytes of noise, the same on every run.
std::string Garbage() {
  // The fixed seed gives the same bytes on every run, and the cast keeps only the low byte of each
  // 32-bit draw.
  std::mt19937 noise(7);
  std::string bytes(3000, '\0');
  for (char& byte : bytes)
    byte = static_cast<char>(noise());
  return bytes;
}

// Random bytes and an empty file must both give the same single "not a project file" line from
// every command. Nothing may go to standard output and no output file may be left.
TEST(ProjectCommands, AFileWithNothingOfADesignIsRefusedByEveryCommand) {
  testing::TempDir home;
  const std::string files[] = {home.Write("garbage.txt", Garbage()), home.Write("empty.txt", "")};
  for (const std::string& file : files) {
    const std::vector<std::vector<std::string>> commands = {
        {"check", file},
        {"resave", file, home.File("out.txt")},
        {"render", file, "--page", "0", "--out", home.File("out.png")},
        {"shot", "--project", file, "--out", home.File("out.png")},
        {"publish", file, "--yes", "--bind", "127.0.0.1"},
        {"inputs", "export", file, home.File("out.txt")},
        {"users", "import", file, home.Write("rows.csv", "name\n")},
    };
    // The argument list is taken by value, so appending --home changes only this run's copy.
    for (std::vector<std::string> arguments : commands) {
      SCOPED_TRACE(arguments[0] + " " + file);
      // --home goes after the positional arguments, so every command must accept options at the
      // end.
      arguments.insert(arguments.end(), {"--home", home.path()});
      std::ostringstream out, err;
      EXPECT_EQ(RunCommandLine(arguments, out, err), 1);
      EXPECT_EQ(err.str(), "rivo-designer: " + file + ": not a project file\n");
      EXPECT_EQ(out.str(), "");
      EXPECT_FALSE(home.Exists("out.txt") || home.Exists("out.png"));
    }
  }
}

// A pipe, a device or a file beyond 64 MB, wherever a command reads a
// file, is refused at once with a line naming it; one in the program
// folder counts as missing.
TEST(ProjectCommands, NoCommandWaitsForAPipeOrReadsWithoutEnd) {
  testing::TempDir home;
  const std::string pipe = home.File("pipe.txt");
  // A named pipe with no writer blocks whoever opens it for reading, so a command that opened it
  // would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string large = home.Write("large.txt", "");
  // Resizing makes a file one byte over kMostFileBytes without writing that much data.
  std::filesystem::resize_file(large, kMostFileBytes + 1);
  const std::string project = home.Write("design.txt", kProject);
  struct Case {
    std::string file;
    std::string reason;
  };
  // /dev/zero is a device that never reaches end of file, so reading it to the end would never
  // finish.
  const Case cases[] = {{pipe, "is not a regular file"},
                        {"/dev/zero", "is not a regular file"},
                        {large, "is larger than 64 MB"}};
  for (const Case& c : cases) {
    // For the two import commands the sound project is the first argument and the refused file is
    // the one being imported.
    const std::vector<std::vector<std::string>> commands = {
        {"check", c.file},
        {"resave", c.file, home.File("out.txt")},
        {"render", c.file, "--page", "0", "--out", home.File("out.png")},
        {"inputs", "import", project, c.file},
        {"users", "import", project, c.file},
        {"replay", c.file},
    };
    for (std::vector<std::string> arguments : commands) {
      SCOPED_TRACE(arguments[0] + " " + c.file);
      arguments.insert(arguments.end(), {"--home", home.path()});
      std::ostringstream out, err;
      EXPECT_EQ(RunCommandLine(arguments, out, err), 1);
      // Commands prefix the line differently, so only the tail naming the file and the reason is
      // matched.
      EXPECT_NE(err.str().find(" " + c.file + ": " + c.reason + "\n"), std::string::npos)
          << err.str();
    }
  }
  // Pipes in place of program-folder files must count as missing, so shot still succeeds instead
  // of blocking on them.
  for (const char* file : {"set.txt", "local.txt", "language_ch.txt", "scan.txt"}) {
    ASSERT_EQ(::mkfifo(home.File(file).c_str(), 0600), 0) << file;
  }
  std::ostringstream out, err;
  EXPECT_EQ(
      RunCommandLine({"shot", "--home", home.path(), "--out", home.File("shot.png")}, out, err), 0)
      << err.str();
}

TEST(ProjectCommands, AGarbageFileIsNeverPublished) {
  // A simulated control panel on loopback; publish must not send it anything for a garbage file.
  sim::SimulatedNode panel;
  panel.kind = sim::NodeKind::kPanel;
  panel.ip = Ipv4::FromOctets(127, 0, 0, 41);
  panel.role = "C";
  sim::NodeSimulator simulator(sim::SimulatorOptions{{panel}, "", ""});
  std::string error;
  ASSERT_TRUE(simulator.Start(&error)) << error;
  testing::TempDir home;
  const std::string file = home.Write("garbage.txt", Garbage());
  std::ostringstream out, err;
  EXPECT_EQ(RunCommandLine({"publish", file, "--yes", "--home", home.path(), "--bind", "127.0.0.1"},
                           out, err),
            1);
  // The predicate accepts any log entry, so the wait succeeds if even one message arrives within
  // 500 ms; the test requires that it times out.
  EXPECT_FALSE(simulator.WaitForLog([](const sim::LogEntry&) { return true; }, 1,
                                    std::chrono::milliseconds(500)))
      << "the node received something";
}

TEST(ProjectCommands, CheckCountsItemsBeyondAFullDrawList) {
  testing::TempDir home;
  std::string design = "UI{\n";
  // 1030 Text items on layers 0 to 1029: the first 1025 fill the page's draw list, and 1030 - 1025
  // = 5 are reported as left out.
  for (int layer = 0; layer < 1030; ++layer)
    design += "Text{\nLayer=" + std::to_string(layer) + "\n}\n";
  const std::string file = home.Write("full.txt", design + "}\n");
  std::ostringstream out, err;
  ASSERT_EQ(RunCheck(home.path(), file, CheckMode::kReport, out, err), 0) << err.str();
  EXPECT_NE(out.str().find("Items: Rectangle 0, Text 1025,"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("  items beyond a page's 1025 draw entries: 5\n"), std::string::npos)
      << out.str();
}

// Hand-written designs with one fault each, and the lines check names for
// it; --strict fails every one of them and passes the sound design.
TEST(ProjectCommands, CheckNamesEveryLineItIgnoredAndStrictFailsOnThem) {
  const std::string head = "UI{\nPage{\nID=1\n";  // lines 1 to 3
  struct Case {
    const char* what;
    std::string design;
    std::vector<std::string> ignored;  // as check lists them
  };
  const Case cases[] = {
      {"sound", head + "Button{\nLayer=0\nPageSwitch=1\n}\n}\n}\n", {}},
      {"a button without a layer",
       head + "Button{\nMode=1\n}\n}\n}\n",
       {"  line 4: the Button is left out: it has no Layer"}},
      {"a layer below 0",
       head + "Text{\nLayer=-4\n}\n}\n}\n",
       {"  line 4: the Text is left out: its Layer is below 0"}},
      {"a misspelt key",
       head + "Button{\nLayer=0\nPageSwich=2\n}\n}\n}\n",
       {"  line 6: unknown key \"PageSwich\" in Button"}},
      {"a misspelt block: its parts become the page's",
       head + "Sldr{\nMode=0\nBkRect{\nLayer=0\n}\n}\n}\n}\n",
       {"  line 4: unknown block \"Sldr{\" in Page: its lines are read as the Page's, and its "
        "\"}\" closes the Page",
        "  line 5: unknown key \"Mode\" in Page", "  line 11: \"}\" closes no block"}},
      {"an unknown block in a slider",
       head + "Slider{\nBkRect{\nLayer=0\n}\nKnob{\nLayer=1\n}\nLayer=2\n}\n}\n",
       {"  line 8: unknown block \"Knob{\" in Slider: its lines are read as the Slider's, and "
        "its \"}\" closes the Slider",
        "  line 11: unknown key \"Layer\" in Page"}},
      {"a line that is no key line",
       head + "Button{\nLayer=0\nPush me\n}\n}\n}\n",
       {"  line 6: no \"Key=value\" line in Button"}},
      {"an unknown section",
       "Sections{\n}\n" + head + "}\n}\n",
       {"  line 1: unknown block \"Sections{\" at the top level: its lines are read as "
        "top-level lines",
        "  line 2: \"}\" closes no block"}},
      {"blocks left open",
       head + "Button{\nLayer=0\n",
       {"  line 1: UI{ is not closed: the file ends inside it",
        "  line 2: Page{ is not closed: the file ends inside it",
        "  line 4: Button{ is not closed: the file ends inside it"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir home;
    const std::string file = home.Write("design.txt", c.design);
    std::ostringstream out, err;
    ASSERT_EQ(RunCheck(home.path(), file, CheckMode::kReport, out, err), 0) << err.str();
    const std::string text = out.str();
    // The count line and the listed lines must appear together, in this order, as one block.
    std::string listed = "Ignored: " + std::to_string(c.ignored.size()) + "\n";
    for (const std::string& line : c.ignored)
      listed += line + "\n";
    EXPECT_NE(text.find(listed), std::string::npos) << text;

    std::ostringstream strict_out, strict_err;
    // Strict mode writes the same report but exits 1 exactly when at least one line was ignored,
    // and only then writes to the error stream.
    EXPECT_EQ(RunCheck(home.path(), file, CheckMode::kStrict, strict_out, strict_err),
              c.ignored.empty() ? 0 : 1);
    EXPECT_EQ(strict_out.str(), text) << "--strict reports the same";
    EXPECT_EQ(strict_err.str().empty(), c.ignored.empty()) << strict_err.str();
  }
}

// What the designer writes, it reads back without a line to ignore.
TEST(ProjectCommands, CheckIgnoresNothingOfAFileTheDesignerWrote) {
  testing::TempDir home;
  const std::string golden = RIVO_GOLDEN_DESIGN;
  std::ostringstream out, err;
  // A file the designer saved must pass strict mode, with an empty ignored list.
  ASSERT_EQ(RunCheck(home.path(), golden, CheckMode::kStrict, out, err), 0)
      << out.str() << err.str();
  EXPECT_NE(out.str().find("Ignored: 0\n"), std::string::npos) << out.str();
}

// Resaving with another program folder as home: its empty data folder lacks the pictures, and its
// translations differ from the two in the input's Language block.
TEST(ProjectCommands, ResaveInAnotherHomeSaysWhatItLeavesOut) {
  testing::TempDir home;
  std::filesystem::create_directory(home.File("data"));
  home.Write("data/here.png", "not really a picture");
  const std::string in = home.Write(
      "in.txt",
      "UI{\nBkRect{\nMode=3\nPic=here.png\nLayer=0\n}\n}\nPicFiles{\n|here.png|toolbar_clear.png|\n"
      "}\nLanguage{\nOpen=Auf\nSave=Ab\n}");
  testing::TempDir other;
  std::ostringstream out, err;
  // The output is written beside the input even though the home is the other folder; the warnings
  // say what the other home cannot supply.
  ASSERT_EQ(RunResave(other.path(), in, home.File("out.txt"), out, err), 0) << err.str();
  const std::string data = other.File("data/");
  const std::string out_file = home.File("out.txt");
  EXPECT_NE(err.str().find("rivo-designer: picture here.png is not in the data folder " + data +
                           ": saved without it\n"),
            std::string::npos)
      << err.str();
  EXPECT_NE(err.str().find("rivo-designer: " + out_file +
                           ": the picture list leaves out pictures not found in the data folder " +
                           data + ": here.png toolbar_clear.png\n"),
            std::string::npos)
      << err.str();
  EXPECT_NE(err.str().find("rivo-designer: " + out_file +
                           ": the Language block holds the 0 translation(s) of the program "
                           "folder " +
                           other.path() + ", not the 2 of " + in + "\n"),
            std::string::npos)
      << err.str();
}

TEST(ProjectCommands, ResaveWritesWhatThePanelsGet) {
  testing::TempDir home;
  const std::string in = home.Write("in.txt", kProject);
  std::ostringstream out, err;
  ASSERT_EQ(RunResave(home.path(), in, home.File("out.txt"), out, err), 0);
  const std::string saved = home.Read("out.txt");
  // rfind with position 0 tests for a prefix. The saved file uses CRLF endings and writes an empty
  // TransmitNodes block before InNodes.
  EXPECT_EQ(saved.rfind("Encrypt=1\r\nTransmitNodes{\r\n}\r\nInNodes{\r\n", 0), 0u);
  // The resaved file holds an admin user that the input does not list.
  EXPECT_NE(saved.find("User{\r\nName=admin\r\n"), std::string::npos);
  EXPECT_NE(err.str().find("picture gone.png"), std::string::npos);
}

// A project reached through a symbolic link is written where the link
// leads; the link stays a link.
TEST(ProjectCommands, ASavedLinkStaysAndTheFileItLeadsToIsWritten) {
  testing::TempDir dir;
  std::filesystem::create_directory(dir.File("store"));
  dir.Write("store/project.txt", kProject);
  // Both links are relative to their own folder, and copy.txt dangles until resave creates
  // store/copy.txt through it.
  std::filesystem::create_symlink("store/project.txt", dir.File("project.txt"));
  std::filesystem::create_symlink("store/copy.txt", dir.File("copy.txt"));
  const std::string csv = dir.Write("inputs.csv", "10.0.0.9,0,added,,,,\n");
  std::ostringstream out, err;
  ASSERT_EQ(
      RunCommandLine({"inputs", "import", dir.File("project.txt"), csv, "--home", dir.File("home")},
                     out, err),
      0)
      << err.str();
  ASSERT_EQ(RunCommandLine({"resave", dir.File("project.txt"), dir.File("copy.txt"), "--home",
                            dir.File("home")},
                           out, err),
            0)
      << err.str();
  // Neither the import's write-back nor the resave may replace a link with a plain file.
  for (const char* link : {"project.txt", "copy.txt"})
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File(link))) << link;
  EXPECT_NE(dir.Read("store/project.txt").find("10.0.0.9-0,added,"), std::string::npos);
  EXPECT_EQ(dir.Read("store/copy.txt"), dir.Read("store/project.txt"));
}

TEST(WorkingProject, AnUnreadableOneIsKeptAsideBeforeSaving) {
  testing::TempDir home;
  // A folder where the working project should be makes it unreadable.
  std::filesystem::create_directories(home.File("data/local_config.txt"));  // not a file
  Workspace workspace(home.path());
  PrepareWorkspace(workspace, 0);
  EXPECT_TRUE(workspace.project_unreadable);
  // Saving moves the unreadable entry aside under a .unreadable suffix, then writes a regular file
  // in its place.
  ASSERT_TRUE(SaveWorkingProject(workspace));
  EXPECT_TRUE(std::filesystem::is_directory(home.File("data/local_config.txt.unreadable")));
  EXPECT_TRUE(std::filesystem::is_regular_file(home.File("data/local_config.txt")));
}

TEST(WorkingProject, OneWithNothingOfADesignIsKeptAsideToo) {
  testing::TempDir home;
  std::filesystem::create_directory(home.File("data"));
  const std::string garbage = Garbage();
  home.Write("data/local_config.txt", garbage);
  Workspace workspace(home.path());
  PrepareWorkspace(workspace, 0);
  EXPECT_TRUE(workspace.project_unreadable);
  // After the unreadable file, the workspace holds an empty design whose only user is the
  // administrator.
  ASSERT_EQ(workspace.model->users.size(), 1u) << "the empty design, with the administrator";
  ASSERT_TRUE(SaveWorkingProject(workspace));
  // The bytes set aside are exactly the garbage, so nothing of the old file is lost.
  EXPECT_EQ(home.Read("data/local_config.txt.unreadable"), garbage);
}

TEST(WorkingProject, TheDesignSurvivesARestart) {
  testing::TempDir home;
  std::filesystem::create_directory(home.File("data"));
  home.Write("data/local_config.txt", kProject);
  {
    Workspace workspace(home.path());
    PrepareWorkspace(workspace, 0);
    EXPECT_EQ(workspace.model->users.size(), 2u);
    workspace.model->ui.system_buttons = 3;
    ASSERT_TRUE(SaveWorkingProject(workspace));
  }
  // Saving keeps the previous file, unchanged, as a .bak copy.
  EXPECT_EQ(home.Read("data/local_config.txt.bak"), kProject);
  Workspace again(home.path());
  PrepareWorkspace(again, 0);
  EXPECT_EQ(again.model->ui.system_buttons, 3);
  EXPECT_EQ(again.model->inputs.size(), 1u);
}

}  // namespace
}  // namespace rivo
