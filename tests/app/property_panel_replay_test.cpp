// The right column of "UI Design" as a user works it, written as event
// scripts: the side tabs, rows of every type on every kind, the link panel
// on a Signal and on a matrix line (nodes played by the simulator), the
// project settings and a picture whose name is taken; checked in the
// designs the scripts save and, where it shows, in the frame.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/workspace.h"
#include "editor/canvas.h"
#include "model/control_items.h"
#include "model/item_fields.h"
#include "model/matrix_item.h"
#include "model/new_records.h"
#include "model/new_items.h"
#include "model/start_up_templates.h"
#include "node_simulator/node_line.h"
#include "node_simulator/node_simulator.h"
#include "platform/picture.h"
#include "platform/text_file.h"
#include "project/project_file.h"
#include "property_panel_replay_fixture.h"
#include "replay_fixture.h"
#include "support/model_builder.h"
#include "support/test_pictures.h"
#include "ui/edit_dialog.h"

namespace rivo {
namespace {

// ---- Rows of every type, kind by kind ----

// Transparency is pressed in the middle of its track.
TEST_F(PropertyPanelReplay, ARectanglesRowsOfEveryTypeAndOneUndoStepEach) {
  int32_t slot = -1;
  const std::string design = OneItem(ItemKind::kRectangle, Rect{400, 300, 600, 400}, slot);
  const std::string script = kSettingTab + Click(500, 350) + Edit("X", "100") +
                             Edit("Width", "300") + Row("Vertical 2 Color") +
                             Edit("Fill Color", "1,2,3") + Row("Transparency/Track") +
                             Edit("IP",
                                  "10\xE3\x80\x82"
                                  "0.0,9") +
                             Edit("Port", "5000") + Edit("X", "7") + "key ctrl+z\n";
  const RectItem& rect = RunAndLoad(script, design).rects[static_cast<size_t>(slot)];
  EXPECT_EQ(rect.rect, (Rect{100, 300, 400, 400})) << "Ctrl+Z took back the last edit alone";
  EXPECT_EQ(rect.picture_box_address, Ipv4::FromOctets(10, 0, 0, 9)) << "the full-width stop";
  EXPECT_EQ(rect.picture_box_port, 5000);
  EXPECT_EQ(rect.fill.mode, kFillVerticalGradient);
  EXPECT_EQ(rect.fill.colour, Rgb(1, 2, 3));
  EXPECT_EQ(rect.fill.transparency, 50);
}

TEST_F(PropertyPanelReplay, ATextsContentHeightAngleAndClock) {
  int32_t slot = -1;
  const std::string design = OneItem(ItemKind::kText, Rect{400, 300, 600, 330}, slot);
  const DesignModel& model =
      RunAndLoad(kSettingTab + Click(500, 315) + Edit("Content", "Hello") +
                     Edit("Text Height", "40") + Edit("Text Color", "9.8.7") + Row("90"),
                 design);
  const TextItem& text = model.texts[static_cast<size_t>(slot)];
  EXPECT_EQ(text.text, "Hello");
  EXPECT_EQ(text.text_height, 40);
  EXPECT_EQ(text.colour, Rgb(9, 8, 7)) << "dots between the numbers";
  EXPECT_EQ(text.angle, 90);
  // 200 x 40 about the centre (500, 320) turns into 40 x 200.
  EXPECT_EQ(text.rect, (Rect{480, 220, 520, 420}));

  const DesignModel& clock = RunAndLoad(kSettingTab + Click(500, 315) + Row("Time"), design);
  EXPECT_EQ(clock.texts[static_cast<size_t>(slot)].clock_type, kClockTime);
  EXPECT_EQ(clock.texts[static_cast<size_t>(slot)].text.size(), 8u) << "hh:mm:ss";
}

TEST_F(PropertyPanelReplay, AButtonsLinkModeTextAndTheStateChosenForEditing) {
  int32_t slot = -1;
  const std::string design = Design([&](DesignModel& model) {
    slot = testing::AddItem(model, 0, ItemKind::kButton);
    model.buttons[static_cast<size_t>(slot)].rect = Rect{400, 300, 600, 400};
    model.buttons[static_cast<size_t>(slot)].mode = kButtonUpDown;
  });
  const std::string script = kSettingTab + Click(500, 350) + Row("Click") +
                             Edit("Group Button", "5") + Row("Show Text") + Row("Button/Push") +
                             Edit("Content", "Pushed") + Edit("Fill Color", "255,0,0");
  const ButtonItem& button = RunAndLoad(script, design).buttons[static_cast<size_t>(slot)];
  EXPECT_EQ(button.link, 5);
  EXPECT_EQ(button.mode, kButtonToggle) << "a grouped button toggles";
  EXPECT_TRUE(button.text_enabled);
  EXPECT_EQ(button.default_state, 1);
  EXPECT_EQ(button.states[1].text.text, "Pushed");
  EXPECT_EQ(button.states[1].fill.colour, Rgb(255, 0, 0));
  EXPECT_NE(button.states[0].fill.colour, Rgb(255, 0, 0)) << "the other state is left";
}

// A Button's row 6, "Page Button", picks a page from a list: a click on a
// row only chooses it, OK or Enter takes it, Esc or Cancel leaves the page
// as it was. Row 7, "Group Button", is typed over after Ctrl+A.
TEST_F(PropertyPanelReplay, APickedPageIsTakenOnlyByOkOrEnter) {
  int32_t slot = -1;
  DesignModel pages;
  const std::string design = Design([&](DesignModel& model) {
    LobbyAndHall(model);
    slot = testing::AddItem(model, 0, ItemKind::kButton);
    model.buttons[static_cast<size_t>(slot)].rect = Rect{400, 300, 600, 400};
    model.buttons[static_cast<size_t>(slot)].link = 3;
    pages = model;
  });
  // Where the page picker of row 6 puts things.
  static TranslationTable translation;
  static CodePage code_page("CP936");
  CEditDlg measured(DialogTexts{translation, code_page}, pages, 0, 0);
  measured.picker = CEditDlg::Picker::kPage;
  measured.placement = Rect{kPanelLeft, kPanelTop + 22 * 6, 1915, kPanelTop + 22 * 7};
  HeadlessHost none(Size{1920, 1080});
  measured.DoModal(none, Surface(1920, 1080));
  const std::string ok = "click @dialog:OK\n";
  const std::string cancel = "click @dialog:Cancel\n";
  // Outside the dialog, where no name reaches while it is open.
  const std::string elsewhere =
      "click " + std::to_string(canvas.X(1000)) + " " + std::to_string(canvas.Y(900)) + "\n";
  struct Case {
    const char* what;
    int row;
    std::string ending;
    int32_t page_switch;
  };
  const Case cases[] = {{"Esc", 1, "key Esc\n", 0},
                        {"Cancel", 1, cancel, 0},
                        {"a click elsewhere", 1, elsewhere, 0},
                        {"Enter", 1, "key Enter\n", 2},
                        {"OK", 0, ok, 1}};
  std::string script = kSettingTab + Click(500, 350);
  for (const Case& c : cases) {
    script += Row(6) + "click " + At(measured.PickerRow(c.row)) + "\n";
    if (&c == &cases[0]) script += "tick\nshot " + File("chosen.png") + "\n";
    script += c.ending + "save " + File(std::string(c.what) + ".txt") + "\n";
  }
  script += Row(7) + "key ctrl+a\ntype 5\nkey Enter\n";
  const DesignModel& model = RunAndLoad(script, design);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto saved = Saved(std::string(c.what) + ".txt");
    EXPECT_EQ(saved->model->buttons[static_cast<size_t>(slot)].page_switch, c.page_switch);
  }
  const Rect hall = measured.PickerRow(1);
  EXPECT_GT(PixelsNear(File("chosen.png"),
                       Rect{hall.right - 20, hall.top + 2, hall.right - 2, hall.bottom - 2},
                       Rgb(96, 192, 255)),
            0)
      << "the row clicked is highlighted";
  EXPECT_EQ(model.buttons[static_cast<size_t>(slot)].link, 5) << "not 35: Ctrl+A selected 3";
}

TEST_F(PropertyPanelReplay, ASliderTurnsShowsItsCaptionAndTakesFractionalBounds) {
  const auto [design, slot, bar] = OnePlaced(ItemKind::kSlider, 960, 540);
  ASSERT_LT(bar.Width(), bar.Height()) << "the tool makes a standing bar";
  const std::string script = kSettingTab + Member(bar) + Row("Horizontal") + Row("Show Text") +
                             Edit("Min Value", "5.0") + Edit("Divide", "10") + Edit("Channel", "2");
  const DesignModel& model = RunAndLoad(script, design);
  const SliderItem& slider = model.sliders[static_cast<size_t>(slot)];
  EXPECT_EQ(slider.mode, kControlHorizontal);
  EXPECT_EQ(slider.rect.Width(), bar.Height());
  EXPECT_TRUE(slider.caption_enabled);
  EXPECT_EQ(slider.steps, 10);
  // The channel makes it an audio-mix control, whose range it sets.
  EXPECT_EQ(slider.channel, 2);
  EXPECT_TRUE(slider.fractional);
  EXPECT_FLOAT_EQ(slider.maximum, 1.0f);
  EXPECT_EQ(slider.command.data, "{SetAoMixWeight;2:$data}");

  const DesignModel& whole = RunAndLoad(kSettingTab + Member(bar) + Edit("Min Value", "5"), design);
  EXPECT_FALSE(whole.sliders[static_cast<size_t>(slot)].fractional) << "5 is a whole number";
  EXPECT_FLOAT_EQ(whole.sliders[static_cast<size_t>(slot)].minimum, 5.0f);
}

TEST_F(PropertyPanelReplay, AGetBackBecomesAKnobWithItsAnglesLimited) {
  const auto [design, slot, bar] = OnePlaced(ItemKind::kGetBack, 960, 540);
  const std::string script = kSettingTab + Member(bar) + Row("Knob") + Edit("Max Value", "200") +
                             Edit("Start Angle", "400") + Edit("Sweep Angle", "90");
  const ListenItem& meter = RunAndLoad(script, design).get_backs[static_cast<size_t>(slot)];
  EXPECT_EQ(meter.mode, kControlKnob);
  EXPECT_EQ(meter.rect.Width(), meter.rect.Height());
  EXPECT_FLOAT_EQ(meter.maximum, 200.0f);
  EXPECT_EQ(meter.start_angle, 359);
  EXPECT_EQ(meter.total_angle, 90);
}

// With the scroll bar off the label's rows follow; its Width is the
// second row of that name.
TEST_F(PropertyPanelReplay, ASignalsWindowsOffsetsAndLabel) {
  int32_t slot = -1;
  const std::string design = OneItem(ItemKind::kSignal, Rect{300, 300, 900, 500}, slot);
  const std::string script = kSettingTab + Click(600, 400) + Edit("Window per Page", "20") +
                             Edit("Text Offset", "-5") + Row("Enable Scroll Bar") +
                             Edit("Width#2", "100");
  const PreviewItem& signal = RunAndLoad(script, design).signals[static_cast<size_t>(slot)];
  EXPECT_EQ(signal.windows_per_page, 16);
  EXPECT_EQ(signal.text_offset_x, -5) << "an offset is typed as text";
  EXPECT_FALSE(signal.scroll_bar_enabled);
  EXPECT_EQ(signal.label.cell_width, 100);
}

// Row 22, Sel Transparency, is pressed on its track.
TEST_F(PropertyPanelReplay, AListSwitchesPagesAndKeepsRoomForItsButtons) {
  int32_t slot = -1;
  const std::string design = Design([&](DesignModel& model) {
    LobbyAndHall(model);
    slot = testing::AddItem(model, 0, ItemKind::kList);
    model.lists[static_cast<size_t>(slot)].rect = Rect{300, 300, 450, 700};
  });
  const std::string script = kSettingTab + Click(350, 400) + Row("Page Switch") +
                             Edit("Item Height", "50") + Row("Center Align") + Row("Button") +
                             Row(22, 255);
  const ListItem& list = RunAndLoad(script, design).lists[static_cast<size_t>(slot)];
  EXPECT_TRUE(list.page_switch);
  ASSERT_EQ(list.rows.size(), 2u);
  EXPECT_EQ(list.rows[0].text, "Lobby");
  EXPECT_EQ(list.item_height, 50);
  EXPECT_EQ(list.align, 1);
  EXPECT_TRUE(list.button_enabled);
  EXPECT_EQ(list.rect.Width(), 200) << "room for the buttons";
  EXPECT_EQ(list.selection_transparency, 10);
}

TEST_F(PropertyPanelReplay, AMatrixsLinesSignalsSpacingAndToolBar) {
  const auto [design, slot, grid] = OnePlaced(ItemKind::kMatrix, 700, 500);
  const std::string script = kSettingTab + Member(grid) + Edit("Rows", "100") +
                             Edit("Columes", "3") + Row("Audio") + Edit("Space X", "20") +
                             Row("Hidden");
  const DesignModel& model = RunAndLoad(script, design);
  const MatrixItem& matrix = model.matrices[static_cast<size_t>(slot)];
  EXPECT_EQ(matrix.input_count, 64);
  EXPECT_EQ(matrix.output_count, 3);
  EXPECT_EQ(matrix.inputs[63].texts[0], "Input64");
  EXPECT_EQ(matrix.mode & kMatrixAudio, kMatrixAudio);
  EXPECT_EQ(matrix.spacing_x, 20);
  EXPECT_FALSE(matrix.tool_bar_enabled);
  // The button, the model of a cell, connects the audio when pushed.
  const ButtonItem* cell = nullptr;
  for (const DrawEntry& entry : model.pages[0].draw) {
    if (entry.kind == ItemKind::kButton) cell = &model.buttons[static_cast<size_t>(entry.slot)];
  }
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->states[1].commands[0].data, "{SetAudios;$X_CD1;0|$Y_CD1}")
      << "the file keeps the commands closed up";
  EXPECT_EQ(cell->rect, MatrixButtonCell(matrix));
}

