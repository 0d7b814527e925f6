// Event scripts: what each line hands the window, the lines refused before
// anything runs, and `replay` driving the window through its dialogs, with
// the files it writes and the ones it leaves alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "app/command_line.h"
#include "ui/file_chooser.h"
#include "ui/ok_dialog.h"
#include "app/main_window.h"
#include "app/replay.h"
#include "app/replay_script.h"
#include "model/translation.h"
#include "node_simulator/node_simulator.h"
#include "platform/code_page.h"
#include "platform/headless_host.h"
#include "platform/picture.h"
#include "project/page_files.h"
#include "project/project_file.h"
#include "support/event_text.h"
#include "support/fonts.h"
#include "support/model_builder.h"
#include "support/temp_dir.h"
#include "replay_fixture.h"

namespace rivo {
namespace {

using Lines = std::vector<std::string>;

// What a script hands the window, one line per event or step.
Lines Steps(const ReplayScript& script) {
  Lines seen;
  for (const ReplayStep& step : script.steps) {
    switch (step.kind) {
      case ReplayStep::Kind::kEvents:
        if (HasNames(step)) {
          seen.push_back("@" + step.from.name + " @" + step.to.name + " " +
                         std::to_string(step.moves) + ": " + std::to_string(step.events.size()));
          break;
        }
        for (const InputEvent& event : step.events)
          seen.push_back(testing::DescribeEvent(event));
        break;
      case ReplayStep::Kind::kTicks:
        seen.push_back("ticks " + std::to_string(step.count));
        break;
      case ReplayStep::Kind::kShot:
        seen.push_back("shot " + step.file);
        break;
      case ReplayStep::Kind::kSave:
        seen.push_back("save " + step.file);
        break;
      case ReplayStep::Kind::kTargets:
        seen.push_back("targets " + step.file);
        break;
    }
  }
  return seen;
}

TEST(ReplayScript, LinesBecomeTheEventsOfTheRealWindow) {
  struct Case {
    std::string script;
    Lines expected;
  };
  const Case cases[] = {
      {"move 10 -20", {"move 10 -20"}},
      {"down 1 2\nup 3 4", {"leftdown 1 2", "leftup 3 4"}},
      {"click 1 2", {"leftdown 1 2", "leftup 1 2"}},
      {"dclick 5 6", {"leftdown 5 6", "leftup 5 6", "doubleclick 5 6", "leftup 5 6"}},
      {"rdown 3 4\nrup 3 4\nrclick 7 8",
       {"rightdown 3 4", "rightup 3 4", "rightdown 7 8", "rightup 7 8"}},
      {"drag 0 0 30 -12 3",
       {"leftdown 0 0", "move 10 -4", "move 20 -8", "move 30 -12", "leftup 30 -12"}},
      {"key Enter\nkey esc\nkey F12\nkey pagedown",
       {"keydown enter", "keyup enter", "keydown escape", "keyup escape", "keydown f12",
        "keyup f12", "keydown pagedown", "keyup pagedown"}},
      // The modifier goes down first and up last, as the window sees it.
      {"key ctrl+c", {"keydown control ctrl", "keydown C ctrl", "keyup C ctrl", "keyup control"}},
      {"key Shift+CTRL+7",
       {"keydown shift shift", "keydown control ctrl shift", "keydown 7 ctrl shift",
        "keyup 7 ctrl shift", "keyup control shift", "keyup shift"}},
      // A held modifier shows on every event until it is let go.
      {"keydown Ctrl\nclick 1 1\nkey ctrl+v\nkeyup ctrl\nmove 2 2",
       {"keydown control ctrl", "leftdown 1 1 ctrl", "leftup 1 1 ctrl", "keydown V ctrl",
        "keyup V ctrl", "keyup control", "move 2 2"}},
      {"keydown a\nkeyup A", {"keydown A", "keyup A"}},
      {"type  two words ", {"text  two words "}},
      {"tick\ntick 40", {"ticks 1", "ticks 40"}},
      {"shot  shots/a b.png \nsave design.txt", {"shot shots/a b.png", "save design.txt"}},
      {"\n   \n# click 1 1\n  #move 1 1\n\tmove 1 1", {"move 1 1"}},
      // The mark an editor may put before a UTF-8 file's first line.
      {"\xEF\xBB\xBFmove 1 1", {"move 1 1"}},
      {"\xEF\xBB\xBF# a comment\nmove 2 2", {"move 2 2"}},
  };
  for (const Case& c : cases) {
    Lines lines;
    std::istringstream in(c.script);
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    const ReplayScript script = ParseReplayScript(lines);
    EXPECT_EQ(script.error, "") << c.script;
    EXPECT_EQ(Steps(script), c.expected) << c.script;
  }
  const ReplayScript drag = ParseReplayScript({"drag 0 0 120 0"});
  ASSERT_EQ(drag.steps.size(), 1u);
  EXPECT_EQ(drag.steps[0].events.size(), 14u) << "twelve moves by default";
}

TEST(ReplayScript, NamesStandForPositionsUntilTheLineRuns) {
  struct Case {
    std::string script;
    Lines expected;  // the names, a drag's moves and the events waiting for them
  };
  const Case cases[] = {
      {"click @tab:KVM Setting", {"@tab:KVM Setting @ 0: 2"}},
      {"dclick  @list:Encoder  1 ", {"@list:Encoder  1 @ 0: 4"}},
      {"drag @tool:Rectangle @canvas:800,500", {"@tool:Rectangle @canvas:800,500 12: 14"}},
      // After a name, a last whole number is the drag's moves.
      {"drag @row:Width @row:Height#2 3", {"@row:Width @row:Height#2 3: 5"}},
      {"drag @list:Input 2 @list:Input 7 40", {"@list:Input 2 @list:Input 7 40: 42"}},
      {"drag 10 20 @page:3", {"@ @page:3 12: 14"}},
      // Pixels after a name: the last two words, or three with the moves.
      {"drag @page:3 10 20", {"@page:3 @ 12: 14"}},
      {"drag @tab:KVM Setting -5 20 3", {"@tab:KVM Setting @ 3: 5"}},
      {"targets  out/targets.txt ", {"targets out/targets.txt"}},
  };
  for (const Case& c : cases) {
    const ReplayScript script = ParseReplayScript({c.script});
    EXPECT_EQ(script.error, "") << c.script;
    EXPECT_EQ(Steps(script), c.expected) << c.script;
  }
  // The modifiers held go with the events once they are placed.
  ReplayScript held = ParseReplayScript({"keydown Shift", "drag 0 0 @canvas:5,5 2"});
  ASSERT_EQ(held.steps.size(), 2u);
  PlaceMouseEvents(held.steps[1], Point{0, 0}, Point{40, 20});
  Lines placed;
  for (const InputEvent& event : held.steps[1].events)
    placed.push_back(testing::DescribeEvent(event));
  EXPECT_EQ(placed, (Lines{"leftdown 0 0 shift", "move 20 10 shift", "move 40 20 shift",
                           "leftup 40 20 shift"}));
}

int PagesOf(const std::string& file) {
  Workspace workspace(testing::TempDir().path());
  ReadReport report;
  if (!LoadProject(file, *workspace.model, workspace.ProjectEnvironment(), report)) return -1;
  return workspace.model->page_count;
}

TEST_F(Replay, AQuestionOpenedByOneLineIsAnsweredByTheNext) {
  struct Case {
    std::string answer;
    bool cleared;
  };
  const Case cases[] = {
      {"click @dialog:OK", true},
      {"click @dialog:Cancel", false},
      {"key Esc", false},
      {"", false},  // still open when the script ends: Cancel
  };
  const std::string clear = "click @title:Clear then New\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    ASSERT_EQ(
        Run("save " + File("before.txt") + "\n" + clear + c.answer + "\nsave " + File("after.txt")),
        0)
        << err.str();
    EXPECT_GT(PagesOf(File("before.txt")), 1);
    if (c.cleared) {
      EXPECT_EQ(PagesOf(File("after.txt")), 1) << "a new design: the global page alone";
    } else {
      EXPECT_EQ(scratch.Read("after.txt"), scratch.Read("before.txt"));
    }
  }
}

