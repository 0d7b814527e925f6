// A long session of mixed edits as a user makes them (items placed, moved,
// resized, reordered, grouped, deleted and copied; pages added, moved and
// copied; property rows typed; the settings screens clicked and typed),
// with saves between them, on the window itself. No two items ever share a
// UUID. Afterwards every step is
// undone and then redone, and the design saved at each point must be the
// one saved when the session passed there, byte for byte.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/replay_script.h"
#include "app/start_up.h"
#include "app/workspace.h"
#include "editor/arrange_bar.h"
#include "editor/design_screen.h"
#include "editor/page_list_parts.h"
#include "editor/page_operations_bar.h"
#include "model/item_fields.h"
#include "platform/headless_host.h"
#include "project/project_file.h"
#include "support/fonts.h"
#include "support/temp_dir.h"

namespace rivo {
namespace {

const Rect kPageListArea{5, 115, 305, 1075};

class HistorySession : public ::testing::Test {
 protected:
  HistorySession() : host(Size{1920, 1080}), random(20261213) {
    testing::PinFonts();
    home.Write("local.txt", "127.0.0.1\r\nlanguage_en.txt\r\n");
    workspace = std::make_unique<Workspace>(home.path());
    PrepareWorkspace(*workspace, 0);
    ReadReport report;
    EXPECT_TRUE(LoadProject(RIVO_GOLDEN_DESIGN, *workspace->model, workspace->ProjectEnvironment(),
                            report));
    window = std::make_unique<CMyRivoDesignerDlg>(*workspace, host);
    // The first page of items; the global page is covered by a backdrop.
    window->design_view().current_page = 1;
    // A dialog a gesture left open is closed as a user would, with Esc.
    host.SetSource([this](HeadlessHost& events) {
      if (escapes_left <= 0) return false;
      --escapes_left;
      for (const InputEvent& event : Events("key Esc"))
        events.Push(event);
      return true;
    });
  }

  static std::vector<InputEvent> Events(const std::string& script) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < script.size();) {
      const size_t end = std::min(script.find('\n', start), script.size());
      lines.push_back(script.substr(start, end - start));
      start = end + 1;
    }
    const ReplayScript parsed = ParseReplayScript(lines);
    EXPECT_EQ(parsed.error, "") << script;
    std::vector<InputEvent> events;
    for (const ReplayStep& step : parsed.steps)
      events.insert(events.end(), step.events.begin(), step.events.end());
    return events;
  }

  // Hands the window a gesture's events and whatever they lead to, until
  // it waits with no dialog open.
  void Play(const std::string& script) {
    escapes_left = 20;
    for (const InputEvent& event : Events(script))
      host.Push(event);
    InputEvent event;
    while (host.PollEvent(event)) {
      ASSERT_TRUE(window->HandleEvent(event)) << "the window closed during:\n" << script;
    }
  }

  std::string SavedText() const {
    const ProjectEnv env = workspace->ProjectEnvironment();
    return ProjectText(PreparedForSave(*workspace->model, env), env);
  }

