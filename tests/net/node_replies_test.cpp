#include "net/node_replies.h"

#include <gtest/gtest.h>

#include "net/scan_list.h"

namespace rivo {
namespace {

TEST(NodeReplies, ClassifiesByPrefixOrMarkers) {
  EXPECT_EQ(ClassifyReply("{GetNodes;0;t;M,C,x;0}"), ReplyKind::kOutputNode);
  EXPECT_EQ(ClassifyReply("{GetNodes}"), ReplyKind::kOther);  // another designer's search
  EXPECT_EQ(ClassifyReply(R"({"input_num":2})"), ReplyKind::kInputNode);
  EXPECT_EQ(ClassifyReply("x rtsp://"), ReplyKind::kInputNode);
  EXPECT_EQ(ClassifyReply("DEV21d"), ReplyKind::kInputNode);
  EXPECT_EQ(ClassifyReply("RTSP INPUT"), ReplyKind::kOther);  // the markers are case-sensitive
  EXPECT_EQ(ClassifyReply(""), ReplyKind::kOther);
}

struct OutputCase {
  const char* text;
  int32_t assignment;
  const char* tag;
  const char* model;
  const char* role;
  const char* name;
};

TEST(NodeReplies, ReadsEveryFieldOfAnOutputAnswer) {
  const OutputCase cases[] = {
      {"{GetNodes;3;a,b;M1,C,Hall;x}", 3, "b", "M1", "C", "Hall"},
      {"{GetNodes;0;t;M1,C,Hall}", 0, "t", "M1", "S", ""},  // no trailer: role stays
      {"{GetNodes;-1;0;DEV_E700_V1,S,Wall 1;0}", -1, "0", "DEV_E700_V1", "S", "Wall 1"},
      {"{GetNodes;12;t;M1,Hall;0}", 12, "t", "M1", "", "Hall"},  // no comma: all name
      {"{GetNodes;abc;t;M1}", 0, "t", "M1", "S", ""},            // no role part at all
      {"{GetNodes;5;lonely}", 5, "lonely", "", "S", ""},
      {"{GetNodes;5}", 5, "", "", "S", ""},
      {"{GetNodes;1;t;M,D1,Cam,era;z}", 1, "t", "M", "D1", "Cam_era"},
  };
  for (const OutputCase& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<OutputReply> reply = ParseOutputReply(c.text);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->assignment, c.assignment);
    EXPECT_EQ(reply->tag, c.tag);
    EXPECT_EQ(reply->model, c.model);
    EXPECT_EQ(reply->role, c.role);
    EXPECT_EQ(reply->name, c.name);
  }
  EXPECT_FALSE(ParseOutputReply("{SetWindows;1}"));
}

TEST(NodeReplies, NamesCannotInjectLinesOrFields) {
  std::optional<OutputReply> reply =
      ParseOutputReply("{GetNodes;0;t;M,C,Evil\r\nPage{|\"x\"\t;0}");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->name, "EvilPage___x_");
  EXPECT_EQ(CleanNodeText("a|b;c,d{e}f\"g"), "a_b_c_d_e_f_g");
  EXPECT_EQ(CleanNodeText(std::string(200, 'n')).size(), kMaxNodeTextCharacters);
  // Cut by characters, never inside one; broken bytes become "?".
  EXPECT_EQ(CleanNodeText("\xe5\xa4\xa7\xe5\x8e\x85", 1), "\xe5\xa4\xa7");
  EXPECT_EQ(CleanNodeText("a\xff\xe5\xa4"), "a???");
}

TEST(NodeReplies, EncoderChannelsComeFromTheDeviceIdAfterTheFirstCharacter) {
  struct Case {
    const char* text;
    int channels;
  } cases[] = {
      {R"({"id":"DEVKD0004_D300_V1","input":1})", 4},
      {R"({"id":"DEVKB0002_D100_V1"})", 2},
      {R"({"id":"DEVKC0003_D100_V1"})", 2},
      {R"({"id":"DEVKA0001_D100_V1"})", 1},
      {"DEVKD0004_D300_V1 input", 1},  // at the very start it does not count
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInputReply(c.text).channels, c.channels) << c.text;
}

TEST(NodeReplies, EncoderNamesAreReadFromNodeName) {
  struct Case {
    const char* text;
    bool has_name;
    const char* name;
  } cases[] = {
      {R"({"node_name" : "Enc A", "input":1})", true, "EncA"},  // blanks go first
      {R"({"input":1,"node_name":"Desk"})", true, "Desk"},
      {R"({"node_name":"","input":1})", true, ""},
      {R"({"node_name":null,"input":1})", true, ""},
      {R"({"node_name":"null"})", true, ""},
      {R"({"node_name":42})", true, "42"},
      {R"({"node_name":"a;b|c"})", true, "a_b_c"},
      {R"({"input":1})", false, ""},
  };
  for (const Case& c : cases) {
    InputReply reply = ParseInputReply(c.text);
    EXPECT_EQ(reply.has_name, c.has_name) << c.text;
    EXPECT_EQ(reply.name, c.name) << c.text;
  }
}

TEST(ScanList, PatternsChooseTheSweptOctet) {
  struct Case {
    const char* line;
    const char* first;
    const char* last;
  } cases[] = {
      {"192.168.1.x", "192.168.1.0", "192.168.1.255"},
      {"192.168.1.XXX", "192.168.1.0", "192.168.1.255"},
      {"10.x.5.7", "10.0.5.7", "10.255.5.7"},
      {"x.1.2.3", "0.1.2.3", "255.1.2.3"},
      {"10.1.2.3", "10.1.0.3", "10.1.255.3"},  // no x: the third octet
      {" 10.1.xx.9 ", "10.1.0.9", "10.1.255.9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::optional<ScanRange> range = ParseScanLine(c.line);
    ASSERT_TRUE(range);
    std::vector<Ipv4> sweep = SweepAddresses(*range);
    ASSERT_EQ(sweep.size(), 256u);
    EXPECT_EQ(sweep.front().ToText(), c.first);
    EXPECT_EQ(sweep.back().ToText(), c.last);
    EXPECT_TRUE(std::is_sorted(sweep.begin(), sweep.end()));
  }
}

TEST(ScanList, UnreadableLinesAreSkippedNotSweptAsAllOnes) {
  for (const char* line : {"", "hello", "300.1.1.x", "1.2.x", "1..2.x"})
    EXPECT_FALSE(ParseScanLine(line)) << line;
  EXPECT_EQ(ScanListAddresses({"junk", "127.0.0.x", ""}).size(), 256u);
}

}  // namespace
}  // namespace rivo
