// How the property rows show values and read typed ones, and the rules of
// the rows that do more than store a value: turning texts and controls,
// docking tool bars, audio-mix and level-meter commands, matrix lines,
// clones and lists.

#include "editor/property_rules.h"

#include <gtest/gtest.h>

#include <climits>

#include "editor/property_values.h"
#include "model/control_items.h"
#include "model/draw_list.h"
#include "model/groups.h"
#include "model/matrix_item.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

using testing::AddItem;

// ShownValue keeps a value of up to 28 bytes whole; a longer one is cut after 24 bytes and gets
// "...". The cut never falls inside a double-byte character, so it can stretch to 25 bytes, or
// stop at exactly 24 when the characters end there. Each case pairs a stored value with the text
// the row shows for it.
TEST(PropertyValues, LongValuesAreCutAtTheTwentyFourthByteWithoutSplittingACharacter) {
  const std::string chinese = "\xD6\xD0";  // one double-byte character
  struct Case {
    std::string value;
    std::string shown;
  };
  const Case cases[] = {
      {std::string(28, 'a'), std::string(28, 'a')},                // 28 bytes: whole
      {std::string(29, 'a'), std::string(24, 'a') + "..."},        // 29: 24 and "..."
      // A character across bytes 24 and 25 is kept whole: 25 bytes.
      {std::string(23, 'a') + chinese + "bcdef", std::string(23, 'a') + chinese + "..."},
      // Twelve characters end exactly at byte 24.
      {[&] {
         std::string s;
         for (int i = 0; i < 15; ++i) s += chinese;
         return s;
       }(),
       [&] {
         std::string s;
         for (int i = 0; i < 12; ++i) s += chinese;
         return s + "...";
       }()},
  };
  // The value's size is streamed with each failure because the double-byte cases may not print
  // readably.
  for (const Case& c : cases) EXPECT_EQ(ShownValue(c.value), c.shown) << c.value.size();

  // ShownLineValue has a lower limit: 26 bytes stay whole and 27 become 23 bytes plus "...".
  // Either way the shown text is at most 26 bytes.
  EXPECT_EQ(ShownLineValue(std::string(26, 'x')), std::string(26, 'x'));
  EXPECT_EQ(ShownLineValue(std::string(27, 'x')), std::string(23, 'x') + "...");
}

// Typed colours are split on ASCII commas, full-width commas or dots, and each part keeps only its
// low byte, so 300 becomes 300 & 0xFF. A single number such as "7" fills only the last component.
TEST(PropertyValues, ColoursAndAddressesAcceptTheFullWidthSeparators) {
  const std::pair<const char*, Colour> colours[] = {
      {"10,20,30", Rgb(10, 20, 30)},
      {"10\xA3\xAC" "20\xA3\xAC" "30", Rgb(10, 20, 30)},  // full-width commas
      {"10.20.30", Rgb(10, 20, 30)},
      {"300,20,30", Rgb(300 & 0xFF, 20, 30)},
      {"7", Rgb(0, 0, 7)},
  };
  for (const auto& [typed, colour] : colours) EXPECT_EQ(ParseTypedColour(typed), colour) << typed;

  // Addresses accept dots, commas or the two-byte separator of the third case. Text that reads as
  // no address at all gives Ipv4::AllOnes() rather than a zero address.
  const std::pair<const char*, Ipv4> addresses[] = {
      {"192.168.1.20", Ipv4::FromOctets(192, 168, 1, 20)},
      {"192,168,1,20", Ipv4::FromOctets(192, 168, 1, 20)},
      {"192\xA1\xA3" "168\xA1\xA3" "1\xA1\xA3" "20", Ipv4::FromOctets(192, 168, 1, 20)},
      {"nonsense", Ipv4::AllOnes()},
  };
  for (const auto& [typed, address] : addresses) {
    EXPECT_EQ(ParseTypedAddress(typed), address) << typed;
  }
  // A typed percent is clamped to 100, and text with no number in it reads as 0.
  EXPECT_EQ(ParseTypedPercent("250"), 100);
  EXPECT_EQ(ParseTypedPercent("abc"), 0);
}