TEST_F(PropertyPanelReplay, APanelsEdgeToolBarDockMenuAndClone) {
  int32_t slot = -1;
  int32_t other = -1;
  Rect r;
  const std::string design = Design([&](DesignModel& model) {
    other = Place(model, ItemKind::kPanel, 1500, 800);
    slot = Place(model, ItemKind::kPanel, 600, 400);
    r = model.panels[static_cast<size_t>(slot)].rect;
  });
  const int32_t x = (r.left + r.right) / 2;
  const int32_t y = (r.top + r.bottom) / 2;
  // The panel picker of "Clone Panel" offers the other panel; Enter takes
  // it.
  const std::string pick_other = Row("Clone Panel") + "click @list:Panel\nkey Enter\n";
  const std::string script = kSettingTab + Click(x, y) + Click(x, y) + Row("Screen Edge") +
                             Row("Left") + Edit("Button Size", "5") + Row("Title OSD") + pick_other;
  const DesignModel& model = RunAndLoad(script, design);
  const PanelItem& panel = model.panels[static_cast<size_t>(slot)];
  EXPECT_EQ(panel.mode, 1) << "no screen edge";
  EXPECT_EQ(panel.tool_bar.mode, 1);
  EXPECT_EQ(panel.tool_bar.button_size, 20);
  EXPECT_TRUE(panel.features[kFeatureOsd]);
  EXPECT_EQ(panel.clone, model.panels[static_cast<size_t>(other)].uuid);
  const Rect* tool_bar = nullptr;
  for (const DrawEntry& entry : model.pages[0].draw) {
    const RectItem& rect = model.rects[static_cast<size_t>(entry.slot)];
    if (entry.kind == ItemKind::kRectangle && rect.fill.group == panel.group) tool_bar = &rect.rect;
  }
  ASSERT_NE(tool_bar, nullptr);
  EXPECT_EQ(tool_bar->right, panel.rect.left) << "docked left, outside the panel";
  EXPECT_EQ(tool_bar->top, panel.rect.top);
  EXPECT_EQ(tool_bar->bottom, panel.rect.bottom);
}