TEST_F(Replay, UndoAndRedoLeadBackToTheSavedDesignByteForByte) {
  // A rectangle on the clipboard for Ctrl+V.
  Workspace clipboard(scratch.File("clipboard"));
  const int32_t slot = testing::AddItem(*clipboard.model, 0, ItemKind::kRectangle);
  clipboard.model->rects[static_cast<size_t>(slot)].rect = Rect{100, 100, 300, 200};
  ASSERT_TRUE(ExportItems(home.File("data/ctrl+V.itm"), *clipboard.model,
                          clipboard.ProjectEnvironment(), 0,
                          testing::ItemOf(ItemKind::kRectangle, slot)));
  const std::string clear = "click @title:Clear then New\nclick ";
  const std::string script =
      "save " + File("before.txt") + "\nkey ctrl+v\nsave " + File("pasted.txt") +
      "\nkey ctrl+z\nsave " + File("undone.txt") + "\nkey ctrl+y\nsave " + File("redone.txt") +
      "\nkey ctrl+z\nkey shift+ctrl+z\nsave " + File("again.txt") +
      // Three pastes, three steps back.
      "\nkey ctrl+v\nkey ctrl+v\nkey ctrl+z\nkey ctrl+z\nkey ctrl+z\nsave " + File("back.txt") +
      // Clearing the seats on their screen is a step the design screen undoes.
      "\nclick @tab:KVM Setting\n" + clear + At(Question("All KVM will be deleted!").ok) + "\nsave " +
      File("no_seats.txt") + "\nclick @tab:UI Design\nkey ctrl+z\nsave " + File("seats.txt") +
      // Clearing the design starts a new history.
      "\n" + clear + At(Question().ok) + "\nsave " + File("cleared.txt") +
      "\nkey ctrl+z\nkey ctrl+y\nsave " + File("still_cleared.txt");
  ASSERT_EQ(Run(script), 0) << err.str();

  const std::string before = scratch.Read("before.txt");
  EXPECT_NE(scratch.Read("pasted.txt"), before);
  EXPECT_EQ(scratch.Read("undone.txt"), before);
  EXPECT_EQ(scratch.Read("redone.txt"), scratch.Read("pasted.txt"));
  EXPECT_EQ(scratch.Read("again.txt"), scratch.Read("pasted.txt"));
  EXPECT_EQ(scratch.Read("back.txt"), before);
  EXPECT_EQ(scratch.Read("no_seats.txt").find("KVM{"), std::string::npos);
  EXPECT_EQ(scratch.Read("seats.txt"), before);
  EXPECT_EQ(PagesOf(File("cleared.txt")), 1);
  EXPECT_EQ(scratch.Read("still_cleared.txt"), scratch.Read("cleared.txt"));
}

