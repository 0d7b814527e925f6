// "Run Test" as a user drives it: the run switches pages by button, list
// and {InlineSwitchPage}, drags a slider, toggles a linked button group and
// opens a tool bar; Esc then leaves the design byte for byte as it was,
// and nothing reached the network or the disk meanwhile. A run for a user
// chosen first shows only that user's pages.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "app/command_line.h"
#include "app/main_window.h"
#include "editor/canvas.h"
#include "editor/item_painters.h"
#include "editor/test_run_user.h"
#include "model/composite.h"
#include "model/draw_list.h"
#include "model/new_items.h"
#include "model/page_order.h"
#include "model/start_up_templates.h"
#include "platform/picture.h"
#include "platform/text_file.h"
#include "platform/udp.h"
#include "replay_fixture.h"
#include "support/model_builder.h"
#include "ui/theme.h"

namespace rivo {
namespace {

using testing::AddItem;

// What a file holds ("" when it cannot be read).
std::string Bytes(const std::string& path) {
  auto bytes = ReadFileBytes(path);
  return bytes ? *bytes : "";
}

// Where the buttons' commands go: a device that must hear nothing.
constexpr Ipv4 kDevice = Ipv4::FromOctets(127, 0, 0, 77);
constexpr uint16_t kDevicePort = 5555;
constexpr Colour kPageTwoMark = Rgb(250, 10, 10);

int32_t AddButton(DesignModel& model, int32_t page, Rect rect, int32_t mode,
                  const std::string& pushed_command = "{SetVolume;1}") {
  const int32_t slot = AddItem(model, page, ItemKind::kButton);
  ButtonItem& button = model.buttons[static_cast<size_t>(slot)];
  button.rect = rect;
  button.mode = mode;
  for (ButtonState& state : button.states) {
    state.fill.colour = Rgb(40, 40, 40);
    CmdSpec& command = state.commands.Slot(0);
    command.address = kDevice;
    command.address_text = "127.0.0.77";
    command.port = kDevicePort;
    command.data = "{SetVolume;0}";
    state.command_count = 1;
  }
  button.states[1].fill.colour = Rgb(200, 200, 0);
  button.states[1].commands.Slot(0).data = pushed_command;
  return slot;
}

// A solid rectangle of `colour` on `page`; its slot.
int32_t AddMark(DesignModel& model, int32_t page, Rect rect, Colour colour) {
  const int32_t mark = AddItem(model, page, ItemKind::kRectangle);
  RectItem& r = model.rects[static_cast<size_t>(mark)];
  r.rect = rect;
  r.fill.mode = kFillSolid;
  r.fill.transparency = 0;
  r.fill.colour = colour;
  return mark;
}

// A toggle of link 1 at `left` on `page`, pushed or not, with a linked
// rectangle of `colour` under it (which a loaded design shows).
int32_t AddLinkedToggle(DesignModel& model, int32_t page, int32_t left, bool pushed,
                        Colour colour) {
  const int32_t button = AddButton(model, page, {left, 100, left + 100, 200}, kButtonToggle);
  const int32_t rect = AddMark(model, page, {left, 300, left + 100, 400}, colour);
  ButtonItem& owner = model.buttons[static_cast<size_t>(button)];
  owner.link = 1;
  owner.default_state = pushed ? 1 : 0;
  const int32_t position = DrawIndexOf(model, page, ItemKind::kRectangle, rect);
  owner.linked_layers.set(static_cast<size_t>(position));
  owner.linked_layer_count = 1;
  return button;
}

// A page-switch list on page 1 from (100, 500) to (400, 800).
void AddPageSwitchList(DesignModel& model) {
  ListItem& list = model.lists[static_cast<size_t>(AddItem(model, 1, ItemKind::kList))];
  list.rect = Rect{100, 500, 400, 800};
  list.page_switch = true;
}

// The users "admin", who may see every page, and "op", who may see
// `op_pages`.
void AdminAndOp(DesignModel& model, std::initializer_list<size_t> op_pages) {
  model.users.resize(2);
  model.users[0].name = "admin";
  model.users[0].pages.set();
  model.users[1].name = "op";
  for (const size_t page : op_pages)
    model.users[1].pages.set(page);
}

// Page 1: toggles A and B of link 1, each showing its own rectangle; a
// Click button C switching to page 2; a toggle D whose pushed state asks for
// the next page; a page-switch list; a slider; a panel with its tool bar.
// Page 2: a Click button E asking for the previous page, and a red mark.
// Page 3 is empty. User "op" may see page 1 only.
void RunnableDesign(DesignModel& model) {
  TranslationTable translation;
  ApplyStartUpTemplates(model.templates, UiSettings{}, translation);
  model.page_count = 4;
  ItemTemplates tools = model.templates;
  AddLinkedToggle(model, 1, 100, false, Rgb(60, 60, 200));
  AddLinkedToggle(model, 1, 300, false, Rgb(60, 200, 60));
  const int32_t c = AddButton(model, 1, {500, 100, 600, 200}, kButtonClick);
  model.buttons[static_cast<size_t>(c)].page_switch = 2;
  AddButton(model, 1, {700, 100, 800, 200}, kButtonToggle, "{InlineSwitchPage;1}");
  AddPageSwitchList(model);
  Selection selection;
  ASSERT_TRUE(PlaceNewItem(model, 1, ItemKind::kSlider, {1000, 600}, tools, "Panel", selection));
  const int32_t slider = ControlOfGroup(model, 1, selection.group, ItemKind::kSlider);
  model.sliders[static_cast<size_t>(slider)].rect = Rect{980, 400, 1020, 800};
  ASSERT_TRUE(PlaceNewItem(model, 1, ItemKind::kPanel, {1450, 300}, tools, "Panel", selection));
  AddButton(model, 2, {100, 100, 200, 200}, kButtonClick, "{InlineSwitchPage;-1}");
  AddMark(model, 2, {1000, 850, 1900, 1060}, kPageTwoMark);
  AdminAndOp(model, {1});
}

class TestRunReplay : public Replay {
 protected:
  // Every file of the program folder with what it holds.
  std::map<std::string, std::string> ProgramFolder() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path())) {
      if (!entry.is_regular_file()) continue;
      files[entry.path().string()] = Bytes(entry.path().string());
    }
    return files;
  }
  // Where row `row` of the question before a run of `design` is.
  static Rect UserRow(const std::string& design, int row) {
    Workspace workspace(testing::TempDir().path());
    ReadReport report;
    EXPECT_TRUE(LoadProject(design, *workspace.model, workspace.ProjectEnvironment(), report));
    static TranslationTable translation;
    static CodePage code_page("CP936");
    RunUserDialog dialog(DialogTexts{translation, code_page}, *workspace.model, 0);
    HeadlessHost none(Size{1920, 1080});
    dialog.DoModal(none, Surface(1920, 1080));
    return dialog.Row(row);
  }
  // A run for `user`, chosen in the question, shot as `user_shot` when it
  // starts, then one for the administrator, shot as `admin_shot`.
  std::string UserThenAdministrator(const std::string& user, const std::string& user_shot,
                                    const std::string& admin_shot) const {
    const std::string run = "click @title:Run Test\n";
    return run + "click @list:" + user + "\ntick\nshot " + File(user_shot) +
           "\nkey Esc\n" + run + "key Enter\ntick\nshot " + File(admin_shot) + "\n";
  }
  // Whether page 2's mark shows at design point (1500, 950) of a run on
  // `canvas` (the whole 1920 x 1080 window by default).
  bool ShowsPageTwo(const std::string& shot,
                    const Canvas& canvas = FitCanvas({0, 0, 1920, 1080}, 1920, 1080)) const {
    const auto frame = Picture::Load(File(shot));
    return frame &&
           (frame->PixelAt(canvas.X(1500), canvas.Y(950)) & 0xFFFFFFu) == 0xFA0A0Au;
  }
};

