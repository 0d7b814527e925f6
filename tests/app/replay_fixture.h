#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/replay.h"
#include "app/workspace.h"
#include "editor/page_list_parts.h"
#include "model/translation.h"
#include "platform/code_page.h"
#include "platform/headless_host.h"
#include "platform/picture.h"
#include "project/project_file.h"
#include "support/fonts.h"
#include "support/temp_dir.h"
#include "ui/ok_dialog.h"

namespace rivo {

// Where the buttons of the message dialog asking `message` are in the
// 1920 x 1080 window.
struct QuestionButtons {
  Rect ok;
  Rect cancel;
};
inline QuestionButtons QuestionButtonsOf(const std::string& message) {
  static TranslationTable translation;
  static CodePage code_page("CP936");
  COKDlg question(DialogTexts{translation, code_page});
  question.message = message;
  HeadlessHost none(Size{1920, 1080});
  question.DoModal(none, Surface(1920, 1080));
  return QuestionButtons{question.OkButton(), question.CancelButton()};
}

// How many pixels of `region` of the picture in file `shot` are near
// `colour` (fonts smooth the edges of a text, so its colour is only near).
inline int PixelsNear(const std::string& shot, const Rect& region, Colour colour) {
  const auto frame = Picture::Load(shot);
  auto channel = [](uint32_t value) { return static_cast<int>(value & 0xFF); };
  int count = 0;
  for (int y = region.top; frame && y < region.bottom; ++y) {
    for (int x = region.left; x < region.right; ++x) {
      const uint32_t pixel = frame->PixelAt(x, y);  // 0xAARRGGBB
      const int red = channel(pixel >> 16) - channel(RedOf(colour));
      const int green = channel(pixel >> 8) - channel(GreenOf(colour));
      const int blue = channel(pixel) - channel(BlueOf(colour));
      if (red * red + green * green + blue * blue < 40 * 40) ++count;
    }
  }
  return count;
}

// The page list of the 1920 x 1080 window: 300 pixels wide from (5, 115).
inline const Rect kList{5, 115, 305, 1075};

// A program folder in English with its data folder, and a design to start
// with.
class Replay : public ::testing::Test {
 protected:
  Replay() {
    testing::PinFonts();
    home.Write("local.txt", "127.0.0.1\r\nlanguage_en.txt\r\n");
    std::filesystem::create_directories(home.File("data"));
  }

  // Runs `script` as `rivo-designer replay` does, in a window of `window`'s
  // size; the status.
  int Run(const std::string& script, const std::string& project = RIVO_GOLDEN_DESIGN,
          std::optional<Ipv4> bind = std::nullopt) {
    out.str("");
    err.str("");
    const std::string path = scratch.Write("script.txt", script);
    return RunReplay(
        ReplayOptions{home.path(), path, project, window.width, window.height, bind, ""}, out, err);
  }
  std::string File(const std::string& name) const { return scratch.File(name); }

  // A design made by `build` on a fresh model and saved as `name`: the
  // project to start a run with.
  std::string Design(const std::function<void(DesignModel&)>& build,
                     const std::string& name = "start.txt") {
    Workspace workspace(testing::TempDir().path());
    build(*workspace.model);
    const ProjectEnv env = workspace.ProjectEnvironment();
    const std::string path = File(name);
    EXPECT_TRUE(SaveDesign(path, *workspace.model, env));
    return path;
  }
  // Runs `script` on `project` and loads the design it saved last ("save"
  // is added at its end) into `saved`.
  DesignModel& RunAndLoad(const std::string& script, const std::string& project,
                          std::optional<Ipv4> bind = std::nullopt) {
    EXPECT_EQ(Run(script + "\nsave " + File("end.txt") + "\n", project, bind), 0) << err.str();
    saved = Saved("end.txt");
    return *saved->model;
  }
  // The design a run saved as `name`, in a workspace of its own; its model
  // stays empty when the file does not load.
  std::unique_ptr<Workspace> Saved(const std::string& name) const {
    auto workspace = std::make_unique<Workspace>(testing::TempDir().path());
    ReadReport report;
    EXPECT_TRUE(LoadProject(File(name), *workspace->model, workspace->ProjectEnvironment(), report))
        << name;
    return workspace;
  }

  // Whether the shots `a` and `b` show the same pixels in `region` of `a`
  // and in the region of its size at `b_at` of `b`.
  static bool SamePixels(const std::string& a, const Rect& region, const std::string& b,
                         Point b_at) {
    const auto first = Picture::Load(a);
    const auto second = Picture::Load(b);
    EXPECT_TRUE(first && second) << a << " " << b;
    if (!first || !second) return false;
    for (int y = 0; y < region.Height(); ++y) {
      for (int x = 0; x < region.Width(); ++x) {
        if (first->PixelAt(region.left + x, region.top + y) !=
            second->PixelAt(b_at.x + x, b_at.y + y))
          return false;
      }
    }
    return true;
  }
  static bool SameShots(const std::string& a, const std::string& b) {
    return SamePixels(a, Rect{0, 0, 1920, 1080}, b, Point{0, 0});
  }
  // The centre of title button `i` (0 the rightmost) of the 1920-pixel
  // window, and where the question of "Clear then New" has its buttons.
  static std::string TitleButton(int i) { return std::to_string(1920 - 24 - 60 * i) + " 13"; }
  static QuestionButtons Question(const std::string& message = "All designs will be deleted!") {
    return QuestionButtonsOf(message);
  }
  static std::string At(const Rect& r) {
    return std::to_string((r.left + r.right) / 2) + " " + std::to_string((r.top + r.bottom) / 2);
  }
  // A click on the tab that opens the page list, or closes it.
  static std::string OpenPageList() { return "click @side:Page List\n"; }
  // Shows `page` on the canvas through the page list, which is closed
  // again.
  static std::string ShowPage(int page) {
    return OpenPageList() + "click @page:" + std::to_string(page) + "\n" + OpenPageList();
  }

  // The size of the window Run runs in.
  Size window{1920, 1080};
  testing::TempDir home;
  testing::TempDir scratch;
  std::ostringstream out, err;
  std::unique_ptr<Workspace> saved;
};

}  // namespace rivo