// ---- The link panel ----

TEST_F(PropertyPanelReplay, ASignalTakesItsSignalGroupsAndNamesItsLabelsAfterThem) {
  int32_t slot = -1;
  const std::string design = Design([&](DesignModel& model) {
    for (const char* name : {"Cams", "Desks", "Halls"}) {
      SignalGroup group;
      group.name = name;
      ASSERT_TRUE(model.signal_groups.push_back(group));
    }
    slot = testing::AddItem(model, 0, ItemKind::kSignal);
    model.signals[static_cast<size_t>(slot)].rect = Rect{300, 300, 900, 500};
  });
  // The header's right half selects every group; the groups' rows go by
  // their names.
  const std::string script = kLinkTab + Click(600, 400) + Row("Signal Group/Select All") +
                             Row("Desks") +
                             "shot " + File("signal.png") + "\n";
  const PreviewItem& signal = RunAndLoad(script, design).signals[static_cast<size_t>(slot)];
  EXPECT_TRUE(signal.signal_groups[0]);
  EXPECT_FALSE(signal.signal_groups[1]);
  EXPECT_TRUE(signal.signal_groups[2]);
  ASSERT_EQ(signal.label.entries.size(), 2u);
  EXPECT_EQ(signal.label.entries[0].text, "Cams");
  EXPECT_EQ(signal.label.entries[1].text, "Halls");
  // The frame shows the groups, the one left out unticked.
  const std::optional<Picture> frame = Picture::Load(File("signal.png"));
  ASSERT_TRUE(frame);
  const auto mark = [&](int row) {
    return frame->PixelAt(kPanelLeft + 12, kPanelTop + 22 * row + 11);
  };
  EXPECT_EQ(mark(1), 0xFF23FF95u) << "ticked";
  EXPECT_NE(mark(2), 0xFF23FF95u) << "left out";
}