TEST_F(TestRunReplay, EscLeavesTheDesignAsItWasAndNothingLeavesTheWindow) {
  const std::string design = Design(RunnableDesign);
  UdpSocket device;
  ASSERT_TRUE(device.Open(kDevice, kDevicePort));
  const std::string start = "key Enter\ntick 2\nsave " + File("before.txt") + "\n";
  ASSERT_EQ(Run(start, design, Ipv4::FromOctets(127, 0, 0, 1)), 0) << err.str();
  const auto folder_before = ProgramFolder();

  std::string script = start + "click @title:Run Test\nkey Enter\n";
  script += "click @canvas:150,150\nclick @canvas:350,150\n";  // A, then B of the same link
  script += "click " + TitleButton(kButtonExit) + "\n";         // the run covers the title bar
  script += "drag @canvas:1000,400 @canvas:1000,700\n";         // the slider's knob
  script += "tick\nshot " + File("closed.png") + "\n";
  script += "click @canvas:1450,533\n";  // the panel's chevron
  script += "tick\nshot " + File("page1.png") + "\n";
  script += "click @canvas:750,150\ntick\nshot " + File("next.png") + "\n";  // D: the next page
  script += "click @canvas:150,150\n";  // E: back to page 1
  script += "click @canvas:550,150\ntick\nshot " + File("switched.png") + "\n";  // C: page 2
  script += "click @canvas:150,150\n";  // E: back to page 1
  script += "click @canvas:200,600\n";  // the list's row of page 3
  script += "key F5\ntick 3\nkey Esc\nsave " + File("after.txt") + "\n";
  ASSERT_EQ(Run(script, design, Ipv4::FromOctets(127, 0, 0, 1)), 0) << err.str();

  // The panel's tool bar, closed at the start, opened by its chevron.
  const auto saved = Saved("before.txt");
  const DesignModel& model = *saved->model;
  ASSERT_NE(model.panels[0].uuid, -1) << "the design's one panel";
  const int32_t rect = SubItemOf(model, 1, model.panels[0].group, ItemKind::kRectangle);
  ASSERT_GE(rect, 0);
  const Rect tool_bar = model.rects[static_cast<size_t>(rect)].rect;
  auto lit = [&](const std::string& shot) {
    const auto frame = Picture::Load(File(shot));
    return frame && (frame->PixelAt(tool_bar.left + 5, (tool_bar.top + tool_bar.bottom) / 2) &
                     0xFFFFFFu) != 0;
  };
  EXPECT_FALSE(lit("closed.png"));
  EXPECT_TRUE(lit("page1.png"));
  EXPECT_TRUE(ShowsPageTwo("next.png"));
  EXPECT_TRUE(ShowsPageTwo("switched.png"));
  EXPECT_FALSE(ShowsPageTwo("page1.png"));
  ASSERT_FALSE(Bytes(File("before.txt")).empty());
  EXPECT_EQ(Bytes(File("after.txt")), Bytes(File("before.txt")))
      << "the design is saved byte for byte as before the run";
  uint8_t buffer[64];
  EXPECT_EQ(device.Receive(buffer, nullptr, nullptr, 200), -1) << "no command was sent";
  EXPECT_EQ(ProgramFolder(), folder_before) << "no file was written";
}

