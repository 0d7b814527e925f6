/*
 * Checks what start-up prepares: item templates built from the UI settings and the translation
 * table, the program folder with its data folder, stale temporary files, translation, logo and
 * tool icons, and which translation file a run uses. The translation file is named by the second
 * line of local.txt when there is one; otherwise it is chosen by the locale variables.
 * LocaleForTest sets LC_ALL for a single case and puts it back afterwards. The last test runs the
 * whole app with keys given in advance, to show when a language chosen for one run is written back
 * to local.txt.
 */
#include "app/start_up.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "app/designer_app.h"
#include "app/icons.h"
#include "app/local_file.h"
#include "model/start_up_templates.h"
#include "platform/headless_host.h"
#include "platform/picture.h"
#include "support/fonts.h"
#include "support/temp_dir.h"
#include "support/test_pictures.h"

namespace rivo {
namespace {

// Texts found in the table come out translated, such as "Push" for the pressed state. Texts it
// lacks, such as "Normal", "Unselected" and "Input", stay in English.
TEST(StartUpTemplates, NewItemsTakeSizesTranslatedNamesAndTheSelectionColour) {
  UiSettings settings;
  settings.selection = Rgb(1, 2, 3);
  TranslationTable tr;
  tr.Load({"Push=按下", "Dock=停靠", "Output=输出", "Selected=选中", "Page=页"});
  ItemTemplates t;
  ApplyStartUpTemplates(t, settings, tr);

  EXPECT_EQ(t.page.name, "页");
  EXPECT_EQ(t.rect.rect, (Rect{0, 0, 350, 200}));
  EXPECT_EQ(t.rect.fill.mode, kFillVerticalGradient);
  EXPECT_EQ(t.button.states[0].text.text, "Normal");
  EXPECT_EQ(t.button.states[1].text.text, "按下");
  EXPECT_FALSE(t.button.states[1].text.free_standing);
  EXPECT_EQ(t.button.states[1].text.rect, (Rect{0, 30, 160, 60}));
  EXPECT_EQ(t.button.states[1].fill.colour, Rgb(1, 2, 3));
  EXPECT_EQ(t.button.states[0].fill.colour, BkRect().colour);
  EXPECT_EQ(t.slider.fill.rect, (Rect{0, 0, 8, 100}));
  EXPECT_EQ(t.signal.label.entries.size(), 2u);
  EXPECT_EQ(t.signal.label.entries[0].text, "选中");
  EXPECT_EQ(t.signal.label.selected_text_colour, Rgb(1, 2, 3));
  // Dock names are the translated word followed by a number counting from 1, so docks[8] ends in
  // 9.
  EXPECT_EQ(t.panel.docks[0].name, "停靠 1");
  EXPECT_EQ(t.panel.docks[8].name, "停靠 9");
  EXPECT_EQ(t.panel.cells[PanelItem::CellIndex(1, 1)].rect, (Rect{1920, 1080, 3840, 2160}));
  EXPECT_EQ(t.list.rows[1].text, "Unselected");
  EXPECT_EQ(t.list.columns[4].values[0], -1);
  EXPECT_EQ(t.list.columns[5].values[0], 1);
  EXPECT_EQ(t.get_back.commands[0].tag, -1);
  EXPECT_EQ(t.get_back.commands[1].tag, 100);
  EXPECT_EQ(t.get_back.commands[1].port, 60001);
  EXPECT_EQ(t.get_back.commands[1].address_text, "0.0.0.0");
  // outputs[31] is the 32nd output, numbered from 1. "Output" is in the table but "Input" is not,
  // so inputs[63] stays "Input64".
  EXPECT_EQ(t.matrix.outputs[31].texts[0], "输出32");
  EXPECT_EQ(t.matrix.inputs[63].texts[0], "Input64");
}

TEST(StartUp, PreparesFoldersTranslationLogoAndIcons) {
  testing::TempDir dir;
  std::filesystem::create_directory(dir.File("pic"));
  testing::WriteSolidPicture(dir.File("pic/design_new_page.png"), 140, 60, PictureFormat::kPng);
  testing::WriteSolidPicture(dir.File("pic/design_new_rect.png"), 30, 60, PictureFormat::kPng);
  testing::WriteSolidPicture(dir.File("pic/user_add.png"), 70, 60, PictureFormat::kPng);
  testing::WriteSolidPicture(dir.File("logo.jpg"), 300, 100, PictureFormat::kJpeg);
  // The second line of local.txt names zh.txt, so the table holds the two entries written below.
  dir.Write("local.txt", "127.0.0.1\r\nzh.txt\r\n");
  dir.Write("zh.txt", "Signal Group=信号组\r\nArial=黑体\r\n");
  // What saves cut short by a kill left behind, and a file of the user's.
  std::filesystem::create_directory(dir.File("data"));
  // Each stale file is named after a real file, with a dot in front and a numbered .tmp ending.
  // data/.notes.tmp does not have that form, so PrepareWorkspace must keep it.
  const char* stale[] = {"data/.local_config.txt.99999999_0.tmp", ".set.txt.99999999_3.tmp",
                         "pic/.user_add.png.99999999_1.tmp"};
  for (const char* name : stale)
    dir.Write(name, "Encrypt=1\r\n");
  dir.Write("data/.notes.tmp", "mine");

  Workspace workspace(dir.path());
  PrepareWorkspace(workspace, 0);
  for (const char* name : stale)
    EXPECT_FALSE(dir.Exists(name)) << name;
  EXPECT_TRUE(dir.Exists("data/.notes.tmp"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("data")));
  EXPECT_TRUE(dir.Exists("set.txt"));
  EXPECT_EQ(workspace.translation.size(), 2u);
  ASSERT_TRUE(workspace.HasLogo());
  EXPECT_EQ(workspace.logo->width(), 300);
  EXPECT_EQ(workspace.base_path, workspace.paths.data);
  // The template name and the font both come from the table, through the keys "Signal Group" and
  // "Arial".
  EXPECT_EQ(workspace.model->templates.signal_group.name, "信号组");
  EXPECT_EQ(workspace.model->ui.font, "黑体");
  EXPECT_EQ(workspace.model->page_count, 1);

  const auto& icons = workspace.tool_icons;
  // The icons take their sizes from the pictures written above: the 140 x 60 page picture gives 70
  // x 30, while 30 x 60 and 70 x 60 come out unchanged.
  EXPECT_EQ(icons[0].rect, (Rect{0, 0, 70, 30}));
  EXPECT_EQ(icons[1].rect, (Rect{0, 0, 30, 60}));
  EXPECT_EQ(icons[30].rect, (Rect{0, 0, 70, 60}));
  // No picture was written for icon 2, so it gets no picture and a solid fill.
  EXPECT_EQ(icons[2].mode, kFillSolid) << "a missing icon falls back to a solid fill";
  EXPECT_TRUE(icons[2].picture.empty());
  EXPECT_EQ(workspace.system_icons[0].mode, kFillSolid);
}

// Each LoadLogo call on the same workspace loads the logo again. With both files present the PNG
// wins, 20 wide; once the PNG cannot be read, the JPEG is used, 40 wide.
TEST(StartUp, LogoPrefersPngAndNeedsAPicture) {
  testing::TempDir dir;
  Workspace workspace(dir.path());
  LoadLogo(workspace);
  EXPECT_FALSE(workspace.HasLogo());
  testing::WriteSolidPicture(dir.File("logo.png"), 20, 10, PictureFormat::kPng);
  testing::WriteSolidPicture(dir.File("logo.jpg"), 40, 10, PictureFormat::kJpeg);
  LoadLogo(workspace);
  ASSERT_TRUE(workspace.HasLogo());
  EXPECT_EQ(workspace.logo->width(), 20);
  dir.Write("logo.png", "broken");
  LoadLogo(workspace);
  EXPECT_EQ(workspace.logo->width(), 40);
}

TEST(StartUp, TheLocaleChoosesTheLanguageByTheFirstVariableSet) {
  struct Case {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    const char* file;
  };
  // The first variable that is not empty decides, in the order LC_ALL, LC_MESSAGES, LANG. A value
  // starting with lower-case zh picks the default file and anything else picks English. So "C" in
  // LC_MESSAGES beats a Chinese LANG, and "ZH_CN" gives English.
  const Case cases[] = {
      {"", "", "", kEnglishTranslationFile},
      {"", "", "zh_CN.UTF-8", kDefaultTranslationFile},
      {"", "", "de_DE.UTF-8", kEnglishTranslationFile},
      {"", "zh_TW.UTF-8", "en_US.UTF-8", kDefaultTranslationFile},
      {"", "C", "zh_CN.UTF-8", kEnglishTranslationFile},
      {"zh_HK", "en_GB", "en_GB", kDefaultTranslationFile},
      {"C.UTF-8", "zh_CN", "zh_CN", kEnglishTranslationFile},
      {"ZH_CN", "", "", kEnglishTranslationFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lc_all) + "|" + c.lc_messages + "|" + c.lang);
    EXPECT_EQ(TranslationFileOfLocale(c.lc_all, c.lc_messages, c.lang), c.file);
  }
}

// Sets LC_ALL for the life of the object, and then puts it back.
class LocaleForTest {
 public:
  explicit LocaleForTest(const char* value) {
    // The optional tells an unset LC_ALL apart from an empty one, so the destructor can unset it
    // again instead of leaving it empty.
    if (const char* old = std::getenv("LC_ALL")) old_ = old;
    ::setenv("LC_ALL", value, 1);
  }
  ~LocaleForTest() {
    if (old_) {
      ::setenv("LC_ALL", old_->c_str(), 1);
    } else {
      ::unsetenv("LC_ALL");
    }
  }

