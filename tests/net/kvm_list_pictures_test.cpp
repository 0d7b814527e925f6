// The KVM seat list pictures: how names spread over sheets, the order of the
// cells, and probes of the colours at the places the seats cut from. The
// sheets are JPEG, so every colour is compared with a tolerance.

#include "net/kvm_list_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/picture.h"
#include "platform/text_file.h"
#include "support/fonts.h"
#include "support/model_builder.h"
#include "support/temp_dir.h"

namespace rivo {
namespace {

constexpr Colour kBackground = Rgb(32, 56, 100);
constexpr Colour kHighlightBar = Rgb(255, 192, 0);
constexpr Colour kPromptBox = Rgb(0, 0, 64);
constexpr Colour kWarningText = Rgb(255, 77, 115);

// Largest difference of one channel between a sheet pixel and a colour.
int Distance(uint32_t pixel, Colour colour) {
  const int r = static_cast<int>(pixel >> 16 & 0xFF), g = static_cast<int>(pixel >> 8 & 0xFF),
            b = static_cast<int>(pixel & 0xFF);
  return std::max({std::abs(r - static_cast<int>(RedOf(colour))),
                   std::abs(g - static_cast<int>(GreenOf(colour))),
                   std::abs(b - static_cast<int>(BlueOf(colour)))});
}

// Pixels of `area` within `tolerance` of `colour`.
int CountNear(const Picture& sheet, const Rect& area, Colour colour, int tolerance) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (Distance(sheet.PixelAt(x, y), colour) <= tolerance) ++count;
  return count;
}

// Pixels of `area` that are clearly not its plain `ground`: the ink of a
// text or an icon.
int CountInk(const Picture& sheet, const Rect& area, Colour ground) {
  constexpr int kInk = 40;
  return area.Width() * area.Height() - CountNear(sheet, area, ground, kInk);
}

bool AllNear(const Picture& sheet, const Rect& area, Colour colour) {
  // Solid areas come back from the JPEG within a few levels.
  return CountNear(sheet, area, colour, 12) == area.Width() * area.Height();
}

// Pixels with much more red than blue: the yellow and orange prompts, never
// white text antialiased onto the blue background.
int CountWarm(const Picture& sheet, const Rect& area) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const uint32_t p = sheet.PixelAt(x, y);
      if ((p >> 16 & 0xFF) > 200 && (p & 0xFF) < 150) ++count;
    }
  }
  return count;
}

// A cell less a 2-pixel rim: the JPEG's halved colour resolution lets a
// neighbour's bar bleed a pixel or two over the border.
Rect CellRect(int cell) {
  const Point o = KvmCellOrigin(cell);
  return Rect{o.x + 2, o.y + 2, o.x + kKvmCellWidth - 2, o.y + kKvmCellHeight - 2};
}
// The places a short name's text falls in the upper half of a cell: left
// aligned names start at x0 + 5, centred ones lie around x0 + 110, hotkeys
// end at x0 + 215.
Rect LeftOfUpperHalf(int cell) {
  const Point o = KvmCellOrigin(cell);
  return Rect{o.x + 4, o.y + 2, o.x + 40, o.y + 22};
}
Rect MiddleOfUpperHalf(int cell) {
  const Point o = KvmCellOrigin(cell);
  return Rect{o.x + 96, o.y + 2, o.x + 124, o.y + 22};
}
Rect RightOfHalf(int cell, int half) {
  const Point o = KvmCellOrigin(cell);
  const int top = o.y + half * 24;
  return Rect{o.x + 150, top + 1, o.x + 219, top + 23};
}

class KvmListPictures : public ::testing::Test {
 protected:
  KvmListPictures() { testing::PinFonts(); }

