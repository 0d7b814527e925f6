/*
 * Tests the value helpers: reading integers, colours and IPv4 addresses from text, the translation
 * table, translated file error messages, and ShortList. It also checks the text item's height rule
 * and the limits of CappedVector and SparseSlots. Each test is a table of inputs and expected
 * results, checked one by one.
 */
#include <gtest/gtest.h>

#include "model/basic_items.h"
#include "model/short_list.h"
#include "model/translation.h"
#include "model/value_text.h"

namespace rivo {
namespace {

// Leading spaces are skipped and a sign is optional. Reading stops at the first non-digit, so "4
// 00" gives 4. Text with no digits gives 0, and values out of range clamp to INT32_MAX or
// INT32_MIN.
TEST(ValueText, IntegersReadLikeTheCLibraryWithoutOverflow) {
  struct Case {
    const char* text;
    int32_t value;
  };
  const Case cases[] = {{"400", 400},
                        {"  -12x", -12},
                        {"+7", 7},
                        {"", 0},
                        {"abc", 0},
                        {"4 00", 4},
                        {"99999999999", INT32_MAX},
                        {"-99999999999", INT32_MIN}};
  for (const Case& c : cases)
    EXPECT_EQ(ParseLeadingInt(c.text), c.value) << c.text;
}

// Each part keeps its low eight bits, so 300 becomes 44 and -1 becomes 255. A single part lands in
// blue, two parts land in red and blue, and an empty string gives black.
TEST(ValueText, ColoursKeepTheLowEightBitsOfEachPart) {
  struct Case {
    const char* text;
    Colour colour;
  };
  const Case cases[] = {
      {"96,192,255", Rgb(96, 192, 255)}, {"300,20,10", Rgb(44, 20, 10)}, {"255", Rgb(0, 0, 255)},
      {"10,20", Rgb(10, 0, 20)},         {" 1, 2, 3", Rgb(1, 2, 3)},     {"", Rgb(0, 0, 0)},
      {"-1,0,0", Rgb(255, 0, 0)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseColour(c.text), c.colour) << c.text;
  EXPECT_EQ(FormatColour(Rgb(13, 67, 89)), "13,67,89");
}

// Exactly four dot-separated numbers, each from 0 to 255. Empty parts, letters and trailing spaces
// are all refused. Addresses compare by their numeric value, so 10.x sorts before 192.x.
TEST(ValueText, AddressesAreDottedQuads) {
  EXPECT_EQ(ParseIpv4("192.168.1.20"), Ipv4::FromOctets(192, 168, 1, 20));
  EXPECT_EQ(Ipv4::FromOctets(10, 0, 0, 5).ToText(), "10.0.0.5");
  for (const char* bad : {"", "1.2.3", "1.2.3.4.5", "256.1.1.1", "1..2.3", "a.b.c.d", "1.2.3.4 "}) {
    EXPECT_EQ(ParseIpv4(bad), std::nullopt) << bad;
  }
  EXPECT_LT(Ipv4::FromOctets(10, 0, 0, 5), Ipv4::FromOctets(192, 168, 1, 3));
}

// A line splits at its first '=', so "a" maps to "b=c". The first line for a key wins, so "Page"
// maps to its first value. Keys are not trimmed, so "Dock" and "Dock " differ, and lookup is
// case-sensitive. Text with no entry comes back unchanged. A line without '=' is still stored, so
// all 7 lines count.
TEST(Translation, FirstExactKeyWinsAndNothingIsTrimmed) {
  TranslationTable table;
  table.Load({"Save as...=另存为", "Page=页面", "Page=第二", "Empty=", "no equals sign",
              "Dock =船坞", "a=b=c"});
  struct Case {
    const char* text;
    const char* translated;
  };
  const Case cases[] = {
      {"Save as...", "另存为"}, {"Page", "页面"},  {"Empty", ""}, {"", "no equals sign"},
      {"Dock", "Dock"},         {"Dock ", "船坞"}, {"a", "b=c"},  {"page", "page"}};
  for (const Case& c : cases)
    EXPECT_EQ(table.Translate(c.text), c.translated) << c.text;
  EXPECT_EQ(table.size(), 7u);
}

// A file error in a result message: the path (a UTF-8 file name) in the code
// page, converted once; the line, the program's own reason and a system
// reason the table knows translated; what a wording quotes as it is.
TEST(Translation, FileErrorsAreShownTranslatedAndConvertedOnce) {
  // The table is loaded in the code page, so ShownFileError returns code-page text, which is
  // converted back to UTF-8 for comparison. A line of 0 adds no line prefix. A reason the table
  // lacks, such as "Unknown error 512", is shown as it is. The literals of a Wording are inserted
  // untranslated.
  const CodePage code_page("CP936");
  std::vector<std::string> lines;
  for (const char* line : {"line %d: =第 %d 行：", "not a project file=不是工程文件",
                           "No such file or directory=文件或文件夹不存在",
                           "hot key %s also on line %d=热键 %s 在第 %d 行也出现"}) {
    lines.push_back(code_page.FromUtf8(line));
  }
  TranslationTable table;
  table.Load(lines);
  struct Case {
    FileError error;
    const char* shown;
  };
  const Wording twice("hot key %s also on line %d",
                      {Wording::Literal("\"热键\""), Wording::Literal("2")});
  const Case cases[] = {
      {{"/设计/不存在的目录/a.txt", 0, "No such file or directory"},
       "/设计/不存在的目录/a.txt: 文件或文件夹不存在"},
      {{"/设计/a.txt", 12, "not a project file"}, "/设计/a.txt: 第 12 行：不是工程文件"},
      {{"b.csv", 0, twice}, "b.csv: 热键 \"热键\" 在第 2 行也出现"},
      {{"c.txt", 0, "Unknown error 512"}, "c.txt: Unknown error 512"}};
  for (const Case& c : cases) {
    EXPECT_EQ(code_page.ToUtf8(ShownFileError(c.error, table, code_page)), c.shown);
  }
  // DescribeFileError gives the same message without any translation.
  EXPECT_EQ(DescribeFileError(cases[2].error), "b.csv: hot key \"热键\" also on line 2");
}

// Only the first kCapacity lines are kept: k2047 is found and k2048 is not.
TEST(Translation, ALongerFileIsCutAtTheCapacity) {
  std::vector<std::string> lines;
  for (int i = 0; i < 3000; ++i)
    lines.push_back("k" + std::to_string(i) + "=v");
  TranslationTable table;
  table.Load(lines);
  EXPECT_EQ(table.size(), TranslationTable::kCapacity);
  EXPECT_EQ(table.Translate("k2047"), "v");
  EXPECT_EQ(table.Translate("k2048"), "k2048");
}

// Up to four names are listed in full. Beyond four, three are named and the rest are counted
// through the translated "%s and %d more" pattern.
TEST(ShortList, NamesAFewAndCountsTheRest) {
  TranslationTable english;
  TranslationTable chinese;
  chinese.Load({"%s and %d more=%s\xE7\xAD\x89%d\xE9\xA1\xB9"});  // %s等%d项
  const std::vector<std::string> fifteen = {"a", "b", "c", "d", "e", "f", "g", "h",
                                            "i", "j", "k", "l", "m", "n", "o"};
  struct Case {
    size_t count;
    const TranslationTable& translation;
    std::string expected;
  };
  const Case cases[] = {
      {0, english, ""},
      {1, english, "a"},
      {3, english, "a; b; c"},
      {4, english, "a; b; c; d"},  // one left over is named, not counted
      {5, english, "a; b; c and 2 more"},
      {15, english, "a; b; c and 12 more"},
      {15, chinese,
       "a; b; c\xE7\xAD\x89"
       "12\xE9\xA1\xB9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShortList(std::span(fifteen).first(c.count), "; ", c.translation), c.expected)
        << c.count;
  }
}

// At 0 degrees, text_height sets the box height: 20 + 24 = 44. At 90 degrees it sets the width
// instead: 10 + 24 = 34. A text_height of 0 is taken from the box: height 70 at 0 degrees, width
// 100 at 270 degrees.
TEST(TextItem, HeightRuleFollowsTheAngle) {
  struct Case {
    int32_t angle, text_height;
    Rect box, expected_box;
    int32_t expected_height;
  };
  const Case cases[] = {
      {0, 24, {10, 20, 110, 90}, {10, 20, 110, 44}, 24},
      {90, 24, {10, 20, 110, 90}, {10, 20, 34, 90}, 24},
      {0, 0, {10, 20, 110, 90}, {10, 20, 110, 90}, 70},
      {270, 0, {10, 20, 110, 90}, {10, 20, 110, 90}, 100},
      // Where 32 bits end, the top gives way and the box keeps the height.
      {0, 5, {0, INT32_MAX, 0, 0}, {0, INT32_MAX - 5, 0, INT32_MAX}, 5},
  };
  for (const Case& c : cases) {
    TextItem text;
    text.angle = c.angle;
    text.text_height = c.text_height;
    text.rect = c.box;
    ApplyTextHeightRule(text);
    EXPECT_EQ(text.rect, c.expected_box) << c.angle << " " << c.text_height;
    EXPECT_EQ(text.text_height, c.expected_height);
  }
}

// The trace runs [1], [0,1], [0,1,2]. Inserting past the end or into a full list fails. resize
// stops at the capacity of 3, and erasing index 7 does nothing, which leaves [1,2].
TEST(CappedVector, RefusesToGrowPastItsCapacity) {
  CappedVector<int, 3> list;
  EXPECT_TRUE(list.push_back(1));
  EXPECT_TRUE(list.insert(0, 0));
  EXPECT_FALSE(list.insert(5, 9));
  EXPECT_TRUE(list.push_back(2));
  EXPECT_FALSE(list.push_back(3));
  EXPECT_FALSE(list.insert(0, 3));
  list.resize(10);
  EXPECT_EQ(list.size(), 3u);
  list.erase(0);
  list.erase(7);
  EXPECT_EQ(list[0], 1);

  // stored() counts up to the highest slot touched, so Slot(2) makes it 3. Erasing slot 0 moves
  // the following slots down by one.
  SparseSlots<CmdSpec, 16> slots;
  EXPECT_TRUE(slots[15].IsFree());
  EXPECT_EQ(slots.stored(), 0u);
  slots.Slot(2).data = "x";
  EXPECT_EQ(slots.stored(), 3u);
  slots.erase(0);
  EXPECT_EQ(slots[1].data, "x");
}

}  // namespace
}  // namespace rivo
