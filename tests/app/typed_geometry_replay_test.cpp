// What the property panel takes when values at the edges are typed,
// written as event scripts: a group's width and height keep the room its
// members' kinds need, positions stay in the design and sizes whole, a
// matrix's rows and columns bring its button along, and whatever is typed
// survives the program's own save and load byte for byte.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "model/composite.h"
#include "model/draw_list.h"
#include "model/groups.h"
#include "model/matrix_item.h"
#include "property_panel_replay_fixture.h"

namespace rivo {
namespace {

// Replays property-panel edits with PropertyPanelReplay. Each case runs kSettingTab, a selection
// and Edit steps on a design, then loads what the run saved and checks the stored numbers. Designs
// come either from OnePlaced, which returns the design text, the item's slot and its rect, or from
// Design, with items and groups set up directly. Bytes reads a whole file in binary mode; a file
// that cannot be opened gives an empty string. This lets the last test compare the run's saved
// file with a second save of the loaded model, byte for byte.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(PropertyPanelReplay, APanelGroupKeepsRoomForItsToolBarWhateverItsSizeIsTyped) {
  const auto [design, slot, panel_rect] = OnePlaced(ItemKind::kPanel, 700, 500);
  // The panel is selected by clicking the point it was placed at, after the setting tab is opened.
  const std::string select = kSettingTab + Click(700, 500);
  struct Case {
    const char* what;
    std::string edit;
  };
  const Case cases[] = {{"width 100", Edit("Width", "100")}, {"height 10", Edit("Height", "10")}};
  for (const Case& c : cases) {
    const DesignModel& model = RunAndLoad(select + c.edit, design);
    const PanelItem& panel = model.panels[static_cast<size_t>(slot)];
    ASSERT_EQ(panel.tool_bar.mode, 4) << "the tool makes a bar along the bottom";
    const int32_t bar = SubItemOf(model, 0, panel.group, ItemKind::kRectangle);
    ASSERT_GE(bar, 0);
    const Rect& r = model.rects[static_cast<size_t>(bar)].rect;
    // Each tool-bar button takes 50 along the bar. With, say, 3 buttons, the bar and the panel
    // must stay at least 150 wide even when 100 was typed, and the bar at least 40 high even when
    // a height of 10 was typed.
    const int32_t along = 50 * ToolBarButtonCount(panel);
    ASSERT_GT(along, 100) << "more buttons than a typed width of 100 holds";
    EXPECT_GE(r.Width(), along) << c.what;
    EXPECT_GE(r.Height(), 40) << c.what;
    EXPECT_GE(panel.rect.Width(), along) << c.what;
  }
}

TEST_F(PropertyPanelReplay, TypedPositionsStayInTheDesignAndSizesWhole) {
  int32_t a = -1, b = -1;
  const std::string design = Design([&](DesignModel& model) {
    testing::EnsureGroups(model, 0, 1);
    a = testing::AddItem(model, 0, ItemKind::kRectangle);
    model.rects[static_cast<size_t>(a)].rect = Rect{400, 300, 600, 400};
    // b and c are added with a trailing 0 and RebuildGroups runs afterwards. Clicking at 750, 650
    // therefore selects their group, which spans 700 to 1100.
    b = testing::AddItem(model, 0, ItemKind::kRectangle, 0);
    model.rects[static_cast<size_t>(b)].rect = Rect{700, 600, 800, 700};
    const int32_t c = testing::AddItem(model, 0, ItemKind::kRectangle, 0);
    model.rects[static_cast<size_t>(c)].rect = Rect{1000, 600, 1100, 700};
    RebuildGroups(model);
  });
  struct Case {
    const char* what;
    std::string script;
    int32_t slot;
    Rect saved;
  };
  // X and Y are clamped so the item stays in the design. Rect a is 200 wide, so X ends at 1720 and
  // its right edge at 1920; Y goes to 0. A width is kept whole even past the edge: 400 + 99999 =
  // 100399. The group is 400 wide, so it moves to 1520, and b keeps its place at the group's left
  // edge. The typed values lie outside the 32-bit range or at its maximum.
  const Case cases[] = {
      {"X far right", Click(500, 350) + Edit("X", "3000000000"), a, {1720, 300, 1920, 400}},
      {"Y far up", Click(500, 350) + Edit("Y", "-3000000000"), a, {400, 0, 600, 100}},
      {"a width past the design",
       Click(500, 350) + Edit("Width", "99999"),
       a,
       {400, 300, 100399, 400}},
      {"a group's X at the largest number",
       Click(750, 650) + Edit("X", "2147483647"),
       b,
       {1520, 600, 1620, 700}},
  };
  // Every case runs from the same design text, so no case sees another case's edits.
  for (const Case& c : cases) {
    const DesignModel& model = RunAndLoad(kSettingTab + c.script, design);
    EXPECT_EQ(model.rects[static_cast<size_t>(c.slot)].rect, c.saved) << c.what;
  }
}

// A matrix of 500 x 300 whose button was placed by hand on its
// bottom-right cell.
TEST_F(PropertyPanelReplay, RowsAndColumesBringOnlyTheirEdgeOfTheMatrixButton) {
  struct Case {
    const char* what;
    int32_t rows;
    Rect button;
    std::string edit;
    Rect moved;
  };
  // Only the button edge on the changed axis moves. Rows moves the top edge (200 to 0), and
  // Columes moves the left edge (375 to 485). The right and bottom edges stay at the matrix
  // corner, 500, 300.
  const Case cases[] = {
      {"Rows 0 of 3", 3, {333, 200, 500, 300}, Edit("Rows", "0"), {333, 0, 500, 300}},
      {"Columes 40 with 4 rows",
       4,
       {375, 225, 500, 300},
       Edit("Columes", "40"),
       {485, 225, 500, 300}},
  };
  // Each case builds its own design, because the row count and the button's rect differ between
  // cases.
  for (const Case& c : cases) {
    int32_t button = -1;
    const std::string design = Design([&](DesignModel& model) {
      testing::EnsureGroups(model, 0, 1);
      MatrixItem& matrix =
          model.matrices[static_cast<size_t>(testing::AddItem(model, 0, ItemKind::kMatrix, 0))];
      matrix.rect = Rect{0, 0, 500, 300};
      matrix.input_count = c.rows;
      matrix.output_count = 3;
      button = testing::AddItem(model, 0, ItemKind::kButton, 0);
      model.buttons[static_cast<size_t>(button)].rect = c.button;
      RebuildGroups(model);
    });
    const DesignModel& model =
        RunAndLoad(kSettingTab + Member(Rect{0, 0, 500, 300}) + c.edit, design);
    EXPECT_EQ(model.buttons[static_cast<size_t>(button)].rect, c.moved) << c.what;
  }
}

TEST_F(PropertyPanelReplay, WhateverIsTypedSurvivesSaveLoadAndSaveByteForByte) {
  // 400 nines followed by a dot is a number far beyond the range of a double.
  const std::string huge = std::string(400, '9') + ".";
  struct Case {
    const char* what;
    ItemKind kind;
    std::string edits;
  };
  const Case cases[] = {
      {"a minimum beyond a float's whole numbers", ItemKind::kSlider,
       Edit("Min Value", "99999999999.5")},
      {"a minimum of 400 digits", ItemKind::kSlider, Edit("Min Value", huge)},
      {"a minimum that is no number", ItemKind::kSlider, Edit("Min Value", "nan.")},
      {"a maximum of minus infinity", ItemKind::kSlider, Edit("Max Value", "-inf.")},
      {"a whole maximum beyond 32 bits", ItemKind::kSlider, Edit("Max Value", "2147483648")},
      {"a minimum equal to the maximum", ItemKind::kGetBack,
       Edit("Max Value", "5") + Edit("Min Value", "5")},
      {"a maximum that shows as the minimum", ItemKind::kGetBack,
       Edit("Min Value", "0") + Edit("Max Value", "0.001")},
      {"no window per page", ItemKind::kSignal, Edit("Window per Page", "0")},
      // The first of the two is the offset along X.
      {"an offset below 32 bits", ItemKind::kSignal, Edit("Text Offset", "-2147483649")},
      {"a text's typed height", ItemKind::kText, Edit("Height", "50")},
      {"a text's largest text height", ItemKind::kText, Edit("Text Height", "99999")},
      {"a page no design has", ItemKind::kButton, Edit("Page Button", "99")},
      {"a matrix of no rows", ItemKind::kMatrix, Edit("Rows", "0")},
  };
  for (const Case& c : cases) {
    // Each case places a fresh item of its kind at 960, 540.
    const auto [design, slot, r] = OnePlaced(c.kind, 960, 540);
    RunAndLoad(kSettingTab + Member(r) + c.edits, design);
    // The model the run saved is written again. Matching end.txt byte for byte shows that the
    // typed value reads back as the text it was written as.
    ASSERT_TRUE(SaveDesign(File("again.txt"), *saved->model, saved->ProjectEnvironment()));
    EXPECT_EQ(Bytes(File("again.txt")), Bytes(File("end.txt"))) << c.what;
  }
}

}  // namespace
}  // namespace rivo
