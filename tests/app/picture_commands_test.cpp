// `shot` and `render` run in-process: which screen a shot paints, designs
// holding any number, and a picture too large to make.

#include "app/picture_commands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "support/fonts.h"
#include "support/temp_dir.h"

namespace rivo {
namespace {

// Runs the command-line entry point in-process, passing argument vectors and captured output
// streams, and checks results through files written into temporary directories. A `shot` without
// `--screen` is compared byte for byte with shots that name a screen, both with and without a
// settings file. `render`, `shot` and `resave` run over item blocks whose '#' placeholders
// WithNumber fills with the ends of the 32-bit range, and a second resave must reproduce the
// first. A render larger than 16384 pixels a side must fail with a message giving its size and
// write no file, while a small enough scale succeeds.
TEST(Shot, WithoutAScreenPaintsTheScreenTheWindowStartsOn) {
  testing::PinFonts();
  struct Case {
    const char* settings;  // "set.txt", or nothing
    const char* start_screen;
  };
  // With no settings file the case expects start screen 0; with DESIGN_EN=0 it expects screen 1,
  // so both cases differ from screen 2.
  const Case cases[] = {{"", "0"}, {"DESIGN_EN=0\n", "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    testing::TempDir home;
    // An empty settings string writes no set.txt, so the first case runs on defaults.
    if (*c.settings) home.Write("set.txt", c.settings);
    testing::TempDir out;
    // Every call writes the same shot.png and reads it back, so each result holds the bytes of
    // that call's picture only.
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
    // A shot with no screen must equal the one naming the start screen byte for byte, and must
    // differ from a screen that is not the start screen.
    EXPECT_EQ(unnamed, shot({"--screen", c.start_screen}));
    EXPECT_NE(unnamed, shot({"--screen", "2"}));
  }
}

// One block of each kind of item with every number in it written as "#",
// sub-items, docks, a caption and a tool bar included.
const char* const kBlocksOfEveryKind[] = {
    "BkRect{\nMode=1\nTrans=#\nEgWidth=#\nPos=#,#,#x#\nLayer=0\n}\n"
    "PictureBox{\nIP=1.2.3.4\nPort=#\nBkRect{\nEgWidth=#\nPos=#,#,#x#\nLayer=1\n}\n}\n",
    "Text{\nAlign=1\nAngle=0\nTextH=#\nPos=#,#,#x#\nLayer=0\n}\n"
    "Text{\nAlign=2\nAngle=270\nTextH=#\nPos=#,#,#x#\nLayer=1\n}\n"
    "Time{\nText{\nAlign=#\nAngle=#\nTextH=#\nPos=#,#,#x#\nLayer=2\n}\nType=#\n}\n",
    "Button{\nMode=#\nTextEn=1\nDefault=#\nPageSwitch=#\nLinkLayer=#\nLayer=0\n"
    "ButtonState{\nBkRect{\nEgWidth=#\nPos=#,#,#x#\n}\nText{\nAlign=0\nAngle=90\nTextH=#\n"
    "Pos=#,#,#x#\n}\nCmd{\nPort=#\nTime=#\nData=x\n}\n}\n}\n",
    "Slider{\nMode=0\nMin=-1e30\nMax=1e-30\nSteps=#\nChannel=#\nText_en=1\nLayer=0\nGroup=0\n"
    "BkRect{\nEgWidth=#\nPos=#,#,#x#\n}\nButton{\nLayer=1\nGroup=0\nButtonState{\nBkRect{\n"
    "Pos=#,#,#x#\n}\n}\n}\nText{\nTextH=#\nPos=#,#,#x#\nLayer=2\nGroup=0\n}\n}\n"
    "Listen{\nMode=2\nStartAngle=#\nTotalAngle=#\nLayer=3\nBkRect{\nEgWidth=#\n"
    "Pos=#,#,#x#\n}\n}\n",
    "Preview{\nMode=0\nWinNum=#\nWinOffset=#\nTextH=#\nTextOffset=#\nTextOffsetX=#\n"
    "Padding=#,#,#,#\nPosEn=1\nScrollW=#\nScrollTrans=#\nLayer=0\nLabel{\nSize=#x#\n"
    "BkRect{\nEgWidth=#\nPos=#,#,#x#\n}\n}\n}\n"
    "Preview{\nMode=1\nWinNum=#\nWinOffset=#\nPadding=#,#,#,#\nScrollW=#\nLayer=1\n"
    "Label{\nSize=#x#\nBkRect{\nPos=#,#,#x#\n}\n}\n}\n",
    "List{\nTextH=#\nAlign=#\nItemH=#\nItemOffset=#\nCheckBoxEn=1\nButtonEn=1\nPosEn=1\n"
    "Trans=#\nSelTrans=#\nEgWidth=#\nScrollW=#\nScrollTrans=#\nGroupList=#\nLayer=0\n"
    "BkRect{\nPos=#,#,#x#\n}\n}\n",
    "Panel{\nMode=0\nScale=#x#\nSize=#x#\nNodePos=0,0,#,#,#x#\nClone=#\nLayer=0\nGroup=0\n"
    "BkRect{\nEgWidth=#\nPos=#,#,#x#\n}\nDock{\nDockPos=#,#,#x#,1\n}\n"
    "AudioArea{\nDockPos=#,#,#x#,1.2.3.4\n}\nOSDShow=1\nOSD{\nTextH=#\nCycle=#\nStartX=#\n"
    "RunDir=#\nPos=#,#,#x#\n}\nText{\nTextH=#\nPos=#,#,#x#\nLayer=1\nGroup=0\n}\n"
    "ToolBar{\nMode=#\nSize=#x#\nBkRect{\nPos=#,#,#x#\nLayer=2\nGroup=0\n}\n}\n}\n",
    "Matrix{\nScale=#x#\nMode=#\nTextH=#\nSpaceX=#\nSpaceY=#\nEgWidth=#\nFullLine=1\n"
    "Layer=0\nGroup=0\nBkRect{\nEgWidth=#\nPos=#,#,#x#\n}\nButton{\nLayer=1\nGroup=0\n"
    "ButtonState{\nBkRect{\nPos=#,#,#x#\n}\n}\n}\nToolBar{\nSize=#x#\nBkRect{\n"
    "Pos=#,#,#x#\nLayer=2\nGroup=0\n}\n}\n}\n",
};

// Fills each '#' in `block` with `number`, for example "Pos=#,#" with "-1" gives "Pos=-1,-1".
std::string WithNumber(std::string block, const std::string& number) {
  for (size_t at = block.find('#'); at != std::string::npos; at = block.find('#', at)) {
    block.replace(at, 1, number);
    // The search resumes after the inserted text, so the scan stays linear and never looks inside
    // a number just written.
    at += number.size();
  }
  return block;
}

// A hand-made design or one from a panel may hold any number: the page
// still paints at once, and its first save is what every later save gives.
TEST(Render, ItemsWithNumbersAtTheEndsOf32BitsPaintAndSaveAsTheyRead) {
  testing::PinFonts();
  testing::TempDir home;
  // The largest and smallest int32 values, written into every numeric field of each block.
  for (const char* number : {"2147483647", "-2147483648"}) {
    for (const char* block : kBlocksOfEveryKind) {
      const std::string items = WithNumber(block, number);
      SCOPED_TRACE(items);
      const std::string design =
          home.Write("design.txt", "UI{\nUISize=800x600\n" + items + "Page{\nID=1\n}\n}\n");
      auto run = [&](const std::vector<std::string>& arguments) {
        std::ostringstream out, err;
        EXPECT_EQ(RunCommandLine(arguments, out, err), 0) << err.str();
      };
      // At scale 4 the 800 x 600 page becomes 3200 x 2400, well under the 16384 limit, so the
      // render must succeed.
      run({"render", design, "--page", "1", "--scale", "4", "--out", home.File("page.bmp"),
           "--home", home.path()});
      EXPECT_TRUE(home.Exists("page.bmp"));
      run({"shot", "--project", design, "--size", "800x600", "--out", home.File("shot.bmp"),
           "--home", home.path()});
      // The first resave rewrites the hand-made text in the program's own form; saving that again
      // must give identical bytes.
      run({"resave", design, home.File("first.txt"), "--home", home.path()});
      run({"resave", home.File("first.txt"), home.File("second.txt"), "--home", home.path()});
      EXPECT_EQ(home.Read("first.txt"), home.Read("second.txt"));
    }
  }
}

TEST(Render, APictureTooLargeToMakeSaysHowLargeItWouldBe) {
  testing::TempDir home;
  const std::string design = home.Write("design.txt", "UI{\nUISize=99999x99999\n}\n");
  struct Case {
    const char* scale;
    const char* said;
  };
  // The size is the design size times the scale, 99999 x 4 = 399996, and is compared against the
  // 16384 limit.
  const Case cases[] = {
      {"1", "the picture would be 99999 x 99999 pixels, more than 16384 x 16384"},
      {"4", "the picture would be 399996 x 399996 pixels, more than 16384 x 16384"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine({"render", design, "--page", "0", "--scale", c.scale, "--out",
                              home.File("page.png"), "--home", home.path()},
                             out, err),
              1);
    // The error line is the program name, the design path and the reason, ending in a newline.
    EXPECT_EQ(err.str(), "rivo-designer: cannot render " + design + ": " + c.said + "\n");
    EXPECT_FALSE(home.Exists("page.png"));
  }
  std::ostringstream out, err;
  // Scale 0.01 brings 99999 under the limit, so the same design now renders and exits with 0.
  EXPECT_EQ(RunCommandLine({"render", design, "--page", "0", "--scale", "0.01", "--out",
                            home.File("page.png"), "--home", home.path()},
                           out, err),
            0)
      << err.str();
  EXPECT_TRUE(home.Exists("page.png")) << "1000 x 1000 pixels";
}

}  // namespace
}  // namespace rivo
