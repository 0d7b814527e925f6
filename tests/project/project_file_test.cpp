#include <gtest/gtest.h>

#include <filesystem>

#include "model/item_fields.h"
#include "platform/text_file.h"
#include "project/derived_sections.h"
#include "project/picture_container.h"
#include "project_fixture.h"
#include "support/model_builder.h"
#include "support/test_pictures.h"

namespace rivo {
namespace {

class ProjectFile : public ::testing::Test, public testing::ProjectFixture {};

TEST_F(ProjectFile, SmoothSwitchNeedsThreePagesAndFewerSwitchesThanPages) {
  struct Case {
    const char* what;
    int pages;
    std::vector<int32_t> switches;
    bool list_switches;
    const char* line;  // nullptr: no line
  };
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
  ASSERT_EQ(model.users.size(), 3u);
  EXPECT_EQ(model.users[0].name, "admin");
  EXPECT_EQ(model.users[0].password, "Vold7364");
  EXPECT_EQ(model.users[1].password, "plain") << "no Encrypt=1 before it: taken as written";
  const auto& seat = model.kvms[0].users;
  EXPECT_TRUE(seat[0]);
  EXPECT_FALSE(seat[1]);
  EXPECT_TRUE(seat[2]) << "bob moved from 1 to 2";
}

TEST_F(ProjectFile, PagesOutsideTheTableAreRenumberedOrLeftOut) {
  std::string file = "UI{\nPage{\nID=70\nName=odd\n}\n";
  for (int p = 0; p < 70; ++p)
    file += "Page{\nName=p" + std::to_string(p) + "\n}\n";
  auto report = Load(file + "}\n");
  EXPECT_EQ(model.page_count, 64);
  EXPECT_EQ(model.pages[1].name, "odd");
  EXPECT_EQ(model.pages[63].name, "p61");
  EXPECT_EQ(report.dropped.at("pages beyond 64"), 8);
}

TEST_F(ProjectFile, PageSwitchingListsNameThePagesThatFit) {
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
  ASSERT_TRUE(SaveProject(path, model, env, KeepBackup::kYes));
  const std::string first = data.Read("local_config.txt");
  model.ui.system_buttons = 7;
  ASSERT_TRUE(SaveProject(path, model, env, KeepBackup::kYes));
  EXPECT_EQ(data.Read("local_config.txt.bak"), first);
  EXPECT_NE(data.Read("local_config.txt").find("SysEn=7"), std::string::npos);
  EXPECT_FALSE(SaveProject(data.File("missing/x.txt"), model, env));
  ReadReport report;
  EXPECT_FALSE(LoadProject(data.File("missing.txt"), model, env, report));
  EXPECT_EQ(model.users.size(), 1u) << "an unreadable file leaves the empty design";
}

TEST_F(ProjectFile, SavedPicturesPackAndUnpackUnderTheirOwnNames) {
  testing::WriteSolidPicture(data.File("a.png"), 4, 4, PictureFormat::kPng);
  testing::WriteSolidPicture(data.File("b.jpg"), 4, 4, PictureFormat::kJpeg);
  for (const char* name : {"a.png", "b.jpg", "gone.png"}) {
    int32_t slot = testing::AddItem(model, 0, ItemKind::kRectangle);
    model.rects[static_cast<size_t>(slot)].fill.mode = kFillPicture;
    model.rects[static_cast<size_t>(slot)].fill.picture = name;
  }
  EXPECT_NE(Save().find("PicFiles{\r\n|a.png|b.jpg|\r\n}"), std::string::npos);
  const auto names = PictureNames(model.picture_list);
  ASSERT_TRUE(PackPictures(data.path(), "pic.dat", names));
  testing::TempDir other;
  std::filesystem::copy_file(data.File("pic.dat"), other.File("pic.dat"));
  ASSERT_TRUE(UnpackPictures(other.path(), "pic.dat", names));
  EXPECT_EQ(other.Read("a.png"), data.Read("a.png"));
  EXPECT_EQ(other.Read("b.jpg"), data.Read("b.jpg"));
}

}  // namespace
}  // namespace rivo
