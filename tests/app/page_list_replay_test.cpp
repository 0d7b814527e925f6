// The page list, its operations bar and the layer list as a user reaches
// them: event scripts that open the lists, pick pages, move, copy, rename,
// export and delete them and drag the splitter, checked in the designs they
// save and in the frames.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "editor/page_list_parts.h"
#include "editor/page_operations_bar.h"
#include "model/item_fields.h"
#include "platform/picture.h"
#include "replay_fixture.h"
#include "support/model_builder.h"
#include "ui/theme.h"

namespace rivo {
namespace {

class PageListReplay : public Replay {
 protected:
  // Pages "Global Page", "Alpha", "Beta", "Gamma"; on each ordinary page a
  // button switching to the next one (Gamma's to Alpha); "guest" may see
  // Beta only.
  static void FourPages(DesignModel& model) {
    const char* names[] = {"Global Page", "Alpha", "Beta", "Gamma"};
    model.page_count = 4;
    for (int32_t p = 0; p < 4; ++p) {
      model.pages[static_cast<size_t>(p)].name = names[p];
      if (p == 0) continue;
      const int32_t button = testing::AddItem(model, p, ItemKind::kButton);
      model.buttons[static_cast<size_t>(button)].page_switch = p % 3 + 1;
    }
    model.users.resize(2);
    model.users[0].name = "admin";
    model.users[0].pages.set();
    model.users[1].name = "guest";
    model.users[1].pages.set(2);
  }

  // A click on the thumbnail of page `page`.
  static std::string Thumbnail(int page) { return "click @page:" + std::to_string(page) + "\n"; }
  static std::string Operation(PageOperation operation) {
    return "click @arrange:" + std::string(PageOperationName(operation)) + "\n";
  }
  static std::string Answer(bool ok) {
    return ok ? "click @dialog:OK\n" : "click @dialog:Cancel\n";
  }

