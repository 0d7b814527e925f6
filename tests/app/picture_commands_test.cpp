// `shot` run in-process: which screen it paints.

#include "app/picture_commands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/command_line.h"
#include "support/fonts.h"
#include "support/temp_dir.h"

namespace rivo {
namespace {

TEST(Shot, WithoutAScreenPaintsTheScreenTheWindowStartsOn) {
  testing::PinFonts();
  struct Case {
    const char* settings;  // "set.txt", or nothing
    const char* start_screen;
  };
  const Case cases[] = {{"", "0"}, {"DESIGN_EN=0\n", "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    testing::TempDir home;
    if (*c.settings) home.Write("set.txt", c.settings);
    testing::TempDir out;
    auto shot = [&](std::vector<std::string> screen) {
      std::vector<std::string> arguments = {"shot",    "--home", home.path(),         "--size",
                                            "640x400", "--out",  out.File("shot.png")};
      arguments.insert(arguments.end(), screen.begin(), screen.end());
      std::ostringstream said, err;
      EXPECT_EQ(RunCommandLine(arguments, said, err), 0) << err.str();
      return out.Read("shot.png");
    };
    const std::string unnamed = shot({});
    ASSERT_FALSE(unnamed.empty());
    EXPECT_EQ(unnamed, shot({"--screen", c.start_screen}));
    EXPECT_NE(unnamed, shot({"--screen", "2"}));
  }
}

}  // namespace
}  // namespace rivo
