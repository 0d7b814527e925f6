/*
 * Tests the command line in two ways: in-process through ParseArguments and RunCommandLine with
 * string streams, and as the built program started with popen. Exit status 0 means done, 1 means
 * the job failed and 2 means bad usage, and each refusal must be a single "rivo-designer: " line
 * on stderr. The help checks walk the Options() and Commands() tables, so any option or command
 * added there must also appear in the help text. The Program tests check behaviour without a
 * display, the painting commands, the version line and the instance lock.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>

#include "app/designer_run.h"
#include "platform/instance_lock.h"
#include "platform/picture.h"
#include "support/temp_dir.h"

namespace rivo {
namespace {

// A minimal rule table: --home takes a value shown as DIR, --help takes none. The third field is
// empty in both.
constexpr OptionRule kRules[] = {{"--home", "DIR", ""}, {"--help", "", ""}};

// Each case gives the expected --home value, the count of positional arguments and the exact
// error. For example, "--home=/tmp/y check f.txt" takes the value after '=' and leaves two
// positionals.
TEST(CommandLine, ParsesOptionsAndReportsMistakes) {
  struct Case {
    std::vector<std::string> arguments;
    std::string home;
    size_t positional;
    std::string error;
  };
  const Case cases[] = {
      {{"--home", "/tmp/x"}, "/tmp/x", 0, ""},
      {{"--home=/tmp/y", "check", "f.txt"}, "/tmp/y", 2, ""},
      {{"--home"}, "", 0, "option '--home' needs a value"},
      {{"--frobnicate"}, "", 0, "unknown option '--frobnicate'"},
      {{"-x"}, "", 0, "unknown option '-x'"},
      {{"--help=yes"}, "", 0, "option '--help' takes no value"},
  };
  for (const Case& c : cases) {
    ParsedArguments parsed = ParseArguments(c.arguments, kRules);
    EXPECT_EQ(parsed.error, c.error);
    // When an error is expected, only the message is compared; the values of a failed parse are
    // left unchecked.
    if (!c.error.empty()) continue;
    EXPECT_EQ(parsed.Value("--home"), c.home);
    EXPECT_EQ(parsed.positional.size(), c.positional);
  }
}

// An argument with leading dashes is reported as an unknown option; a bare word is reported as an
// unknown command. Both end with the "(try --help)" hint.
TEST(CommandLine, BadUsageExitsWithTwoAndOneLine) {
  std::ostringstream out, err;
  EXPECT_EQ(RunCommandLine({"--nope"}, out, err), 2);
  EXPECT_EQ(err.str(), "rivo-designer: unknown option '--nope' (try --help)\n");
  // err is emptied so that the second exact comparison sees only the second call's line.
  err.str("");
  EXPECT_EQ(RunCommandLine({"frobnicate"}, out, err), 2);
  EXPECT_EQ(err.str(), "rivo-designer: unknown command 'frobnicate' (try --help)\n");
  EXPECT_EQ(RunCommandLine({"--help"}, out, err), 0);
  // out may still hold earlier text, so the help is searched with find rather than compared
  // exactly.
  EXPECT_NE(out.str().find("--home DIR"), std::string::npos);
}

// Every refusal: exit status 2, one line on stderr naming the option and
// what it takes, nothing on stdout and nothing written.
TEST(CommandLine, RefusesMalformedAndOutOfRangeValuesNamingTheOption) {
  // home is only a path and is never created; the check after the loop proves that no refusal made
  // the program folder.
  testing::TempDir dir;
  const std::string design =
      dir.Write("design.txt", "UI{\nUISize=800x600\nPage{\nID=1\n}\nPage{\nID=2\n}\n}\n");
  const std::string home = dir.File("home");
  const std::string png = dir.File("out.png");
  // A design under a picture's name, and a link to it: what it is drawn to
  // would take its place.
  const std::string pictured = dir.Write("pictured.png", dir.Read("design.txt"));
  // Writing through this link would also overwrite pictured.png, so --out must be resolved through
  // the link to be recognised as the design file itself.
  std::filesystem::create_symlink(pictured, dir.File("link.png"));
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // Messages are prefixes, so "--screen must be a whole number" matches the longer line that ends
  // with the rejected value. The design has two Page blocks plus the global page, which makes
  // pages 0 to 2; --page 64 without a project hits the general 0 to 63 bound.
  const Case cases[] = {
      {{"shot", "--screen", "9", "--out", png},
       "--screen must be a whole number from 0 to 5, not '9'"},
      {{"shot", "--screen", "-3", "--out", png},
       "--screen must be a whole number from 0 to 5, not '-3'"},
      {{"shot", "--screen=2x", "--out", png}, "--screen must be a whole number"},
      {{"shot", "--screen", " 2", "--out", png}, "--screen must be a whole number"},
      {{"shot", "--project", design, "--page", "9", "--out", png},
       "--page 9: " + design + " has pages 0 to 2"},
      {{"shot", "--page", "64", "--out", png}, "--page must be a whole number from 0 to 63"},
      {{"shot", "--size", "100x100", "--out", png},
       "--size must be WIDTHxHEIGHT from 200x200 to 8192x8192, not '100x100'"},
      {{"shot", "--size", "800", "--out", png}, "--size must be WIDTHxHEIGHT"},
      {{"shot", "--size", "800x", "--out", png}, "--size must be WIDTHxHEIGHT"},
      {{"shot", "--out", dir.File("out.gif")}, "--out must be a .png, .jpg, .jpeg or .bmp file"},
      {{"shot", "--out", dir.File("out")}, "--out must be a .png, .jpg, .jpeg or .bmp file"},
      {{"shot", "--language", "french", "--out", png},
       "--language must be english or chinese, not 'french'"},
      {{"shot"}, "shot needs --out FILE"},
      {{"shot", "--bind", "127.0.0.1", "--out", png}, "option '--bind' does not go with shot"},
      {{"render", design, "--out", png}, "render needs --page N"},
      {{"render", design, "--page", "3", "--out", png},
       "--page 3: " + design + " has pages 0 to 2"},
      {{"render", design, "--page", "one", "--out", png}, "--page must be a whole number"},
      {{"render", design, "--page", "1", "--scale", "0", "--out", png},
       "--scale must be a number above 0 and at most 4, not '0'"},
      {{"render", design, "--page", "1", "--scale", "4.5", "--out", png}, "--scale must be"},
      {{"render", design, "--page", "1", "--scale", "nan", "--out", png}, "--scale must be"},
      {{"render", design, "--page", "1", "--out", dir.File("out.txt")}, "--out must be a .png"},
      {{"render", pictured, "--page", "1", "--out", pictured},
       "option '--out' names the design file itself"},
      {{"shot", "--project", pictured, "--out", dir.File("link.png")},
       "option '--out' names the design file itself"},
      {{"discover", "--bind", "1.2.3"},
       "--bind must be an IPv4 address such as 127.0.0.1, not '1.2.3'"},
      {{"discover", "--bind", "127.0.0.256"}, "--bind must be an IPv4 address"},
      {{"publish", design, "--bind", "10.255.255.1"}, "cannot bind to --bind 10.255.255.1"},
      {{"download", "--node", "panel", "--out", dir.File("d.txt")},
       "--node must be an IPv4 address such as 127.0.0.1, not 'panel'"},
      {{"--language", "English"}, "--language must be english or chinese, not 'English'"},
      {{"check"}, "check needs one project file"},
      {{"replay"}, "replay needs one script"},
      {{"replay", design, "--size", "100x100"}, "--size must be WIDTHxHEIGHT"},
      {{"replay", design, "--bind", "10.255.255.1"}, "cannot bind to --bind 10.255.255.1"},
      {{"replay", design, "--out", png}, "option '--out' does not go with replay"},
      {{"--screen", "1"}, "option '--screen' does not go with the designer"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    // --home is appended after each case's own arguments, so options may follow positionals, and
    // no case touches a real program folder.
    arguments.insert(arguments.end(), {"--home", home});
    SCOPED_TRACE(::testing::PrintToString(arguments));
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine(arguments, out, err), 2);
    EXPECT_EQ(out.str(), "");
    const std::string line = err.str();
    // rfind with position 0 is a starts-with test.
    EXPECT_EQ(line.rfind("rivo-designer: " + c.message, 0), 0u) << line;
    // Exactly one newline means the refusal is a single line.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
  }
  EXPECT_FALSE(dir.Exists("home")) << "a refused command makes no program folder";
  // pictured.png still holds the design text, so neither the render nor the shot through the link
  // overwrote it.
  EXPECT_EQ(dir.Read("pictured.png"), dir.Read("design.txt"));
  EXPECT_FALSE(dir.Exists("out.png"));
}

// design.txt does not exist; the expected message shows that the code page is refused before the
// file is looked at.
TEST(CommandLine, AnUnknownCodePageIsRefused) {
  ::setenv("RIVO_CODEPAGE", "CP-NONE", 1);
  std::ostringstream out, err;
  // The status is kept so the variable can be removed before any check runs, and later tests never
  // see it.
  const int status = RunCommandLine({"check", "design.txt"}, out, err);
  ::unsetenv("RIVO_CODEPAGE");
  EXPECT_EQ(status, 2);
  EXPECT_EQ(err.str(),
            "rivo-designer: RIVO_CODEPAGE='CP-NONE' is no code page iconv knows "
            "(iconv -l lists them)\n");
}

TEST(CommandLine, HelpListsEveryOptionTheExitCodesAndTheNetworkRule) {
  std::ostringstream help, err;
  ASSERT_EQ(RunCommandLine({"--help"}, help, err), 0);
  // Each option must start a help line as two spaces, its name, then a space.
  for (const OptionRule& option : Options()) {
    EXPECT_NE(help.str().find("\n  " + std::string(option.name) + " "), std::string::npos)
        << option.name << " is not listed";
  }
  for (const char* wanted : {"\n  0  done", "\n  1  the job failed", "\n  2  bad usage",
                             "default 127.0.0.1", "tests/support/in_netns.sh", "RIVO_CODEPAGE"}) {
    EXPECT_NE(help.str().find(wanted), std::string::npos) << wanted;
  }
  for (const CommandRule& command : Commands()) {
    // An entry with an empty name has no command word to type, so it gets no help of its own.
    if (command.name.empty()) continue;
    SCOPED_TRACE(command.name);
    std::ostringstream own;
    // Help is given even when the command line lacks its operands.
    ASSERT_EQ(RunCommandLine({std::string(command.name), "--help"}, own, err), 0);
    EXPECT_EQ(own.str().rfind("Usage: rivo-designer " + std::string(command.name), 0), 0u);
    for (std::string_view option : command.options) {
      EXPECT_NE(own.str().find("\n  " + std::string(option) + " "), std::string::npos) << option;
    }
    EXPECT_NE(own.str().find("\n  2  bad usage"), std::string::npos);
    // The network script is mentioned exactly when the command's help mentions --bind.
    const bool network = own.str().find("--bind") != std::string::npos;
    EXPECT_EQ(own.str().find("tests/support/in_netns.sh") != std::string::npos, network);
  }
  EXPECT_EQ(err.str(), "");
}

TEST(CommandLine, HelpAnswersEveryWayOfAskingForIt) {
  std::ostringstream full, full_err;
  ASSERT_EQ(RunCommandLine({"--help"}, full, full_err), 0);
  std::ostringstream check, check_err;
  ASSERT_EQ(RunCommandLine({"check", "--help"}, check, check_err), 0);
  struct Case {
    std::vector<std::string> arguments;
    // A reference to one of the two streams filled above, which outlive the loop.
    const std::ostringstream& same_as;
  };
  // -h, the word help, and either order of -h or help with a command must all print the same text
  // as the matching --help form.
  const Case cases[] = {
      {{"-h"}, full},           {{"help"}, full},
      {{"check", "-h"}, check}, {{"help", "check"}, check},
      {{"-h", "check"}, check},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine(c.arguments, out, err), 0);
    EXPECT_EQ(out.str(), c.same_as.str());
    EXPECT_EQ(err.str(), "");
  }
  std::ostringstream out, err;
  // Asking for help on an unknown command is bad usage, not help.
  EXPECT_EQ(RunCommandLine({"help", "frobnicate"}, out, err), 2);
  EXPECT_EQ(err.str(), "rivo-designer: unknown command 'frobnicate' (try --help)\n");
}

// A command's own help speaks of that command alone.
TEST(CommandLine, ACommandsHelpSpeaksOfNoOtherCommand) {
  for (const CommandRule& command : Commands()) {
    if (command.name.empty()) continue;
    SCOPED_TRACE(command.name);
    std::ostringstream out, err;
    ASSERT_EQ(RunCommandLine({std::string(command.name), "--help"}, out, err), 0);
    // The options, after the command's summary.
    const std::string options = out.str().substr(out.str().find("\nOptions:\n"));
    for (const CommandRule& other : Commands()) {
      if (other.name.empty() || other.name == command.name) continue;
      // Three phrasings that would mark an option as described for another command.
      for (const std::string& mention :
           {"(" + std::string(other.name) + ")", " " + std::string(other.name) + " and ",
            "for " + std::string(other.name)}) {
        EXPECT_EQ(options.find(mention), std::string::npos) << mention << "\n" << options;
      }
    }
  }
}

// Counts are worded for their number: "1 user", not "1 users", and one Page block counts as two
// pages including the global one.
TEST(CommandLine, CountsReadAsEnglish) {
  testing::TempDir dir;
  const std::string design = dir.Write("d.txt", "UI{\nPage{\nID=1\n}\n}\nUser{\nName=admin\n}\n");
  std::ostringstream out, err;
  ASSERT_EQ(
      RunCommandLine({"users", "export", design, dir.File("u.csv"), "--home", dir.File("home")},
                     out, err),
      0)
      << err.str();
  EXPECT_EQ(out.str(), "Wrote 1 user to " + dir.File("u.csv") + "\n");
  out.str("");
  ASSERT_EQ(RunCommandLine({"check", design, "--home", dir.File("home")}, out, err), 0);
  EXPECT_NE(out.str().find("\nPages: 2 (the global page and 1 more)\n"), std::string::npos)
      << out.str();
}

// A picture that cannot be written says why, whichever command paints it.
TEST(CommandLine, APictureThatCannotBeWrittenSaysWhy) {
  testing::TempDir dir;
  const std::string design = dir.Write("d.txt", "UI{\nPage{\nID=1\n}\n}\n");
  // A plain file, so "file/x.png" has a parent that is not a folder.
  dir.Write("file", "");
  // A folder named like a picture, so the output path itself is a directory.
  std::filesystem::create_directory(dir.File("folder.png"));
  struct Case {
    std::string out;
    std::string reason;
  };
  const Case cases[] = {
      {"/nonexistent/x.png", "/nonexistent/x.png: the folder /nonexistent does not exist"},
      {dir.File("file") + "/x.png",
       dir.File("file/x.png") + ": " + dir.File("file") + " is not a folder"},
      {dir.File("folder.png"), dir.File("folder.png") + ": is a folder, not a file"},
  };
  // Each path passes validation, so both render and shot fail at writing with status 1, not 2, and
  // give the reason.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"render", design, "--page", "1", "--out", c.out},
          std::vector<std::string>{"shot", "--out", c.out}}) {
      std::vector<std::string> line = arguments;
      line.insert(line.end(), {"--home", dir.File("home")});
      std::ostringstream out, err;
      EXPECT_EQ(RunCommandLine(line, out, err), 1);
      EXPECT_EQ(err.str(), "rivo-designer: cannot write " + c.reason + "\n");
    }
  }
}

// status stays -1 when the program could not be started or did not exit normally.
struct ProcessResult {
  int status;
  std::string output;
};

// The arguments are pasted into a shell command without quoting, so they must not contain spaces;
// 2>&1 merges stderr into output.
ProcessResult RunProgram(const std::string& arguments) {
  // Without a display a second instance only prints its message; with one it
  // would wait for a click on its message box.
  std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR " +
                        std::string(RIVO_DESIGNER_PATH) + " " + arguments + " 2>&1";
  ProcessResult result{-1, ""};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 256> buffer;
  // fread returns 0 at end of output, which ends the loop.
  while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
    result.output.append(buffer.data(), n);
  int status = ::pclose(pipe);
  // WEXITSTATUS is read only after a normal exit; a signal leaves -1.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

TEST(Program, WithoutADisplaySaysSoAndTouchesNothing) {
  testing::TempDir dir;
  ProcessResult run = RunProgram("--home " + dir.path());
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("cannot open the window"), std::string::npos) << run.output;
  // The program's own words alone, no library's.
  EXPECT_EQ(run.output.rfind("rivo-designer: ", 0), 0u) << run.output;
  // RunProgram unset XDG_RUNTIME_DIR, so a library's complaint about it would show its name here.
  EXPECT_EQ(run.output.find("XDG_RUNTIME_DIR"), std::string::npos) << run.output;
  // set.txt is never written when the window cannot open.
  EXPECT_FALSE(dir.Exists("set.txt"));

  ProcessResult version = RunProgram("--version");
  EXPECT_EQ(version.status, 0);
  // A three-part version, then a commit hash of at least seven hex digits with an optional -dirty,
  // or "unknown", then Ver. and eight digits.
  EXPECT_TRUE(std::regex_match(version.output,
                               std::regex("rivo-designer [0-9]+\\.[0-9]+\\.[0-9]+ \\(commit "
                                          "([0-9a-f]{7,}(-dirty)?|unknown), Ver\\.[0-9]{8}\\)\n")))
      << version.output;
}

TEST(Program, ShotRenderAndReplayPaintWithoutAWindowOrAnyWrites) {
  testing::TempDir home;
  testing::TempDir out;
  ProcessResult shot = RunProgram("shot --home " + home.path() +
                                  " --screen 3 --size 800x600 --out " + out.File("s.png"));
  EXPECT_EQ(shot.status, 0) << shot.output;
  const auto picture = Picture::Load(out.File("s.png"));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 800);
  out.Write("d.txt", "UI{\nUISize=800x600\nPage{\nID=1\n}\n}\n");
  ProcessResult render =
      RunProgram("render " + out.File("d.txt") + " --page 1 --scale 0.5 --home " + home.path() +
                 " --out " + out.File("r.png"));
  EXPECT_EQ(render.status, 0) << render.output;
  const auto page = Picture::Load(out.File("r.png"));
  ASSERT_TRUE(page);
  // The 800x600 design at --scale 0.5 gives 400 by 300.
  EXPECT_EQ(page->width(), 400);
  EXPECT_EQ(page->height(), 300);
  // The design has pages 0 and 1, so page 5 is bad usage, status 2.
  EXPECT_EQ(RunProgram("render " + out.File("d.txt") + " --page 5 --home " + home.path() +
                       " --out " + out.File("x.png"))
                .status,
            2);
  ProcessResult jpeg =
      RunProgram("shot --home " + home.path() + " --language english --out " + out.File("s.jpg"));
  EXPECT_EQ(jpeg.status, 0) << jpeg.output;
  // FF D8 FF are the first bytes of every JPEG file; the format is chosen by the .jpg extension.
  EXPECT_EQ(out.Read("s.jpg").substr(0, 3), "\xFF\xD8\xFF") << "a JPEG file";
  // --out with no value following it is bad usage.
  EXPECT_EQ(RunProgram("shot --out").status, 2);
  const std::string script =
      out.Write("script.txt", "click @tab:KVM Setting\ntick 2\nshot " + out.File("kvm.png") + "\n");
  ProcessResult replay = RunProgram("replay " + script + " --size 1024x768 --home " + home.path());
  EXPECT_EQ(replay.status, 0) << replay.output;
  const auto kvm = Picture::Load(out.File("kvm.png"));
  ASSERT_TRUE(kvm);
  // The script's own shot line paints at the --size given to replay, 1024 wide.
  EXPECT_EQ(kvm->width(), 1024);
  // All these commands read the program folder but leave it empty.
  EXPECT_TRUE(std::filesystem::is_empty(home.path())) << "no command writes the workspace";
}

TEST(Program, ASecondInstanceSaysSoAndTouchesNothing) {
  testing::TempDir dir;
  // The test itself holds the lock on dir, so the child started with the same --home is the second
  // instance.
  InstanceLock first(dir.path());
  ASSERT_TRUE(first.held());
  ProcessResult second = RunProgram("--home " + dir.path());
  EXPECT_EQ(second.status, 1);
  // The child exits 1 with the shared message and creates neither set.txt nor the data folder.
  EXPECT_NE(second.output.find(kSecondInstanceMessage), std::string::npos) << second.output;
  EXPECT_FALSE(dir.Exists("set.txt"));
  EXPECT_FALSE(dir.Exists("data"));
}

}  // namespace
}  // namespace rivo
