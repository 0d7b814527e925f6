#include <filesystem>

#include <gtest/gtest.h>

#include "app/local_file.h"
#include "app/save_then_exit.h"
#include "app/settings_file.h"
#include "support/temp_dir.h"

namespace rivo {
namespace {

TEST(SettingsFile, LinesAreReadByTheirExactKeys) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    UiSettings expected;
  };
  auto with = [](auto change) {
    UiSettings settings;
    change(settings);
    return settings;
  };
  const Case cases[] = {
      {"blank before '=' matches no key", {"CLR_UI_SEL =1,2,3"}, UiSettings()},
      {"tabs removed first", {"PAGE_LIST_W=4\t00"}, with([](UiSettings& s) {
         s.page_list_width = 400;
       })},
      {"tab inside the key", {"DESIGN\t_EN=0"}, with([](UiSettings& s) {
         s.design_enabled = false;
       })},
      {"colour parts keep 8 bits", {"CLR_UI_BK=300,20,10"}, with([](UiSettings& s) {
         s.background = Rgb(44, 20, 10);
       })},
      {"colour without comma is blue", {"CLR_UI_LIST=77"}, with([](UiSettings& s) {
         s.list = Rgb(0, 0, 77);
       })},
      {"later line wins",
       {"TRANSMIT_SUB_ONLY=1", "TRANSMIT_SUB_ONLY=0", "TRANSMIT_SUB_ONLY=5"},
       with([](UiSettings& s) { s.transmit_sub_only = true; })},
      {"no key, no '=' and wrong case ignored",
       {"=5", "DESIGN_EN", "design_en=0", ""},
       UiSettings()},
      {"width used as read", {"PAGE_LIST_W=-20"}, with([](UiSettings& s) {
         s.page_list_width = -20;
       })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiSettings settings;
    ApplySettingsLines(c.lines, settings);
    EXPECT_EQ(SettingsLines(settings), SettingsLines(c.expected));
  }
}

TEST(SettingsFile, AMissingFileIsWrittenWithItsDefaults) {
  testing::TempDir dir;
  UiSettings settings;
  settings.page_list_width = 123;
  EXPECT_FALSE(ReadOrCreateSettingsFile(dir.File("set.txt"), settings));
  EXPECT_EQ(settings.page_list_width, 123) << "the values in force are kept";
  EXPECT_EQ(dir.Read("set.txt"),
            "CLR_UI_BK=32,32,32\r\nCLR_UI_TITLE=64,64,64\r\nCLR_UI_LIST=96,96,96\r\n"
            "CLR_UI_SEL=96,192,255\r\nDESIGN_EN=1\r\nPAGE_LIST_W=300\r\nTRANSMIT_SUB_ONLY=0\r\n"
            "UI_SCALE=0\r\n");

  dir.Write("set.txt", "CLR_UI_SEL=1,2,3\nDESIGN_EN=0\nUI_SCALE=2\n");
  UiSettings read;
  EXPECT_TRUE(ReadOrCreateSettingsFile(dir.File("set.txt"), read));
  EXPECT_EQ(read.selection, Rgb(1, 2, 3));
  EXPECT_FALSE(read.design_enabled);
  EXPECT_EQ(read.interface_scale, 2);
}

TEST(LocalFile, SecondLineNamesTheTranslationFile) {
  testing::TempDir dir;
  struct Case {
    const char* what;
    const char* content;  // nullptr: no file
    const char* translation;
    bool refused;
  };
  const Case cases[] = {
      {"missing file", nullptr, "", false},
      {"single line", "127.0.0.1\r\n", "", false},
      {"two lines", "127.0.0.1\r\nlanguage_en.txt\r\n", "language_en.txt", false},
      {"a path is refused", "127.0.0.1\r\n../secret.txt\r\n", "", true},
      {"a folder name is refused", "127.0.0.1\r\nsub/lang.txt", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir.File("local.txt"));
    if (c.content) dir.Write("local.txt", c.content);
    LocalFile local = ReadLocalFile(dir.File("local.txt"));
    EXPECT_EQ(local.translation_file, c.translation);
    EXPECT_EQ(!local.refused_name.empty(), c.refused);
  }
  ASSERT_TRUE(WriteLocalFile(dir.File("local.txt"), "127.0.0.1", "language_ch.txt"));
  EXPECT_EQ(dir.Read("local.txt"), "127.0.0.1\r\nlanguage_ch.txt\r\n");
}

TEST(SaveThenExit, RemovesTemporaryFilesAndWritesTheSettings) {
  testing::TempDir dir;
  std::filesystem::create_directory(dir.File("data"));
  dir.Write("data/ctrl+V.itm", "clip");
  dir.Write("data/ctrl+Z_0.pag", "undo");
  dir.Write("data/ctrl+Z_63.pag", "undo");
  dir.Write("data/ctrl+Z_64.pag", "not ours");
  dir.Write("data/keep.png", "picture");
  Workspace workspace(dir.path());
  workspace.settings.selection = Rgb(1, 2, 3);
  workspace.settings.page_list_width = 420;
  ASSERT_TRUE(LeaveWorkspace(workspace, SaveWorkingProject(workspace), UnsavedDesign::kKeep)
                  .failures.empty());
  EXPECT_TRUE(dir.Exists("data/local_config.txt"));
  EXPECT_FALSE(dir.Exists("data/ctrl+V.itm"));
  EXPECT_FALSE(dir.Exists("data/ctrl+Z_0.pag"));
  EXPECT_FALSE(dir.Exists("data/ctrl+Z_63.pag"));
  EXPECT_TRUE(dir.Exists("data/ctrl+Z_64.pag"));
  EXPECT_TRUE(dir.Exists("data/keep.png"));
  const std::string set = dir.Read("set.txt");
  EXPECT_NE(set.find("CLR_UI_SEL=1,2,3\r\n"), std::string::npos);
  EXPECT_NE(set.find("PAGE_LIST_W=420\r\n"), std::string::npos);
}

}  // namespace
}  // namespace rivo
