// Reading hand-made and damaged files: every value form, and files that
// exceed the tables, which are read in step and never written past a table.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "model/draw_list.h"
#include "model/item_fields.h"
#include "model/value_limits.h"
#include "project/block_text.h"
#include "project/page_files.h"
#include "project_fixture.h"

namespace rivo {
namespace {

// Joins the gtest fixture with ProjectFixture, which supplies the model, Load, Save, data and env
// used below. Load returns a report whose Total and dropped map count what reading had to discard.
class BlockReader : public ::testing::Test, public testing::ProjectFixture {};

TEST_F(BlockReader, ValueFormsOfFillsTextsAndCommands) {
  auto report = Load(
      "UI{\nBkRect{\nMode=2\nPic=gone.png\nClr=300,20,10\nEgClr=255\nClr2=10,20\n"
      "Pos=10, 20,30x40\nLayer=0\nUUID=100007\n}\n"
      "Time{\nText{\nText=clock\nAngle=90\nPos=5,5,100x200\nLayer=1\n}\nType=3\n}\n"
      "Button{\nLayer=2\nButtonState{\nCmd{\nData=a\nIP=10.1\n}\nCmd{\nData=\n}\nCmd{\nData=c\n"
      "IP=300.1.1.1\n}\n}\n}\n}\n");
  // None of the odd values below counts as a drop, because they are read and adjusted rather than
  // discarded.
  EXPECT_EQ(report.Total(), 0);
  const RectItem& rect = model.rects[0];
  EXPECT_EQ(rect.fill.mode, kFillHorizontalGradient);
  EXPECT_TRUE(rect.fill.picture.empty()) << "a gradient keeps no picture name";
  // A component above 255 keeps its low byte, so 300 becomes 44. With fewer than three numbers,
  // one number fills blue and two fill red and blue, as the next two lines expect.
  EXPECT_EQ(rect.fill.colour, Rgb(44, 20, 10));
  EXPECT_EQ(rect.fill.edge_colour, Rgb(0, 0, 255));
  EXPECT_EQ(rect.fill.colour2, Rgb(10, 0, 20));
  // Pos is left, top, width x height, and spaces are allowed. The rect holds right and bottom, so
  // 10 + 30 = 40 and 20 + 40 = 60.
  EXPECT_EQ(rect.rect, (Rect{10, 20, 40, 60}));
  EXPECT_EQ(rect.fill.uuid, 100007);

  const TextItem& clock = model.texts[0];
  EXPECT_EQ(clock.clock_type, kClockWeekday);
  EXPECT_EQ(clock.text_height, 100) << "height 0 read: the width, at 90 degrees";

  const ButtonState& state = model.buttons[0].states[0];
  // Three slots are counted, the empty one included.
  EXPECT_EQ(state.command_count, 3);
  // A short address fills from the end, so 10.1 becomes 10.0.0.1.
  EXPECT_EQ(state.commands[0].address, Ipv4::FromOctets(10, 0, 0, 1));
  EXPECT_EQ(state.commands[2].address, Ipv4::AllOnes()) << "unreadable address";
  const std::string saved = Save();
  // Save writes CRLF line ends, and the empty second command is gone, so the third now follows the
  // first.
  EXPECT_NE(saved.find("Data=a\r\n}\r\nCmd{\r\nIP=255.255.255.255"), std::string::npos)
      << "the empty command slot is compacted away";
  // Saving compacts the model itself, not just the written text.
  EXPECT_EQ(model.buttons[0].states[0].command_count, 2);
}

TEST_F(BlockReader, AnItemWithoutALayerIsLost) {
  Load("UI{\nText{\nText=kept\nLayer=0\n}\nText{\nText=lost\n}\n}\n");
  EXPECT_EQ(model.pages[0].draw.size(), 1u);
  EXPECT_EQ(model.texts[0].text, "kept");
  // The second text's slot is read into but left with uuid -1 and no draw entry, so only one item
  // is drawn.
  EXPECT_EQ(model.texts[1].uuid, -1);
}

TEST_F(BlockReader, FilesBeyondTheTablesAreReadInStep) {
  // Each table is overfilled: three button states of 20 commands, ten docks, 250 audio positions,
  // 70 matrix lines, and cells outside the panel's grid.
  std::string file = "UI{\nButton{\nLayer=0\nLinkLayer=3,1025,-1\n";
  for (int s = 0; s < 3; ++s) {
    file += "ButtonState{\n";
    for (int c = 0; c < 20; ++c)
      file += "Cmd{\nData=x\n}\n";
    file += "}\n";
  }
  // Scale=0x99 asks for 0 and 99, which are held at 1 row and 20 columns. NodePos and NodeIP name
  // cells at 12 and 20, one past each side of the 12 x 20 grid, so both are dropped.
  file += "}\nPanel{\nLayer=1\nScale=0x99\nSize=0x0\nNodePos=12,0,0,0,10x10\nNodeIP=0,20,1.2.3.4\n";
  for (int d = 0; d < 10; ++d)
    file += "Dock{\nDockPos=0,0,10x10,1\n}\n";
  file += "AudioArea{\n";
  for (int p = 0; p < 250; ++p)
    file += "DockPos=" + std::to_string(p) + ",0,1x1,10.0.0.1\n";
  file += "}\n}\n";
  file += "Matrix{\nLayer=2\nScale=0x0\nYList{\n";
  for (int l = 0; l < 70; ++l)
    file += "1.1.1.1;in\n";
  // NaN and infinite limits must be replaced by finite values that differ from each other.
  file += "}\n}\nSlider{\nLayer=3\nMin=nan\nMax=nan\n}\nListen{\nLayer=4\nMin=inf\nMax=-inf\n}\n";
  file += "Preview{\nLayer=5\nWinNum=0\nGroupList=1,300\n}\n";
  file += "Text{\nText=after all that\nLayer=6\n}\n}\n";
  auto report = Load(file);

  const ButtonItem& button = model.buttons[0];
  EXPECT_EQ(button.states[0].command_count, 16);
  EXPECT_EQ(button.states[1].command_count, 16);
  EXPECT_EQ(button.linked_layer_count, 1);
  const PanelItem& panel = model.panels[0];
  EXPECT_EQ(panel.rows, 1);
  EXPECT_EQ(panel.columns, 20);
  EXPECT_GE(panel.wall_width, 1);
  EXPECT_EQ(panel.docks[PanelItem::kAudioDock].positions.size(), 240u);
  EXPECT_EQ(model.matrices[0].input_count, 1);
  EXPECT_EQ(model.matrices[0].output_count, 1);
  EXPECT_NE(model.sliders[0].minimum, model.sliders[0].maximum);
  EXPECT_TRUE(std::isfinite(model.get_backs[0].minimum));
  EXPECT_TRUE(std::isfinite(model.get_backs[0].maximum));
  EXPECT_EQ(model.signals[0].windows_per_page, 1);
  EXPECT_TRUE(model.signals[0].signal_groups[1]);
  EXPECT_EQ(model.texts[0].text, "after all that") << "the rest of the file is still read";
  // Seven items with layers 0 to 6 are drawn, the over-full ones included.
  EXPECT_EQ(model.pages[0].draw.size(), 7u);

  const auto& dropped = report.dropped;
  // Each state has 20 - 16 = 4 extra commands, and three states give 12, so the third state is
  // dropped but still read through all its commands.
  EXPECT_EQ(dropped.at("button commands beyond 16"), 12);
  EXPECT_EQ(dropped.at("button states beyond two"), 1);
  EXPECT_EQ(dropped.at("linked layers outside the draw list"), 2);
  EXPECT_EQ(dropped.at("panel cells outside the 12 x 20 grid"), 2);
  EXPECT_EQ(dropped.at("panel docks beyond nine"), 1);
  // The 250 written positions plus the one from the ninth dock make 251, and 251 - 240 = 11.
  EXPECT_EQ(dropped.at("dock positions beyond 240"), 11)
      << "the ninth dock block filled the audio area's first position";
  EXPECT_EQ(dropped.at("matrix lines beyond the matrix"), 6);
  // GroupList=1,300 sets group 1 and counts 300 as a group that cannot exist.
  EXPECT_EQ(dropped.at("signal groups that cannot exist"), 1);
}

// Numbers beyond what the property panel takes are held at its limits, the
// same for every item: painting them then takes a few steps, far inside 32
// bits. A number within them (the golden design's) is kept as it is.
TEST_F(BlockReader, NumbersAreHeldWithinWhatThePropertyPanelTakes) {
  const std::string big = "2147483647";
  const std::string small = "-2147483648";
  const std::string position = "Pos=" + small + "," + big + "," + big + "x" + small + "\n";
  Load("UI{\nBkRect{\nLayer=0\nTrans=" + big + "\nEgWidth=" + small + "\n" + position +
       "}\nText{\nLayer=1\nTextH=" + big +
       "\nPos=0,0,10x10\n}\n"
       "Slider{\nLayer=2\nStartAngle=" +
       big + "\nTotalAngle=" + small + "\nChannel=" + big +
       "\n}\nPreview{\nLayer=3\nWinNum=" + big + "\nWinOffset=" + small + "\nTextH=" + big +
       "\nTextOffset=" + small + "\nTextOffsetX=" + big + "\nPadding=" + big + "," + small +
       "\nScrollW=" + big + "\nScrollTrans=" + small + "\nLabel{\nSize=" + big + "x" + small +
       "\n}\n}\nList{\nLayer=4\nItemH=" + big + "\nItemOffset=" + small + "\nSelTrans=" + big +
       "\n}\nPanel{\nLayer=5\nSize=" + big + "x" + small + "\nToolBar{\nSize=" + small + "x" + big +
       "\n}\nAudioArea{\nDockPos=" + small + "," + big + "," + big + "x" + big +
       ",1.2.3.4\n}\n}\nMatrix{\nLayer=6\nSpaceX=" + big + "\nTextH=" + small + "\n}\n}\n");
  // Expected values are one of these two limits, or a field's own bound such as 100 for a
  // transparency or 359 for an angle.
  const int32_t far = kDesignReach;
  const int32_t most = kLargestTypedNumber;
  const BkRect& fill = model.rects[0].fill;
  EXPECT_EQ(fill.transparency, 100);
  EXPECT_EQ(fill.edge_width, 0);
  // x and y are held at -far and far, and width and height at far and -far. So right = -far + far
  // = 0 and bottom = far - far = 0.
  EXPECT_EQ(model.rects[0].rect, (Rect{-far, far, 0, 0})) << "x + width, y + height";
  EXPECT_EQ(model.texts[0].text_height, most);
  EXPECT_EQ(model.texts[0].rect.Height(), most) << "the box follows the held height";
  EXPECT_EQ(model.sliders[0].start_angle, 359);
  EXPECT_EQ(model.sliders[0].total_angle, 0);
  EXPECT_EQ(model.sliders[0].channel, 7);
  const PreviewItem& signal = model.signals[0];
  EXPECT_EQ(signal.windows_per_page, 16);
  EXPECT_EQ(signal.window_spacing, 0);
  EXPECT_EQ(signal.text_height, most);
  EXPECT_EQ(signal.text_offset, -far);
  EXPECT_EQ(signal.text_offset_x, far);
  // Padding gave two numbers: the first is held at most, the negative second becomes 0, and the
  // two unwritten entries stay 0.
  EXPECT_EQ(signal.padding, (std::array<int32_t, 4>{most, 0, 0, 0}));
  EXPECT_EQ(signal.scroll_width, most);
  EXPECT_EQ(signal.scroll_transparency, 0);
  EXPECT_EQ(signal.label.cell_width, most);
  EXPECT_EQ(signal.label.cell_height, 0);
  EXPECT_EQ(model.lists[0].item_height, most);
  EXPECT_EQ(model.lists[0].item_offset, 0);
  EXPECT_EQ(model.lists[0].selection_transparency, 100);
  const PanelItem& panel = model.panels[0];
  EXPECT_EQ(panel.wall_width, far);
  // The negative wall height is raised to 1, not to 0.
  EXPECT_EQ(panel.wall_height, 1);
  EXPECT_EQ(panel.tool_bar.button_size, 20);
  EXPECT_EQ(panel.tool_bar.spacing, most);
  // The same sums as the rect apply: right = -far + far = 0 and bottom = far + far = 2 * far.
  EXPECT_EQ(panel.docks[PanelItem::kAudioDock].positions[0].rect, (Rect{-far, far, 0, 2 * far}));
  EXPECT_EQ(model.matrices[0].spacing_x, most);
  EXPECT_EQ(model.matrices[0].text_height, 0);
}

TEST_F(BlockReader, FullPoolsDropTheItemWithItsSubItems) {
  // Each panel has layer 2i, and its title's layer is 2i followed by the digit 1 (6 and 61 for i =
  // 3). So title layers are odd and never meet a panel's.
  std::string file = "UI{\n";
  for (int i = 0; i < 65; ++i) {
    const std::string layer = std::to_string(2 * i);
    file += "Panel{\nLayer=" + layer + "\nGroup=0\nText{\nText=title\nLayer=" + layer + "1\n}\n}\n";
  }
  file += "Text{\nText=last\nLayer=999\n}\n}\n";
  auto report = Load(file);
  // The 65 panels fill the pool with one left over: no free panel slot remains and one panel is
  // reported dropped.
  EXPECT_EQ(FindFreeSlot(model, ItemKind::kPanel), -1);
  EXPECT_EQ(report.dropped.at("Panel (pool full)"), 1);
  int titles = 0;
  for (const TextItem& text : model.texts)
    titles += text.text == "title" ? 1 : 0;
  EXPECT_EQ(titles, 64) << "the dropped panel's title is dropped with it";
  // The last text takes slot 64, right after the 64 titles, so the dropped panel's title took no
  // slot.
  EXPECT_EQ(model.texts[64].text, "last");
}

TEST_F(BlockReader, DuplicateUuidsAreRenewedAndCyclesRefused) {
  auto report = Load(
      "UI{\nItemGroup=0,1\nItemGroup=1,0\nPanel{\nLayer=0\nUUID=600001\n}\n"
      "Panel{\nLayer=1\nUUID=600001\n}\nText{\nLayer=2\nUUID=600002\n}\n}\n");
  EXPECT_EQ(model.panels[0].uuid, 600001);
  // The repeated 600001 is renewed to 600002, which then collides with the text's own 600002, so
  // that one is renewed too, giving two renewals.
  EXPECT_EQ(model.panels[1].uuid, 600002);
  EXPECT_NE(model.texts[0].uuid, 600002) << "the second 600002 is renewed too";
  EXPECT_EQ(report.dropped.at("duplicate UUIDs (renewed)"), 2);
  EXPECT_EQ(report.dropped.at("group nestings that would form a cycle"), 1);
}

TEST_F(BlockReader, NewUuidsDropNodeAddresses) {
  const std::string path =
      data.Write("wall.itm",
                 "Panel{\nLayer=0\nUUID=600009\nNodePos=0,0,5,5,100x100\nNodeIP=0,0,10.0.0.1\n"
                 "AudioArea{\nDockPos=0,0,10x10,10.0.0.2\n}\n}\n"
                 "Matrix{\nLayer=1\nYList{\n10.0.0.3;In\n}\nXList{\n10.0.0.4;Out\n}\n}\n");
  ReadReport report;
  ASSERT_TRUE(ImportItems(path, model, env, 0, true, report));
  const PanelItem& panel = model.panels[0];
  // The panel takes the uuid of the slot it lands in, not the file's 600009.
  EXPECT_EQ(panel.uuid, SlotUuid(ItemKind::kPanel, 0));
  EXPECT_TRUE(panel.cells[0].address.IsZero());
  // NodePos 0,0,5,5,100x100 gives left and top 5 and right and bottom 5 + 100 = 105. Only the
  // address is cleared.
  EXPECT_EQ(panel.cells[0].rect, (Rect{5, 5, 105, 105})) << "rectangles stay";
  EXPECT_EQ(panel.docks[PanelItem::kAudioDock].positions[0].value, 0);
  // The input's text is expected to match the template matrix's first input, not anything taken
  // from the file.
  EXPECT_EQ(model.matrices[0].inputs[0].texts[0], model.templates.matrix.inputs[0].texts[0]);
  EXPECT_TRUE(model.matrices[0].outputs[0].address.IsZero());
}

TEST_F(BlockReader, BlocksWithTheirKeysLeftOutTakeTheirDefaults) {
  // A design read before, whose values must not carry over into the next.
  const char* before =
      "InNodes{\n10.0.0.9-3,old,udp://a:1,udp://b:2,c:3,F9\n}\nTransmitNodes{\n"
      "0,10.0.0.9-0,m,s,10.0.0.1\n}\nUI{\nUISize=800x600\nFont=Old\nSysEn=7\nLoginDlg{\n"
      "BkRect{\nClr=1,2,3\n}\nBkPic=old.png\n}\n}\nKVM{\nName=old\nScale=2x4\nBkMode=1\n"
      "Size=1\nClr=9,9,9\n}\nUser{\nName=old\nLevel=9\nShare=0\nMark=1\n}\n";
  // Each case names a block, gives a file holding that block with its keys left out, and checks
  // the defaults.
  struct Case {
    const char* block;
    const char* file;
    std::function<void(const DesignModel&)> check;
  };
  const Case cases[] = {
      {"UI and LoginDlg", "UI{\nLoginDlg{\nBkRect{\n}\n}\n}\n",
       [](const DesignModel& m) {
         // 1920 x 1080 replace the 800x600 read before.
         EXPECT_EQ(m.ui.design_width, 1920);
         EXPECT_EQ(m.ui.design_height, 1080);
         EXPECT_EQ(m.ui.font, "Arial");
         EXPECT_EQ(m.ui.system_buttons, 0);
         EXPECT_EQ(m.login.fill.colour, Rgb(13, 67, 89));
         EXPECT_EQ(m.login.background_picture, "");
       }},
      {"InNodes", "InNodes{\n10.0.0.9\n}\n",
       [](const DesignModel& m) {
         const InputNode& input = m.inputs[0];
         EXPECT_EQ(input.channel, 0);
         EXPECT_EQ(input.name, "");
         EXPECT_EQ(input.hotkey, "");
         EXPECT_EQ(input.type, "I");
         EXPECT_TRUE(input.relay_address.IsZero()) << "no relay line for it in this file";
       }},
      {"MultiInNodes", "MultiInNodes{\nonly a name\n}\n",
       [](const DesignModel& m) {
         EXPECT_EQ(m.multi_inputs[0].rows, 0);
         EXPECT_EQ(m.multi_inputs[0].Cell(0, 0), MultiInput::kEmptyCell);
       }},
      {"SignalGroup", "SignalGroup{\n}\n",
       [](const DesignModel& m) {
         EXPECT_EQ(m.signal_groups[0].name, "Signal Group");
         EXPECT_EQ(m.signal_groups[0].members.size(), 0u);
       }},
      {"KVM", "KVM{\n}\n",
       [](const DesignModel& m) {
         const KvmDef& seat = m.kvms[0];
         EXPECT_EQ(seat.rows, 0);
         EXPECT_EQ(seat.columns, 0) << "no screens until a Scale line gives them";
         EXPECT_EQ(seat.name, "KVM");
         EXPECT_EQ(seat.background_mode, 0);
         EXPECT_EQ(seat.background_colour, Rgb(0, 0, 0));
         EXPECT_FALSE(seat.uhd);
         EXPECT_EQ(seat.picture, "");
       }},
      {"User", "User{\n}\n",
       [](const DesignModel& m) {
         // The User block is expected at index 1. None of the earlier name, level, mark or share
         // values may carry over.
         const UserDef& user = m.users[1];
         EXPECT_EQ(user.name, "");
         EXPECT_EQ(user.level, 1);
         EXPECT_FALSE(user.mark);
         EXPECT_TRUE(user.share);
       }},
      {"Page", "UI{\nPage{\n}\n}\n",
       [](const DesignModel& m) { EXPECT_EQ(m.pages[1].name, "Page"); }},
      {"BkRect", "UI{\nBkRect{\nLayer=0\n}\n}\n",
       [](const DesignModel& m) {
         const BkRect& fill = m.rects[0].fill;
         EXPECT_EQ(fill.mode, kFillVerticalGradient);
         EXPECT_EQ(fill.transparency, 20);
         EXPECT_EQ(fill.colour, Rgb(13, 67, 89));
         EXPECT_EQ(fill.edge_colour, Rgb(0, 255, 255));
         EXPECT_EQ(m.rects[0].link_uuid, -1);
       }},
      {"SearchBox and PictureBox",
       "UI{\nSearchBox{\nBkRect{\nLayer=0\n}\n}\nPictureBox{\nBkRect{\nLayer=1\n}\n}\n}\n",
       [](const DesignModel& m) {
         EXPECT_EQ(m.rects[0].link_uuid, -1);
         EXPECT_EQ(m.rects[1].picture_box_port, 0);
         EXPECT_TRUE(m.rects[1].picture_box_address.IsZero());
       }},
      {"Time and Text", "UI{\nTime{\nText{\nLayer=0\n}\n}\n}\n",
       [](const DesignModel& m) {
         const TextItem& text = m.texts[0];
         EXPECT_EQ(text.clock_type, kClockNone);
         EXPECT_EQ(text.text, "Text");
         EXPECT_EQ(text.font, "Arial");
         EXPECT_EQ(text.align, 1);
         EXPECT_EQ(text.text_height, 30) << "taken from the box";
       }},
      {"Button, ButtonState and Cmd", "UI{\nButton{\nLayer=0\nButtonState{\nCmd{\n}\n}\n}\n}\n",
       [](const DesignModel& m) {
         const ButtonItem& button = m.buttons[0];
         EXPECT_EQ(button.states[0].text.text, "Normal");
         EXPECT_EQ(button.states[1].text.text, "Push");
         EXPECT_EQ(button.link, -1);
         // A new Cmd defaults to port 41234 at 127.0.0.1.
         EXPECT_EQ(button.states[0].commands[0].port, 41234);
         EXPECT_EQ(button.states[0].commands[0].address_text, "127.0.0.1");
       }},
      {"Slider", "UI{\nSlider{\nLayer=0\nCmd{\n}\n}\n}\n",
       [](const DesignModel& m) {
         const SliderItem& slider = m.sliders[0];
         EXPECT_EQ(slider.mode, kControlVertical);
         EXPECT_EQ(slider.maximum, 100.0f);
         EXPECT_EQ(slider.start_angle, 225);
         EXPECT_EQ(slider.channel, -1);
         EXPECT_EQ(slider.command.port, 41234);
       }},
      {"Listen", "UI{\nListen{\nLayer=0\nCmd{\n}\nCmd{\n}\n}\n}\n",
       [](const DesignModel& m) {
         const ListenItem& get_back = m.get_backs[0];
         EXPECT_EQ(get_back.commands[0].port, 41234);
         EXPECT_EQ(get_back.commands[1].port, 60001) << "the second command's own default";
         EXPECT_EQ(get_back.commands[1].address_text, "0.0.0.0");
       }},
      {"Preview and Label", "UI{\nPreview{\nLayer=0\nLabel{\n}\n}\n}\n",
       [](const DesignModel& m) {
         const PreviewItem& signal = m.signals[0];
         EXPECT_EQ(signal.windows_per_page, 6);
         EXPECT_EQ(signal.text_offset, 5);
         EXPECT_TRUE(signal.drag_enabled);
         EXPECT_EQ(signal.scene_panel, -1);
         EXPECT_EQ(signal.label.cell_width, 50);
         EXPECT_EQ(signal.label.entries.size(), 2u);
       }},
      {"List", "UI{\nList{\nLayer=0\n}\n}\n",
       [](const DesignModel& m) {
         const ListItem& list = m.lists[0];
         EXPECT_EQ(list.item_height, 50);
         EXPECT_EQ(list.transparency, 100);
         EXPECT_EQ(list.selection_transparency, 10);
         EXPECT_EQ(list.signal_group, -1);
       }},
      {"Panel with Dock, OSD and ToolBar",
       "UI{\nPanel{\nLayer=0\nDock{\nDockPos=0,0,10x10\n}\nOSD{\n}\nToolBar{\n}\n}\n}\n",
       [](const DesignModel& m) {
         const PanelItem& panel = m.panels[0];
         EXPECT_EQ(panel.rows, 2);
         EXPECT_EQ(panel.columns, 2);
         EXPECT_EQ(panel.wall_width, 3840);
         EXPECT_EQ(panel.clone, -1);
         EXPECT_EQ(panel.docks[0].name, "Dock 1");
         // A dock position read without a fourth field has value 0.
         EXPECT_EQ(panel.docks[0].positions[0].value, 0);
         EXPECT_EQ(panel.osd.text, "Test Title");
         EXPECT_EQ(panel.osd.start_x, 800);
         EXPECT_EQ(panel.tool_bar.mode, 4);
         EXPECT_EQ(panel.tool_bar.button_size, 36);
       }},
      {"Matrix with YList", "UI{\nMatrix{\nLayer=0\nYList{\n}\n}\n}\n",
       [](const DesignModel& m) {
         const MatrixItem& matrix = m.matrices[0];
         EXPECT_EQ(matrix.input_count, 4);
         EXPECT_EQ(matrix.text_height, 24);
         EXPECT_TRUE(matrix.tool_bar_enabled);
         EXPECT_EQ(matrix.inputs[0].texts[0], "Input1");
       }},
  };
  // Every case loads the filled-in design first, so any value that survives into the check shows
  // the block was not reset.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    Load(before);
    Load(c.file);
    c.check(model);
  }
}

TEST(StoredReal, AStoredRealReadsBackAsItselfAndWritesTheSameText) {
  // Includes values needing more than a float's 24-bit significand (16777217 = 2^24 + 1 and
  // 131072.008), 2^31 just beyond int32, and both infinities.
  const double typed[] = {0.0,        0.001,        0.005,     -0.004,        1.25,
                          131072.008, 8388607.995,  1e8,       99999999999.5, HUGE_VAL,
                          -HUGE_VAL,  2147483648.0, 16777217.0};
  for (double value : typed) {
    // StoredReal turns a typed double into the float that is stored, RealText writes that float,
    // and ReadReal parses it back.
    const float stored = StoredReal(value);
    const std::string text = RealText(stored);
    EXPECT_EQ(ReadReal(text), stored) << value;
    // The text is stable: read and written again, it comes out unchanged.
    EXPECT_EQ(RealText(ReadReal(text)), text) << value;
    // Even the infinities are held within kRealLimit.
    EXPECT_LE(std::fabs(stored), kRealLimit) << value;
  }
  // NaN is stored as zero.
  EXPECT_EQ(StoredReal(std::nan("")), 0.0f);
}

}  // namespace
}  // namespace rivo
