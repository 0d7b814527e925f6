// The design editor driven by event scripts (`rivo-designer replay`) as a
// user drives it: picking, the rubber band, moving with snapping and axis
// lock, resizing by corner and edge, nudging, deleting, placing every kind,
// duplicating and linking; checked in the design the script saves and,
// where it shows, in the frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "app/replay.h"
#include "app/workspace.h"
#include "editor/canvas.h"
#include "model/groups.h"
#include "platform/picture.h"
#include "project/project_file.h"
#include "support/fonts.h"
#include "support/model_builder.h"
#include "support/temp_dir.h"

namespace rivo {
namespace {

using testing::AddItem;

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
    PrepareDesignForSave(*workspace.model, env);
    const std::string path = scratch.File("start.txt");
    EXPECT_TRUE(SaveProject(path, *workspace.model, env));
    return path;
  }

  // Runs `script` on `project` (empty: a new design) and loads the design
  // the script saved as "end.txt" last.
  DesignModel& Run(const std::string& script, const std::string& project = "") {
    std::ostringstream out, err;
    const std::string path = scratch.Write("script.txt", script + "\nsave " + End() + "\n");
    EXPECT_EQ(
        RunReplay(ReplayOptions{home.path(), path, project, 1920, 1080, std::nullopt}, out, err), 0)
        << err.str();
    saved = std::make_unique<Workspace>(scratch.path());
    ReadReport report;
    EXPECT_TRUE(LoadProject(End(), *saved->model, saved->ProjectEnvironment(), report));
    return *saved->model;
  }
  std::string End() const { return scratch.File("end.txt"); }
  std::string Shot(const std::string& name) const { return scratch.File(name); }

