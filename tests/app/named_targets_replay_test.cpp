// Event scripts that name what they press: the same script gives the same
// design at every window size, `targets` lists what the window shows by
// name as it stands (a dialog's buttons while one is open), and a name with
// nothing under it ends the replay.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "model/item_fields.h"
#include "model/new_records.h"
#include "model/users.h"
#include "model/wall_grid.h"
#include "platform/code_page.h"
#include "platform/text_file.h"
#include "replay_fixture.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

class NamedTargets : public Replay {
 protected:
  // What a `targets` line wrote: each name and its rectangle.
  std::map<std::string, Rect> TargetsIn(const std::string& name) const {
    std::map<std::string, Rect> targets;
    std::ifstream in(File(name));
    for (std::string line; std::getline(in, line);) {
      const size_t tab = line.find('\t');
      Rect r;
      std::istringstream(line.substr(tab + 1)) >> r.left >> r.top >> r.right >> r.bottom;
      EXPECT_TRUE(targets.emplace(line.substr(0, tab), r).second) << "listed twice: " << line;
    }
    return targets;
  }
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(NamedTargets, OneScriptMakesTheSameDesignAtEveryWindowSize) {
  // A rectangle placed from the toolbox at a design point and widened in
  // the property panel; a KVM seat from the KVM screen's tools, renamed in
  // its list; the page list opened on the way back.
  const std::string script =
      "drag @tool:Rectangle @canvas:801,504\n"
      "click @side:Setting\n"
      "click @row:Width\n" +
      [] {
        std::string erase;
        for (int i = 0; i < 8; ++i)
          erase += "key Backspace\n";
        return erase;
      }() +
      "type 300\nkey Enter\nclick @tab:KVM Setting\nclick @tool:1x2 KVM\n"
      "click @tab:UI Design\nclick @side:Page List\nclick @page:0\n";
  std::string first;
  for (const Size size : {Size{1024, 600}, Size{1920, 1080}, Size{3840, 2160}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    window = size;
    const DesignModel& model = RunAndLoad(script, RIVO_GOLDEN_DESIGN);
    const std::string saved_bytes = Bytes(File("end.txt"));
    if (first.empty()) first = saved_bytes;
    EXPECT_TRUE(saved_bytes == first) << "the same design at every size";
    ASSERT_FALSE(model.kvms.empty());
    EXPECT_EQ(model.kvms.back().rows, 1);
    EXPECT_EQ(model.kvms.back().columns, 2);
  }
  // The rectangle is the last on its page, centred on the design point.
  window = Size{1920, 1080};
  const DesignModel& model = RunAndLoad(script, RIVO_GOLDEN_DESIGN);
  const Page& page = model.pages[0];
  ASSERT_GT(page.draw.size(), 0u);
  const DrawEntry& last = page.draw[page.draw.size() - 1];
  ASSERT_EQ(last.kind, ItemKind::kRectangle);
  const Rect& r = *FieldsOf(model, ItemKind::kRectangle, last.slot).rect;
  EXPECT_EQ(r.Width(), 300);
  EXPECT_EQ((r.top + r.bottom) / 2, 504);
}

// The buttons under the settings screens' lists go by what they do: at
// every size the same script scrolls to the last of 30 seats, which a small
// window shows only after scrolling, and removes it.
TEST_F(NamedTargets, TheButtonsUnderTheListsGoByWhatTheyDo) {
  const std::string project = Design([](DesignModel& model) {
    TranslationTable translation;
    for (int k = 0; k < 30; ++k) {
      AddKvmSeat(model, 1, 1, translation);
      model.kvms.back().name = "K" + std::to_string(k);
    }
  });
  const std::string to_last = "click @tab:KVM Setting\nclick @listbutton:Scroll Down\n";
  for (const Size size : {Size{1024, 600}, Size{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    window = size;
    const DesignModel& model =
        RunAndLoad(to_last + "click @list:K29\nclick @listbutton:Remove\n", project);
    ASSERT_EQ(model.kvms.size(), 29u);
    EXPECT_EQ(model.kvms.back().name, "K28");
  }
  window = Size{1024, 600};
  EXPECT_EQ(Run("click @tab:KVM Setting\nclick @list:K29\n", project), 1)
      << "out of sight before the list scrolls";
  ASSERT_EQ(Run(to_last + "targets " + File("kvm.txt") + "\n", project), 0) << err.str();
  const auto kvm = TargetsIn("kvm.txt");
  for (const char* name : {"listbutton:Scroll Up", "listbutton:Remove", "listbutton:Scroll Down",
                           "listbutton:Scroll Up#2"})
    EXPECT_TRUE(kvm.contains(name)) << name;
  EXPECT_FALSE(kvm.contains("listbutton:Add")) << "the seat list adds from the tools";
}

// The cells of the grid a screen shows go by row and column from 1; the
// positions of a dock by their number.
TEST_F(NamedTargets, CellsGoByRowAndColumnAndDockPositionsByNumber) {
  const std::string project = Design([](DesignModel& model) {
    TranslationTable translation;
    AddKvmSeat(model, 2, 3, translation);
    model.kvms.back().name = "Desk";
    const int32_t slot = testing::AddItem(model, 0, ItemKind::kPanel);
    SetWallGrid(model.panels[static_cast<size_t>(slot)], 2, 2);
  });
  ASSERT_EQ(Run("click @tab:KVM Setting\nclick @list:Desk\ntargets " + File("kvm.txt") +
                    "\nclick @tab:Panel Setting\nclick @list:Panel\ntargets " + File("wall.txt") +
                    "\nclick @tool:Dock 1\nclick @tool:Add\nclick @tool:Add\ntargets " +
                    File("dock.txt") + "\n",
                project),
            0)
      << err.str();
  const auto seat = TargetsIn("kvm.txt");
  EXPECT_TRUE(seat.contains("cell:1,1"));
  EXPECT_TRUE(seat.contains("cell:2,3"));
  EXPECT_FALSE(seat.contains("cell:3,1"));
  EXPECT_LT(seat.at("cell:1,1").left, seat.at("cell:1,2").left);
  EXPECT_LT(seat.at("cell:1,1").top, seat.at("cell:2,1").top);
  const auto wall = TargetsIn("wall.txt");
  EXPECT_TRUE(wall.contains("cell:2,2"));
  EXPECT_FALSE(wall.contains("cell:2,3"));
  const auto dock = TargetsIn("dock.txt");
  EXPECT_TRUE(dock.contains("position:1"));
  EXPECT_TRUE(dock.contains("position:2"));
  EXPECT_FALSE(dock.contains("cell:1,1")) << "a dock shows its positions instead of the cells";
}

// A check box in a column of a row goes by the row's text and the column,
// the mark that removes the chosen row by the row's name, and the parts of
// a row that a press tells apart by the row's label and the part's name.
TEST_F(NamedTargets, ColumnChecksRemoveMarksAndPartsOfRowsGoByName) {
  const std::string project = Design([](DesignModel& model) {
    NormaliseAdministrator(model);
    AddUser(model, "u1");
    TranslationTable translation;
    AddKvmSeat(model, 1, 1, translation);
    model.kvms.back().name = "Desk";
    // A user's rights are kept for a panel that drives a screen.
    const int32_t slot = testing::AddItem(model, 0, ItemKind::kPanel);
    SetWallGrid(model.panels[static_cast<size_t>(slot)], 1, 1);
    model.panels[static_cast<size_t>(slot)].cells[0].address = Ipv4::FromOctets(10, 0, 0, 9);
    AddSignalGroup(model);
    model.signal_groups.back().name = "Lobby";
    InputNode input;
    input.address = Ipv4::FromOctets(10, 0, 0, 1);
    input.type = "S";
    input.name = "In1";
    model.inputs.push_back(input);
  });
  const std::string script =
      "click @tab:User\nclick @list:u1\nclick @check:Panel/Free\n"
      "click @check:Desk/Push List\nclick @tab:Input Setting\nclick @list:Lobby\n"
      "click @remove:Lobby\nclick @dialog:OK\nclick @list:In1\nclick @row:Switch Hot Key/Key\n"
      "type F2\nkey Enter\nclick @row:Switch Hot Key/Alt\n";
  for (const Size size : {Size{1024, 600}, Size{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    window = size;
    const DesignModel& model = RunAndLoad(script, project);
    ASSERT_EQ(model.users.size(), 2u);
    EXPECT_EQ(model.users[1].panel_rights[0] & 0xFF, 0x08u) << "Free alone";
    EXPECT_TRUE(model.users[1].kvms[0]) << "the desk pushes to u1";
    EXPECT_TRUE(model.signal_groups.empty());
    EXPECT_EQ(model.inputs[0].hotkey, "alt+F2");
  }
}

TEST_F(NamedTargets, TargetsListsWhatTheWindowShowsAsItStands) {
  ASSERT_EQ(
      Run("targets " + File("design.txt") + "\nclick @side:Page List\nclick @side:Setting\n" +
          "targets " + File("open.txt") + "\nclick @tab:KVM Setting\ntargets " + File("kvm.txt") +
          "\nclick @title:Clear then New\ntargets " + File("asked.txt") + "\nkey Esc\n"),
      0)
      << err.str();
  const auto design = TargetsIn("design.txt");
  // The window's own parts, where the script would press them by pixels.
  EXPECT_EQ(design.at("title:Save then Exit"), (Rect{1885, 2, 1907, 24}));
  EXPECT_EQ(design.at("title:Run Test"), (Rect{1465, 2, 1487, 24}));
  EXPECT_EQ(design.at("title:Clear then New"), (Rect{1525, 2, 1547, 24}));
  EXPECT_EQ(design.at("side:Page List"), LeftTabRect(kList, false, LeftTab::kPageList));
  for (const char* name : {"tab:UI Design", "tab:Panel Setting", "tab:KVM Setting", "tab:User",
                           "title:Save", "title:Open", "title:Upload", "title:Download",
                           "tool:New Page", "tool:Rectangle", "tool:Matrix", "side:Setting",
                           "side:Link", "side:Layer", "arrange:Merge", "arrange:Export"}) {
    EXPECT_TRUE(design.contains(name)) << name;
  }
  EXPECT_FALSE(design.contains("title:Back")) << "the design screen offers no Back";
  EXPECT_FALSE(design.contains("page:0")) << "the page list is closed";
  EXPECT_FALSE(design.contains("row:Project Name")) << "so is the property panel";

  const auto open = TargetsIn("open.txt");
  const PageListLayout pages(kList, 1920, 1080);
  EXPECT_EQ(open.at("page:0"), pages.Thumbnail(0));
  EXPECT_EQ(open.at("page:1"), pages.Thumbnail(1));
  EXPECT_EQ(open.at("side:Page List"), LeftTabRect(kList, true, LeftTab::kPageList));
  int first_row = 1080;
  for (const auto& [name, r] : open) {
    if (name.starts_with("row:")) first_row = std::min(first_row, r.top);
  }
  EXPECT_EQ(first_row, 30) << "the property panel shows its rows from its top";

  const auto kvm = TargetsIn("kvm.txt");
  EXPECT_TRUE(kvm.contains("tool:Scan Output"));
  EXPECT_TRUE(kvm.contains("tool:1x1 KVM"));
  EXPECT_FALSE(kvm.contains("side:Setting")) << "only the current screen's parts";

  // While a question is open only its buttons can be named.
  const QuestionButtons question = Question("All designs will be deleted!");
  const std::map<std::string, Rect> asked = TargetsIn("asked.txt");
  EXPECT_EQ(asked, (std::map<std::string, Rect>{{"dialog:OK", question.ok},
                                                {"dialog:Cancel", question.cancel}}));
}

// In a Chinese program folder the window shows Chinese; scripts name what
// they press in English all the same.
TEST_F(NamedTargets, NamesAreEnglishWhateverTheInterfaceShows) {
  const CodePage code_page("CP936");
  home.Write("local.txt", "127.0.0.1\r\nlanguage_zh.txt\r\n");
  home.Write("language_zh.txt",
             code_page.FromUtf8("KVM Setting=坐席设置\r\nUser=用户\r\nKVM=坐席\r\n"
                                "Rectangle=矩形\r\nSave then Exit=保存退出\r\nRows=行数\r\n"
                                "Name=用户名\r\nUser Name=用户名\r\nNew User=新用户\r\n"
                                "Width=宽度\r\n"));
  ASSERT_EQ(Run("click @tab:KVM Setting\nclick @tool:1x3 KVM\ntargets " + File("kvm.txt") +
                "\nclick @tab:User\ntargets " + File("user.txt") +
                "\nclick @tab:UI Design\ndrag @tool:Rectangle @canvas:801,504\n"
                "click @side:Setting\ntargets " +
                File("design.txt") + "\n"),
            0)
      << err.str();
  const auto kvm = TargetsIn("kvm.txt");
  for (const char* name : {"tab:KVM Setting", "tool:1x3 KVM", "row:Rows", "title:Save then Exit"}) {
    EXPECT_TRUE(kvm.contains(name)) << name;
  }
  EXPECT_TRUE(TargetsIn("user.txt").contains("row:User Name"))
      << "not \"Name\", which the translation gives the same text";
  EXPECT_TRUE(TargetsIn("user.txt").contains("tool:New User"));
  EXPECT_TRUE(TargetsIn("design.txt").contains("row:Width"));
}

TEST(TargetList, RowsOfOneNameAreNumberedFromTheSecond) {
  TargetList list;
  list.Add("row", "Colour", Rect{0, 0, 10, 10});
  list.Add("row", "Colour", Rect{0, 10, 10, 20});
  list.Add("row", "Colour#2x", Rect{0, 20, 10, 30});
  list.Add("row", "Colour", Rect{0, 30, 10, 40});
  list.Add("tool", "Hidden", Rect{});
  ASSERT_EQ(list.targets().size(), 4u);
  EXPECT_EQ(list.Find("row:Colour"), (Point{5, 5}));
  EXPECT_EQ(list.Find("row:Colour#2"), (Point{5, 15}));
  EXPECT_EQ(list.Find("row:Colour#2x"), (Point{5, 25}));
  EXPECT_EQ(list.Find("row:Colour#3"), (Point{5, 35}));
  EXPECT_EQ(list.Find("tool:Hidden"), std::nullopt) << "a part out of sight is not listed";
  EXPECT_EQ(list.Find("canvas:1,1"), std::nullopt) << "no canvas shows";
  list.SetCanvas([](Point p) -> std::optional<Point> { return Point{p.x / 2, p.y / 2}; });
  EXPECT_EQ(list.Find("canvas:100,-40"), (Point{50, -20}));
  EXPECT_EQ(list.Find("canvas:100"), std::nullopt);
  const TargetList doubled = list.Scaled(2);
  EXPECT_EQ(doubled.Find("row:Colour#2"), (Point{10, 30}));
  EXPECT_EQ(doubled.Find("canvas:100,-40"), (Point{100, -40}));
}

TEST_F(NamedTargets, ANameWithNothingUnderItEndsTheReplay) {
  struct Case {
    std::string script;
    int line;
    std::string name;
  };
  const Case cases[] = {
      {"click @tab:Nowhere", 1, "tab:Nowhere"},
      // Names are English whatever the caption says, and found as the line
      // runs: the page list is still closed.
      {"move 5 5\n\nclick @page:1", 3, "page:1"},
      {"drag @tool:Rectangle @canvas:1,x", 1, "canvas:1,x"},
      // A dialog open over the window hides the window's parts.
      {"click @title:Clear then New\nclick @tab:User", 2, "tab:User"},
      {"click @dialog:OK", 1, "dialog:OK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(Run(c.script + "\nsave " + File("after.txt") + "\n"), 1);
    EXPECT_NE(err.str().find("script.txt line " + std::to_string(c.line) + ": nothing named '@" +
                             c.name + "'"),
              std::string::npos)
        << err.str();
    EXPECT_FALSE(scratch.Exists("after.txt")) << "nothing after it runs";
  }
}

}  // namespace
}  // namespace rivo