// Whether a shot shows the question's OK button, framed in cyan.
bool ShowsQuestion(const std::string& png, const Rect& ok) {
  const std::optional<Picture> shot = Picture::Load(png);
  return shot && (shot->pixels()[ok.top * shot->width() + ok.left + 30] & 0xFFFFFF) == 0x00FFFF;
}

TEST_F(Replay, ShotsAndSavesHappenAtTheirPlaceEvenInsideADialog) {
  const Rect ok = Question().ok;
  ASSERT_EQ(Run("click @title:Clear then New\nshot " + File("asked.png") + "\nsave " +
                File("asked.txt") + "\nkey Esc\nshot " + File("answered.png")),
            0)
      << err.str();
  EXPECT_TRUE(ShowsQuestion(File("asked.png"), ok));
  EXPECT_FALSE(ShowsQuestion(File("answered.png"), ok)) << "the window is shown again";
  EXPECT_GT(PagesOf(File("asked.txt")), 1);
  EXPECT_EQ(out.str(), "Wrote " + File("asked.png") + "\nWrote " + File("asked.txt") + "\nWrote " +
                           File("answered.png") + "\n");
}

TEST_F(Replay, SaveAsWritesThroughThePaintedFileChooser) {
  static TranslationTable translation;
  static CodePage code_page("CP936");
  FileChooser chooser(DialogTexts{translation, code_page}, FileChooser::Purpose::kSave,
                      home.File("data/"));
  HeadlessHost none(Size{1920, 1080});
  chooser.DoModal(none, Surface(1920, 1080));
  // A typing slip mended, then the painted OK button.
  ASSERT_EQ(Run("click @title:Save\ntype copyx\nkey Backspace\nclick " + At(chooser.OkButton()) +
                "\nsave " + File("same.txt")),
            0)
      << err.str();
  ASSERT_TRUE(home.Exists("data/copy.txt"));
  EXPECT_EQ(home.Read("data/copy.txt"), scratch.Read("same.txt"));
}