// A run fits the design into a window of any size, and a script presses
// its items by their design points there too.
TEST_F(TestRunReplay, ARunInASmallWindowIsPressedByDesignPoints) {
  window = Size{1024, 600};
  const std::string script = "click @title:Run Test\nkey Enter\nclick @canvas:550,150\ntick\n"
                             "shot " + File("small.png") + "\n";
  ASSERT_EQ(Run(script, Design(RunnableDesign)), 0) << err.str();
  EXPECT_TRUE(ShowsPageTwo("small.png", FitCanvas({0, 0, 1024, 600}, 1920, 1080)))
      << "C switched to page 2";
}

TEST_F(TestRunReplay, AUserChosenFirstSeesOnlyTheirPages) {
  const std::string design = Design(RunnableDesign);
  std::string script = "click @title:Run Test\n";
  script += "click @list:op\n";
  script += "click @canvas:550,150\ntick\nshot " + File("op.png") + "\nkey Esc\n";
  script += "click @title:Run Test\nkey Enter\n";  // the administrator
  script += "click @canvas:550,150\ntick\nshot " + File("admin.png") + "\n";
  ASSERT_EQ(Run(script, design), 0) << err.str();
  EXPECT_FALSE(ShowsPageTwo("op.png")) << "page 2 is not theirs";
  EXPECT_TRUE(ShowsPageTwo("admin.png"));
}

// Where a rectangle of AddLinkedToggle at `left` lies in the window: the
// run fills the 1920 x 1080 window with the design one to one, the editor
// fits it beside the closed left and right columns.
Rect LinkedRectangle(int32_t left,
                     const Canvas& canvas = FitCanvas({0, 0, 1920, 1080}, 1920, 1080)) {
  const Rect shown = canvas.Map(Rect{left, 300, left + 100, 400});
  return Rect{shown.left + 10, shown.top + 10, shown.right - 10, shown.bottom - 10};
}
const Canvas kEditorCanvas = FitCanvas(Rect{30, 115, 1915, 1075}, 1920, 1080);
// Most of a rectangle that shows is its colour.
constexpr int kShown = 70 * 70 / 2;

