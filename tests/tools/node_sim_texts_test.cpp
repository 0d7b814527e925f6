/*
 * Tests the node simulator's text handling without sockets. It covers parsing node lines into
 * SimulatedNode, with their discovery replies and default behaviour, and refusing faulty lines
 * with a reason. It also covers JSON log lines with byte escaping, plus the upload and download
 * request texts and binary packet headers of file transfers. Each table case is checked in a loop,
 * with its input streamed into the failure message.
 */
#include <gtest/gtest.h>

#include <string>

#include "node_simulator/node_log.h"
#include "node_simulator/node_line.h"
#include "node_simulator/transfer_texts.h"

namespace rivo::sim {
namespace {

struct GoodLine {
  const char* line;
  // Decoders, panels and kvms answer with a {GetNodes...} text, and encoders with a JSON object.
  const char* reply;  // what the node answers to its kind's search
};

TEST(SimulatedNode, LinesGiveTheRepliesOfTheirKind) {
  // The cases show the rules. A panel with no name is named after its last octet, and tabs and
  // extra spaces are allowed. %20 becomes a space, and a relay gets its own model and may have an
  // empty name. reply= replaces the whole answer, and quotes in an encoder's name are escaped in
  // its JSON.
  const GoodLine cases[] = {
      {"kind=decoder ip=127.0.0.2 name=Wall-1 model=DEVKA_D100_V1 role=S assignment=-1 tag=0",
       "{GetNodes;-1;0;DEVKA_D100_V1,S,Wall-1;0}"},
      {"kind=panel ip=127.0.0.3", "{GetNodes;-1;0;PANEL_C100_V1,C,panel-3;0}"},
      {"  kind=kvm\tip=127.0.2.9   name=Seat%20One assignment=100 tag=7,9 ",
       "{GetNodes;100;7,9;DEVKA_D100_V1,S,Seat One;0}"},
      {"ip=127.0.0.4 kind=relay name=", "{GetNodes;-1;0;DEVKA_E700_V1,S,;0}"},
      {"kind=decoder ip=127.0.0.4 reply={GetNodes;3;a,b;M1,C,Hall;x}",
       "{GetNodes;3;a,b;M1,C,Hall;x}"},
      {"kind=encoder ip=127.0.0.5 id=DEVKD0004_D300_V1 name=Enc-A",
       R"({"device_id":"DEVKD0004_D300_V1","node_name":"Enc-A","input_num":4,"rtsp":"rtsp://127.0.0.5/main"})"},
      {"kind=encoder ip=127.0.0.6 name=Say%20\"hi\"",
       R"({"device_id":"DEVKA0001_D100_V1","node_name":"Say \"hi\"","input_num":1,"rtsp":"rtsp://127.0.0.6/main"})"},
  };
  for (const GoodLine& c : cases) {
    std::string error;
    std::optional<SimulatedNode> node = ParseNodeLine(c.line, &error);
    // ASSERT ends the test at the first line that fails to parse, since the reply needs a node.
    ASSERT_TRUE(node) << c.line << ": " << error;
    EXPECT_EQ(DiscoveryReply(*node), c.reply) << c.line;
  }
}

TEST(SimulatedNode, BehaviourKeysDefaultToAWellBehavedNode) {
  std::string error;
  std::optional<SimulatedNode> plain = ParseNodeLine("kind=decoder ip=127.0.0.2", &error);
  ASSERT_TRUE(plain) << error;
  EXPECT_EQ(plain->ack, AckMode::kOk);
  EXPECT_EQ(plain->loss_percent, 0);
  EXPECT_TRUE(plain->serves_downloads);
  EXPECT_TRUE(plain->answers_discovery);
  EXPECT_EQ(plain->wrong_total, 0);

  // Every behaviour key is set away from its default in one line.
  std::optional<SimulatedNode> odd = ParseNodeLine(
      "kind=decoder ip=127.0.0.2 ack=silent loss=100 serve=silent discovery=off wrong_total=2",
      &error);
  ASSERT_TRUE(odd) << error;
  EXPECT_EQ(odd->ack, AckMode::kSilent);
  EXPECT_EQ(odd->loss_percent, 100);
  EXPECT_FALSE(odd->serves_downloads);
  EXPECT_FALSE(odd->answers_discovery);
  EXPECT_EQ(odd->wrong_total, 2);
}

struct BadLine {
  const char* line;
  const char* error;  // part of the message
};

TEST(SimulatedNode, FaultyLinesAreRefusedWithTheReason) {
  const BadLine cases[] = {
      {"", "missing kind"},
      {"kind=toaster ip=127.0.0.2", "kind must be"},
      {"kind=decoder", "missing ip"},
      {"kind=decoder ip=127.0.0.1", "ip must be"},
      {"kind=decoder ip=10.0.0.2", "ip must be"},
      {"kind=decoder ip=127.0.0.256", "ip must be"},
      {"kind=decoder ip=127.0.0", "ip must be"},
      {"kind=decoder ip=127.0.0.2 loss=101", "loss must be"},
      {"kind=decoder ip=127.0.0.2 loss=-1", "loss must be"},
      {"kind=decoder ip=127.0.0.2 ack=maybe", "ack must be"},
      {"kind=decoder ip=127.0.0.2 serve=never", "serve must be"},
      {"kind=decoder ip=127.0.0.2 wrong_total=0", "wrong_total must be"},
      {"kind=decoder ip=127.0.0.2 assignment=x", "assignment must be"},
      {"kind=decoder ip=127.0.0.2 colour=red", "unknown key \"colour\""},
      {"kind=decoder ip=127.0.0.2 silent", "expected key=value"},
      {"kind=decoder ip=127.0.0.2 =x", "expected key=value"},
      {"kind=decoder ip=127.0.0.2 ip=127.0.0.3", "given twice"},
  };
  for (const BadLine& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseNodeLine(c.line, &error)) << c.line;
    // Only part of the message is required, so the wording around it may change.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.line << " gave: " << error;
  }
}

TEST(LogEntryJson, TextsAndPacketsBecomeOneLineEach) {
  LogEntry text;
  text.microseconds = 1005250;
  text.node = Ipv4::FromOctets(127, 0, 0, 2);
  text.port = 41234;
  text.group = Ipv4::FromOctets(224, 168, 1, 1);
  text.from = Ipv4::FromOctets(127, 0, 0, 1);
  text.text = "{GetNodes}";
  // t is seconds with six decimals: 1005250 microseconds gives 1.005250.
  EXPECT_EQ(LogEntryJson(text),
            R"({"t":1.005250,"node":"127.0.0.2","port":41234,"group":"224.168.1.1",)"
            R"("from":"127.0.0.1","text":"{GetNodes}"})");

  LogEntry packet;
  packet.node = Ipv4::FromOctets(127, 0, 0, 3);
  packet.port = 5006;
  packet.from = Ipv4::FromOctets(127, 0, 0, 1);
  packet.is_packet = true;
  packet.length = 9;
  packet.total = 2;
  packet.index = 1;
  packet.text = "ignored";
  // This packet has no group, so that key is left out, and its text is replaced by length, total
  // and index.
  EXPECT_EQ(LogEntryJson(packet), R"({"t":0.000000,"node":"127.0.0.3","port":5006,)"
                                  R"("from":"127.0.0.1","length":9,"total":2,"index":1})");
}

TEST(LogEntryJson, EveryByteOutsidePrintableAsciiIsEscaped) {
  const struct {
    std::string bytes;
    const char* json;
  } cases[] = {
      {"", R"("")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"C:\\data\\", R"("C:\\data\\")"},
      {"a\nb\rc\td", R"("a\nb\rc\td")"},
      {std::string("\x00\x01\x1f\x7f", 4), R"("\u0000\u0001\u001f\u007f")"},
      {"\xc3\xa9\xff", R"("\u00c3\u00a9\u00ff")"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(JsonString(c.bytes), c.json) << c.json;
}

TEST(TransferTexts, RequestsAreReadFieldByField) {
  // The last field of an upload request says where the acknowledgement goes.
  auto upload = ParseUploadRequest("{UploadFile;0;kvm.txt;224.168.1.3,5006,1208;127.0.0.1,5006}");
  ASSERT_TRUE(upload);
  EXPECT_EQ(upload->name, "kvm.txt");
  EXPECT_EQ(upload->ack_to, Ipv4::FromOctets(127, 0, 0, 1));
  EXPECT_EQ(upload->ack_port, 5006);
  // The acknowledgement ends in 0 for success and 1 for refusal.
  EXPECT_EQ(UploadAck("kvm.txt", true), "{UploadFile;0;kvm.txt;0}");
  EXPECT_EQ(UploadAck("kvm.txt", false), "{UploadFile;0;kvm.txt;1}");

  auto whole = ParseDownloadRequest("{DownloadFile;0;pic.dat;127.0.0.1,41236,1208,500}");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->name, "pic.dat");
  EXPECT_EQ(whole->to, Ipv4::FromOctets(127, 0, 0, 1));
  EXPECT_EQ(whole->port, 41236);
  EXPECT_FALSE(whole->resend);

  // A fifth field lists the packet indices to send again, which marks the request as a resend.
  auto again = ParseDownloadRequest("{DownloadFile;0;pic.dat;127.0.0.1,41236,1208,500;3,7,12}");
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->resend);
  EXPECT_EQ(again->indices, (std::vector<uint32_t>{3, 7, 12}));

  // Refused texts: an upload without its acknowledgement field, one with a non-address there, one
  // without braces, a download without a port, and ports 0 and 70000.
  for (const char* bad :
       {"{UploadFile;0;a.txt;224.168.1.3,5006,1208}",
        "{UploadFile;0;a.txt;224.168.1.3,5006,1208;nowhere,5006}",
        "UploadFile;0;a.txt;224.168.1.3,5006,1208;127.0.0.1,5006",
        "{DownloadFile;0;a.txt;127.0.0.1}", "{DownloadFile;0;a.txt;127.0.0.1,0,1208,500}",
        "{DownloadFile;0;a.txt;127.0.0.1,70000,1208,500}"}) {
    // Each text must be refused by both parsers.
    EXPECT_FALSE(ParseUploadRequest(bad) || ParseDownloadRequest(bad)) << bad;
  }
}

TEST(TransferTexts, PacketsCarryTotalAndIndexLittleEndian) {
  // A payload holds 1200 bytes, so 1201 bytes need a second packet and an empty file needs none.
  EXPECT_EQ(PacketCount(0), 0u);
  EXPECT_EQ(PacketCount(1200), 1u);
  EXPECT_EQ(PacketCount(1201), 2u);

  // An 8-byte header holds total then index, each 32 bits little-endian: 0x01020304 becomes 04 03
  // 02 01 and 258 becomes 02 01 00 00. The payload follows.
  std::string packet = MakePacket(0x01020304, 258, "xyz");
  EXPECT_EQ(packet, std::string("\x04\x03\x02\x01\x02\x01\x00\x00xyz", 11));
  auto header =
      ReadPacketHeader(std::span(reinterpret_cast<const uint8_t*>(packet.data()), packet.size()));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->total, 0x01020304u);
  EXPECT_EQ(header->index, 258u);

  // 7 bytes cannot hold the header, and 1209 exceed 8 header bytes plus a 1200-byte payload.
  const std::string too_short(7, 'x'), too_long(1209, 'x');
  for (const std::string* bytes : {&too_short, &too_long}) {
    EXPECT_FALSE(ReadPacketHeader(
        std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size())));
  }
}

}  // namespace
}  // namespace rivo::sim