  int Build() {
    return BuildKvmListPictures(first, KvmListSources{model, translation, code_page, {}});
  }
  Picture Sheet(int n) {
    FileContent<Picture> picture = Picture::Read(KvmListSheetPath(first, n));
    EXPECT_TRUE(picture) << (picture ? "" : DescribeFileError(picture.error()));
    if (!picture) return Picture::Blank(kKvmSheetWidth, kKvmSheetHeight);
    EXPECT_EQ(picture->width(), kKvmSheetWidth);
    EXPECT_EQ(picture->height(), kKvmSheetHeight);
    return *picture;
  }
  void AddGroups(int count, const std::string& name) {
    for (int i = 0; i < count; ++i) {
      SignalGroup group;
      group.name = name;
      ASSERT_TRUE(model.signal_groups.push_back(group));
    }
  }
  void AddInput(const std::string& name, const std::string& hotkey) {
    InputNode input;
    input.name = name;
    input.hotkey = hotkey;
    input.channel = static_cast<int32_t>(model.inputs.size());
    ASSERT_TRUE(model.inputs.push_back(input));
  }
  void AddKvm(const std::string& name) {
    KvmDef kvm;
    kvm.name = name;
    ASSERT_TRUE(model.kvms.push_back(kvm));
  }

  testing::TempDir dir;
  std::string first = dir.File("kvm_list.jpg");
  DesignModel model;
  TranslationTable translation;
  CodePage code_page{"CP936"};
};