constexpr Colour kGlobalMark = Rgb(10, 240, 10);
constexpr Colour kPageOneMark = Rgb(10, 10, 240);
constexpr Colour kOtherPageMark = Rgb(240, 240, 10);

// The colour at the centre of `region` of a shot.
Colour ColourAt(const std::string& shot, const Rect& region) {
  const auto frame = Picture::Load(shot);
  if (!frame) return 0;
  const uint32_t pixel =
      frame->PixelAt((region.left + region.right) / 2, (region.top + region.bottom) / 2);
  return Rgb(pixel >> 16, pixel >> 8, pixel);
}

// Link 1 on every page: the global page's toggle pushed, page 1's normal,
// page 2's pushed; a Click button on page 1 goes to page 2.
void LinkAcrossPages(DesignModel& model) {
  model.page_count = 3;
  AddLinkedToggle(model, 0, 100, true, kGlobalMark);
  AddLinkedToggle(model, 1, 400, false, kPageOneMark);
  AddLinkedToggle(model, 2, 700, true, kOtherPageMark);
  const int32_t next = AddButton(model, 1, {1000, 100, 1100, 200}, kButtonClick);
  model.buttons[static_cast<size_t>(next)].page_switch = 2;
}

TEST_F(TestRunReplay, ALinkGroupReachesEveryPageInARunAndInTheDesign) {
  const std::string design = Design(LinkAcrossPages);
  std::string script = "click @title:Run Test\ntick\nshot " + File("start.png") + "\n";
  script += "click @canvas:450,150\ntick\nshot " + File("pushed.png") + "\n";
  script += "click @canvas:1050,150\ntick\nshot " + File("page2.png") + "\n";
  ASSERT_EQ(Run(script, design), 0) << err.str();
  EXPECT_GT(PixelsNear(File("start.png"), LinkedRectangle(100), kGlobalMark), kShown);
  EXPECT_EQ(PixelsNear(File("pushed.png"), LinkedRectangle(100), kGlobalMark), 0)
      << "the global page's toggle of the group let go";
  EXPECT_GT(PixelsNear(File("pushed.png"), LinkedRectangle(400), kPageOneMark), kShown);
  EXPECT_EQ(PixelsNear(File("page2.png"), LinkedRectangle(700), kOtherPageMark), 0)
      << "so did page 2's";

  // A double-click tries page 1's toggle in the design, as one step.
  const Point toggle{kEditorCanvas.X(450), kEditorCanvas.Y(150)};
  std::string tried = ShowPage(1) + "tick\nshot " + File("before.png") + "\n";
  tried += "dclick " + std::to_string(toggle.x) + " " + std::to_string(toggle.y) + "\n";
  tried += "tick\nshot " + File("tried.png") + "\n" + ShowPage(2) + "tick\nshot " +
           File("other.png") + "\n";
  const DesignModel& model = RunAndLoad(tried, design);
  auto state = [&](int32_t page) {
    const DrawEntry& entry = model.pages[static_cast<size_t>(page)].draw[0];
    return model.buttons[static_cast<size_t>(entry.slot)].default_state;
  };
  EXPECT_EQ(state(1), 1);
  EXPECT_EQ(state(0), 0);
  EXPECT_EQ(state(2), 0);
  // The global page shows dimmed under page 1.
  const Rect global = LinkedRectangle(100, kEditorCanvas);
  const Colour dimmed = ColourAt(File("before.png"), global);
  EXPECT_GT(PixelsNear(File("before.png"), global, dimmed), kShown);
  EXPECT_EQ(PixelsNear(File("tried.png"), global, dimmed), 0);
  EXPECT_EQ(PixelsNear(File("other.png"), LinkedRectangle(700, kEditorCanvas), kOtherPageMark), 0);
}

