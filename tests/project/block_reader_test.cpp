// Reading hand-made and damaged files: every value form, and files that
// exceed the tables, which are read in step and never written past a table.

#include <gtest/gtest.h>

#include <cmath>

#include "model/draw_list.h"
#include "model/item_fields.h"
#include "project/page_files.h"
#include "project_fixture.h"

namespace rivo {
namespace {

class BlockReader : public ::testing::Test, public testing::ProjectFixture {};

TEST_F(BlockReader, ValueFormsOfFillsTextsAndCommands) {
  auto report = Load(
      "UI{\nBkRect{\nMode=2\nPic=gone.png\nClr=300,20,10\nEgClr=255\nClr2=10,20\n"
      "Pos=10, 20,30x40\nLayer=0\nUUID=100007\n}\n"
      "Time{\nText{\nText=clock\nAngle=90\nPos=5,5,100x200\nLayer=1\n}\nType=3\n}\n"
      "Button{\nLayer=2\nButtonState{\nCmd{\nData=a\nIP=10.1\n}\nCmd{\nData=\n}\nCmd{\nData=c\n"
      "IP=300.1.1.1\n}\n}\n}\n}\n");
  EXPECT_EQ(report.Total(), 0);
  const RectItem& rect = model.rects[0];
  EXPECT_EQ(rect.fill.mode, kFillHorizontalGradient);
  EXPECT_TRUE(rect.fill.picture.empty()) << "a gradient keeps no picture name";
  EXPECT_EQ(rect.fill.colour, Rgb(44, 20, 10));
  EXPECT_EQ(rect.fill.edge_colour, Rgb(0, 0, 255));
  EXPECT_EQ(rect.fill.colour2, Rgb(10, 0, 20));
  EXPECT_EQ(rect.rect, (Rect{10, 20, 40, 60}));
  EXPECT_EQ(rect.fill.uuid, 100007);

  const TextItem& clock = model.texts[0];
  EXPECT_EQ(clock.clock_type, kClockWeekday);
  EXPECT_EQ(clock.text_height, 100) << "height 0 read: the width, at 90 degrees";

  const ButtonState& state = model.buttons[0].states[0];
  EXPECT_EQ(state.command_count, 3);
  EXPECT_EQ(state.commands[0].address, Ipv4::FromOctets(10, 0, 0, 1));
  EXPECT_EQ(state.commands[2].address, Ipv4::AllOnes()) << "unreadable address";
  const std::string saved = Save();
  EXPECT_NE(saved.find("Data=a\r\n}\r\nCmd{\r\nIP=255.255.255.255"), std::string::npos)
      << "the empty command slot is compacted away";
  EXPECT_EQ(model.buttons[0].states[0].command_count, 2);
}

TEST_F(BlockReader, AnItemWithoutALayerIsLost) {
  Load("UI{\nText{\nText=kept\nLayer=0\n}\nText{\nText=lost\n}\n}\n");
  EXPECT_EQ(model.pages[0].draw.size(), 1u);
  EXPECT_EQ(model.texts[0].text, "kept");
  EXPECT_EQ(model.texts[1].uuid, -1);
}

TEST_F(BlockReader, FilesBeyondTheTablesAreReadInStep) {
  std::string file = "UI{\nButton{\nLayer=0\nLinkLayer=3,1025,-1\n";
  for (int s = 0; s < 3; ++s) {
    file += "ButtonState{\n";
    for (int c = 0; c < 20; ++c)
      file += "Cmd{\nData=x\n}\n";
    file += "}\n";
  }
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
  EXPECT_EQ(model.pages[0].draw.size(), 7u);

  const auto& dropped = report.dropped;
  EXPECT_EQ(dropped.at("button commands beyond 16"), 12);
  EXPECT_EQ(dropped.at("button states beyond two"), 1);
  EXPECT_EQ(dropped.at("linked layers outside the draw list"), 2);
  EXPECT_EQ(dropped.at("panel cells outside the 12 x 20 grid"), 2);
  EXPECT_EQ(dropped.at("panel docks beyond nine"), 1);
  EXPECT_EQ(dropped.at("dock positions beyond 240"), 11)
      << "the ninth dock block filled the audio area's first position";
  EXPECT_EQ(dropped.at("matrix lines beyond the matrix"), 6);
  EXPECT_EQ(dropped.at("signal groups that cannot exist"), 1);
}

TEST_F(BlockReader, FullPoolsDropTheItemWithItsSubItems) {
  std::string file = "UI{\n";
  for (int i = 0; i < 65; ++i) {
    const std::string layer = std::to_string(2 * i);
    file += "Panel{\nLayer=" + layer + "\nGroup=0\nText{\nText=title\nLayer=" + layer + "1\n}\n}\n";
  }
  file += "Text{\nText=last\nLayer=999\n}\n}\n";
  auto report = Load(file);
  EXPECT_EQ(FindFreeSlot(model, ItemKind::kPanel), -1);
  EXPECT_EQ(report.dropped.at("Panel (pool full)"), 1);
  int titles = 0;
  for (const TextItem& text : model.texts)
    titles += text.text == "title" ? 1 : 0;
  EXPECT_EQ(titles, 64) << "the dropped panel's title is dropped with it";
  EXPECT_EQ(model.texts[64].text, "last");
}

TEST_F(BlockReader, DuplicateUuidsAreRenewedAndCyclesRefused) {
  auto report = Load(
      "UI{\nItemGroup=0,1\nItemGroup=1,0\nPanel{\nLayer=0\nUUID=600001\n}\n"
      "Panel{\nLayer=1\nUUID=600001\n}\nText{\nLayer=2\nUUID=600002\n}\n}\n");
  EXPECT_EQ(model.panels[0].uuid, 600001);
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
  EXPECT_EQ(panel.uuid, SlotUuid(ItemKind::kPanel, 0));
  EXPECT_TRUE(panel.cells[0].address.IsZero());
  EXPECT_EQ(panel.cells[0].rect, (Rect{5, 5, 105, 105})) << "rectangles stay";
  EXPECT_EQ(panel.docks[PanelItem::kAudioDock].positions[0].value, 0);
  EXPECT_EQ(model.matrices[0].inputs[0].texts[0], model.templates.matrix.inputs[0].texts[0]);
  EXPECT_TRUE(model.matrices[0].outputs[0].address.IsZero());
}

}  // namespace
}  // namespace rivo