TEST_F(Replay, OpenLoadsTheFileNamedInTheChooser) {
  ASSERT_EQ(Run("save " + File("empty.txt") + "\nclick @title:Open\ntype " + RIVO_GOLDEN_DESIGN +
                    "\nkey Enter\nsave " + File("opened.txt"),
                ""),
            0)
      << err.str();
  EXPECT_EQ(PagesOf(File("empty.txt")), 1);
  EXPECT_EQ(PagesOf(File("opened.txt")), PagesOf(RIVO_GOLDEN_DESIGN));
}

// Every file of a folder with its size and time, to tell whether anything
// was written.
std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> Listing(
    const std::string& folder) {
  std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    files[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0,
                                    entry.last_write_time()};
  }
  return files;
}

TEST_F(Replay, WritesNothingButWhatTheScriptsOwnEventsSave) {
  std::filesystem::copy_file(RIVO_GOLDEN_DESIGN, home.File("data/local_config.txt"),
                             std::filesystem::copy_options::overwrite_existing);
  const auto before = Listing(home.path());
  // Tabs, hovers, a question cancelled, ticks: nothing to save.
  ASSERT_EQ(Run("click @tab:KVM Setting\nmove 200 70\ntick 2\nclick @title:Clear then New\n"
                "key Esc\nclick @tab:UI Design\ntick",
                ""),
            0)
      << err.str();
  EXPECT_EQ(Listing(home.path()), before);
  EXPECT_FALSE(home.Exists("set.txt"));

  // "Save then Exit" runs the exit procedure; the lines after it do not run.
  ASSERT_EQ(Run("click @title:Save then Exit\nsave " + File("late.txt"), ""), 0);
  EXPECT_TRUE(home.Exists("set.txt"));
  EXPECT_TRUE(home.Exists("data/local_config.txt.bak"));
  EXPECT_FALSE(scratch.Exists("late.txt"));
  EXPECT_NE(err.str().find("script.txt line 2: the window had closed"), std::string::npos)
      << err.str();

  // In a program folder that has never been used, saving makes the data
  // folder.
  std::filesystem::remove_all(home.File("data"));
  ASSERT_EQ(Run("click @title:Save then Exit"), 0) << err.str();
  EXPECT_TRUE(home.Exists("data/local_config.txt")) << err.str();
}

// "Save then Exit" that cannot save (a folder stands where the working
// project goes, which fails as a full disk does) keeps the window and asks;
// Cancel goes on with the design, OK exits without saving it.
TEST_F(Replay, SaveThenExitThatCannotSaveAsksBeforeExiting) {
  const std::string project = home.File("data/local_config.txt");
  std::filesystem::create_directories(project + "/in the way");
  const Rect ok = Question("Save failed! Exit without saving?\n" + project + ": Is a directory").ok;
  const std::string exit = "click @title:Save then Exit\n";
  ASSERT_EQ(Run(exit + "shot " + File("asked.png") + "\nkey Esc\nsave " + File("kept.txt") + "\n" +
                exit + "click " + At(ok) + "\nsave " + File("late.txt")),
            0)
      << err.str();
  EXPECT_TRUE(ShowsQuestion(File("asked.png"), ok));
  EXPECT_EQ(PagesOf(File("kept.txt")), PagesOf(RIVO_GOLDEN_DESIGN)) << "the window went on";
  EXPECT_FALSE(scratch.Exists("late.txt")) << "the window closed";
  EXPECT_TRUE(home.Exists("set.txt")) << "the rest of the exit procedure ran";
  EXPECT_TRUE(std::filesystem::is_directory(project));
  EXPECT_FALSE(home.Exists("data/local_config.txt.unsaved")) << "the user let it go";
}