TEST_F(TestRunReplay, TheClickOnRunTestIsNoPartOfTheRun) {
  // A normal toggle whose linked rectangle the design shows, with and
  // without users to choose from first: the run starts with it shown.
  for (const bool users : {false, true}) {
    SCOPED_TRACE(users ? "with users" : "without users");
    const std::string design = Design([&](DesignModel& model) {
      model.page_count = 2;
      AddLinkedToggle(model, 1, 100, false, kPageOneMark);
      if (users) AdminAndOp(model, {1});
    });
    const std::string choose = users ? "key Enter\n" : "";
    const std::string script =
        "click @title:Run Test\n" + choose + "tick\nshot " + File("first.png") + "\n";
    ASSERT_EQ(Run(script, design), 0) << err.str();
    EXPECT_GT(PixelsNear(File("first.png"), LinkedRectangle(100), kPageOneMark), kShown);
  }
}

// Pages Alpha, Beta and Gamma; on Alpha a page-switch list, on Gamma a
// mark. "op" may see Alpha and Gamma, "none" no page.
void ListOfPages(DesignModel& model) {
  const char* names[] = {"Global Page", "Alpha", "Beta", "Gamma"};
  model.page_count = 4;
  for (size_t p = 0; p < 4; ++p)
    model.pages[p].name = names[p];
  AddPageSwitchList(model);
  RefreshPageSwitchLists(model);
  AddMark(model, 3, {1000, 850, 1900, 1060}, kOtherPageMark);
  AdminAndOp(model, {1, 3});
  model.users.resize(3);
  model.users[2].name = "none";
}

// Row `row` of the list of ListOfPages: 40 pixels high every 44 from 504.
Rect ListRow(int row) {
  return Rect{110, 506 + 44 * row, 380, 542 + 44 * row};
}

TEST_F(TestRunReplay, AUsersListsOfferOnlyTheirPages) {
  const std::string design = Design(ListOfPages);
  std::string script = "click @title:Run Test\n";
  script += "click @list:op\ntick\nshot " + File("op.png") + "\n";
  script += "click " + At(ListRow(1)) + "\ntick\nshot " + File("gamma.png") + "\nkey Esc\n";
  script += ShowPage(1) + "tick\nshot " + File("kept.png") + "\n";
  ASSERT_EQ(Run(script, design), 0) << err.str();
  const Colour text = ListItem{}.text_colour;
  EXPECT_GT(PixelsNear(File("op.png"), ListRow(1), text), 0) << "Gamma's row";
  EXPECT_EQ(PixelsNear(File("op.png"), ListRow(2), text), 0) << "no row for Beta";
  EXPECT_GT(PixelsNear(File("gamma.png"), Rect{1100, 900, 1800, 1000}, kOtherPageMark), kShown);
  // The design's list, back in the editor, has Gamma's row chosen: its
  // third.
  auto chosen = [&](int row) {
    const Rect shown = kEditorCanvas.Map(ListRow(row));
    return PixelsNear(File("kept.png"), shown, ListItem{}.selection_colour);
  };
  EXPECT_GT(chosen(2), kShown);
  EXPECT_EQ(chosen(0), 0);
}

TEST_F(TestRunReplay, TheRowARunChoseIsNoStepOfTheHistory) {
  // A run chooses Gamma's row, then a rectangle is drawn: Ctrl+Z takes
  // the rectangle back and leaves the row as the run left it.
  const std::string design = Design(ListOfPages);
  std::string script = ShowPage(1) + "click @title:Run Test\n";
  script += "click @list:op\nclick " + At(ListRow(1)) + "\nkey Esc\n";
  script += "drag @tool:Rectangle " + At(kEditorCanvas.Map(Rect{900, 200, 960, 260})) + "\nkey ctrl+z\n";
  script += "tick\nshot " + File("undone.png") + "\nsave " + File("undone.txt") + "\n";
  ASSERT_EQ(Run(script, design), 0) << err.str();
  EXPECT_EQ(Saved("undone.txt")->model->pages[1].draw.size(), 1u) << "only the list is left";
  const Rect shown = kEditorCanvas.Map(ListRow(2));
  EXPECT_GT(PixelsNear(File("undone.png"), shown, ListItem{}.selection_colour), kShown);
}

TEST_F(TestRunReplay, AUserWithoutAPageIsToldWhy) {
  const std::string design = Design(ListOfPages);
  ASSERT_EQ(Run(UserThenAdministrator("none", "none.png", "admin.png"), design), 0) << err.str();
  const Rect caption{560, 10, 1360, 36};
  EXPECT_GT(PixelsNear(File("none.png"), caption, theme::kText), 50);
  EXPECT_EQ(PixelsNear(File("admin.png"), caption, theme::kText), 0);
}

