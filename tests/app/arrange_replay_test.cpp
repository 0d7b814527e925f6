// The arrange commands as a user reaches them: a rubber band and a button
// of the arrange bar, and the context menu of a right-click on the canvas,
// written as event scripts and checked in the designs they save.

#include <gtest/gtest.h>

#include <map>

#include "app/workspace.h"
#include "model/arrange.h"
#include "model/item_fields.h"
#include "project/project_file.h"
#include "replay_fixture.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

struct Placed {
  Rect rect;
  int32_t group = -1;
  bool operator==(const Placed&) const = default;
};

// The rectangles of the global page by UUID, with their groups.
using Rectangles = std::map<int32_t, Placed>;

class ArrangeReplay : public Replay {
 protected:
  // A design of one page holding these rectangles, the first `grouped` of
  // them in a group; the project file.
  std::string Design(const std::vector<Rect>& rects, size_t grouped = 0) {
    Workspace workspace(testing::TempDir().path());
    DesignModel& model = *workspace.model;
    if (grouped > 0) testing::EnsureGroups(model, 0, 1);
    for (const Rect& r : rects) {
      const int32_t group = model.pages[0].draw.size() < grouped ? 0 : -1;
      const int32_t slot = testing::AddItem(model, 0, ItemKind::kRectangle, group);
      model.rects[static_cast<size_t>(slot)].rect = r;
    }
    const ProjectEnv env = workspace.ProjectEnvironment();
    const std::string path = File("design.txt");
    EXPECT_TRUE(SaveDesign(path, model, env));
    return path;
  }
  static Rectangles Saved(const std::string& file) {
    Workspace workspace(testing::TempDir().path());
    ReadReport report;
    Rectangles rects;
    if (!LoadProject(file, *workspace.model, workspace.ProjectEnvironment(), report)) return rects;
    const DesignModel& model = *workspace.model;
    for (const DrawEntry& entry : model.pages[0].draw) {
      const ConstItemFields fields = FieldsOf(model, entry.kind, entry.slot);
      rects[fields.uuid] = Placed{*fields.rect, fields.group};
    }
    return rects;
  }

  // Where a design point is in the window.
  static std::string Screen(int32_t x, int32_t y) {
    return "@canvas:" + std::to_string(x) + "," + std::to_string(y);
  }
  // A rubber band over the design from (x1, y1) to (x2, y2).
  static std::string Band(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return "drag " + Screen(x1, y1) + " " + Screen(x2, y2) + "\n";
  }
  static std::string BarButton(ArrangeCommand command) {
    return "click @arrange:" + std::string(ArrangeCommandName(command)) + "\n";
  }
  // The item of the context menu that runs `command`.
  static std::string MenuItem(ArrangeCommand command) {
    return "click @list:" + std::string(ArrangeCommandName(command)) + "\n";
  }
};

TEST_F(ArrangeReplay, ARubberBandThenAButtonOfTheBarAlignsWhatItSelected) {
  const std::string design =
      Design({{100, 100, 300, 200}, {500, 300, 600, 500}, {900, 150, 1000, 250}});
  ASSERT_EQ(Run(Band(50, 50, 950, 550) + BarButton(ArrangeCommand::kLeftAlign) + "save " +
                    File("left.txt") + "\n" + BarButton(ArrangeCommand::kVerticalArray) + "save " +
                    File("still.txt") + "\n" + Band(50, 50, 1100, 600) +
                    BarButton(ArrangeCommand::kTopAlign) + "save " + File("top.txt"),
                design),
            0)
      << err.str();
  const Rectangles left = Saved(File("left.txt"));
  EXPECT_EQ(left, (Rectangles{{100001, {{100, 100, 300, 200}}},
                              {100002, {{100, 300, 200, 500}}},
                              {100003, {{900, 150, 1000, 250}}}}))
      << "the third lay outside the band";
  EXPECT_EQ(Saved(File("still.txt")), left) << "two selected: no distribution, nothing moves";
  const Rectangles top = Saved(File("top.txt"));
  EXPECT_EQ(top.at(100002).rect, (Rect{100, 100, 200, 300}));
  EXPECT_EQ(top.at(100003).rect, (Rect{900, 100, 1000, 200}));
}