TEST(ReplayCommand, ALineThatCannotBeReadStopsTheScriptBeforeAnythingRuns) {
  testing::TempDir dir;
  struct Case {
    std::string line;
    std::string message;
  };
  const Case cases[] = {
      {"clik 1 2", "unknown event 'clik'"},
      {"move 1", "usage: move X Y"},
      {"click 1 2 3", "usage: click X Y"},
      {"move a 2", "'a' is no whole number from -100000 to 100000"},
      {"move 1 100001", "'100001' is no whole number"},
      {"move 1 2.5", "'2.5' is no whole number"},
      {"drag 0 0 9 9 0", "'0' is no whole number from 1 to 1000"},
      {"drag 0 0 9", "usage: drag X1 Y1 X2 Y2 [N]"},
      {"drag @a", "usage: drag X1 Y1 X2 Y2 [N]"},
      {"drag @a @b 0", "'0' is no whole number from 1 to 1000"},
      {"click @", "a name follows '@'"},
      {"click 1 @b", "'@b' is no whole number"},
      {"drag @page:3 10", "usage: drag X1 Y1 X2 Y2 [N]"},
      {"targets", "usage: targets FILE"},
      {"key", "usage: key NAME"},
      {"key Foo", "unknown key 'Foo'"},
      {"key F13", "unknown key 'F13'"},
      {"key ctrl", "hold ctrl with keydown and keyup"},
      {"key ctrl+", "unknown key 'ctrl+'"},
      {"key alt+x", "unknown key 'alt+x'"},
      {"keydown ctrl+c", "unknown key 'ctrl+c'"},
      {"tick 0", "'0' is no whole number from 1 to 72000"},
      {"tick 1 2", "usage: tick [N]"},
      {"type", "usage: type TEXT"},
      {"shot", "usage: shot FILE"},
      {"save   ", "usage: save FILE"},
      {"\xEF\xBB\xBFmove 1 1", "unknown event '\xEF\xBB\xBFmove'"},  // only before line 1
      // A message quotes 40 bytes of a long token, never half a character.
      {"move " + std::string(100000, '7') + " 1",
       "'" + std::string(40, '7') + "...' is no whole number from -100000 to 100000"},
      {"key " + std::string(39, 'x') + "\xC3\xA9" + std::string(100000, 'x'),
       "unknown key '" + std::string(39, 'x') + "...'"},
  };
  const std::string early = dir.File("early.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string script =
        dir.Write("script.txt", "save " + early + "\n# then\n\nclick 5 5\n" + c.line + "\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine({"replay", script, "--home", dir.File("home")}, out, err), 2);
    const std::string line = err.str();
    EXPECT_EQ(line.rfind("rivo-designer: " + script + " line 5: " + c.message, 0), 0u) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    EXPECT_FALSE(dir.Exists("early.txt")) << "nothing ran";
  }
  std::ostringstream out, err;
  EXPECT_EQ(RunCommandLine({"replay", dir.File("missing.txt")}, out, err), 1);
  EXPECT_EQ(err.str(), "rivo-designer: cannot read script " + dir.File("missing.txt") +
                           ": No such file or directory\n");
  const std::string shot = dir.Write("shot.txt", "shot " + dir.File("none/a.png") + "\n");
  EXPECT_EQ(RunCommandLine({"replay", shot, "--home", dir.File("home")}, out, err), 1);
  EXPECT_NE(err.str().find("shot.txt line 1: cannot write " + dir.File("none/a.png")),
            std::string::npos);
  EXPECT_FALSE(dir.Exists("home")) << "no program folder is made";
}

TEST_F(Replay, WithoutBindNothingIsSentAndWithItTheBindDialogComesFirst) {
  const auto panel = sim::ParseNodeLine("kind=panel ip=127.0.0.41", nullptr);
  ASSERT_TRUE(panel);
  sim::NodeSimulator simulator(sim::SimulatorOptions{{*panel}, "", ""});
  std::string error;
  ASSERT_TRUE(simulator.Start(&error)) << error;
  home.Write("local.txt", "10.1.1.1\r\nlanguage_en.txt\r\n");

  // The start, a tab, "Download" (asked at once whether to try again: no
  // panel can answer) and "Upload" (no node of the design answered).
  ASSERT_EQ(Run("tick 4\nclick @tab:KVM Setting\nclick @tab:UI Design\nclick @title:Download"
                "\ntick\nkey Esc\nclick @title:Upload\ntick\nkey Esc\ntick 4"),
            0)
      << err.str();
  EXPECT_TRUE(simulator.Log().empty()) << "nothing was sent";

  // With --bind the bind address dialog offers that address; Enter takes it
  // and the start-up scan reaches the panel.
  ASSERT_EQ(Run("key Enter\ntick 6", RIVO_GOLDEN_DESIGN, Ipv4::FromOctets(127, 0, 0, 1)), 0)
      << err.str();
  EXPECT_EQ(home.Read("local.txt"), "127.0.0.1\r\nlanguage_en.txt\r\n");
  bool searched = false;
  for (const sim::LogEntry& entry : simulator.Log())
    searched = searched || entry.from == Ipv4::FromOctets(127, 0, 0, 1);
  EXPECT_TRUE(searched);
}

}  // namespace
}  // namespace rivo