// TurnedText swaps width and height about the centre only when the turn goes between a lying angle
// (0, 180) and a standing one (90). First case: centre (300, 200), and 200 x 40 becomes 40 x 200,
// so left 300 - 20 = 280 and top 200 - 100 = 100. A turn between two lying angles keeps the box as
// it is, or only shifts it back inside the design.
TEST(PropertyRules, ATextTurnsAboutItsCentreOnlyBetweenLyingAndStanding) {
  struct Case {
    Rect r;
    int32_t from, to;
    Rect turned;
  };
  const Case cases[] = {
      // 0 to 90: the centre (300, 200) stays, width and height swap.
      {{200, 180, 400, 220}, 0, 90, {280, 100, 320, 300}},
      // 0 to 180 inside the design: unchanged.
      {{200, 180, 400, 220}, 0, 180, {200, 180, 400, 220}},
      // 0 to 180 partly outside: shifted in, size kept.
      {{1800, -10, 2000, 30}, 0, 180, {1720, 0, 1920, 40}},
      // 90 to 0 near the left edge: turned, then shifted in.
      {{0, 100, 40, 500}, 90, 0, {0, 280, 400, 320}},
  };
  // The design passed in is 1920 x 1080. Third case: the box is moved left 80 and down 10, so it
  // ends at the right edge and starts at the top. Fourth case: centre (20, 300) gives a 400 x 40
  // box with left -180, which is then moved to 0.
  for (const Case& c : cases) {
    EXPECT_EQ(TurnedText(c.r, c.from, c.to, 1920, 1080), c.turned) << c.from << "->" << c.to;
  }
}

// TurnedControl turns about the centre and then moves the box inside the design without changing
// its size, except where the design is too small. Case two: centre (1905, 300), so 10 x 200
// becomes 200 x 10 spanning 1805..2005, then moved to 1720..1920. Case three: a 1200-long bar
// stood up is cut to the design's 1080 height.
TEST(PropertyRules, ABarTurnsAboutItsCentreAndStaysInTheDesign) {
  struct Case {
    Rect r;
    int32_t from, to;
    Rect turned;
  };
  const Case cases[] = {
      // Its left is held at 0 instead of -40.
      {{40, 200, 80, 400}, kControlVertical, kControlHorizontal, {0, 280, 200, 320}},
      // Against the right edge.
      {{1900, 200, 1910, 400}, kControlVertical, kControlHorizontal, {1720, 295, 1920, 305}},
      // Stood up; no higher than the design, put against its bottom.
      {{100, 1000, 1300, 1040}, kControlHorizontal, kControlVertical, {680, 0, 720, 1080}},
      {{100, 500, 300, 540}, kControlHorizontal, kControlVertical, {180, 420, 220, 620}},
      // A bar that already lies stays.
      {{100, 500, 300, 540}, kControlVertical, kControlHorizontal, {100, 500, 300, 540}},
      // A square knob of the longer side, kept inside.
      {{10, 500, 50, 700}, kControlVertical, kControlKnob, {0, 500, 200, 700}},
  };
  // The knob case turns 40 x 200 into a square of the longer side, 200, about the centre (30,
  // 600): left -70, moved to 0.
  for (const Case& c : cases) {
    EXPECT_EQ(TurnedControl(c.r, c.from, c.to, 1920, 1080), c.turned) << c.from << "->" << c.to;
  }
}

// The results show side 1 docking left, 2 right, 3 above and 4 below the panel. The bar's shorter
// side, 50, becomes its thickness and its length matches the side it docks to. A standing bar
// docked below is laid down to the panel's width.
TEST(PropertyRules, ToolBarsDockOutsideTheirSideTurnedToRunAlongIt) {
  const Rect panel{400, 300, 1200, 800};
  const Rect lying{400, 800, 1200, 850};  // 800 x 50
  EXPECT_EQ(DockedToolBar(panel, lying, 1), (Rect{350, 300, 400, 800}));
  EXPECT_EQ(DockedToolBar(panel, lying, 2), (Rect{1200, 300, 1250, 800}));
  EXPECT_EQ(DockedToolBar(panel, lying, 3), (Rect{400, 250, 1200, 300}));
  EXPECT_EQ(DockedToolBar(panel, Rect{0, 0, 50, 500}, 4), (Rect{400, 800, 1200, 850}));
}