 private:
  std::optional<std::string> old_;
};

TEST(StartUp, UntilLocalTxtNamesALanguageTheLocaleDoes) {
  testing::TempDir dir;
  dir.Write("language_ch.txt", "UI Design=Design UI\r\n");
  struct Case {
    const char* what;
    const char* local;  // nullptr: no local.txt
    const char* locale;
    const char* file;
  };
  // A language named on the second line of local.txt beats the locale. A local.txt with no second
  // line leaves the choice to the locale. A refused name leaves translation_file empty and the
  // texts in English.
  const Case cases[] = {
      {"first start, Chinese locale", nullptr, "zh_CN.UTF-8", kDefaultTranslationFile},
      {"first start, other locale", nullptr, "fr_FR.UTF-8", kEnglishTranslationFile},
      {"no second line", "127.0.0.1\r\n", "zh_SG", kDefaultTranslationFile},
      {"a language remembered", "127.0.0.1\r\nlanguage_en.txt\r\n", "zh_CN.UTF-8",
       kEnglishTranslationFile},
      {"a refused name stays English", "127.0.0.1\r\n../x.txt\r\n", "zh_CN.UTF-8", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir.File("local.txt"));
    if (c.local) dir.Write("local.txt", c.local);
    // Declared inside the loop, so each case's LC_ALL is put back before the next case sets its
    // own.
    const LocaleForTest locale(c.locale);
    Workspace workspace(dir.path());
    LoadTranslation(workspace);
    EXPECT_EQ(workspace.translation_file, c.file);
    const bool chinese = workspace.translation_file == kDefaultTranslationFile;
    EXPECT_EQ(workspace.Translate("UI Design"), chinese ? "Design UI" : "UI Design");
  }
}

TEST(StartUp, ARefusedTranslationNameLeavesTextsEnglish) {
  testing::TempDir dir;
  // An absolute path is refused as a translation name: nothing is loaded and one note quoting the
  // name is kept.
  dir.Write("local.txt", "127.0.0.1\r\n/etc/passwd\r\n");
  Workspace workspace(dir.path());
  LoadTranslation(workspace);
  EXPECT_EQ(workspace.translation.size(), 0u);
  ASSERT_EQ(workspace.notes.size(), 1u);
  EXPECT_NE(workspace.notes[0].find("/etc/passwd"), std::string::npos);
}

TEST(StartUp, ALanguageChosenForARunIsRememberedOnceTheBindAddressIsChosen) {
  testing::PinFonts();
  testing::TempDir home;
  home.Write("local.txt", "127.0.0.1\r\nlanguage_ch.txt\r\n");
  home.Write("language_ch.txt", "UI Design=Design UI\r\nVer.=Build \r\n");
  struct Case {
    const char* what;
    const char* chosen;  // --language's file; empty: none given
    Key answer;          // to the bind address dialog
    const char* caption;
    const char* version;  // how the dialog's version label begins
    const char* remembered;
  };
  // The cases run in order on one shared home, so each starts from the local.txt the case before
  // it left. The second case uses the remembered language_en.txt. The third shows Chinese but
  // cancels, so language_en.txt stays. Only the fourth, answered with Enter, writes
  // language_ch.txt.
  const Case cases[] = {
      {"english chosen", kEnglishTranslationFile, Key::kEnter, "UI Design", "Ver.",
       "language_en.txt"},
      {"remembered", "", Key::kEnter, "UI Design", "Ver.", "language_en.txt"},
      {"chinese chosen, then cancelled", kDefaultTranslationFile, Key::kEscape, "Design UI",
       "Build ", "language_en.txt"},
      {"chinese chosen", kDefaultTranslationFile, Key::kEnter, "Design UI", "Build ",
       "language_ch.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Workspace workspace(home.path());
    PrepareWorkspaceFiles(workspace, 0, c.chosen);
    EXPECT_EQ(workspace.Translate("UI Design"), c.caption);
    EXPECT_EQ(workspace.version_label.rfind(c.version, 0), 0u) << workspace.version_label;
    workspace.local_addresses = {Ipv4::FromOctets(127, 0, 0, 1)};
    HeadlessHost host(Size{1280, 800});
    // Both are given before Run: the key answers the bind address dialog and the close request
    // then ends the run.
    host.PressKey(c.answer);
    host.RequestClose();
    std::ostringstream err;
    EXPECT_EQ(CMyRivoDesignerApp(workspace, host).Run(err), 0) << err.str();
    EXPECT_EQ(home.Read("local.txt"), "127.0.0.1\r\n" + std::string(c.remembered) + "\r\n");
  }
}

}  // namespace
}  // namespace rivo