TEST_F(TestRunReplay, ALockedPanelsChevronIsShadedToo) {
  const std::string design = Design(RunnableDesign);
  ASSERT_EQ(Run(UserThenAdministrator("op", "op.png", "admin.png"), design), 0) << err.str();
  const auto saved = Saved("start.txt");
  const PanelItem& panel = saved->model->panels[0];
  const Rect chevron = ToolBarChevronBox(panel.rect, std::clamp(panel.tool_bar.mode, 1, 4));
  EXPECT_GT(PixelsNear(File("admin.png"), chevron, theme::kText), 0);
  EXPECT_EQ(PixelsNear(File("op.png"), chevron, theme::kText), 0) << "no white stroke";
}

TEST_F(TestRunReplay, UpAndDownMoveTheHighlightOfTheUserChooser) {
  // Sixty users, more than the window shows; "u50" alone may see page 2.
  const std::string design = Design([](DesignModel& model) {
    RunnableDesign(model);
    model.users.resize(60);
    for (size_t u = 2; u < 60; ++u)
      model.users[u].name = "u" + std::to_string(u);
    model.users[50].pages.set(2);
  });
  std::string script = "click @title:Run Test\n";
  for (int i = 0; i < 52; ++i)
    script += "key Down\n";
  script += "key Up\nkey Up\ntick\nshot " + File("chooser.png") + "\nkey Enter\ntick\nshot " +
            File("run.png") + "\n";
  ASSERT_EQ(Run(script, design), 0) << err.str();
  const Rect first = UserRow(design, 0);
  const Rect dialog{first.left, first.top, first.right, 1080 - 50};
  EXPECT_GT(PixelsNear(File("chooser.png"), dialog, Rgb(96, 192, 255)), 100)
      << "the highlight is in view";
  EXPECT_TRUE(ShowsPageTwo("run.png")) << "u50 was chosen";
}

// A horizontal slider whose knob the design keeps at its left end: a run
// starts every slider at its maximum, so the test run, and render, which
// paints the panel's look, both show the knob at the right end.
TEST_F(TestRunReplay, TheKnobStartsAtTheMaximumInTheRunAndInRender) {
  constexpr Colour kKnob = Rgb(250, 0, 250);
  const std::string design = Design([&](DesignModel& model) {
    RunnableDesign(model);
    Page& page = model.pages[1];
    page.groups.resize(page.groups.size() + 1);
    const auto group = static_cast<int32_t>(page.groups.size() - 1);
    // The slider and its knob, members of the group.
    auto add = [&](ItemKind kind) {
      const int32_t slot = AddItem(model, 1, kind, group);
      page.groups.back().members.set(page.draw.size() - 1);
      return static_cast<size_t>(slot);
    };
    SliderItem& slider = model.sliders[add(ItemKind::kSlider)];
    slider.mode = kControlHorizontal;
    slider.rect = slider.fill.rect = Rect{400, 900, 1400, 940};
    ButtonItem& knob = model.buttons[add(ItemKind::kButton)];
    knob.rect = Rect{380, 900, 420, 940};
    for (ButtonState& state : knob.states) {
      state.fill.rect = knob.rect;
      state.fill.colour = kKnob;
    }
    knob.text_enabled = false;
  });
  const std::string run = "click @title:Run Test\nkey Enter\ntick\nshot " + File("run.png") + "\n";
  ASSERT_EQ(Run(run, design), 0) << err.str();
  std::ostringstream out, err;
  ASSERT_EQ(RunCommandLine({"render", design, "--page", "1", "--out", File("render.png"), "--home",
                            home.path()},
                           out, err),
            0)
      << err.str();
  for (const char* shot : {"run.png", "render.png"}) {
    SCOPED_TRACE(shot);
    EXPECT_GT(PixelsNear(File(shot), Rect{1380, 900, 1420, 940}, kKnob), 1000)
        << "the knob at the right end";
    EXPECT_EQ(PixelsNear(File(shot), Rect{380, 900, 420, 940}, kKnob), 0)
        << "nothing of it at the left";
  }
}

}  // namespace
}  // namespace rivo