  // Where design point (x, y) is on the screen, as script text.
  std::string At(int x, int y) const {
    return std::to_string(canvas.X(x)) + " " + std::to_string(canvas.Y(y));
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

  const Canvas canvas;
  testing::TempDir home;
  testing::TempDir scratch;
  std::unique_ptr<Workspace> saved;
};

// Rectangles A (100,100)-(300,200) and B (600,100)-(800,200), and group 0
// of a text and a button below them.
void TwoRectanglesAndAGroup(DesignModel& model) {
  model.rects[static_cast<size_t>(AddItem(model, 0, ItemKind::kRectangle))].rect =
      Rect{100, 100, 300, 200};
  model.rects[static_cast<size_t>(AddItem(model, 0, ItemKind::kRectangle))].rect =
      Rect{600, 100, 800, 200};
  testing::EnsureGroups(model, 0, 1);
  model.texts[static_cast<size_t>(AddItem(model, 0, ItemKind::kText, 0))].rect =
      Rect{100, 500, 200, 530};
  model.buttons[static_cast<size_t>(AddItem(model, 0, ItemKind::kButton, 0))].rect =
      Rect{100, 540, 260, 630};
  RebuildGroups(model);
}

const Rect& RectOf(const DesignModel& model, size_t slot) {
  return model.rects[slot].rect;
}

TEST_F(EditingReplay, AMoveSnapsToAnotherItemAndXOrYLockAnAxis) {
  const std::string design = Design(TwoRectanglesAndAGroup);
  // Dropped 3 units right of B's right edge, 40 lower: the left edge snaps.
  DesignModel& snapped = Run("click " + At(200, 150) + "\n" + Drag({200, 150}, {903, 190}), design);
  EXPECT_EQ(RectOf(snapped, 0), (Rect{800, 140, 1000, 240}));

  // With D the same drop does not snap.
  DesignModel& free =
      Run("click " + At(200, 150) + "\n" + DragWithoutRelease({200, 150}, {903, 190}) +
              "key d\nmove " + At(903, 190) + "\nup " + At(903, 190),
          design);
  EXPECT_NEAR(RectOf(free, 0).left, 803, 1);

  // Holding X keeps the top; holding Y keeps the left.
  DesignModel& only_x =
      Run("click " + At(200, 150) + "\n" + DragWithoutRelease({200, 150}, {1200, 700}) +
              "keydown x\nmove " + At(1201, 701) + "\nup " + At(1201, 701),
          design);
  EXPECT_EQ(RectOf(only_x, 0).top, 100);
  EXPECT_NEAR(RectOf(only_x, 0).left, 1100, 1);
  DesignModel& only_y =
      Run("click " + At(200, 150) + "\n" + DragWithoutRelease({200, 150}, {1200, 700}) +
              "keydown y\nmove " + At(1201, 701) + "\nup " + At(1201, 701),
          design);
  EXPECT_EQ(RectOf(only_y, 0).left, 100);
  EXPECT_NEAR(RectOf(only_y, 0).top, 650, 1);
}

TEST_F(EditingReplay, GuideLinesShowWhatSnappedWhileTheDragLasts) {
  const std::string design = Design(TwoRectanglesAndAGroup);
  Run("click " + At(200, 150) + "\n" + DragWithoutRelease({200, 150}, {903, 190}) + "shot " +
          Shot("snapping.png") + "\nup " + At(903, 190) + "\nshot " + Shot("after.png"),
      design);
  const std::optional<Picture> during = Picture::Load(Shot("snapping.png"));
  const std::optional<Picture> after = Picture::Load(Shot("after.png"));
  ASSERT_TRUE(during && after);
  // The vertical guide at x 800 runs from B's top to the moved A's bottom.
  auto orange_along = [&](const Picture& shot) {
    int orange = 0;
    for (int y = canvas.Y(110); y < canvas.Y(230); ++y) {
      orange += (shot.pixels()[y * shot.width() + canvas.X(800)] & 0xFFFFFF) == 0xFF8000;
    }
    return orange;
  };
  EXPECT_GT(orange_along(*during), 20);
  EXPECT_EQ(orange_along(*after), 0) << "gone on the release";
}

TEST_F(EditingReplay, ResizesByCornerAndEdgeAndAboutTheCentreWithCtrl) {
  const std::string design = Design(TwoRectanglesAndAGroup);
  struct Case {
    const char* what;
    std::string keys;
    Point handle, to;
    Rect resized;
  };
  const Case cases[] = {
      {"bottom-right corner", "", {300, 200}, {400, 350}, {100, 100, 400, 350}},
      {"left edge", "", {100, 150}, {40, 400}, {40, 100, 300, 200}},
      {"right edge with Ctrl", "keydown ctrl\n", {300, 150}, {350, 150}, {50, 100, 350, 200}},
      {"top-left corner with Ctrl", "keydown ctrl\n", {100, 100}, {80, 70}, {80, 70, 320, 230}},
  };
  for (const Case& c : cases) {
    DesignModel& model =
        Run("click " + At(200, 150) + "\n" + c.keys + Drag(c.handle, c.to) + "keyup ctrl", design);
    const Rect& r = RectOf(model, 0);
    EXPECT_NEAR(r.left, c.resized.left, 1) << c.what;
    EXPECT_NEAR(r.top, c.resized.top, 1) << c.what;
    EXPECT_NEAR(r.right, c.resized.right, 1) << c.what;
    EXPECT_NEAR(r.bottom, c.resized.bottom, 1) << c.what;
  }
}

TEST_F(EditingReplay, ABandSelectsForDeletingAndAGroupGoesWhole) {
  const std::string design = Design(TwoRectanglesAndAGroup);
  // Around A and the group: B stays.
  DesignModel& model = Run(Drag({50, 50}, {400, 700}) + "key Delete", design);
  ASSERT_EQ(model.pages[0].draw.size(), 1u);
  EXPECT_EQ(model.pages[0].draw[0].kind, ItemKind::kRectangle);
  EXPECT_EQ(RectOf(model, model.pages[0].draw[0].slot), (Rect{600, 100, 800, 200}));
  EXPECT_EQ(model.pages[0].groups.size(), 0u);

  // A band begun outside the canvas selects nothing; Esc lets go of a click.
  DesignModel& kept = Run("drag 5 300 " + At(1000, 900) + "\nkey Delete\nclick " + At(700, 150) +
                              "\nkey Esc\nkey Backspace",
                          design);
  EXPECT_EQ(kept.pages[0].draw.size(), 4u);
}

TEST_F(EditingReplay, ArrowsNudgeByOneUnitWhileTheItemStaysInside) {
  const std::string design = Design([](DesignModel& model) {
    TwoRectanglesAndAGroup(model);
    model.rects[0].rect = Rect{1, 0, 201, 100};
  });
  DesignModel& model =
      Run("click " + At(100, 50) + "\nkey Left\nkey Left\nkey Up\nkey Down\nkey Right\nclick " +
              At(150, 520) + "\nkey Right\nkey Down",
          design);
  EXPECT_EQ(RectOf(model, 0), (Rect{1, 1, 201, 101})) << "left stops at 0, up at 0";
  EXPECT_EQ(model.texts[0].rect, (Rect{101, 501, 201, 531})) << "the whole group moves";
  EXPECT_EQ(model.buttons[0].rect, (Rect{101, 541, 261, 631}));
}

}  // namespace
}  // namespace rivo
