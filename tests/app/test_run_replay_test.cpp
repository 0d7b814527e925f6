// "Run Test" as a user drives it: the run switches pages by button, list
// and {InlineSwitchPage}, drags a slider, toggles a linked button group and
// opens a tool bar; Esc then leaves the design byte for byte as it was,
// and nothing reached the network or the disk meanwhile. A run for a user
// chosen first shows only that user's pages.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/main_window.h"
#include "editor/test_run_user.h"
#include "model/draw_list.h"
#include "model/new_items.h"
#include "model/start_up_templates.h"
#include "platform/picture.h"
#include "platform/text_file.h"
#include "platform/udp.h"
#include "replay_fixture.h"
#include "support/model_builder.h"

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
  const int32_t a = AddButton(model, 1, {100, 100, 200, 200}, kButtonToggle);
  const int32_t b = AddButton(model, 1, {300, 100, 400, 200}, kButtonToggle);
  for (const int32_t button : {a, b}) {
    const int32_t rect = AddItem(model, 1, ItemKind::kRectangle);
    const int32_t left = model.buttons[static_cast<size_t>(button)].rect.left;
    model.rects[static_cast<size_t>(rect)].rect = Rect{left, 300, left + 100, 400};
    ButtonItem& owner = model.buttons[static_cast<size_t>(button)];
    owner.link = 1;
    owner.linked_layers.set(static_cast<size_t>(DrawIndexOf(model, 1, ItemKind::kRectangle, rect)));
    owner.linked_layer_count = 1;
  }
  const int32_t c = AddButton(model, 1, {500, 100, 600, 200}, kButtonClick);
  model.buttons[static_cast<size_t>(c)].page_switch = 2;
  AddButton(model, 1, {700, 100, 800, 200}, kButtonToggle, "{InlineSwitchPage;1}");
  const int32_t list = AddItem(model, 1, ItemKind::kList);
  model.lists[static_cast<size_t>(list)].rect = Rect{100, 500, 400, 800};
  model.lists[static_cast<size_t>(list)].page_switch = true;
  Selection selection;
  ASSERT_TRUE(PlaceNewItem(model, 1, ItemKind::kSlider, {1000, 600}, tools, "Panel", selection));
  const int32_t slider = ControlOfGroup(model, 1, selection.group, ItemKind::kSlider);
  model.sliders[static_cast<size_t>(slider)].rect = Rect{980, 400, 1020, 800};
  ASSERT_TRUE(PlaceNewItem(model, 1, ItemKind::kPanel, {1450, 300}, tools, "Panel", selection));
  AddButton(model, 2, {100, 100, 200, 200}, kButtonClick, "{InlineSwitchPage;-1}");
  const int32_t mark = AddItem(model, 2, ItemKind::kRectangle);
  model.rects[static_cast<size_t>(mark)].rect = Rect{1000, 850, 1900, 1060};
  model.rects[static_cast<size_t>(mark)].fill.mode = kFillSolid;
  model.rects[static_cast<size_t>(mark)].fill.transparency = 0;
  model.rects[static_cast<size_t>(mark)].fill.colour = kPageTwoMark;
  model.users.resize(2);
  model.users[0].name = "admin";
  model.users[0].pages.set();
  model.users[1].name = "op";
  model.users[1].pages.set(1);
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
  bool ShowsPageTwo(const std::string& shot) const {
    const auto frame = Picture::Load(File(shot));
    return frame && (frame->PixelAt(1500, 950) & 0xFFFFFFu) == 0xFA0A0Au;
  }
};

TEST_F(TestRunReplay, EscLeavesTheDesignAsItWasAndNothingLeavesTheWindow) {
  const std::string design = Design(RunnableDesign);
  UdpSocket device;
  ASSERT_TRUE(device.Open(kDevice, kDevicePort));
  const std::string start = "key Enter\ntick 2\nsave " + File("before.txt") + "\n";
  ASSERT_EQ(Run(start, design, Ipv4::FromOctets(127, 0, 0, 1)), 0) << err.str();
  const auto folder_before = ProgramFolder();

  std::string script = start + "click " + TitleButton(kButtonRunTest) + "\nkey Enter\n";
  script += "click 150 150\nclick 350 150\n";           // A, then B of the same link
  script += "click " + TitleButton(kButtonExit) + "\n";  // the run covers the title bar
  script += "drag 1000 400 1000 700\n";                  // the slider's knob
  script += "tick\nshot " + File("closed.png") + "\n";
  script += "click 1450 533\n";                          // the panel's chevron
  script += "tick\nshot " + File("page1.png") + "\n";
  script += "click 750 150\ntick\nshot " + File("next.png") + "\n";  // D: the next page
  script += "click 150 150\n";                           // E: back to page 1
  script += "click 550 150\ntick\nshot " + File("switched.png") + "\n";  // C: page 2
  script += "click 150 150\n";                           // E: back to page 1
  script += "click 200 600\n";                           // the list's row of page 3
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

TEST_F(TestRunReplay, AUserChosenFirstSeesOnlyTheirPages) {
  const std::string design = Design(RunnableDesign);
  std::string script = "click " + TitleButton(kButtonRunTest) + "\n";
  script += "click " + At(UserRow(design, 1)) + "\n";    // "op"
  script += "click 550 150\ntick\nshot " + File("op.png") + "\nkey Esc\n";
  script += "click " + TitleButton(kButtonRunTest) + "\nkey Enter\n";  // the administrator
  script += "click 550 150\ntick\nshot " + File("admin.png") + "\n";
  ASSERT_EQ(Run(script, design), 0) << err.str();
  EXPECT_FALSE(ShowsPageTwo("op.png")) << "page 2 is not theirs";
  EXPECT_TRUE(ShowsPageTwo("admin.png"));
}

}  // namespace
}  // namespace rivo