// The nodes of the output list: a control panel, then two decoders.
class LinkReplay : public PropertyPanelReplay {
 protected:
  LinkReplay() {
    for (const char* line : {"kind=panel ip=127.0.0.41", "kind=decoder ip=127.0.0.51",
                             "kind=decoder ip=127.0.0.52"}) {
      options.nodes.push_back(*sim::ParseNodeLine(line, nullptr));
    }
  }
  // The bind address dialog answered, and time for the start-up scan.
  static std::string Started() { return "key Enter\ntick 20\n"; }
  // The row of the list under the link panel that shows `text`.
  static std::string ListRow(const std::string& text) { return "click @list:" + text + "\n"; }
  sim::SimulatorOptions options;
};

TEST_F(LinkReplay, ASliderAndAMatrixOutputTakeTheirNodesFromTheOutputList) {
  sim::NodeSimulator simulator(options);
  std::string error;
  ASSERT_TRUE(simulator.Start(&error)) << error;
  int32_t slider = -1;
  int32_t matrix = -1;
  Rect bar;
  Rect grid;
  const std::string design = Design([&](DesignModel& model) {
    slider = Place(model, ItemKind::kSlider, 300, 500);
    matrix = Place(model, ItemKind::kMatrix, 1000, 500);
    bar = model.sliders[static_cast<size_t>(slider)].rect;
    grid = model.matrices[static_cast<size_t>(matrix)].rect;
  });
  // The second column's title, above the matrix.
  const int32_t column_x = grid.left + grid.Width() / 4 + 5;
  const int32_t title_y = grid.top - 10;
  const std::string script =
      Started() + kLinkTab + Member(bar) + ListRow("127.0.0.41") + ListRow("127.0.0.52") +
      Member(grid) + Click(column_x, title_y) + ListRow("127.0.0.51") +
      Row(2) + "key End\ntype Main\ntype ;\ntype Wall\nkey Enter\n";
  const DesignModel& model = RunAndLoad(script, design, Ipv4::FromOctets(127, 0, 0, 1));
  const SliderItem& s = model.sliders[static_cast<size_t>(slider)];
  EXPECT_EQ(s.address, Ipv4::FromOctets(127, 0, 0, 52)) << "the control panel is no choice";
  EXPECT_EQ(s.command.data, "{SetAoMixWeight;-1:$data}");
  const MatrixLine& line = model.matrices[static_cast<size_t>(matrix)].outputs[1];
  EXPECT_EQ(line.address, Ipv4::FromOctets(127, 0, 0, 51));
  EXPECT_EQ(line.texts[1], "101");
  EXPECT_EQ(line.texts[2], "0,0,1920,1080");
  EXPECT_EQ(line.texts[0], "Output2MainWall") << "the separator of the line's fields is refused";
}

