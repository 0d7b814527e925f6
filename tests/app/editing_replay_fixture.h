#pragma once

// The design editor driven by event scripts with the property panel
// closed: a design to start from, the run, and the script lines of presses,
// drags and tools at design points.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/replay.h"
#include "app/workspace.h"
#include "editor/canvas.h"
#include "project/project_file.h"
#include "replay_fixture.h"
#include "support/fonts.h"
#include "support/temp_dir.h"

namespace rivo {

class EditingReplay : public ::testing::Test {
 protected:
  EditingReplay() : canvas(FitCanvas(Rect{30, 115, 1915, 1075}, 1920, 1080)) {
    testing::PinFonts();
    home.Write("local.txt", "127.0.0.1\r\nlanguage_en.txt\r\n");
    std::filesystem::create_directories(home.File("data"));
  }

  // A design built by `build` on a fresh model, saved as the start of a run.
  std::string Design(const std::function<void(DesignModel&)>& build) {
    Workspace workspace(scratch.path());
    build(*workspace.model);
    const ProjectEnv env = workspace.ProjectEnvironment();
    const std::string path = scratch.File("start.txt");
    EXPECT_TRUE(SaveDesign(path, *workspace.model, env));
    return path;
  }

  // Runs `script` on `project` (empty: a new design) and loads the design
  // the script saved as "end.txt" last.
  DesignModel& Run(const std::string& script, const std::string& project = "") {
    std::ostringstream out, err;
    const std::string path = scratch.Write("script.txt", script + "\nsave " + End() + "\n");
    EXPECT_EQ(RunReplay(ReplayOptions{home.path(), path, project, 1920, 1080, std::nullopt, ""},
                        out, err),
              0)
        << err.str();
    saved = std::make_unique<Workspace>(scratch.path());
    ReadReport report;
    EXPECT_TRUE(LoadProject(End(), *saved->model, saved->ProjectEnvironment(), report));
    return *saved->model;
  }
  std::string End() const { return scratch.File("end.txt"); }
  std::string Shot(const std::string& name) const { return scratch.File(name); }

  // Design point (x, y) as script text: the pixel that shows it.
  static std::string At(int x, int y) {
    return "@canvas:" + std::to_string(x) + "," + std::to_string(y);
  }
  // A press, `moves` moves evenly to the end, and no release: what "drag"
  // does without its last line, so keys can come before the release.
  std::string DragWithoutRelease(Point from, Point to, int moves = 12) const {
    std::string script = "down " + At(from.x, from.y) + "\n";
    for (int i = 1; i <= moves; ++i) {
      script += "move " +
                At(from.x + (to.x - from.x) * i / moves, from.y + (to.y - from.y) * i / moves) +
                "\n";
    }
    return script;
  }
  std::string Drag(Point from, Point to) const {
    return "drag " + At(from.x, from.y) + " " + At(to.x, to.y) + "\n";
  }
  // Toolbox tool `k` dragged onto design point `to`.
  static std::string Tool(int k, Point to) {
    static constexpr const char* kTools[] = {"New Page", "Rectangle", "Text", "Button", "Slider",
                                             "Signal",   "Panel",     "List", "Get Back", "Matrix"};
    return "drag @tool:" + std::string(kTools[k]) + " " + At(to.x, to.y) + "\n";
  }
  // A click on the OK button of the question `message`.
  static std::string AnswerOk() { return "click @dialog:OK\n"; }

  const Canvas canvas;
  testing::TempDir home;
  testing::TempDir scratch;
  std::unique_ptr<Workspace> saved;
};

}  // namespace rivo
