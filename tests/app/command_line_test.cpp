#include "app/command_line.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "app/designer_run.h"
#include "platform/instance_lock.h"
#include "platform/picture.h"
#include "support/temp_dir.h"

namespace rivo {
namespace {

constexpr OptionRule kRules[] = {{"--home", true}, {"--help", false}};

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
    if (!c.error.empty()) continue;
    EXPECT_EQ(parsed.Value("--home"), c.home);
    EXPECT_EQ(parsed.positional.size(), c.positional);
  }
}

TEST(CommandLine, BadUsageExitsWithTwoAndOneLine) {
  std::ostringstream out, err;
  EXPECT_EQ(RunCommandLine({"--nope"}, out, err), 2);
  EXPECT_EQ(err.str(), "rivo-designer: unknown option '--nope' (try --help)\n");
  err.str("");
  EXPECT_EQ(RunCommandLine({"frobnicate"}, out, err), 2);
  EXPECT_EQ(err.str(), "rivo-designer: unknown command 'frobnicate' (try --help)\n");
  EXPECT_EQ(RunCommandLine({"--help"}, out, err), 0);
  EXPECT_NE(out.str().find("--home DIR"), std::string::npos);
}

struct ProcessResult {
  int status;
  std::string output;
};

ProcessResult RunProgram(const std::string& arguments) {
  // Without a display a second instance only prints its message; with one it
  // would wait for a click on its message box.
  std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(RIVO_DESIGNER_PATH) +
                        " " + arguments + " 2>&1";
  ProcessResult result{-1, ""};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 256> buffer;
  while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
    result.output.append(buffer.data(), n);
  int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

TEST(Program, WithoutADisplaySaysSoAndTouchesNothing) {
  testing::TempDir dir;
  ProcessResult run = RunProgram("--home " + dir.path());
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("cannot open the window"), std::string::npos) << run.output;
  EXPECT_FALSE(dir.Exists("set.txt"));

  ProcessResult version = RunProgram("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output.rfind("Ver.", 0), 0u) << version.output;
  EXPECT_EQ(version.output.size(), 13u) << version.output;
}

TEST(Program, ShotAndRenderPaintWithoutAWindowOrAnyWrites) {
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
  EXPECT_EQ(page->width(), 400);
  EXPECT_EQ(page->height(), 300);
  EXPECT_EQ(RunProgram("render " + out.File("d.txt") + " --page 5 --home " + home.path() +
                       " --out " + out.File("x.png"))
                .status,
            1);
  EXPECT_EQ(RunProgram("shot --out").status, 2);
  EXPECT_TRUE(std::filesystem::is_empty(home.path())) << "neither command writes the workspace";
}

TEST(Program, ASecondInstanceSaysSoAndTouchesNothing) {
  testing::TempDir dir;
  InstanceLock first(dir.path());
  ASSERT_TRUE(first.held());
  ProcessResult second = RunProgram("--home " + dir.path());
  EXPECT_EQ(second.status, 1);
  EXPECT_NE(second.output.find(kSecondInstanceMessage), std::string::npos) << second.output;
  EXPECT_FALSE(dir.Exists("set.txt"));
  EXPECT_FALSE(dir.Exists("data"));
}

}  // namespace
}  // namespace rivo