// Rectangles at the extremes of int32_t, as a file may hold, must give results without wrapping
// around.
TEST(PropertyRules, TurningAndDockingRectanglesOfAFileNeverOverflow) {
  constexpr int32_t kMax = INT32_MAX;
  constexpr int32_t kMin = INT32_MIN;
  const Rect everything{kMin, kMin, kMax, kMax};
  // The whole-range text turned 0 to 90 keeps right and bottom at INT32_MAX; only left and top are
  // held at 0.
  EXPECT_EQ(TurnedText(everything, 0, 90, 1920, 1080), (Rect{0, 0, kMax, kMax}));
  // A 30 x 200 standing text at the far right turned to 180 becomes 200 x 30 about centre y 100,
  // so top 85 and bottom 115, and is then moved to 1720..1920.
  EXPECT_EQ(TurnedText(Rect{kMax - 30, 0, kMax, 200}, 90, 180, 1920, 1080),
            (Rect{1720, 85, 1920, 115}));
  // For every turn from a bar to any of the three modes, only the order of left and right is
  // checked.
  for (int32_t to : {kControlHorizontal, kControlVertical, kControlKnob}) {
    for (int32_t from : {kControlHorizontal, kControlVertical}) {
      const Rect r = TurnedControl(Rect{kMin, 0, kMax, kMax}, from, to, 1920, 1080);
      EXPECT_LE(r.left, r.right) << from << "->" << to;
    }
  }
  // Docking left of a panel whose left is already INT32_MIN gives a zero-width bar at INT32_MIN
  // instead of one that wraps. Side 4 below a panel ending at INT32_MAX likewise gives a
  // zero-height bar there.
  EXPECT_EQ(DockedToolBar(Rect{kMin, kMin, kMax, kMax}, Rect{0, 0, 50, 800}, 1),
            (Rect{kMin, kMin, kMin, kMax}));
  EXPECT_EQ(DockedToolBar(Rect{0, 0, kMax, kMax}, Rect{0, 0, 800, 50}, 4),
            (Rect{0, kMax, kMax, kMax}));
  // Spacing at both extremes must still give a cell of non-negative size. The differences are
  // taken in int64_t so the check itself cannot overflow.
  MatrixItem matrix;
  matrix.rect = everything;
  matrix.spacing_x = kMax;
  matrix.spacing_y = kMin;
  const Rect cell = MatrixButtonCell(matrix);
  EXPECT_GE(int64_t{cell.right} - cell.left, 0);
  EXPECT_GE(int64_t{cell.bottom} - cell.top, 0);
}

// A control of `kind` and its button (a slider's knob, a matrix's cell) in
// a group on page 0.
struct ControlFixture {
  // EnsureGroups makes group 0 exist before both items are added to it, and the page's groups are
  // rebuilt only once both items are in.
  explicit ControlFixture(ItemKind kind) {
    testing::EnsureGroups(model, 0, 1);
    control = AddItem(model, 0, kind, 0);
    button = AddItem(model, 0, ItemKind::kButton, 0);
    RebuildPageGroups(model, 0);
  }
  ButtonItem& Button() { return model.buttons[static_cast<size_t>(button)]; }
  DesignModel model;
  TranslationTable translation;
  // Both slots stay -1 until the constructor fills them.
  int32_t control = -1;
  int32_t button = -1;
};

// LinkSliderToNode points the slider's command at the node on kAudioPort with "$data" as its key,
// builds SetAoMixWeight for channel 3, and sets a fractional range of 0.01 to 1.0. It also gives
// the knob's normal state exactly one SaveAoMixWeight command to the same node, leaving the next
// slot free.
TEST(PropertyRules, AnAudioMixSliderSetsItsCommandRangeAndItsKnobsSaveCommand) {
  ControlFixture f(ItemKind::kSlider);
  SliderItem& slider = f.model.sliders[static_cast<size_t>(f.control)];
  slider.channel = 3;
  LinkSliderToNode(f.model, 0, f.control, Ipv4::FromOctets(10, 0, 0, 7));
  EXPECT_EQ(slider.command.address_text, "10.0.0.7");
  EXPECT_EQ(slider.command.port, kAudioPort);
  EXPECT_EQ(slider.command.key, "$data");
  EXPECT_EQ(slider.command.data, "{SetAoMixWeight;3:$data}");
  EXPECT_TRUE(slider.fractional);
  EXPECT_FLOAT_EQ(slider.minimum, 0.01f);
  EXPECT_FLOAT_EQ(slider.maximum, 1.0f);
  const ButtonState& normal = f.Button().states[0];
  EXPECT_EQ(normal.command_count, 1);
  EXPECT_EQ(normal.commands[0].data, "{SaveAoMixWeight}");
  EXPECT_EQ(normal.commands[0].address_text, "10.0.0.7");
  EXPECT_TRUE(normal.commands[1].IsFree());

  // Channel -1 is written into the command as it stands and switches the slider to a whole-number
  // range of -100 to 0.
  SetAudioMixChannel(f.model, 0, f.control, -1);
  EXPECT_EQ(slider.command.data, "{SetAoMixWeight;-1:$data}");
  EXPECT_FALSE(slider.fractional);
  EXPECT_FLOAT_EQ(slider.minimum, -100.0f);
  EXPECT_FLOAT_EQ(slider.maximum, 0.0f);
}