TEST(KvmListSheetPathTest, NumberedSheetsFollowTheStem) {
  struct Case {
    std::string first;
    int sheet;
    std::string expected;
  };
  const Case cases[] = {
      {"/data/kvm_list.jpg", 0, "/data/kvm_list.jpg"},
      {"/data/kvm_list.jpg", 1, "/data/kvm_list_1.jpg"},
      {"/data/kvm_list.jpg", 63, "/data/kvm_list_63.jpg"},
      {"/data/kvm_list.JPG", 2, "/data/kvm_list_2.jpg"},
      {"abc", 1, "_1.jpg"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KvmListSheetPath(c.first, c.sheet), c.expected) << c.first << " " << c.sheet;
}

TEST(KvmCellOriginTest, CellsRunDownEachColumn) {
  EXPECT_EQ(KvmCellOrigin(0), (Point{0, 48}));
  EXPECT_EQ(KvmCellOrigin(20), (Point{0, 1008}));
  EXPECT_EQ(KvmCellOrigin(21), (Point{220, 48}));
  EXPECT_EQ(KvmCellOrigin(146), (Point{1320, 1008}));
}

TEST_F(KvmListPictures, SheetsHoldAHundredAndFortySevenNamesEach) {
  struct Case {
    int names;
    int sheets;
  };
  for (const Case c : {Case{0, 1}, Case{147, 1}, Case{148, 2}, Case{295, 3}}) {
    SCOPED_TRACE(c.names);
    model.signal_groups.clear();
    model.kvms.clear();
    // Both kinds count: the groups fill their table, the seats the rest.
    AddGroups(std::min(c.names, kMaxSignalGroups), "G");
    for (int i = kMaxSignalGroups; i < c.names; ++i)
      AddKvm("K");
    EXPECT_EQ(Build(), c.sheets);
    for (int n = 0; n < c.sheets; ++n)
      EXPECT_TRUE(FileExists(KvmListSheetPath(first, n))) << n;
    EXPECT_FALSE(FileExists(KvmListSheetPath(first, c.sheets)));
  }
}

TEST_F(KvmListPictures, TheNameAfterAFullSheetOpensTheNextAtCellZero) {
  AddGroups(147, "G");
  AddKvm("Seat");  // the 148th name, left-aligned where the groups are centred
  ASSERT_EQ(Build(), 2);

  const Picture sheet0 = Sheet(0);
  EXPECT_GT(CountInk(sheet0, MiddleOfUpperHalf(146), kBackground), 0) << "the last cell is used";
  EXPECT_EQ(CountInk(sheet0, LeftOfUpperHalf(0), kBackground), 0) << "group names are centred";

  const Picture sheet1 = Sheet(1);
  EXPECT_GT(CountInk(sheet1, LeftOfUpperHalf(0), kBackground), 0) << "the seat's name";
  EXPECT_EQ(CountInk(sheet1, MiddleOfUpperHalf(0), kBackground), 0);
  EXPECT_TRUE(AllNear(sheet1, CellRect(1), kBackground)) << "nothing of the first sheet is left";
  EXPECT_TRUE(AllNear(sheet1, CellRect(146), kBackground));
  // The strip and the margin are drawn once and kept for every sheet.
  EXPECT_GT(CountNear(sheet1, Rect{1700, 0, 1920, 48}, kPromptBox, 12), 220 * 48 / 2);
  EXPECT_GT(CountNear(sheet1, Rect{0, 24, 400, 48}, kHighlightBar, 24), 400 * 24 / 2);
}

TEST_F(KvmListPictures, CellsFollowTheKindsInOrder) {
  AddGroups(1, "Wide");
  AddInput("Wide", "F1");
  MultiInput grid;
  grid.name = "Wide";
  ASSERT_TRUE(model.multi_inputs.push_back(grid));
  // One wall on pages 0 and 1 (a cell per page), one cloning it and one
  // owned slot that is not in use: neither of the last two gets a cell.
  model.page_count = 2;
  const int32_t wall = testing::AddItem(model, 0, ItemKind::kPanel);
  model.panels[static_cast<size_t>(wall)].name = "Wide";
  model.pages[1].owned.Set(ItemKind::kPanel, wall, true);
  const int32_t clone = testing::AddItem(model, 1, ItemKind::kPanel);
  model.panels[static_cast<size_t>(clone)].clone = model.panels[static_cast<size_t>(wall)].uuid;
  const int32_t unused = testing::AddItem(model, 1, ItemKind::kPanel);
  model.panels[static_cast<size_t>(unused)].uuid = -1;
  AddKvm("Wide");
  ASSERT_EQ(Build(), 1);

  const Picture sheet = Sheet(0);
  const bool centred[] = {true, false, false, true, true, false};
  for (int cell = 0; cell < 6; ++cell) {
    SCOPED_TRACE(cell);
    const int left = CountInk(sheet, LeftOfUpperHalf(cell), kBackground);
    const int middle = CountInk(sheet, MiddleOfUpperHalf(cell), kBackground);
    EXPECT_EQ(left > 0, !centred[cell]);
    EXPECT_EQ(middle > 0, centred[cell]);
  }
  EXPECT_GT(CountInk(sheet, RightOfHalf(1, 0), kBackground), 0) << "the input's hotkey";
  EXPECT_GT(CountInk(sheet, RightOfHalf(1, 1), kHighlightBar), 0) << "and again on its bar";
  EXPECT_TRUE(AllNear(sheet, CellRect(6), kBackground));
}

TEST_F(KvmListPictures, AnInputWithoutHotkeyShowsOnlyItsName) {
  AddInput("Cam", "");
  AddInput("Cam", "Ctrl+2");
  ASSERT_EQ(Build(), 1);

  const Picture sheet = Sheet(0);
  EXPECT_GT(CountInk(sheet, LeftOfUpperHalf(0), kBackground), 0);
  EXPECT_TRUE(AllNear(sheet, RightOfHalf(0, 0), kBackground));
  EXPECT_TRUE(AllNear(sheet, RightOfHalf(0, 1), kHighlightBar));
  EXPECT_GT(CountInk(sheet, RightOfHalf(1, 0), kBackground), 0);
  EXPECT_GT(CountInk(sheet, RightOfHalf(1, 1), kHighlightBar), 0);
}

TEST_F(KvmListPictures, ColoursSitWhereTheSeatCutsThem) {
  AddGroups(1, "G");
  ASSERT_EQ(Build(), 1);
  const Picture sheet = Sheet(0);
  const Point cell0 = KvmCellOrigin(0);

  // Plain areas: their colour throughout.
  EXPECT_TRUE(AllNear(sheet, CellRect(1), kBackground)) << "an empty cell";
  EXPECT_TRUE(AllNear(sheet, CellRect(146), kBackground));
  EXPECT_TRUE(AllNear(sheet, Rect{1540, 300, 1640, 700}, kBackground)) << "between the areas";
  EXPECT_TRUE(
      AllNear(sheet, Rect{cell0.x + 2, cell0.y + 26, cell0.x + 90, cell0.y + 46}, kHighlightBar))
      << "a used cell's lower half";
  EXPECT_TRUE(
      AllNear(sheet, Rect{cell0.x + 2, cell0.y + 2, cell0.x + 90, cell0.y + 22}, kBackground))
      << "and its upper half";

  // Areas with text on them: mostly their colour.
  struct Area {
    const char* what;
    Rect rect;
  };
  EXPECT_GT(CountNear(sheet, Rect{1700, 0, 1920, 48}, kPromptBox, 12), 220 * 48 / 2)
      << "prompt box";
  EXPECT_GT(CountNear(sheet, Rect{0, 24, 1000, 48}, kHighlightBar, 12), 1000 * 24 / 3)
      << "glyph strip bar";
  EXPECT_GT(CountNear(sheet, Rect{0, 1, 1000, 23}, Rgb(255, 255, 255), 48), 500) << "white glyphs";

  // Coloured prompts show their colour in their own rows. The JPEG halves
  // the colour resolution, which blurs the two yellows of thin strokes into
  // each other, so those rows are only told apart from the white ones.
  const Area warnings[] = {{"password error", Rect{1700, 24, 1920, 48}},
                           {"occupied", Rect{1705, 120, 1920, 144}},
                           {"refused", Rect{1705, 168, 1920, 192}}};
  for (const Area& a : warnings)
    EXPECT_GT(CountNear(sheet, a.rect, kWarningText, 48), 10) << a.what;
  const Area yellow[] = {{"push request", Rect{1705, 48, 1920, 72}},
                         {"request for control", Rect{1705, 72, 1920, 96}},
                         {"time out", Rect{1705, 144, 1920, 168}}};
  for (const Area& a : yellow)
    EXPECT_GT(CountWarm(sheet, a.rect), 20) << a.what;
  const Rect white_rows{1705, 192, 1920, 240};
  EXPECT_GT(CountInk(sheet, white_rows, kBackground), 100) << "waiting and talking";
  EXPECT_EQ(CountNear(sheet, white_rows, kWarningText, 48), 0);
  EXPECT_EQ(CountWarm(sheet, white_rows), 0);

  // Buttons, the close box, check boxes and status dots are drawn.
  EXPECT_GT(CountInk(sheet, Rect{1640, 120, 1700, 280}, kBackground), 60 * 160 / 2);
  EXPECT_GT(CountNear(sheet, Rect{1668, 48, 1700, 72}, Rgb(220, 40, 40), 24), 32 * 24 / 3);
  EXPECT_GT(CountInk(sheet, Rect{1680, 76, 1696, 116}, kBackground), 0);
  EXPECT_GT(CountNear(sheet, Rect{1886, 964, 1904, 982}, Rgb(0, 255, 0), 24), 18 * 18 / 2);
}

TEST_F(KvmListPictures, StaleSheetsOfAnEarlierRunAreRemoved) {
  for (const int n : {0, 1, 5, 63})
    dir.Write("kvm_list" + (n == 0 ? std::string() : "_" + std::to_string(n)) + ".jpg", "old");
  dir.Write("other.jpg", "keep");
  AddGroups(3, "G");
  ASSERT_EQ(Build(), 1);

  EXPECT_TRUE(Picture::Load(first).has_value()) << "the first sheet is rewritten";
  for (const int n : {1, 5, 63})
    EXPECT_FALSE(FileExists(KvmListSheetPath(first, n))) << n;
  EXPECT_EQ(dir.Read("other.jpg"), "keep");
}

TEST_F(KvmListPictures, ChineseNamesAreDrawnInTheInterfaceFont) {
  // "信号" in the workstation code page, and a name of as many bytes that
  // would show if the conversion had failed.
  AddGroups(1, "\xD0\xC5\xBA\xC5");
  AddGroups(1, "????");
  ASSERT_EQ(Build(), 1);

  const Picture sheet = Sheet(0);
  const Point o0 = KvmCellOrigin(0), o1 = KvmCellOrigin(1);
  const int chinese = CountInk(sheet, Rect{o0.x, o0.y, o0.x + 220, o0.y + 24}, kBackground);
  const int marks = CountInk(sheet, Rect{o1.x, o1.y, o1.x + 220, o1.y + 24}, kBackground);
  EXPECT_GT(chinese, 0);
  EXPECT_GT(chinese, marks) << "two ideographs carry more ink than four question marks";
  EXPECT_GT(CountInk(sheet, Rect{o0.x, o0.y + 24, o0.x + 220, o0.y + 48}, kHighlightBar), 0);
}

TEST_F(KvmListPictures, ASheetThatCannotBeSavedFailsTheBuild) {
  first = dir.File("missing/kvm_list.jpg");
  AddGroups(1, "G");
  EXPECT_EQ(Build(), 0);
}

}  // namespace
}  // namespace rivo