  // No two items of the design share a UUID.
  bool UuidsUnique() const {
    std::set<int32_t> seen;
    for (ItemKind kind : kItemKinds) {
      for (int32_t slot = 0; slot < PoolCapacity(kind); ++slot) {
        const int32_t uuid = FieldsOf(std::as_const(*workspace->model), kind, slot).uuid;
        if (uuid != -1 && !seen.insert(uuid).second) return false;
      }
    }
    return true;
  }

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
  bool Chance(int percent) { return Uniform(1, 100) <= percent; }
  static std::string Point2(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
  static std::string At(const Rect& r) {
    return Point2((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }

  const Canvas& canvas() { return window->design().view().canvas; }
  // A point of the design, on the screen.
  std::string DesignPoint() {
    const Canvas& c = canvas();
    return Point2(c.X(Uniform(0, 1919)), c.Y(Uniform(0, 1079)));
  }
  // The centre of an item of the page shown, else a point of the design.
  std::string ItemPoint() {
    const DesignModel& model = *workspace->model;
    const Page& page = model.pages[static_cast<size_t>(window->design_view().current_page)];
    if (page.draw.empty() || Chance(10)) return DesignPoint();
    const DrawEntry& entry = page.draw[static_cast<size_t>(Uniform(0, int(page.draw.size()) - 1))];
    const Rect r = *FieldsOf(model, entry.kind, entry.slot).rect;
    const Canvas& c = canvas();
    return Point2(c.X(r.left + r.Width() / 2), c.Y(r.top + r.Height() / 2));
  }
  std::string Text() {
    static const char* texts[] = {"0",    "5",    "100",      "-3",  "1.5",   "2147483647",
                                  "Hall", "面板", "a,b;c",    "",    "1,2,3", "255.0.128",
                                  "40",   "Gate", "10.0.0.7", "2X3", "ctrl+5"};
    return texts[Uniform(0, static_cast<int>(std::size(texts)) - 1)];
  }
  // What the edit box held goes first.
  std::string TypeAndEnter() {
    std::string script;
    for (int i = 0; i < 12; ++i)
      script += "key Backspace\n";
    const std::string text = Text();
    return script + (text.empty() ? "" : "type " + text + "\n") + "key Enter\n";
  }

  // One gesture of a user; what it changes is up to the design and chance.
  std::string Gesture() {
    const std::string design_tab = "click " + At(window->layout().tabs[kScreenDesign]) + "\n";
    switch (Uniform(0, 13)) {
      case 0:  // an item from the toolbox
        return design_tab + "drag " + At(window->layout().tool_buttons[Uniform(1, 9)]) + " " +
               DesignPoint() + "\n";
      case 1:  // a click and a drag: a move, a resize by a handle, or a band
      case 2: {
        const std::string at = ItemPoint();
        std::string script = design_tab + "click " + at + "\n";
        if (Chance(30)) {
          const Rect& bounds = window->design().view().selection.bounds;
          script += "drag " + Point2(canvas().X(bounds.right), canvas().Y(bounds.bottom)) + " " +
                    DesignPoint() + "\n";
        } else {
          script += (Chance(20) ? "keydown X\n" : "") + std::string("drag ") + at + " " +
                    DesignPoint() + "\nkeyup X\n";
        }
        return script;
      }
      case 3: {  // the arrange bar on what a click or a band picked
        const Canvas& c = canvas();
        const std::string band = "drag " + Point2(c.X(Uniform(0, 300)), c.Y(Uniform(0, 200))) +
                                 " " + Point2(c.X(Uniform(1000, 1919)), c.Y(Uniform(600, 1079))) +
                                 "\n";
        std::string script = design_tab + (Chance(40) ? "click " + ItemPoint() + "\n" : band);
        const auto buttons = ArrangeBarButtons(canvas());
        return script + "click " + At(buttons[static_cast<size_t>(Uniform(0, 12))]) + "\n";
      }
      case 4:  // delete, nudge, copy and paste
        return design_tab + "click " + ItemPoint() + "\n" +
               (Chance(40)   ? "key Delete\n"
                : Chance(50) ? "key shift+Right\nkey Up\n"
                             : "key ctrl+c\nkey ctrl+v\n");
      case 5:  // a Ctrl-drag copy or link
        return design_tab + "click " + ItemPoint() + "\nkeydown Ctrl\ndrag " + ItemPoint() + " " +
               ItemPoint() + "\nkeyup Ctrl\n";
      case 6:
      case 7: {  // property rows of what a click picks, or of the project
        // The panel opens and closes in a gesture of its own: the canvas
        // makes room.
        if (!window->design().view().property_panel_shown || Chance(5))
          return design_tab + "click @side:Setting\n";
        std::string script = design_tab + (Chance(80) ? "click " + ItemPoint() + "\n" : "");
        for (int n = Uniform(1, 3); n > 0; --n) {
          script += "click " + Point2(Uniform(1600, 1900), 41 + 22 * Uniform(0, 30)) + "\n" +
                    (Chance(70) ? TypeAndEnter() : "");
        }
        return script;
      }
      case 8: {  // pages: a new page, the page list and its operations
        std::string script = design_tab;
        if (Chance(30)) return script + "click " + At(window->layout().tool_buttons[0]) + "\n";
        script += "click " + At(LeftTabRect(kPageListArea, false, LeftTab::kPageList)) + "\n";
        const auto buttons = PageOperationButtons(kPageListArea);
        script += "click " + Point2(Uniform(20, 290), Uniform(150, 900)) + "\n";
        script += "click " + At(buttons[static_cast<size_t>(Uniform(0, 5))]) + "\n";
        if (Chance(30)) script += "key Enter\n";
        return script + "click " + At(LeftTabRect(kPageListArea, true, LeftTab::kPageList)) + "\n";
      }
      case 9:  // a right-click menu
        return design_tab + "rclick " + DesignPoint() + "\nclick " +
               Point2(canvas().rect.left + Uniform(0, 200), canvas().rect.top + Uniform(0, 300)) +
               "\n";
      case 10:
      case 11:
      case 12: {  // a settings screen: lists, tools, the information panel
        const int screen = Uniform(1, 5);
        std::string script =
            "click " + At(window->layout().tabs[static_cast<size_t>(screen)]) + "\n";
        for (int n = Uniform(1, 4); n > 0; --n) {
          switch (Uniform(0, 3)) {
            case 0:
              script += "click " + Point2(Uniform(40, 420), Uniform(140, 330)) + "\n";
              break;
            case 1:
              script += "click " + Point2(Uniform(1500, 1910), Uniform(320, 1070)) + "\n";
              break;
            case 2:
              script += "click " + At(window->layout().tool_buttons[Uniform(0, 7)]) + "\n";
              break;
            default:
              script +=
                  "click " + Point2(Uniform(1530, 1910), Uniform(35, 300)) + "\n" + TypeAndEnter();
              break;
          }
        }
        return script;
      }
      default:
        return "key ctrl+s\n";
    }
  }

  testing::TempDir home;
  HeadlessHost host;
  std::unique_ptr<Workspace> workspace;
  std::unique_ptr<CMyRivoDesignerDlg> window;
  std::mt19937 random;
  int escapes_left = 0;
};

TEST_F(HistorySession, EveryStepOfALongSessionIsUndoneAndRedoneByteForByte) {
  DesignHistory& history = window->history();
  // The design saved after each gesture, by the number of steps done then.
  std::map<size_t, std::string> saved{{0, SavedText()}};
  std::vector<std::string> gestures;
  int invented = 0;
  // A few hundred steps; fewer where the sanitizers make every save many
  // times slower, so that run keeps within its time.
#ifdef __SANITIZE_ADDRESS__
  constexpr size_t kSteps = 60;
#else
  constexpr size_t kSteps = 200;
#endif
  while (history.undo_count() < kSteps && gestures.size() < 1000) {
    gestures.push_back(Gesture());
    const size_t before = history.undo_count();
    Play(gestures.back() + "key Esc\n");
    if (HasFatalFailure()) return;
    const size_t steps = history.undo_count();
    ASSERT_GE(steps, before) << "a gesture lost steps:\n" << gestures.back();
    ASSERT_TRUE(UuidsUnique()) << "after:\n" << gestures.back();
    if (steps == before) continue;
    const std::string text = SavedText();
    if (text == saved.rbegin()->second) {
      ++invented;
      ADD_FAILURE() << "a step that changed nothing saved (" << history.UndoLabel() << "):\n"
                    << gestures.back();
    }
    saved[steps] = text;
    if (gestures.size() % 25 == 0) window->PaintWindow();
  }
  ASSERT_GE(history.undo_count(), kSteps) << "the session made too few steps";
  const size_t steps = history.undo_count();
  EXPECT_EQ(invented, 0);

  Play("click " + At(window->layout().tabs[kScreenDesign]) + "\n");
  for (size_t done = steps; done > 0; --done) {
    Play("key ctrl+z\n");
    ASSERT_EQ(history.undo_count(), done - 1);
    if (auto it = saved.find(done - 1); it != saved.end()) {
      ASSERT_EQ(SavedText(), it->second) << "after undoing to step " << done - 1;
    }
  }
  for (size_t done = 1; done <= steps; ++done) {
    Play("key ctrl+y\n");
    ASSERT_EQ(history.undo_count(), done);
    if (auto it = saved.find(done); it != saved.end()) {
      ASSERT_EQ(SavedText(), it->second) << "after redoing step " << done;
    }
  }
}

}  // namespace
}  // namespace rivo