TEST(PropertyRules, ALevelMeterListensOnThePortOfItsNodesPlaceInTheTable) {
  DesignModel model;
  const int32_t meter = AddItem(model, 0, ItemKind::kGetBack);
  LinkGetBackToNode(model, meter, Ipv4::FromOctets(192, 168, 5, 9), 3);
  const ListenItem& m = model.get_backs[static_cast<size_t>(meter)];
  EXPECT_FLOAT_EQ(m.maximum, 60000.0f);
  EXPECT_EQ(m.commands[0].data, "{GetAoData;100;224.169.5.9,60003}");
  EXPECT_EQ(m.commands[0].address_text, "192.168.5.9");
  EXPECT_EQ(m.commands[1].address, Ipv4::FromOctets(224, 169, 5, 9));
  EXPECT_EQ(m.commands[1].port, 60003);
  EXPECT_EQ(m.commands[1].key, "&value");
  EXPECT_EQ(m.commands[1].data, "{GetAoData;&value}");
  EXPECT_EQ(m.commands[1].tag, 100) << "the receiving command keeps its tag";
}

// A matrix of 400 x 400 units with its button.
struct MatrixFixture : ControlFixture {
  // Every test starts from a 400 x 400 matrix, so cell sizes come out as 400 divided by the line
  // counts.
  MatrixFixture() : ControlFixture(ItemKind::kMatrix) { Matrix().rect = Rect{0, 0, 400, 400}; }
  MatrixItem& Matrix() { return model.matrices[static_cast<size_t>(control)]; }
  // Base classes are built before members, so control already holds the matrix's slot when this is
  // initialised.
  int32_t matrix = control;
};

TEST(PropertyRules, MatrixLineCountsAreLimitedAndNewLinesNamed) {
  MatrixFixture f;
  f.Button().rect = Rect{300, 300, 395, 400};
  // Each pair is a typed input count and the count kept: 0 is raised to 1, 100 is cut to 64, and 5
  // stays.
  const std::pair<int32_t, int32_t> rows[] = {{0, 1}, {100, 64}, {5, 5}};
  for (const auto& [typed, kept] : rows) {
    SetMatrixLineCount(f.model, 0, f.matrix, MatrixSide::kInputs, typed, f.translation);
    EXPECT_EQ(f.Matrix().input_count, kept) << typed;
  }
  // Outputs stop at 32. New lines are named from 1, so index 4 is "Input5" and index 31 is
  // "Output32". The column width 400 / 32 is taken whole as 12.
  SetMatrixLineCount(f.model, 0, f.matrix, MatrixSide::kOutputs, 40, f.translation);
  EXPECT_EQ(f.Matrix().output_count, 32);
  EXPECT_EQ(f.Matrix().inputs[4].texts[0], "Input5");
  EXPECT_EQ(f.Matrix().outputs[31].texts[0], "Output32");
  // The button's top goes to the last row, its left to the last column:
  // 400 / 5 rows, 400 / 32 columns; its right and bottom stay.
  EXPECT_EQ(f.Button().rect, (Rect{400 - 12, 400 - 80, 395, 400}));
}