  // What a saved design says of its pages: the names in order, where each
  // page's button switches to (by name, "" for none), and the pages "guest"
  // may see.
  struct Pages {
    std::vector<std::string> names;
    std::vector<std::string> switches;
    std::vector<std::string> guest;
  };
  Pages PagesOf(const std::string& file) const {
    auto workspace = Saved(file);
    const DesignModel& model = *workspace->model;
    Pages pages;
    auto name = [&](int32_t p) { return model.pages[static_cast<size_t>(p)].name; };
    for (int32_t p = 0; p < model.page_count; ++p) {
      pages.names.push_back(name(p));
      for (const DrawEntry& entry : model.pages[static_cast<size_t>(p)].draw) {
        const int32_t target = model.buttons[static_cast<size_t>(entry.slot)].page_switch;
        pages.switches.push_back(target == 0 ? "" : name(target));
      }
      if (model.users.size() > 1 && model.users[1].pages[static_cast<size_t>(p)]) {
        pages.guest.push_back(name(p));
      }
    }
    return pages;
  }
};

TEST_F(PageListReplay, MoveCopyRenameAndDeleteThroughTheBar) {
  const std::string design = Design(FourPages);
  std::string script = OpenPageList();
  script += Thumbnail(2);                                   // Beta
  script += Operation(PageOperation::kMoveUp);              // Global Beta Alpha Gamma
  script += "save " + File("moved.txt") + "\n";
  script += Operation(PageOperation::kCopyPage);            // ... Beta Beta Alpha ...
  script += Operation(PageOperation::kMoveDown);            // Global Beta Alpha Beta Gamma
  // The copy, now page 3, is renamed: " two" is added to its name, and a
  // comma is refused as it is typed.
  const PageListLayout layout(kList, 1920, 1080);
  script += "dclick " + At(layout.NameZone(3)) + "\ntype ,\ntype  two\nkey Enter\n";
  script += "save " + File("renamed.txt") + "\n";
  script += Operation(PageOperation::kCopyToEnd);           // ... Gamma, Beta two
  script += Operation(PageOperation::kDeletePage) + Answer(false);
  script += "save " + File("kept.txt") + "\n";
  script += Operation(PageOperation::kDeletePage) + Answer(true);
  script += Thumbnail(2) + Operation(PageOperation::kDeletePage) + Answer(true);  // Alpha
  script += "save " + File("end.txt") + "\n";
  ASSERT_EQ(Run(script, design), 0) << err.str();

  const Pages moved = PagesOf("moved.txt");
  EXPECT_EQ(moved.names, (std::vector<std::string>{"Global Page", "Beta", "Alpha", "Gamma"}));
  EXPECT_EQ(moved.switches, (std::vector<std::string>{"Gamma", "Beta", "Alpha"}));
  EXPECT_EQ(moved.guest, std::vector<std::string>{"Beta"}) << "the right moved with Beta";

  const Pages renamed = PagesOf("renamed.txt");
  EXPECT_EQ(renamed.names,
            (std::vector<std::string>{"Global Page", "Beta", "Alpha", "Beta two", "Gamma"}));
  EXPECT_EQ(renamed.switches, (std::vector<std::string>{"Gamma", "Beta", "Gamma", "Alpha"}))
      << "the copy's button switches where Beta's does";
  EXPECT_EQ(renamed.guest, std::vector<std::string>{"Beta"}) << "a copy grants nobody a right";

  EXPECT_EQ(PagesOf("kept.txt").names.size(), 6u) << "Cancel deletes nothing";

  const Pages end = PagesOf("end.txt");
  EXPECT_EQ(end.names, (std::vector<std::string>{"Global Page", "Beta", "Beta two", "Gamma"}));
  EXPECT_EQ(end.switches, (std::vector<std::string>{"Gamma", "Gamma", ""}))
      << "Gamma's switch to the deleted Alpha ends at 0";
  EXPECT_EQ(end.guest, std::vector<std::string>{"Beta"});
}

// Where a page's name is edited: the name zone of the `k`-th thumbnail.
Rect NameZone(int k) {
  return PageListLayout(kList, 1920, 1080).NameZone(k);
}

TEST_F(PageListReplay, APastedNameLosesTheSeparatorsAndSaysSo) {
  const std::string design = Design(FourPages);
  // One text event of several characters, as a paste or an input method
  // brings it: the separators go, the rest stays, and the message shows
  // under the field.
  std::string script = OpenPageList() + Thumbnail(1);
  script += "dclick " + At(NameZone(1)) + "\ntype ,B;e,ta\ntick\nshot " + File("pasted.png") +
            "\nkey Enter\n";
  script += "tick\nshot " + File("after.png") + "\n";
  ASSERT_EQ(Run(script + "save " + File("end.txt") + "\n", design), 0) << err.str();
  EXPECT_EQ(PagesOf("end.txt").names,
            (std::vector<std::string>{"Global Page", "AlphaBeta", "Beta", "Gamma"}));
  const Rect zone = NameZone(1);
  const Rect message{zone.left, zone.top + 20, zone.left + 250, zone.top + 45};
  EXPECT_GT(PixelsNear(File("pasted.png"), message, theme::kFailureText), 10)
      << "\"Not allowed here\" shows";
  EXPECT_EQ(PixelsNear(File("after.png"), message, theme::kFailureText), 0);
}

TEST_F(PageListReplay, AClickElsewhereKeepsTheNameTypedAndActs) {
  const std::string design = Design(FourPages);
  // Ctrl+A selects the old name, which the typing replaces; the press on
  // Beta's thumbnail keeps the name and shows Beta, which "Move Up" moves.
  std::string script = OpenPageList() + Thumbnail(1);
  // The click lands outside the name's edit box, where no name reaches.
  script += "dclick " + At(NameZone(1)) + "\nkey ctrl+a\ntype First\nclick " +
            At(PageListLayout(kList, 1920, 1080).Thumbnail(2)) + "\n";
  script += Operation(PageOperation::kMoveUp) + "save " + File("moved.txt") + "\n";
  script += "key ctrl+z\nsave " + File("renamed.txt") + "\nkey ctrl+z\n";
  ASSERT_EQ(Run(script + "save " + File("end.txt") + "\n", design), 0) << err.str();
  EXPECT_EQ(PagesOf("moved.txt").names,
            (std::vector<std::string>{"Global Page", "Beta", "First", "Gamma"}));
  EXPECT_EQ(PagesOf("renamed.txt").names,
            (std::vector<std::string>{"Global Page", "First", "Beta", "Gamma"}));
  EXPECT_EQ(PagesOf("end.txt").names,
            (std::vector<std::string>{"Global Page", "Alpha", "Beta", "Gamma"}))
      << "the rename is a step of its own";
}

TEST_F(PageListReplay, EachPageOperationIsOneUndoStep) {
  const std::string design = Design(FourPages);
  std::string script = OpenPageList() + Thumbnail(3);
  script += Operation(PageOperation::kMoveUp) + Operation(PageOperation::kCopyToEnd);
  script += "key ctrl+z\nsave " + File("one.txt") + "\nkey ctrl+z\nsave " + File("two.txt") + "\n";
  script += "key ctrl+y\nkey ctrl+y\nsave " + File("again.txt") + "\n";
  ASSERT_EQ(Run(script, design), 0) << err.str();
  EXPECT_EQ(PagesOf("one.txt").names,
            (std::vector<std::string>{"Global Page", "Alpha", "Gamma", "Beta"}));
  const Pages two = PagesOf("two.txt");
  EXPECT_EQ(two.names, (std::vector<std::string>{"Global Page", "Alpha", "Beta", "Gamma"}));
  EXPECT_EQ(two.guest, std::vector<std::string>{"Beta"});
  EXPECT_EQ(PagesOf("again.txt").names,
            (std::vector<std::string>{"Global Page", "Alpha", "Gamma", "Beta", "Gamma"}));
}

TEST_F(PageListReplay, NewPagesScrollTheListAndExportWritesAPageFile) {
  std::string script = OpenPageList();
  for (int i = 0; i < 5; ++i)
    script += "click @tool:New Page\n";
  script += "tick\nshot " + File("list.png") + "\n";
  script += Operation(PageOperation::kExport) + "type " + File("exported") + "\nkey Enter\n";
  ASSERT_EQ(Run(script, Design([](DesignModel&) {})), 0) << err.str();
  EXPECT_TRUE(std::filesystem::exists(File("exported.pag"))) << "the extension is added";
  // Six pages, four a screenful: the list shows pages 4 and 5, the current
  // one backed in the selection colour.
  const auto frame = Picture::Load(File("list.png"));
  ASSERT_TRUE(frame);
  const PageListLayout layout(kList, 1920, 1080);
  const Rect second = layout.Thumbnail(1);
  EXPECT_EQ(frame->PixelAt(second.left - 5, second.top + 5) & 0xFFFFFFu, 0x60C0FFu)
      << "page 5, the current page, is backed";
  const Rect first = layout.Thumbnail(0);
  EXPECT_NE(frame->PixelAt(first.left - 5, first.top + 5) & 0xFFFFFFu, 0x60C0FFu);
}

// Saving onto a file that exists asks first. Cancel brings the chooser back
// for another name and leaves the file as it was; OK replaces it, and a
// project replaced by "Save as..." is kept as "NAME.bak".
TEST_F(PageListReplay, AFileIsReplacedOnlyWhenTheUserSaysSo) {
  struct Case {
    std::string what;
    std::string open;  // the lines that open the chooser
    std::string name;  // in the data folder
    bool backup;
  };
  const Case cases[] = {
      {"Save as", "click @title:Save\n", "copy.txt", true},
      {"page Export", OpenPageList() + Thumbnail(1) + Operation(PageOperation::kExport), "page.pag",
       false},
  };
  const std::string project = Design(FourPages);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = "data/" + c.name;
    const std::string other = "data/other" + c.name.substr(c.name.find('.'));
    home.Write(file, "old");
    const std::string choose = c.open + "type " + c.name + "\nkey Enter\n";
    ASSERT_EQ(Run(choose + "click @dialog:Cancel\ntype other\nkey Enter\n", project), 0)
        << err.str();
    EXPECT_EQ(home.Read(file), "old");
    EXPECT_TRUE(home.Exists(other)) << "saved under the name chosen next";
    EXPECT_FALSE(home.Exists(file + ".bak"));

    ASSERT_EQ(Run(choose + "click @dialog:OK\n", project), 0) << err.str();
    EXPECT_EQ(home.Read(file), home.Read(other)) << "replaced";
    EXPECT_EQ(home.Exists(file + ".bak"), c.backup);
    if (c.backup) {
      EXPECT_EQ(home.Read(file + ".bak"), "old");
    }
  }
}

TEST_F(PageListReplay, TheSplitterWidensTheListButNeverBelow150Pixels) {
  std::string script = OpenPageList();
  script += "drag 320 1040 620 1040\ntick\nshot " + File("wide.png") + "\n";
  script += "drag 620 1040 40 1040\ntick\nshot " + File("narrow.png") + "\n";
  ASSERT_EQ(Run(script, Design([](DesignModel&) {})), 0) << err.str();
  // The open list's tab, in the selection colour, hangs on its right edge.
  auto list_right = [](const std::string& shot) {
    const auto frame = Picture::Load(shot);
    int x = kList.left;
    while (frame && x < 1920 && (frame->PixelAt(x, kList.top + 3) & 0xFFFFFFu) != 0x60C0FFu)
      ++x;
    return x;
  };
  EXPECT_EQ(list_right(File("wide.png")), 620);
  EXPECT_EQ(list_right(File("narrow.png")), kList.left + 150);
}

TEST_F(PageListReplay, ARowOfTheLayerListSelectsItsItem) {
  const std::string design = Design([](DesignModel& model) {
    testing::AddItem(model, 0, ItemKind::kRectangle);
    testing::AddItem(model, 0, ItemKind::kText);
  });
  std::string script = "click @side:Layer\n";
  script += "click @list:Text\n";
  script += "key Delete\nsave " + File("end.txt") + "\n";
  ASSERT_EQ(Run(script, design), 0) << err.str();
  const auto saved = Saved("end.txt");
  ASSERT_EQ(saved->model->pages[0].draw.size(), 1u);
  EXPECT_EQ(saved->model->pages[0].draw[0].kind, ItemKind::kRectangle) << "the text was deleted";
}

// The page shown belongs to the window, not to the design: saving writes
// the same bytes whichever page is shown, Ctrl+Z and Ctrl+Y return to the
// page of their step, and a design cleared or a page deleted shows the
// global page.
class PageShownReplay : public PageListReplay {
 protected:
  // FourPages with every page's button at the same place, centred on
  // (950, 500).
  static void SamePlaces(DesignModel& model) {
    FourPages(model);
    for (int32_t p = 1; p < model.page_count; ++p) {
      for (const DrawEntry& entry : model.pages[static_cast<size_t>(p)].draw)
        model.buttons[static_cast<size_t>(entry.slot)].rect = Rect{800, 400, 1100, 600};
    }
  }
  static std::string ClickButton() { return "click @canvas:950,500\n"; }
  std::string Save(const std::string& name) const { return "save " + File(name) + "\n"; }
  // How many entries each page of the design saved as `name` draws.
  std::vector<size_t> DrawCounts(const std::string& name) const {
    auto workspace = Saved(name);
    std::vector<size_t> counts;
    for (int32_t p = 0; p < workspace->model->page_count; ++p)
      counts.push_back(workspace->model->pages[static_cast<size_t>(p)].draw.size());
    return counts;
  }
  // Where the button of each ordinary page starts.
  static std::vector<int32_t> ButtonLefts(const DesignModel& model) {
    std::vector<int32_t> lefts;
    for (int32_t p = 1; p < model.page_count; ++p) {
      for (const DrawEntry& entry : model.pages[static_cast<size_t>(p)].draw)
        lefts.push_back(model.buttons[static_cast<size_t>(entry.slot)].rect.left);
    }
    return lefts;
  }
};

TEST_F(PageShownReplay, TheSavedDesignIsTheSameWhicheverPageIsShown) {
  const std::string script =
      Save("global.txt") + ShowPage(2) + Save("beta.txt") + ShowPage(3) + Save("gamma.txt");
  ASSERT_EQ(Run(script, Design(SamePlaces)), 0) << err.str();
  const std::string global = scratch.Read("global.txt");
  EXPECT_EQ(scratch.Read("beta.txt"), global);
  EXPECT_EQ(scratch.Read("gamma.txt"), global);
}

TEST_F(PageShownReplay, UndoAndRedoReturnToThePageOfTheirStep) {
  // An arrow key nudges the selection on the page shown: it moves Alpha's
  // button only while Alpha is shown with its button selected.
  std::string script = ShowPage(1) + ClickButton() + "key Delete\n";
  script += ShowPage(2) + "key ctrl+z\n" + Save("undone.txt") + "key Right\n" + Save("nudged.txt");
  script += ShowPage(2) + "key ctrl+z\n" + ShowPage(3) + "key ctrl+y\n" + "key Right\n";
  const DesignModel& model = RunAndLoad(script, Design(SamePlaces));
  EXPECT_EQ(DrawCounts("undone.txt"), (std::vector<size_t>{0, 1, 1, 1}));
  EXPECT_EQ(ButtonLefts(*Saved("nudged.txt")->model), (std::vector<int32_t>{801, 800, 800}))
      << "Ctrl+Z showed Alpha again with its button selected";
  EXPECT_EQ(ButtonLefts(model), (std::vector<int32_t>{802, 800, 800}))
      << "Ctrl+Y showed Alpha with the nudged button selected";
}

TEST_F(PageShownReplay, AClearedDesignAndADeletedPageShowTheGlobalPage) {
  const struct {
    const char* what;
    std::string script;
    int32_t pages;
  } cases[] = {
      {"Clear then New", ShowPage(2) + "click @title:Clear then New\n" + Answer(true), 1},
      {"Delete Page",
       OpenPageList() + Thumbnail(2) + Operation(PageOperation::kDeletePage) + Answer(true) +
           OpenPageList(),
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DesignModel& model =
        RunAndLoad(c.script + "drag @tool:Rectangle @canvas:300,300", Design(SamePlaces));
    EXPECT_EQ(model.page_count, c.pages);
    ASSERT_EQ(model.pages[0].draw.size(), 1u) << "the new rectangle lands on the global page";
    EXPECT_EQ(model.pages[0].draw[0].kind, ItemKind::kRectangle);
  }
}

}  // namespace
}  // namespace rivo
