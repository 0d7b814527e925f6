/*
 * Builds a small design as text, has the report command turn it into a PDF once per test, and then
 * reads that PDF back by running the PDF tools through the shell. SmallDesign gives eighty inputs,
 * a signal group holding all of them and a user whose password is stored only in encrypted form.
 * SetUp writes that design and the PDF into a temporary folder. Output gathers what a tool prints
 * and Count tallies phrases in it. The tests check the text, a page drawn as a picture, the naming
 * of a video wall and the exit codes of a wrong call.
 */
#include "app/report_command.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>

#include "app/command_line.h"
#include "platform/painter.h"
#include "platform/picture.h"
#include "platform/surface.h"
#include "project/password_cipher.h"
#include "support/image_compare.h"
#include "support/temp_dir.h"

namespace rivo {
namespace {

// Only EncryptPassword's result goes into the design, so the text test can require that this plain
// form never appears in the report.
constexpr const char* kPassword = "Lobby!2024";
constexpr int kInputs = 80;

// A design of one page with a text and a rectangle, enough inputs for the
// input table to run on over pages, a signal group of all of them, whose
// one row is taller than a page, and a user with a password.
std::string SmallDesign() {
  std::string text = "Encrypt=1\r\nInNodes{\r\n";
  std::string members;
  for (int i = 1; i <= kInputs; ++i) {
    const std::string input = "10.0.1." + std::to_string(i) + "-0";
    text += input + ",Input " + std::to_string(i) + ",,,,ctrl+" + std::to_string(i % 10) + "\r\n";
    members += (i > 1 ? "," : "") + input;
  }
  text +=
      "}\r\nUI{\r\nUISize=1920x1080\r\nPage{\r\nID=1\r\nName=Lobby\r\n"
      "BkRect{\r\nMode=0\r\nClr=200,40,40\r\nPos=200,300,600x400\r\nLayer=0\r\nUUID=100001\r\n}\r\n"
      "Text{\r\nText=Welcome\r\nTextH=120\r\nPos=900,300,800x200\r\nLayer=1\r\nUUID=200001\r\n}\r\n"
      "}\r\n}\r\nSignalGroup{\r\nName=Hall\r\nSignalID=" +
      members + "\r\n}\r\nUser{\r\nName=guard\r\nPassword=" + EncryptPassword(kPassword) +
      "\r\nLevel=3\r\nPageList=1\r\n}\r\n";
  return text;
}

// What `command` prints on its standard output.
std::string Output(const std::string& command) {
  std::string text;
  // The command runs through the shell, so callers put paths in single quotes. If no pipe opens,
  // the empty text makes the later searches fail rather than crash.
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return text;
  std::array<char, 4096> buffer;
  size_t read = 0;
  while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    text.append(buffer.data(), read);
  // The tool's exit status is not looked at; only what it printed counts.
  pclose(pipe);
  return text;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t count = 0;
  // The search restarts one byte after each match, so matches may overlap: "aa" is counted twice
  // in "aaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

class ReportCommand : public ::testing::Test {
 protected:
  // The report runs once per test, writing under the test's own temporary folder. A nonzero exit
  // code stops the test here with the command's error text.
  void SetUp() override {
    design_ = home_.Write("lobby.txt", SmallDesign());
    pdf_ = home_.File("lobby.pdf");
    std::ostringstream out, err;
    ASSERT_EQ(RunCommandLine({"report", design_, "--out", pdf_, "--language", "english", "--home",
                              home_.File("home")},
                             out, err, BuildInfo{}),
              0)
        << err.str();
  }

  testing::TempDir home_;
  std::string design_;
  std::string pdf_;
};

TEST_F(ReportCommand, HoldsTheDesignAndTheInstallationAsText) {
  // The title, the global page and page 1, then six pages of tables: the
  // input table on three, the signal group's row on three.
  const std::string info = Output("pdfinfo '" + pdf_ + "'");
  const size_t pages = info.find("Pages:");
  ASSERT_NE(pages, std::string::npos) << info;
  // stoi skips the spaces after "Pages:". Nine pages are the title, the global page, page 1, three
  // pages of the input table and three of the group's row.
  EXPECT_EQ(std::stoi(info.substr(pages + 6)), 9);
  const std::string text = Output("pdftotext -layout '" + pdf_ + "' -");
  for (const char* expected :
       {"Installation report", "Project file: lobby.txt", "Design size: 1920 x 1080", "Pages: 2",
        "Items: 2", "Inputs: 80", "Nodes: 80", "Users: 2", "Page 1: Lobby", "Welcome",
        "udp://224.168.1.80:", "Input 80", "ctrl+0", "Hall", "10.0.1.2-0 Input 2",
        "10.0.1.80-0 Input 80", "guard", "Inputs (continued)", "Signal groups (continued)"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
  for (int i = 1; i <= kInputs; ++i) {
    const std::string member = "10.0.1." + std::to_string(i) + "-0 Input " + std::to_string(i);
    EXPECT_NE(text.find(member), std::string::npos) << "a member lost where its row ran on";
  }
  EXPECT_EQ(text.find(kPassword), std::string::npos) << "a password in the report";
  // Three matches mean the table's header is repeated on each of the three pages the input table
  // fills.
  EXPECT_EQ(Count(text, "Main stream"), 3u) << "the header on every page of the input table";
}

TEST_F(ReportCommand, DrawsADesignPageAsThePanelShowsIt) {
  const std::string png = home_.File("page");
  // Renders only PDF page 3, which is design page 1 after the title and global pages, at 72 dpi.
  // -singlefile leaves the page number out of the file name, so the picture is page.png.
  Output("pdftoppm -f 3 -l 3 -r 72 -png -singlefile '" + pdf_ + "' '" + png + "'");
  const std::optional<Picture> page = Picture::Load(png + ".png");
  ASSERT_TRUE(page);
  Surface surface(page->width(), page->height());
  {
    // The painter lives only in this block, so it is gone before the surface is compared with the
    // reference.
    Painter painter(surface);
    painter.DrawPicture(*page, Rect{0, 0, page->width(), page->height()});
  }
  EXPECT_TRUE(testing::MatchesReference(surface, Rect{0, 0, page->width(), page->height()},
                                        RIVO_REFERENCE_DIR "/report_page.png"));
}

TEST(ReportCommandWalls, NameEachWallAsThePanelListDoes) {
  // The design's one wall is the panel whose title reads "Wall".
  testing::TempDir home;
  std::ostringstream out, err;
  ASSERT_EQ(RunCommandLine({"report", RIVO_GOLDEN_DESIGN, "--out", home.File("r.pdf"), "--language",
                            "english", "--home", home.File("home")},
                           out, err, BuildInfo{}),
            0)
      << err.str();
  const std::string text = Output("pdftotext '" + home.File("r.pdf") + "' -");
  EXPECT_NE(text.find("Video wall Wall (600001)"), std::string::npos) << text;
}

TEST(ReportCommandUsage, NeedsItsOutputAndAReadableDesign) {
  testing::TempDir home;
  std::ostringstream out, err;
  // Without --out the call is refused as a usage error, exit 2. With --out but an unreadable
  // design it fails with 1 and writes no PDF.
  EXPECT_EQ(RunCommandLine({"report", home.File("none.txt")}, out, err, BuildInfo{}), 2);
  EXPECT_EQ(RunCommandLine({"report", home.File("none.txt"), "--out", home.File("r.pdf"), "--home",
                            home.File("home")},
                           out, err, BuildInfo{}),
            1);
  EXPECT_FALSE(home.Exists("r.pdf"));
}

}  // namespace
}  // namespace rivo
