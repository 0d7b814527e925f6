/*
 * Builds the hand-made design used by the golden file tests, along with the discovered nodes it is
 * saved against. Local helpers first fill the installation: inputs, a multi-input, signal groups,
 * users, a KVM seat and UI settings. They then fill each page's items, placing composite items
 * with their sub-items in numbered groups. BuildGoldenDesign runs them in a fixed order on a model
 * the caller has cleared, setting the page count first and rebuilding the groups last, after every
 * item is placed.
 */
#include "golden_design.h"

#include "model/groups.h"
#include "support/model_builder.h"

namespace rivo::testing {
namespace {

CmdSpec Command(const char* data, int32_t port = 41234) {
  CmdSpec command;
  command.address = Ipv4::FromOctets(192, 168, 1, 200);
  command.address_text = "192.168.1.200";
  command.port = port;
  command.data = data;
  return command;
}

InputNode Input(Ipv4 address, int32_t channel, const char* name, const char* main, const char* sub,
                const char* snapshot, const char* type) {
  InputNode input;
  input.address = address;
  input.channel = channel;
  input.name = name;
  input.main_stream = main;
  input.sub_stream = sub;
  input.snapshot_stream = snapshot;
  input.type = type;
  input.stream_pair = std::string(main) + "," + sub;
  return input;
}

// The three inputs cover a multicast encoder on channel 1 with a hotkey, an RTSP source with no
// snapshot stream, and a camera reached through kRelay.
void BuildInstallation(DesignModel& model) {
  model.inputs.push_back(Input(kEncoder, 1, "Encoder 1", "udp://224.168.1.20:45240",
                               "udp://224.168.1.20:45241", "224.169.1.20:45243", "S"));
  model.inputs.back().hotkey = "ctrl+1";
  model.inputs.push_back(Input(kRtspSource, 0, "Lobby cam", "rtsp://192.168.1.30/main",
                               "rtsp://192.168.1.30/sub", "", "I"));
  model.inputs.push_back(Input(kCamera, 0, "Gate cam", "rtsp://192.168.11.40/live",
                               "rtsp://192.168.11.40/sub", "224.169.11.40:31187", "I"));
  // kRelay is the only node AddGoldenNodes gives camera slots to.
  model.inputs.back().relay_address = kRelay;

  // Starting from the template keeps unset fields at their template values; cells are addressed by
  // row then column, so the encoder is on the left and the camera on the right.
  MultiInput grid = model.templates.multi_input;
  grid.name = "Pair";
  grid.rows = 1;
  grid.columns = 2;
  grid.Cell(0, 0) = {kEncoder, 1};
  grid.Cell(0, 1) = {kCamera, 0};
  model.multi_inputs.push_back(grid);

  SignalGroup cameras = model.templates.signal_group;
  cameras.name = "Cameras";
  cameras.members.push_back({kCamera, 0});
  cameras.members.push_back({kRtspSource, 0});
  cameras.members.push_back({Ipv4::FromOctets(10, 9, 9, 9), 0});  // no such input
  model.signal_groups.push_back(cameras);
  SignalGroup all = model.templates.signal_group;
  all.name = "All";
  all.members.push_back({kEncoder, 1});
  all.multi_inputs.set(0);
  model.signal_groups.push_back(all);

  // admin has every signal group, panel right, KVM seat and page bit set, while op below has only
  // signal group bit 1, KVM seat bit 0 and page bit 2.
  UserDef admin = model.templates.user;
  admin.name = "admin";
  admin.password = "Vold7364";
  admin.level = 255;
  admin.mark = true;
  admin.signal_groups.set();
  admin.panel_rights.fill(0xFFFFFFFFu);
  admin.kvms.set();
  admin.pages.set();
  model.users.push_back(admin);
  UserDef operator_user = model.templates.user;
  operator_user.name = "op";
  operator_user.password = "secret-pass";
  operator_user.level = 2;
  operator_user.signal_groups.set(1);
  operator_user.kvms.set(0);
  operator_user.pages.set(2);
  model.users.push_back(operator_user);

  KvmDef seat = model.templates.kvm;
  seat.name = "Desk";
  seat.rows = 1;
  seat.columns = 2;
  // The second screen is an address that AddGoldenNodes does not add to the node table.
  seat.Screen(0, 0) = kKvmNode;
  seat.Screen(0, 1) = Ipv4::FromOctets(192, 168, 1, 111);
  seat.background_mode = 1;
  seat.background_colour = Rgb(10, 20, 30);
  seat.picture = "desk.jpg";
  // Both users, bits 0 and 1, are given the seat.
  seat.users.set(0);
  seat.users.set(1);
  model.kvms.push_back(seat);

  model.ui.design_width = 1920;
  model.ui.design_height = 1080;
  model.ui.font = "Arial";
  // The two system buttons are combined as a bit mask.
  model.ui.system_buttons = kSysExitButton | kSysLoginButton;
  model.login.background_picture = "login.jpg";
}

// Page 0, the global page, gets a full-size rectangle filled with a picture and a clock text.
void BuildGlobalPage(DesignModel& model) {
  const int32_t backdrop = AddItem(model, 0, ItemKind::kRectangle);
  RectItem& rect = model.rects[static_cast<size_t>(backdrop)];
  // Both the item's rect and its fill's rect cover the 1920x1080 design size set in
  // BuildInstallation.
  rect.rect = rect.fill.rect = Rect{0, 0, 1920, 1080};
  rect.fill.mode = kFillPicture;
  rect.fill.picture = "backdrop.png";
  const int32_t clock = AddItem(model, 0, ItemKind::kText);
  TextItem& text = model.texts[static_cast<size_t>(clock)];
  text.rect = Rect{1700, 10, 1900, 40};
  text.clock_type = kClockTime;
  text.text = "12:00";
}

void BuildMainPage(DesignModel& model) {
  const int32_t page = 1;
  model.pages[1].name = "Main";
  // Groups 0 to 5 exist before any item is added, so AddItem can place items into them by number.
  EnsureGroups(model, page, 6);

  // A signal window with a search box linked to it, and a picture box.
  const int32_t signal = AddItem(model, page, ItemKind::kSignal);
  PreviewItem& preview = model.signals[static_cast<size_t>(signal)];
  preview.rect = Rect{100, 600, 900, 760};
  preview.signal_groups.set(0);
  preview.padding = {1, 2, 3, 4};
  const int32_t search = AddItem(model, page, ItemKind::kRectangle);
  model.rects[static_cast<size_t>(search)].rect = Rect{100, 560, 400, 590};
  // The search rectangle is tied to the signal window through the window's UUID.
  model.rects[static_cast<size_t>(search)].link_uuid = preview.uuid;
  const int32_t picture_box = AddItem(model, page, ItemKind::kRectangle);
  RectItem& box = model.rects[static_cast<size_t>(picture_box)];
  box.rect = Rect{1000, 600, 1320, 780};
  // The picture box reads from the encoder on port 45243, the same port as the encoder's snapshot
  // stream.
  box.picture_box_address = kEncoder;
  box.picture_box_port = 45243;

  // A button whose state 0 has commands in slots 0 and 2.
  const int32_t button_slot = AddItem(model, page, ItemKind::kButton);
  ButtonItem& button = model.buttons[static_cast<size_t>(button_slot)];
  button.rect = Rect{20, 20, 180, 110};
  button.text_enabled = true;
  button.page_switch = 2;
  // Slots 0 and 2 are filled and slot 1 is left empty; command_count 3 spans all three slots,
  // including the empty middle one.
  button.states[0].commands.Slot(0) = Command("{Power;On}");
  button.states[0].commands.Slot(2) = Command("41424344", 5000);
  // The hex flag is set after the assignment, because assigning the slot replaces the whole
  // CmdSpec.
  button.states[0].commands.Slot(2).hex = true;
  button.states[0].command_count = 3;
  button.states[1].loop = true;
  // Layer 0 is linked, and the count is set to match that one bit.
  button.linked_layers.set(0);
  button.linked_layer_count = 1;

  // A slider with its knob and caption (group 0).
  const int32_t slider = AddItem(model, page, ItemKind::kSlider, 0);
  SliderItem& bar = model.sliders[static_cast<size_t>(slider)];
  bar.rect = Rect{100, 50, 108, 150};
  bar.caption_enabled = true;
  bar.address = kWallNode;
  bar.channel = 2;
  bar.command = Command("{Volume;%d}");
  const int32_t knob = AddItem(model, page, ItemKind::kButton, 0);
  model.buttons[static_cast<size_t>(knob)].rect = Rect{110, 60, 130, 80};
  const int32_t caption = AddItem(model, page, ItemKind::kText, 0);
  model.texts[static_cast<size_t>(caption)].rect = Rect{100, 160, 150, 190};
  model.texts[static_cast<size_t>(caption)].free_standing = false;

  // A wall of 2 x 2 screens with a dock, an audio area, an OSD, a title and a
  // tool bar (group 1).
  const int32_t panel_slot = AddItem(model, page, ItemKind::kPanel, 1);
  PanelItem& panel = model.panels[static_cast<size_t>(panel_slot)];
  panel.name = "Wall";
  panel.rect = Rect{300, 50, 1100, 500};
  // Only cells (0,0) and (1,1) get addresses: the wall node and kE700Node, which AddGoldenNodes
  // gives the other model string.
  panel.cells[PanelItem::CellIndex(0, 0)].address = kWallNode;
  panel.cells[PanelItem::CellIndex(1, 1)].address = kE700Node;
  panel.docks[0].positions.push_back({Rect{0, 0, 100, 100}, 1});
  panel.docks[0].positions.push_back({Rect{0, 0, 1920, 1080}, 2});
  panel.docks[2].name = "";
  panel.docks[2].positions.push_back({Rect{1920, 0, 3840, 1080}, 0});
  // The audio dock's position stores the wall node's address value in its int32_t field.
  panel.docks[PanelItem::kAudioDock].positions.push_back(
      {Rect{0, 0, 1920, 2160}, static_cast<int32_t>(kWallNode.value())});
  panel.osd_shown = true;
  panel.osd.rect = Rect{50, 1800, 60, 2000};
  // The OSD is marked as shown and also enabled among the panel's features.
  panel.features[kFeatureOsd] = true;
  const int32_t title = AddItem(model, page, ItemKind::kText, 1);
  model.texts[static_cast<size_t>(title)].rect = Rect{300, 20, 500, 50};
  model.texts[static_cast<size_t>(title)].text = "Wall";
  const int32_t tool_bar = AddItem(model, page, ItemKind::kRectangle, 1);
  model.rects[static_cast<size_t>(tool_bar)].rect = Rect{300, 500, 1100, 540};

  // A list, and a get back with its caption (group 2).
  const int32_t list = AddItem(model, page, ItemKind::kList);
  model.lists[static_cast<size_t>(list)].rect = Rect{1400, 50, 1700, 650};
  // The list shows signal group 1, "All".
  model.lists[static_cast<size_t>(list)].signal_group = 1;
  const int32_t get_back = AddItem(model, page, ItemKind::kGetBack, 2);
  ListenItem& meter = model.get_backs[static_cast<size_t>(get_back)];
  meter.rect = Rect{1200, 50, 1220, 150};
  // Fractional readings with limits of -60 and 6.5 give the get back non-integer bounds.
  meter.fractional = true;
  meter.minimum = -60.0f;
  meter.maximum = 6.5f;
  meter.address = kWallNode;
  meter.commands[0] = Command("{GetLevel}");
  const int32_t meter_caption = AddItem(model, page, ItemKind::kText, 2);
  model.texts[static_cast<size_t>(meter_caption)].rect = Rect{1200, 160, 1250, 190};

  // A matrix with its button and tool bar (group 3).
  const int32_t matrix_slot = AddItem(model, page, ItemKind::kMatrix, 3);
  MatrixItem& matrix = model.matrices[static_cast<size_t>(matrix_slot)];
  matrix.rect = Rect{100, 800, 600, 1000};
  // Two inputs and one output are declared; only the first input and the one output are filled in.
  matrix.input_count = 2;
  matrix.output_count = 1;
  matrix.mode = kMatrixVideo;
  matrix.inputs[0].address = kEncoder;
  matrix.inputs[0].channel = 1;
  matrix.outputs[0].address = kKvmNode;
  matrix.outputs[0].texts[1] = "101";
  matrix.outputs[0].texts[2] = "0,0,1920,1080";
  const int32_t matrix_button = AddItem(model, page, ItemKind::kButton, 3);
  model.buttons[static_cast<size_t>(matrix_button)].rect = Rect{610, 800, 650, 840};
  const int32_t matrix_bar = AddItem(model, page, ItemKind::kRectangle, 3);
  model.rects[static_cast<size_t>(matrix_bar)].rect = Rect{100, 1000, 600, 1040};

  // Two plain items in group 4, nested in group 5 with a third one.
  const int32_t a = AddItem(model, page, ItemKind::kText, 4);
  model.texts[static_cast<size_t>(a)].rect = Rect{700, 900, 800, 930};
  model.texts[static_cast<size_t>(a)].text = "Group A";
  const int32_t b = AddItem(model, page, ItemKind::kRectangle, 4);
  model.rects[static_cast<size_t>(b)].rect = Rect{700, 940, 800, 990};
  const int32_t c = AddItem(model, page, ItemKind::kButton, 5);
  model.buttons[static_cast<size_t>(c)].rect = Rect{820, 900, 900, 990};
  NestGroup(model.pages[1], 5, 4);
}

void BuildSecondPage(DesignModel& model) {
  model.pages[2].name = "Second";
  // The button switches back to page 1, as the main page's button switches to page 2; its state 1
  // is filled with the picture pressed.png.
  const int32_t back = AddItem(model, 2, ItemKind::kButton);
  model.buttons[static_cast<size_t>(back)].rect = Rect{20, 20, 180, 110};
  model.buttons[static_cast<size_t>(back)].page_switch = 1;
  model.buttons[static_cast<size_t>(back)].states[1].fill.mode = kFillPicture;
  model.buttons[static_cast<size_t>(back)].states[1].fill.picture = "pressed.png";
}

}  // namespace

// Four nodes are added: kE700Node gets "X_E700_V1" and the others "X_D300", and only kRelay gets
// camera slots (9).
void AddGoldenNodes(NodeTable& nodes) {
  for (Ipv4 address : {kRelay, kWallNode, kE700Node, kKvmNode}) {
    NodeInfo node;
    node.ip = address;
    node.model = address == kE700Node ? "X_E700_V1" : "X_D300";
    node.camera_slots = address == kRelay ? 9 : 0;
    nodes.Insert(node);
  }
}

void BuildGoldenDesign(DesignModel& model) {
  // Three pages are the global page 0 plus pages 1 and 2.
  model.page_count = 3;
  // The installation comes first, since page items refer to its signal groups and input addresses.
  BuildInstallation(model);
  BuildGlobalPage(model);
  BuildMainPage(model);
  BuildSecondPage(model);
  // Runs after every item is placed on every page.
  RebuildGroups(model);
}

}  // namespace rivo::testing