TEST_F(PropertyPanelReplay, AMatrixInputLineTakesAnInputFromTheInputList) {
  int32_t matrix = -1;
  Rect grid;
  const std::string design = Design([&](DesignModel& model) {
    for (int i = 1; i <= 2; ++i) {
      InputNode input;
      input.address = Ipv4::FromOctets(10, 0, 0, static_cast<uint32_t>(i));
      input.name = "Cam " + std::to_string(i);
      input.main_stream = "udp://224.168.0." + std::to_string(i) + ":5000";
      ASSERT_TRUE(model.inputs.push_back(input));
    }
    matrix = Place(model, ItemKind::kMatrix, 1000, 500);
    grid = model.matrices[static_cast<size_t>(matrix)].rect;
  });
  // The first row's title, left of the matrix.
  const std::string script = kLinkTab + Member(grid) + Click(grid.left - 5, grid.top + 5) +
                             "click @list:Cam 2\n";
  const DesignModel& model = RunAndLoad(script, design);
  const MatrixLine& line = model.matrices[static_cast<size_t>(matrix)].inputs[0];
  EXPECT_EQ(line.address, Ipv4::FromOctets(10, 0, 0, 2));
  EXPECT_EQ(line.texts[0], "Cam 2");
  EXPECT_EQ(line.texts[1], model.inputs[1].main_stream) << "its main stream";
}