// A spacing of 300 is wider than the 100 of a cell, yet the cell keeps at least 2 units each way.
TEST(PropertyRules, AMatrixButtonNeverTurnsInsideOutWhateverTheSpacing) {
  MatrixFixture f;
  f.Matrix().spacing_x = 300;  // wider than a cell of 100
  f.Matrix().spacing_y = 101;
  const Rect cell = MatrixButtonCell(f.Matrix());
  EXPECT_GE(cell.Width(), 2);
  EXPECT_GE(cell.Height(), 2);
  // Brought to the last of 64 rows (6 units) below its own bottom, it keeps
  // 2 units about that row's centre.
  f.Button().rect = Rect{300, 300, 395, 395};
  // 400 / 64 gives rows of 6 units, so the last row runs 394..400 with centre 397. The button
  // keeps 396..398.
  SetMatrixLineCount(f.model, 0, f.matrix, MatrixSide::kInputs, 64, f.translation);
  EXPECT_EQ(f.Button().rect, (Rect{300, 396, 395, 398}));
}

// Video goes into command slot 0 and audio into slot 1 of both states. The pushed state (1) gets
// the full switching data and the normal state (0) the short form; the video command's address is
// the "$X_IP" placeholder.
TEST(PropertyRules, AudioAndVideoWriteTheButtonsSwitchingCommands) {
  MatrixFixture f;
  ToggleMatrixSignal(f.model, 0, f.matrix, kMatrixAudio);
  ToggleMatrixSignal(f.model, 0, f.matrix, kMatrixVideo);
  const ButtonItem& b = f.Button();
  EXPECT_EQ(b.states[1].commands[1].data, "{SetAudios;$X_CD1;0|$Y_CD1}");
  EXPECT_EQ(b.states[0].commands[1].data, "{SetAudios;$X_CD1}");
  EXPECT_EQ(b.states[1].commands[0].data, "{SetWindows;$X_CD1;$Y_IP,$Y_CD1,$X_CD2}");
  EXPECT_EQ(b.states[0].commands[0].data, "{SetWindows;$X_CD1}");
  EXPECT_EQ(b.states[1].commands[0].address_text, "$X_IP");

  // Audio off frees the second command of both states.
  ToggleMatrixSignal(f.model, 0, f.matrix, kMatrixAudio);
  EXPECT_TRUE(f.Button().states[0].commands[1].IsFree());
  EXPECT_TRUE(f.Button().states[1].commands[1].IsFree());
  EXPECT_EQ(f.Button().states[1].commands[1].address_text, "127.0.0.1");

  // Saving closes the commands up: with video off and audio on, the audio
  // command may stand first. Switching video on again keeps both.
  f.Matrix().mode = kMatrixAudio;
  // All commands are cleared so that audio alone can stand in slot 0 of the pushed state before
  // video is switched on again.
  for (ButtonState& state : f.Button().states) {
    state.commands.clear();
  }
  f.Button().states[1].commands.Slot(0).data = "{SetAudios;$X_CD1;0|$Y_CD1}";
  ToggleMatrixSignal(f.model, 0, f.matrix, kMatrixVideo);
  EXPECT_EQ(f.Button().states[1].commands[0].data, "{SetWindows;$X_CD1;$Y_IP,$Y_CD1,$X_CD2}");
  EXPECT_EQ(f.Button().states[1].commands[1].data, "{SetAudios;$X_CD1;0|$Y_CD1}");
}

TEST(PropertyRules, AnInputOrNodeGivenToALineLeavesTheLinesThatHadIt) {
  MatrixFixture f;
  InputNode camera;
  camera.address = Ipv4::FromOctets(10, 0, 0, 5);
  camera.channel = 1;
  camera.name = "Cam";
  camera.main_stream = "udp://224.168.0.5:5000";
  ASSERT_TRUE(f.model.inputs.push_back(camera));
  GiveInputToLine(f.model, f.matrix, 0, 0, f.translation);
  GiveInputToLine(f.model, f.matrix, 2, 0, f.translation);
  EXPECT_EQ(f.Matrix().inputs[0].address, Ipv4()) << "one line per input";
  EXPECT_EQ(f.Matrix().inputs[0].texts[0], "Input1");
  EXPECT_EQ(f.Matrix().inputs[2].texts[0], "Cam");
  EXPECT_EQ(f.Matrix().inputs[2].texts[1], "udp://224.168.0.5:5000");

  const Ipv4 node = Ipv4::FromOctets(10, 0, 1, 9);
  KvmDef seat;
  seat.screens[1] = node;
  ASSERT_TRUE(f.model.kvms.push_back(seat));
  f.Matrix().outputs[3].address = node;
  f.Matrix().outputs[3].texts[2] = "0,0,10,10";
  GiveNodeToOutputLine(f.model, f.matrix, 1, node);
  EXPECT_EQ(f.model.kvms[0].screens[1], Ipv4()) << "a node drives one screen";
  EXPECT_EQ(f.Matrix().outputs[3].address, Ipv4());
  EXPECT_EQ(f.Matrix().outputs[3].texts[2], "");
  EXPECT_EQ(f.Matrix().outputs[1].address, node);
  EXPECT_EQ(f.Matrix().outputs[1].texts[1], "101");
  EXPECT_EQ(f.Matrix().outputs[1].texts[2], "0,0,1920,1080");
}