TEST_F(ArrangeReplay, AnArrangeCommandIsOneUndoStep) {
  const std::string design =
      Design({{100, 100, 300, 200}, {500, 300, 600, 500}, {900, 150, 1000, 250}});
  ASSERT_EQ(Run(Band(50, 50, 1100, 600) + BarButton(ArrangeCommand::kTopAlign) + "key ctrl+z\nsave " +
                    File("undone.txt") + "\nkey ctrl+y\nsave " + File("redone.txt"),
                design),
            0)
      << err.str();
  EXPECT_EQ(Saved(File("undone.txt")), Saved(design));
  EXPECT_EQ(Saved(File("redone.txt")).at(100002).rect, (Rect{500, 100, 600, 300}));
}

TEST_F(ArrangeReplay, TheContextMenuDistributesMergesAndExports) {
  const std::string design =
      Design({{100, 100, 300, 200}, {400, 300, 500, 500}, {900, 150, 1000, 250}});
  // With Ctrl held a right-click opens no menu, so "G" merges nothing. A
  // right-click inside the selection keeps all three for the menu:
  // "Horizontal Array" spaces them evenly; then "G" merges them.
  const std::string rclick = "rclick " + Screen(450, 400) + "\n";
  ASSERT_EQ(Run(Band(50, 50, 1100, 600) + "keydown ctrl\n" + rclick + "keyup ctrl\nkey g\n" +
                    rclick + MenuItem(ArrangeCommand::kHorizontalArray) + "save " + File("spread.txt") + "\n" + rclick +
                    "key g\nsave " + File("merged.txt"),
                design),
            0)
      << err.str();
  const Rectangles spread = Saved(File("spread.txt"));
  EXPECT_EQ(spread.at(100002).rect, (Rect{550, 300, 650, 500}));
  EXPECT_EQ(spread.at(100002).group, -1);
  const Rectangles merged = Saved(File("merged.txt"));
  ASSERT_EQ(merged.size(), 3u);
  for (const auto& [uuid, placed] : merged)
    EXPECT_EQ(placed.group, 0) << uuid;

  // A right-click on an item alone in its group selects the group; "U"
  // dissolves it and leaves the item selected, and the first item of the
  // next menu, Export, writes it as an item file through the file chooser.
  const std::string grouped =
      Design({{100, 100, 300, 200}, {400, 300, 500, 500}, {900, 150, 1000, 250}}, 1);
  ASSERT_EQ(
      Run("rclick " + Screen(150, 150) + "\nkey u\nsave " + File("ungrouped.txt") + "\nrclick " +
              Screen(150, 150) + "\n" + MenuItem(ArrangeCommand::kExport) + "type part\nkey Enter",
          grouped),
      0)
      << err.str();
  EXPECT_EQ(Saved(File("ungrouped.txt")).at(100001).group, -1);
  ASSERT_TRUE(home.Exists("data/part.itm"));
  const std::string item = home.Read("data/part.itm");
  EXPECT_NE(item.find("Pos=100,100,200x100"), std::string::npos) << item;
  EXPECT_EQ(item.find("Pos=400,300,"), std::string::npos) << "only the item clicked";

  // Onto a file that exists it asks first; Cancel, then Esc in the chooser
  // it brings back, leave the file as it was.
  home.Write("data/part.itm", "old");
  ASSERT_EQ(Run("rclick " + Screen(150, 150) + "\n" + MenuItem(ArrangeCommand::kExport) +
                    "type part\nkey Enter\nclick @dialog:Cancel\nkey Esc\n",
                grouped),
            0)
      << err.str();
  EXPECT_EQ(home.Read("data/part.itm"), "old");
}

}  // namespace
}  // namespace rivo