TEST_F(PropertyPanelReplay, AMatrixInputLineFollowsItsInputsNewAddress) {
  // A camera at 10.0.0.5 on the first input line of a video matrix; its
  // stream short enough to show whole in the link panel.
  int32_t matrix = -1;
  Rect grid;
  const std::string design = Design([&](DesignModel& model) {
    AddCamera(model, Ipv4::FromOctets(10, 0, 0, 4));
    model.inputs[0].main_stream = "rtsp://10.0.0.5";
    matrix = Place(model, ItemKind::kMatrix, 1000, 500);
    MatrixItem& m = model.matrices[static_cast<size_t>(matrix)];
    grid = m.rect;
    m.mode = kMatrixVideo;
    m.inputs[0].address = model.inputs[0].address;
    m.inputs[0].texts[0] = model.inputs[0].name;
    m.inputs[0].texts[1] = model.inputs[0].main_stream;
  });
  // The line in the link panel: the matrix, then its first row's title.
  const std::string line_shown = kLinkTab + Member(grid) + Click(grid.left - 5, grid.top + 5) +
                                 "move 960 1000\nshot ";
  // On "Input Setting" the camera gets 10.0.0.9 in its IP row; back on
  // "UI Design".
  std::string readdress = "click @tab:Input Setting\nclick @list:10.0.0.5\nclick @row:IP\n";
  for (int i = 0; i < 16; ++i) readdress += "key Backspace\n";
  readdress += "type 10.0.0.9\nkey Enter\nclick @tab:UI Design\n";
  const DesignModel& model =
      RunAndLoad(readdress + line_shown + File("edited.png") + "\n", design);
  const MatrixLine& line = model.matrices[static_cast<size_t>(matrix)].inputs[0];
  EXPECT_EQ(line.address, Ipv4::FromOctets(10, 0, 0, 9));
  EXPECT_EQ(line.texts[1], "rtsp://10.0.0.9");

  // The saved design opened afresh shows the line as the edit left it: its
  // stream names the new address too.
  ASSERT_EQ(Run(line_shown + File("opened.png") + "\n", File("end.txt")), 0) << err.str();
  // The right column: the link panel and the input list under it.
  const Rect column{kPanelLeft, kPanelTop, 1915, 1075};
  EXPECT_TRUE(SamePixels(File("edited.png"), column, File("opened.png"), Point{column.left, column.top}));
}

// ---- Project settings and pictures ----

// The login dialog's rows follow the design's own, so its Fill Color is
// the only one.
TEST_F(PropertyPanelReplay, TheProjectsSizeButtonsFontAndLoginBackgroundKeepOtherPictures) {
  testing::TempDir elsewhere;
  testing::WriteSolidPicture(elsewhere.File("bk.png"), 64, 36, PictureFormat::kPng);
  home.Write("data/bk.png", "the background another design uses");
  const std::string design = Design([](DesignModel& model) {
    model.ui.system_buttons = kSysExitButton | kSysMinimiseButton;
  });
  const std::string script = kSettingTab + Edit("Width", "640") + Edit("Height", "700") +
                             Row("Min Button") + Edit("Global Font", "SimHei") +
                             Row("Backgroud Picture") + "type " + elsewhere.File("bk.png") +
                             "\nkey Enter\n" + Edit("Fill Color", "1,2,3") + "shot " +
                             File("project.png") + "\n";
  const DesignModel& model = RunAndLoad(script, design);
  EXPECT_EQ(model.ui.design_width, 800);
  EXPECT_EQ(model.ui.design_height, 700);
  EXPECT_EQ(model.ui.system_buttons, kSysExitButton);
  EXPECT_EQ(model.ui.font, "SimHei");
  EXPECT_EQ(model.login.background_picture, "bk_2.png");
  EXPECT_EQ(model.login.fill.colour, Rgb(1, 2, 3));
  EXPECT_EQ(home.Read("data/bk.png"), "the background another design uses");

  // The canvas took the design's new shape: 800 x 700 beside the panel.
  const std::optional<Picture> frame = Picture::Load(File("project.png"));
  ASSERT_TRUE(frame);
  const Canvas narrow = FitCanvas(Rect{30, 115, 1520, 1075}, 800, 700);
  EXPECT_EQ(frame->PixelAt(narrow.rect.right - 1, 600), 0xFF00FFFFu) << "the canvas frame";
}

