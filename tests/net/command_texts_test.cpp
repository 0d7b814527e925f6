#include "net/command_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace rivo {
namespace {

const Ipv4 kBind = Ipv4::FromOctets(192, 168, 1, 100);
const Ipv4 kNode = Ipv4::FromOctets(192, 168, 1, 20);

struct TextCase {
  const char* what;
  std::string actual;
  std::string expected;
};

// Every formatted text against the exact bytes the nodes expect.
TEST(CommandTexts, FormattedTextsAreExact) {
  const RelayedCamera camera{Ipv4::FromOctets(10, 0, 0, 7),     "rtsp://admin:wexol@10.0.0.7",
                             "rtsp://admin:wexol@10.0.0.7/sub", "udp://224.168.0.7:30028",
                             "udp://224.168.0.7:30029",         Rect{640, 360, 1280, 720}};
  const RelayedCamera cameras[] = {camera};
  const CloneTile tiles[] = {{kNode, Rect{0, 0, 960, 540}},
                             {Ipv4::FromOctets(192, 168, 1, 21), Rect{960, 0, 1920, 540}}};
  H264Snapshot snapshot;
  snapshot.server_port = 50276;
  snapshot.frame_rate = 30;
  snapshot.picture_width = 960;
  snapshot.picture_height = 540;
  snapshot.crop_width = 1920;
  snapshot.crop_height = 1080;
  snapshot.quality = 25;
  const std::vector<TextCase> cases = {
      {"upload", UploadRequest("config_host.cfg", kBind),
       "{UploadFile;0;config_host.cfg;224.168.1.3,5006,1208;192.168.1.100,5006}"},
      {"download", DownloadRequest("config.txt", kBind),
       "{DownloadFile;0;config.txt;192.168.1.100,41236,1208,500}"},
      {"wall cell", SetVideoWall(6001, Size{3840, 2160}, Rect{1920, 0, 3840, 1080}),
       "{SetVideoWall;6001;3840,2160;1920,0,1920,1080}"},
      {"seat uhd", std::string(KvmVideoWall(KvmOutput::kUhd)),
       "{SetVideoWall;100;3840,2160;0,0,3840,2160}"},
      {"seat hd", std::string(KvmVideoWall(KvmOutput::kFullHd)),
       "{SetVideoWall;100;1920,1080;0,0,1920,1080}"},
      {"base map colour", BaseMapColour(Rgb(0x12, 0xAB, 0x0F)),
       R"({"Type":"System","Function":"setBaseMap","Value":{"model":"pure",)"
       R"("background_colour":"#12AB0F"}})"},
      {"base map picture", std::string(kBaseMapPicture),
       R"({"Type":"System","Function":"setBaseMap","Value":{"model":"picture",)"
       R"("picture_path":"kvm_bk.jpg","picture_size":[0,0,1920,1080],)"
       R"("picture_crop":[0,0,1920,1080]}})"},
      {"clone windows", CloneWindows(6002, tiles),
       "{SetWindows;6002;192.168.1.20,udp://224.168.1.20:50276,0,0,960,540;"
       "192.168.1.21,udp://224.168.1.21:50277,960,0,960,540}"},
      {"h264 to group", H264SnapshotToGroup(kNode, snapshot),
       R"({"Type":"Snap","Function":"setSnap","Value":{"enable":true,"type":"H264","gop":"50",)"
       R"("server_ip":"224.168.1.20","server_port":50276,"frame_rate":30,"snap_pic_width":960,)"
       R"("snap_pic_height":540,"snap_crop_width":1920,"snap_crop_height":1080,)"
       R"("snap_pic_quality":25}})"},
      {"h264 to node", H264SnapshotToNode(Ipv4::FromOctets(10, 1, 2, 3), snapshot),
       R"({"Type":"Snap","Function":"setSnap","Value":{"enable":true,"type":"H264","gop":"50",)"
       R"("server_ip":"10.1.2.3","server_port":50276,"frame_rate":30,"snap_pic_width":960,)"
       R"("snap_pic_height":540,"snap_crop_width":1920,"snap_crop_height":1080,)"
       R"("snap_pic_quality":25}})"},
      {"camera windows", CameraWindows(100, cameras),
       "{SetWindows;100;10.0.0.7,udp://224.168.0.7:30029,640,360,640,360}"},
      {"camera windows, none", CameraWindows(-1, {}), "{SetWindows;-1}"},
      {"camera transmit", CameraTransmit(-1, cameras),
       "{SetTransmit;-1;rtsp://admin:wexol@10.0.0.7,udp://224.168.0.7:30028;"
       "rtsp://admin:wexol@10.0.0.7/sub,udp://224.168.0.7:30029}"},
      {"mjpeg", MjpegSnapshot("224.169.0.7", "30031", Size{1280, 720}),
       R"({"Type":"Snap","Function":"setSnap","Value":{"enable":true,"type":"MJPEG",)"
       R"("frame_rate":20,"server_ip":"224.169.0.7","server_port":30031,"snap_pic_width":1280,)"
       R"("snap_pic_height":720,"snap_crop_width":1280,"snap_crop_height":720,)"
       R"("snap_packet_interval":0}})"},
      {"multicast main", SetMulticast(2, "main", "224.168.1.20", "45244"),
       R"({"Type":"System","Function":"setMulticast","Value":{"channel":"chn2","name":"main",)"
       R"("mcast_enable":1,"mcast_ip":"224.168.1.20","mcast_port":45244}})"},
      {"multicast sub", SetMulticast(0, "sub0", "224.168.1.20", "31105"),
       R"({"Type":"System","Function":"setMulticast","Value":{"channel":"chn0","name":"sub0",)"
       R"("mcast_enable":1,"mcast_ip":"224.168.1.20","mcast_port":31105}})"},
      {"hdmi audio", SetAuMulticastHdmi(3, "g", "1"),
       R"({"Type":"System","Function":"setAuMulticast","Value":{"name":"hdmi3",)"
       R"("mcast_enable":1,"mcast_ip":"g","mcast_port":1}})"},
      {"analogue audio ch 0", SetAuMulticastAnalogue(0, "g", "1"),
       R"({"Type":"System","Function":"setAuMulticast","Value":{"name":"3.5mm",)"
       R"("mcast_enable":1,"mcast_ip":"g","mcast_port":1}})"},
      {"analogue audio ch 2", SetAuMulticastAnalogue(2, "g", "1"),
       R"({"Type":"System","Function":"setAuMulticast","Value":{"name":"3.5mm1",)"
       R"("mcast_enable":1,"mcast_ip":"g","mcast_port":1}})"},
      {"snap multicast", SetSnapMulticast(1, "224.169.1.20", "45003"),
       R"({"Type":"System","Function":"setSnapMulticast","Value":{"channel":"chn1",)"
       R"("mcast_enable":1,"mcast_ip":"224.169.1.20","mcast_port":45003,"mcast_freq":20}})"},
      {"tagged main on", TaggedSetMulticast("main", Multicast::kOn),
       R"({"Type":"System","Function":"setMulticast","Value":{"channel":"chn0",)"
       R"("cmd_frome":"kolu","name":"main","mcast_enable":1}})"},
      {"tagged sub off", TaggedSetMulticast("sub0", Multicast::kOff),
       R"({"Type":"System","Function":"setMulticast","Value":{"channel":"chn0",)"
       R"("cmd_frome":"kolu","name":"sub0","mcast_enable":0}})"},
      {"tagged snap on", TaggedSetSnapMulticast(Multicast::kOn),
       R"({"Type":"System","Function":"setSnapMulticast","Value":{"channel":"chn0",)"
       R"("cmd_frome":"kolu","mcast_enable":1}})"},
      {"tagged audio off", TaggedSetAuMulticast("3.5mm1", Multicast::kOff),
       R"({"Type":"System","Function":"setAuMulticast","Value":{"cmd_frome":"kolu",)"
       R"("name":"3.5mm1","mcast_enable":0}})"},
      {"venc audio", VencMulticast("audio", "224.168.1.20", "31104"),
       R"({"Type":"System","Function":"setVencMuticast","Value":{"name":"audio",)"
       R"("mcast_enable":1,"mcast_ip":"224.168.1.20","mcast_port":31104}})"},
      {"venc snap", VencSnapMulticast("224.169.1.20", "31107"),
       R"({"Type":"System","Function":"setVencMuticast","Value":{"name":"snap",)"
       R"("mcast_enable":1,"mcast_ip":"224.169.1.20","mcast_port":31107,"mcast_freq":20}})"},
      {"venc off", VencMulticastOff("snap"),
       R"({"Type":"System","Function":"setVencMuticast","Value":{"name":"snap",)"
       R"("mcast_enable":0}})"},
      {"venc audio off is a reset text", VencMulticastOff("audio"), std::string(kResetTexts[8])},
      {"mix weight", SetAoMixWeight(2), "{SetAoMixWeight;2:$data}"},
      {"mix weight, no channel", SetAoMixWeight(-1), std::string(kSetAoMixWeightNoChannel)},
      {"level meter", GetAoData(Ipv4::FromOctets(192, 168, 3, 40), 7),
       "{GetAoData;100;224.169.3.40,60007}"},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(CommandTexts, FixedTextsKeepTheirBytesAndOrder) {
  EXPECT_EQ(kLightenOn.size(), 77u);
  EXPECT_EQ(kLightenOff.size(), 78u);
  EXPECT_EQ(kLightenOn,
            R"({"Type":"System","Function":"setBasicConfig","Value":{"lighten_screen":true}})");
  EXPECT_EQ(kUploadFileNotice.size(), 10u);
  EXPECT_EQ(kResetTexts[0], "{SetVideoWall;-1;0,0;0,0,1920,1080}");
  EXPECT_EQ(kResetTexts[6], "{SetTransmit;-1}");
  EXPECT_EQ(kResetTexts[7], R"({"Type":"Snap","Function":"setSnap","Value":{"pause":true}})");
  EXPECT_EQ(kResetTexts[9],
            R"({"Type":"System","Function":"setAdvancedConfig","Value":{"en_kvm_osd":false}})");
  EXPECT_EQ(kScreenAppsQuitWords.back(), "DRAGQUIT:S");
  EXPECT_EQ(kKvmServiceResetTexts[3], "hotkey&");
  EXPECT_EQ(kKvmServiceResetTexts[4], "relation&");
}

TEST(CommandTexts, RelationListJoinsOccupiedCellsRowByRow) {
  KvmDef kvm;
  kvm.rows = 2;
  kvm.columns = 2;
  EXPECT_EQ(RelationList(kvm), "") << "no occupied cell: no list at all";
  kvm.Screen(0, 0) = Ipv4::FromOctets(10, 0, 0, 1);
  kvm.Screen(0, 1) = Ipv4::FromOctets(10, 0, 0, 2);
  kvm.Screen(1, 1) = Ipv4::FromOctets(10, 0, 0, 4);
  kvm.Screen(0, 3) = Ipv4::FromOctets(10, 0, 0, 9);  // outside the 2 x 2 grid
  EXPECT_EQ(RelationList(kvm), "relation&0,0,10.0.0.1#1,0,10.0.0.2#1,1,10.0.0.4");
}

TEST(CommandTexts, HotkeyListTakesGroupInputsOnceWithoutEmptyKeys) {
  DesignModel model;
  auto add_input = [&model](uint32_t d, int32_t channel, const char* hotkey) {
    InputNode input;
    input.address = Ipv4::FromOctets(10, 0, 0, d);
    input.channel = channel;
    input.hotkey = hotkey;
    model.inputs.push_back(input);
    return InputRef{input.address, channel};
  };
  const InputRef f1 = add_input(1, 0, "F1");
  const InputRef none = add_input(2, 0, "");
  const InputRef f3 = add_input(3, 1, "F3");
  const InputRef f4 = add_input(4, 0, "F4");
  add_input(5, 0, "F5");  // in no group
  EXPECT_EQ(HotkeyList(model), "hotkey&");

  MultiInput grid;
  grid.rows = 1;
  grid.columns = 2;
  grid.Cell(0, 0) = f4;
  grid.Cell(0, 1) = f1;
  model.multi_inputs.push_back(grid);
  SignalGroup first;
  first.members.push_back(f3);
  first.members.push_back(none);
  first.members.push_back(f1);
  SignalGroup second;
  second.members.push_back(f1);
  second.multi_inputs.set(0);
  model.signal_groups.push_back(first);
  model.signal_groups.push_back(second);
  EXPECT_EQ(HotkeyList(model), "hotkey&F3#F1#F4");
}

TEST(CommandTexts, ReRequestsSplitSoEveryDatagramFits) {
  const std::string head = "{DownloadFile;0;pic.dat;192.168.1.100,41236,1208,500;";
  const int32_t few[] = {3, 17, 200};
  EXPECT_EQ(DownloadReRequests("pic.dat", kBind, few),
            std::vector<std::string>{head + "3,17,200}"});
  EXPECT_TRUE(DownloadReRequests("pic.dat", kBind, {}).empty());

  std::vector<int32_t> missing;
  for (int32_t i = 0; i < 20000; ++i)
    missing.push_back(i);
  const std::vector<std::string> texts = DownloadReRequests("pic.dat", kBind, missing);
  ASSERT_GT(texts.size(), 1u);
  std::vector<int32_t> seen;
  for (const std::string& text : texts) {
    EXPECT_LE(text.size(), kMaxCommandBytes);
    ASSERT_TRUE(text.starts_with(head)) << text;
    ASSERT_TRUE(text.ends_with("}")) << text;
    const std::string list = text.substr(head.size(), text.size() - head.size() - 1);
    ASSERT_FALSE(list.starts_with(",")) << text;
    size_t at = 0;
    while (at <= list.size()) {
      const size_t comma = std::min(list.find(',', at), list.size());
      seen.push_back(std::stoi(list.substr(at, comma - at)));
      at = comma + 1;
    }
  }
  EXPECT_EQ(seen, missing) << "every index once, in order";
  // Packed, not one index per datagram.
  EXPECT_GT(texts.front().size(), kMaxCommandBytes - 8);
}

}  // namespace
}  // namespace rivo