// SetPanelClone stores the other panel's uuid, not its slot. Each user's rights on the cloning
// panel are cleared while the cloned panel's rights stay. Cloning back resets the first panel to
// -1, and a panel naming itself gets -1.
TEST(PropertyRules, APanelClonesAnotherButNeverItselfOrItsOwnClone) {
  DesignModel model;
  const int32_t a = AddItem(model, 0, ItemKind::kPanel);
  const int32_t b = AddItem(model, 0, ItemKind::kPanel);
  UserDef user;
  user.panel_rights.fill(0x8000);
  ASSERT_TRUE(model.users.push_back(user));
  SetPanelClone(model, a, b);
  EXPECT_EQ(model.panels[static_cast<size_t>(a)].clone, model.panels[static_cast<size_t>(b)].uuid);
  EXPECT_EQ(model.users[0].panel_rights[static_cast<size_t>(a)], 0u) << "no rights to a clone";
  EXPECT_EQ(model.users[0].panel_rights[static_cast<size_t>(b)], 0x8000u);
  SetPanelClone(model, b, a);
  EXPECT_EQ(model.panels[static_cast<size_t>(b)].clone, model.panels[static_cast<size_t>(a)].uuid);
  EXPECT_EQ(model.panels[static_cast<size_t>(a)].clone, -1) << "no two panels clone each other";
  SetPanelClone(model, b, b);
  EXPECT_EQ(model.panels[static_cast<size_t>(b)].clone, -1) << "naming itself is no clone";
}

// With page_count 2 only one page exists besides page 0, and the switch is refused. With 3 it is
// set, the list drops its signal group, and it gets one row per page from 1, named after the page,
// with row 0 selected.
TEST(PropertyRules, PageSwitchingNeedsTwoOrdinaryPages) {
  DesignModel model;
  const int32_t list = AddItem(model, 0, ItemKind::kList);
  model.lists[static_cast<size_t>(list)].rect = Rect{0, 0, 300, 600};
  model.page_count = 2;
  SetListPageSwitch(model, list, true);
  EXPECT_FALSE(model.lists[static_cast<size_t>(list)].page_switch);
  model.page_count = 3;
  model.pages[1].name = "One";
  model.pages[2].name = "Two";
  model.lists[static_cast<size_t>(list)].signal_group = 0;
  SetListPageSwitch(model, list, true);
  const ListItem& l = model.lists[static_cast<size_t>(list)];
  EXPECT_TRUE(l.page_switch);
  EXPECT_EQ(l.signal_group, -1);
  ASSERT_EQ(l.rows.size(), 2u);
  EXPECT_EQ(l.rows[1].text, "Two");
  EXPECT_EQ(l.selected_row, 0);
}

// Clearing shows layer 1 of page 0 again and expects the slider on that page to have its caption
// on. It also zeroes the button's layer count and bits.
TEST(PropertyRules, ClearingLinkedLayersShowsThemAndSwitchesTheirControlsBackOn) {
  DesignModel model;
  const int32_t button = AddItem(model, 0, ItemKind::kButton);
  const int32_t slider = AddItem(model, 0, ItemKind::kSlider);
  ButtonItem& b = model.buttons[static_cast<size_t>(button)];
  b.linked_layers.set(1);
  b.linked_layer_count = 1;
  model.pages[0].draw[1].hidden = true;
  ClearLinkedLayers(model, 0, button);
  EXPECT_FALSE(model.pages[0].draw[1].hidden);
  EXPECT_TRUE(model.sliders[static_cast<size_t>(slider)].caption_enabled);
  EXPECT_EQ(b.linked_layer_count, 0);
  EXPECT_TRUE(b.linked_layers.none());
}

}  // namespace
}  // namespace rivo