TEST_F(PropertyPanelReplay, APicturesNameTakenByAnotherFileGetsAFreeName) {
  testing::TempDir elsewhere;
  testing::WriteSolidPicture(elsewhere.File("logo.png"), 40, 30, PictureFormat::kPng);
  home.Write("data/logo.png", "the logo the panels use");
  int32_t slot = -1;
  const std::string design = OneItem(ItemKind::kRectangle, Rect{400, 300, 600, 400}, slot);
  const std::string choose =
      Row("Picture Name") + "type " + elsewhere.File("logo.png") + "\nkey Enter\n";
  RunAndLoad(kSettingTab + Click(500, 350) + choose, design);
  // The picture is in the program folder the script ran in.
  const std::string saved_file = scratch.Read("end.txt");
  EXPECT_NE(saved_file.find("Mode=3\r\n"), std::string::npos);
  EXPECT_NE(saved_file.find("Pic=logo_2.png\r\n"), std::string::npos);
  EXPECT_EQ(home.Read("data/logo.png"), "the logo the panels use");
  EXPECT_TRUE(Picture::Load(home.File("data/logo_2.png")));
}

// A file with a picture's ending that does not read as a picture is
// refused with a message; the box keeps its fill.
TEST_F(PropertyPanelReplay, AChosenFileThatIsNoPictureLeavesTheFillAsItWas) {
  testing::TempDir elsewhere;
  elsewhere.Write("notes.png", "not a picture at all");
  int32_t slot = -1;
  const std::string design = OneItem(ItemKind::kRectangle, Rect{400, 300, 600, 400}, slot);
  const std::string script = kSettingTab + Click(500, 350) + Row("Picture Name") + "type " +
                             elsewhere.File("notes.png") + "\nkey Enter\ntargets " +
                             File("told.txt") + "\nkey Enter\n";
  const BkRect kept = RunAndLoad(script, design).rects[static_cast<size_t>(slot)].fill;
  EXPECT_NE(scratch.Read("told.txt").find("dialog:OK"), std::string::npos)
      << "a message is shown";
  const BkRect was = RunAndLoad("", design).rects[static_cast<size_t>(slot)].fill;
  EXPECT_EQ(kept.mode, was.mode);
  EXPECT_EQ(kept.picture, was.picture);
  EXPECT_EQ(kept.edge_width, was.edge_width);
  EXPECT_EQ(kept.transparency, was.transparency);
}

// A picture chosen under a Chinese file name enters the design in the code
// page; one whose name the code page cannot hold is refused, and nothing is
// taken in.
TEST_F(PropertyPanelReplay, AChosenPicturesNameIsKeptInTheCodePage) {
  const CodePage code_page("CP936");
  testing::TempDir elsewhere;
  struct Case {
    const char* file;
    bool taken;
  };
  for (const Case& c : {Case{"图片.png", true}, Case{"a𠮷b.png", false}}) {
    SCOPED_TRACE(c.file);
    testing::WriteSolidPicture(elsewhere.File(c.file), 40, 30, PictureFormat::kPng);
    int32_t slot = -1;
    const std::string design = OneItem(ItemKind::kRectangle, Rect{400, 300, 600, 400}, slot);
    const std::string choose =
        Row("Picture Name") + "type " + elsewhere.File(c.file) + "\nkey Enter\n";
    RunAndLoad(kSettingTab + Click(500, 350) + choose, design);
    const std::string saved_file = scratch.Read("end.txt");
    EXPECT_EQ(saved_file.find("Pic=" + code_page.FromUtf8(c.file) + "\r\n") != std::string::npos,
              c.taken);
    EXPECT_EQ(saved_file.find("Mode=3\r\n") != std::string::npos, c.taken);
    EXPECT_EQ(home.Exists(std::string("data/") + c.file), c.taken);
  }
}

}  // namespace
}  // namespace rivo
