/*
 * Tests for reading and writing the project file through ProjectFixture. Save runs
 * PrepareDesignForSave and then ProjectText; Load writes the text to a temporary file, reads its
 * lines back and loads them into the model, returning a ReadReport of what was dropped or renewed.
 * The tests cover lines derived on save, stream addresses derived from input addresses, repairs
 * made on load, items and members that must be written only once, and text typed by a user that
 * must not change the block structure across save, load and save. They also cover saving with a
 * backup, refusing files that are missing or damaged, and packing pictures. Table-driven tests
 * call Reset between cases so that items from one case do not reach the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "golden_design.h"
#include "model/draw_list.h"
#include "model/item_fields.h"
#include "model/new_items.h"
#include "platform/text_file.h"
#include "project/derived_sections.h"
#include "project/picture_container.h"
#include "project_fixture.h"
#include "support/model_builder.h"
#include "support/test_pictures.h"

namespace rivo {
namespace {

// ProjectFixture supplies the model, the temporary data folder, the env and the Load and Save
// helpers; joining it with ::testing::Test lets TEST_F bodies use them directly.
class ProjectFile : public ::testing::Test, public testing::ProjectFixture {};

TEST_F(ProjectFile, SmoothSwitchNeedsThreePagesAndFewerSwitchesThanPages) {
  struct Case {
    const char* what;
    int pages;
    std::vector<int32_t> switches;
    bool list_switches;
    const char* line;  // nullptr: no line
  };
  // From the table: with two pages no SmoothSwitch line is written; with three, buttons switching
  // to two different pages or a page-switching list give 0, and one target, even repeated, gives
  // 1.
  const Case cases[] = {
      {"two pages never", 2, {1, 1}, true, nullptr},
      {"two buttons to pages 1 and 2", 3, {1, 2}, false, "SmoothSwitch=0"},
      {"one switching button", 3, {2}, false, "SmoothSwitch=1"},
      {"the same page twice", 3, {2, 2}, false, "SmoothSwitch=1"},
      {"a page-switching list", 3, {}, true, "SmoothSwitch=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset(model);
    model.page_count = c.pages;
    // The slot AddItem returns indexes the per-kind vector, which is how the button's page_switch
    // is set.
    for (int32_t target : c.switches) {
      int32_t slot = testing::AddItem(model, 1, ItemKind::kButton);
      model.buttons[static_cast<size_t>(slot)].page_switch = target;
    }
    if (c.list_switches) {
      int32_t slot = testing::AddItem(model, 1, ItemKind::kList);
      model.lists[static_cast<size_t>(slot)].page_switch = true;
    }
    const std::string text = Save();
    if (c.line) {
      // The line must come straight after SysEn=0, with the CRLF line ends the saver writes.
      EXPECT_NE(text.find(std::string("SysEn=0\r\n") + c.line + "\r\n"), std::string::npos);
    } else {
      EXPECT_EQ(text.find("SmoothSwitch"), std::string::npos);
    }
  }
}

TEST_F(ProjectFile, StreamAddressesFollowThePortPlan) {
  InputNode input;
  input.address = Ipv4::FromOctets(192, 168, 1, 20);
  model.inputs.push_back(input);
  EXPECT_NE(Save().find("192.168.1.20-0,,udp://:31104,udp://:31105,224.169.1.20:31107\r\n"),
            std::string::npos);
  // Saving also stores the derived snapshot stream back into the model, so PrepareDesignForSave
  // changes the design and not only the text.
  EXPECT_EQ(model.inputs[0].snapshot_stream, "224.169.1.20:31107");

  Load(
      "InNodes{\n192.168.5.7-2,cam,udp://224.168.5.7:1,udp://224.168.5.7:2,udp://224.168.2.2:3,"
      "alt+F1\n}\nTransmitNodes{\n9,10.9.9.9-0,rtsp://x,rtsp://y,10.0.0.1\n}\n");
  const InputNode& read = model.inputs[0];
  EXPECT_EQ(read.main_stream, "udp://224.168.5.7:45088");
  EXPECT_EQ(read.sub_stream, "udp://224.168.5.7:45089");
  EXPECT_EQ(read.snapshot_stream, "224.169.5.7:45091") << "old snapshot group replaced";
  EXPECT_EQ(read.stream_pair, "udp://224.168.5.7:45088,udp://224.168.5.7:45089");
  EXPECT_EQ(read.hotkey, "alt+F1");
  EXPECT_TRUE(read.relay_address.IsZero()) << "a relay line for another address changes nothing";
}

TEST_F(ProjectFile, AFileWithoutTheAdministratorGainsOneAndSeatsFollow) {
  Load(
      "User{\nName=ann\nPassword=plain\n}\nUser{\nName=bob\n}\n"
      "KVM{\nScale=1x1\nUserList=1\n}\n");
  // The administrator goes in at index 0, ahead of ann and bob, so every user read from the file
  // moves up one place; KVM seat flags read as UserList indices have to shift with them.
  ASSERT_EQ(model.users.size(), 3u);
  EXPECT_EQ(model.users[0].name, "admin");
  // The added administrator gets the fixed default password that the test expects.
  EXPECT_EQ(model.users[0].password, "Vold7364");
  EXPECT_EQ(model.users[1].password, "plain") << "no Encrypt=1 before it: taken as written";
  const auto& seat = model.kvms[0].users;
  EXPECT_TRUE(seat[0]);
  EXPECT_FALSE(seat[1]);
  EXPECT_TRUE(seat[2]) << "bob moved from 1 to 2";
}

TEST_F(ProjectFile, PagesOutsideTheTableAreRenumberedOrLeftOut) {
  // A page with ID 70 comes first, then 70 pages without an ID, then a page holding a matrix: 72
  // page blocks in all.
  std::string file = "UI{\nPage{\nID=70\nName=odd\n}\n";
  for (int p = 0; p < 70; ++p)
    file += "Page{\nName=p" + std::to_string(p) + "\n}\n";
  file += "Page{\nMatrix{\nLayer=0\nYList{\n10.0.0.1;x{\n}\n}\n}\n";
  auto report = Load(file + "}\nUser{\nName=op\n}\n");
  // odd is renumbered into slot 1 and p0 to p61 fill slots 2 to 63. That leaves out p62 to p69 and
  // the matrix page, nine pages in all.
  EXPECT_EQ(model.page_count, 64);
  EXPECT_EQ(model.pages[1].name, "odd");
  EXPECT_EQ(model.pages[63].name, "p61");
  EXPECT_EQ(report.dropped.at("pages beyond 64"), 9);
  EXPECT_EQ(report.dropped.size(), 2u) << "the items of a page left out go with it, unreported";
  EXPECT_EQ(model.users.size(), 2u) << "what follows the pages left out is read";
}

TEST_F(ProjectFile, PageSwitchingListsNameThePagesThatFit) {
  // The list switches pages, so its rows are named after the pages in order. The box is 140 high,
  // so the page Three gets no row.
  Load(
      "UI{\nPage{\nID=1\nName=One\nList{\nPageSwitch=1\nLayer=0\nItemH=40\nItemOffset=10\n"
      "BkRect{\nPos=0,0,200x140\n}\n}\n}\nPage{\nID=2\nName=Two\n}\nPage{\nID=3\nName=Three\n}\n}"
      "\n");
  const ListItem& list = model.lists[0];
  ASSERT_EQ(list.rows.size(), 2u) << "rows of 40 with 10 between fit twice in 140";
  EXPECT_EQ(list.rows[0].text, "One");
  EXPECT_EQ(list.rows[1].text, "Two");
}

TEST_F(ProjectFile, ADockPositionInsideALaterOneIsNotWritten) {
  struct Case {
    Rect first, second;
    const char* written;
  };
  // When the first position lies inside the later 200x200 one, only the later one is written. When
  // the later one lies inside the first, both are written in their own order.
  const Case cases[] = {
      {{0, 0, 100, 100}, {0, 0, 200, 200}, "Dock{\r\nName=Dock 1\r\nDockPos=0,0,200x200,0\r\n}"},
      {{0, 0, 200, 200},
       {0, 0, 100, 100},
       "Dock{\r\nName=Dock 1\r\nDockPos=0,0,200x200,0\r\nDockPos=0,0,100x100,0\r\n}"},
  };
  for (const Case& c : cases) {
    Reset(model);
    const int32_t panel = testing::AddItem(model, 1, ItemKind::kPanel);
    model.page_count = 2;
    auto& dock = model.panels[static_cast<size_t>(panel)].docks[0];
    dock.positions.push_back({c.first, 0});
    dock.positions.push_back({c.second, 0});
    EXPECT_NE(Save().find(c.written), std::string::npos) << c.written;
  }
}

TEST_F(ProjectFile, SavingKeepsTheOldFileAndFailsCleanly) {
  const std::string path = data.File("local_config.txt");
  // With KeepBackup::kYes the second save first keeps the previous text as local_config.txt.bak.
  ASSERT_TRUE(SaveDesign(path, model, env, KeepBackup::kYes));
  const std::string first = data.Read("local_config.txt");
  model.ui.system_buttons = 7;
  ASSERT_TRUE(SaveDesign(path, model, env, KeepBackup::kYes));
  EXPECT_EQ(data.Read("local_config.txt.bak"), first);
  EXPECT_NE(data.Read("local_config.txt").find("SysEn=7"), std::string::npos);
  // The folder "missing" does not exist; the failure is described by the path followed by the
  // system's message.
  const FileResult failed = SaveDesign(data.File("missing/x.txt"), model, env);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.Describe(), data.File("missing/x.txt") + ": No such file or directory");
  ReadReport report;
  // A project file that does not exist is kUnreadable, and system_buttons, set to 7 above, shows
  // the model was not cleared.
  const ProjectLoad load = LoadProject(data.File("missing.txt"), model, env, report);
  EXPECT_EQ(load.outcome, ProjectLoad::kUnreadable);
  EXPECT_EQ(load.Describe(), data.File("missing.txt") + ": No such file or directory");
  EXPECT_EQ(model.ui.system_buttons, 7) << "a file that does not load leaves the design as it was";
}

TEST_F(ProjectFile, ADamagedFileIsRefusedNamingItsLine) {
  // A save that a crash left zero-filled after the UI block's first line:
  // loading the lines before it would pass half a design for the whole.
  const std::string saved = Save();
  // The cut falls just past "UI{\r\n", whose five characters include the line end.
  const size_t cut = saved.find("UI{\r\n") + 5;
  const int line = static_cast<int>(std::count(saved.begin(), saved.begin() + cut, '\n')) + 1;
  const std::string path =
      data.Write("damaged.txt", saved.substr(0, cut) + std::string(4096, '\0'));
  model.ui.system_buttons = 7;
  ReadReport report;
  const ProjectLoad load = LoadProject(path, model, env, report);
  EXPECT_EQ(load.outcome, ProjectLoad::kUnreadable);
  EXPECT_EQ(load.Describe(),
            path + ": line " + std::to_string(line) + ": holds a NUL byte: the file is damaged");
  EXPECT_EQ(model.ui.system_buttons, 7) << "the design is left as it was";
}

TEST_F(ProjectFile, SavedPicturesPackAndUnpackUnderTheirOwnNames) {
  testing::WriteSolidPicture(data.File("a.png"), 4, 4, PictureFormat::kPng);
  testing::WriteSolidPicture(data.File("b.jpg"), 4, 4, PictureFormat::kJpeg);
  for (const char* name : {"a.png", "b.jpg", "gone.png"}) {
    // Three rectangles with picture fills; gone.png has no file in the data folder.
    int32_t slot = testing::AddItem(model, 0, ItemKind::kRectangle);
    model.rects[static_cast<size_t>(slot)].fill.mode = kFillPicture;
    model.rects[static_cast<size_t>(slot)].fill.picture = name;
  }
  // PicFiles lists only a.png and b.jpg, so a picture with no file behind it is left out of the
  // saved list.
  EXPECT_NE(Save().find("PicFiles{\r\n|a.png|b.jpg|\r\n}"), std::string::npos);
  const auto names = PictureNames(model.picture_list);
  ASSERT_TRUE(PackPictures(data.path(), "pic.dat", names, code_page));
  testing::TempDir other;
  // Only the container reaches the other folder, so both pictures must come back from pic.dat
  // alone, under their own names.
  std::filesystem::copy_file(data.File("pic.dat"), other.File("pic.dat"));
  ASSERT_TRUE(UnpackPictures(other.path(), "pic.dat", names, code_page));
  EXPECT_EQ(other.Read("a.png"), data.Read("a.png"));
  EXPECT_EQ(other.Read("b.jpg"), data.Read("b.jpg"));
}

// Puts `text` into every text of the design a user types: names, streams,
// hotkeys, item texts and fonts, commands, matrix lines, docks, captions,
// users, seats.
void TypeEverywhere(DesignModel& model, const std::string& text) {
  // Fills every field that takes typed text with the same string, so a round trip shows whether
  // any of them can break the file.
  for (InputNode& input : model.inputs) {
    input.name = input.hotkey = text;
    if (input.main_stream.rfind("rtsp://", 0) != 0) continue;
    input.main_stream = "rtsp://h/m" + text;
    input.sub_stream = "rtsp://h/s" + text;
    // The pair is rebuilt as "main,sub", the same form shown in StreamAddressesFollowThePortPlan.
    input.stream_pair = input.main_stream + "," + input.sub_stream;
  }
  for (MultiInput& grid : model.multi_inputs)
    grid.name = text;
  for (SignalGroup& group : model.signal_groups)
    group.name = text;
  // Page 0 keeps its name; only pages 1 up to page_count - 1 are renamed.
  for (int32_t p = 1; p < model.page_count; ++p)
    model.pages[static_cast<size_t>(p)].name = text;
  for (TextItem& item : model.texts)
    item.text = item.font = text;
  for (ButtonItem& button : model.buttons) {
    for (ButtonState& state : button.states) {
      state.text.text = text;
      // Only the first command_count slots of a state are filled.
      for (size_t c = 0; c < static_cast<size_t>(state.command_count); ++c) {
        CmdSpec& command = state.commands.Slot(c);
        command.data = "d" + text;
        command.key = command.address_text = text;
      }
    }
  }
  for (PanelItem& panel : model.panels) {
    for (DockDef& dock : panel.docks)
      dock.name = "Dock" + text;
    panel.osd.text = panel.osd.font = text;
  }
  for (MatrixItem& matrix : model.matrices) {
    for (MatrixLine& line : matrix.inputs)
      line.texts.fill(text);
    for (MatrixLine& line : matrix.outputs)
      line.texts.fill(text);
  }
  // User 0 is skipped, so the administrator that loading puts first keeps its name and password.
  for (size_t u = 1; u < model.users.size(); ++u)
    model.users[u].name = model.users[u].password = text;
  for (KvmDef& kvm : model.kvms)
    kvm.name = kvm.picture = text;
  model.ui.font = model.login.background_picture = text;
}

TEST_F(ProjectFile, TypedTextsNeverChangeTheBlocksOfTheFile) {
  // The texts include block openings and closings, field separators, a key=value line, line
  // breaks, a tab, a bare CR, empty and blank text, and a string given as raw bytes.
  const std::string texts[] = {"sub{",    "}",         "}x",           "User{",
                               "a,b|c;d", "Encrypt=1", "two\r\nlines", "a\tb",
                               "a\rb",    "",          "  ",           "\xA3\xBB\xA3\xAC"};
  // The golden design draws on these nodes and on the two pictures written into the data folder.
  testing::AddGoldenNodes(nodes);
  for (const char* name : {"backdrop.png", "pressed.png"})
    testing::WriteSolidPicture(data.File(name), 8, 8, PictureFormat::kPng);
  for (const std::string& text : texts) {
    SCOPED_TRACE(::testing::PrintToString(text));
    Reset(model);
    testing::BuildGoldenDesign(model);
    TypeEverywhere(model, text);
    const std::string first = Save();
    DesignModel loaded;
    Reset(loaded);
    const ReadReport report = LoadInto(loaded, first);
    // Saving the loaded design must give the same text back. Besides that, the report must be
    // empty and the counts of pages, draw entries, inputs, groups, users and KVMs must be kept.
    EXPECT_EQ(SaveText(loaded), first) << "save, load, save";
    EXPECT_EQ(report.Total(), 0);
    EXPECT_EQ(loaded.page_count, model.page_count);
    for (int32_t p = 0; p < model.page_count; ++p) {
      EXPECT_EQ(loaded.pages[static_cast<size_t>(p)].draw.size(),
                model.pages[static_cast<size_t>(p)].draw.size());
    }
    EXPECT_EQ(loaded.inputs.size(), model.inputs.size());
    EXPECT_EQ(loaded.multi_inputs.size(), model.multi_inputs.size());
    EXPECT_EQ(loaded.signal_groups.size(), model.signal_groups.size());
    EXPECT_EQ(loaded.users.size(), model.users.size());
    EXPECT_EQ(loaded.kvms.size(), model.kvms.size());
  }
}

TEST_F(ProjectFile, BlocksOfRowsEndAtTheirOwnClosingLine) {
  // Rows of the blocks the design does not keep are never taken for the
  // opening of a block, so what follows them is read.
  const char* skipped[] = {"RTSP{\n10.0.0.1,rtsp://h/main,rtsp://h/sub{\n}\n",
                           "TransmitNodes{\n0,10.0.0.1-0,rtsp://h/main,sub{\n}\n",
                           "PanelLink{\nID=300001\nx{\n}\n", "Language{\nx{\n}\n"};
  for (const char* block : skipped) {
    SCOPED_TRACE(block);
    Load(std::string(block) + "UI{\nPage{\nID=1\n}\n}\nUser{\nName=op\n}\nKVM{\n}\n");
    // Two pages, the operator plus the administrator, and one KVM show that the UI, User and KVM
    // blocks after each skipped block were all read.
    EXPECT_EQ(model.page_count, 2);
    EXPECT_EQ(model.users.size(), 2u);
    EXPECT_EQ(model.kvms.size(), 1u);
  }
}

TEST_F(ProjectFile, SignalGroupsPointAtTheMultiInputsWritten) {
  Load(
      "MultiInNodes{\nno rows\nwall,10.0.0.1-1|10.0.0.2-1\n}\n"
      "SignalGroup{\nName=both\nMultiList=0,1\n}\n");
  // The "no rows" line is kept as a multi-input on reading, which puts wall at index 1.
  ASSERT_EQ(model.multi_inputs.size(), 2u);
  const std::string saved = Save();
  // Saving writes only wall, and the group's MultiList=0,1 becomes 0 so that it points at wall's
  // new index.
  EXPECT_NE(saved.find("MultiInNodes{\r\nwall,10.0.0.1-1|10.0.0.2-1\r\n}"), std::string::npos);
  EXPECT_NE(saved.find("Name=both\r\nMultiList=0\r\n"), std::string::npos);
  Load(saved);
  ASSERT_EQ(model.multi_inputs.size(), 1u);
  EXPECT_TRUE(model.signal_groups[0].multi_inputs[0]);
  EXPECT_EQ(model.signal_groups[0].multi_inputs.count(), 1u);
}

TEST_F(ProjectFile, ASubItemSharedByTwoCompositesIsWrittenOnce) {
  struct Case {
    const char* what;
    const char* file;
    const char* sub_item;  // a line only the shared sub-item has
  };
  // In each case a sub-item with Group=0 belongs to two composites. The page has three draw
  // entries, the shared line is written once, and reloading keeps three entries and saves the same
  // text.
  const Case cases[] = {
      {"a caption of a slider and a get back",
       "UI{\nSlider{\nLayer=0\nGroup=0\nText{\nText=shared\nLayer=1\nGroup=0\n}\n}\n"
       "Listen{\nLayer=2\nGroup=0\n}\n}\n",
       "Text=shared"},
      {"a tool bar of a panel and a matrix",
       "UI{\nPanel{\nLayer=0\nGroup=0\nToolBar{\nBkRect{\nClr=1,2,3\nLayer=1\nGroup=0\n}\n}\n}\n"
       "Matrix{\nLayer=2\nGroup=0\n}\n}\n",
       "Clr=1,2,3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(c.file);
    ASSERT_EQ(model.pages[0].draw.size(), 3u);
    const std::string saved = Save();
    const size_t first = saved.find(c.sub_item);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(saved.find(c.sub_item, first + 1), std::string::npos);
    Load(saved);
    EXPECT_EQ(model.pages[0].draw.size(), 3u);
    EXPECT_EQ(Save(), saved);
  }
}

TEST_F(ProjectFile, NewItemsNeverTakeTheUuidOfAnItemTheDesignHolds) {
  // Two texts, the first deleted: read back, the second stands in slot 0
  // with the UUID of slot 1, which a new text in slot 1 would take.
  ItemTemplates tools = model.templates;
  Selection selection;
  ASSERT_TRUE(PlaceNewItem(model, 0, ItemKind::kText, Point{300, 300}, tools, "", selection));
  ASSERT_TRUE(PlaceNewItem(model, 0, ItemKind::kText, Point{600, 300}, tools, "", selection));
  // The second text's UUID; after the first text is deleted and the design reloaded, that text
  // moves into slot 0 with this UUID.
  const int32_t kept = model.texts[1].uuid;
  const auto box = static_cast<size_t>(testing::AddItem(model, 0, ItemKind::kRectangle));
  // A rectangle linked to the kept text shows whether the link survives the reload and the new
  // item.
  model.rects[box].link_uuid = kept;
  DeleteDrawEntry(model, 0, 0);
  const ReadReport first = Load(Save());
  ASSERT_EQ(model.texts[0].uuid, kept);
  ASSERT_TRUE(PlaceNewItem(model, 0, ItemKind::kText, Point{900, 300}, tools, "", selection));
  EXPECT_NE(model.texts[1].uuid, kept);
  // Integer division by 100000 gives the block of UUIDs this one falls in.
  EXPECT_EQ(model.texts[1].uuid / 100000, 2) << "in the range of Texts";

  const std::string saved = Save();
  const ReadReport again = Load(saved);
  EXPECT_EQ(again.Total(), 0) << "no UUID renewed on reading";
  EXPECT_EQ(model.texts[0].uuid, kept);
  EXPECT_EQ(model.rects[0].link_uuid, kept) << "the search box still serves the same text";
  EXPECT_EQ(Save(), saved);
}

TEST_F(ProjectFile, AMemberOfTwoInputsOfOneAddressIsWrittenOnce) {
  InputNode input = model.templates.input;
  input.address = Ipv4::FromOctets(10, 0, 0, 2);
  // Two inputs with the same address, and a group holding that address twice, over three rounds of
  // save and load.
  model.inputs.push_back(input);
  model.inputs.push_back(input);
  SignalGroup group = model.templates.signal_group;
  group.members.push_back({input.address, 0});
  group.members.push_back({input.address, 0});
  model.signal_groups.push_back(group);
  for (int save = 0; save < 3; ++save) {
    const std::string saved = Save();
    // The line must hold the member once on every save, so the group may not grow from one round
    // to the next.
    EXPECT_NE(saved.find("SignalID=10.0.0.2-0\r\n"), std::string::npos)
        << "no member doubles on save " << save << ": " << saved;
    Load(saved);
  }
}

TEST_F(ProjectFile, MembersAreWrittenInTheOrderOfTheInputTable) {
  for (uint32_t host : {3u, 1u, 2u}) {
    InputNode input = model.templates.input;
    input.address = Ipv4::FromOctets(10, 0, 0, host);
    if (host == 2) input.relay_address = Ipv4::FromOctets(10, 0, 0, 9);
    model.inputs.push_back(input);
  }
  SignalGroup group = model.templates.signal_group;
  // Out of table order, one twice, one of no input.
  for (uint32_t host : {1u, 2u, 7u, 3u, 1u})
    group.members.push_back({Ipv4::FromOctets(10, 0, 0, host), 0});
  model.signal_groups.push_back(group);
  const std::string saved = Save();
  // Members follow the table order: 3, then 1, then 2. The repeated 1 and the 7, which has no
  // input, are not written, and the input with a relay is written with "-IPC".
  EXPECT_NE(saved.find("SignalID=10.0.0.3-0,10.0.0.1-0,10.0.0.2-IPC\r\n"), std::string::npos)
      << saved;
}

}  // namespace
}  // namespace rivo
