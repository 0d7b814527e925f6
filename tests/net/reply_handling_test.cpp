/*
 * Tests how scan answers are filed into the node table and the design model. Output nodes answer
 * with "{GetNodes;…}" texts, applied by `ApplyOutputReply` as one record per address sorted by
 * address. Inputs answer with JSON, applied by `ApplyInputReply` into the model's inputs, with
 * encoders expanded into channels. `PrepareScan` clears presence before a scan. `ReplyRing` is the
 * fixed set of slots a worker fills and `DrainReplies` empties on the reader's thread, with the
 * notice handshake between them. `tables()` bundles the fixture's table, model and CP936 code
 * page.
 */
#include "net/reply_handling.h"

#include <gtest/gtest.h>

#include "model/stream_port.h"
#include "model/value_text.h"
#include "net/discovery.h"

namespace rivo {
namespace {

// Dereferences the parse result unchecked; only valid literals are passed.
Ipv4 Ip(const char* text) { return *ParseIpv4(text); }

class ReplyHandling : public ::testing::Test {
 protected:
  // Binds references to the fixture's members, so each applied reply changes `nodes` and `*model`
  // in place.
  ReplyTables tables() { return ReplyTables{nodes, *model, code_page}; }
  std::vector<std::string> NodeOrder() const {
    std::vector<std::string> order;
    for (const NodeInfo& node : nodes) order.push_back(node.ip.ToText());
    return order;
  }
  std::vector<std::string> InputNames() const {
    std::vector<std::string> names;
    for (const InputNode& input : model->inputs) names.push_back(input.name);
    return names;
  }

  NodeTable nodes;
  std::unique_ptr<DesignModel> model = std::make_unique<DesignModel>();
  CodePage code_page{"CP936"};
};

TEST_F(ReplyHandling, OutputAnswersKeepOneSortedRecordPerNode) {
  ApplyOutputReply(tables(), Ip("192.168.1.20"), "{GetNodes;1;t;M1,S,Late;0}");
  ApplyOutputReply(tables(), Ip("10.0.0.5"), "{GetNodes;-1;t;M2,C,Panel;0}");
  ApplyOutputReply(tables(), Ip("192.168.1.3"), "{GetNodes;-1;t;M3,S,Wall;0}");
  ApplyOutputReply(tables(), Ip("192.168.1.20"), "{GetNodes;7;u;M4,S,Again;0}");
  EXPECT_EQ(NodeOrder(), (std::vector<std::string>{"10.0.0.5", "192.168.1.3", "192.168.1.20"}));
  const NodeInfo& again = nodes[2];
  EXPECT_EQ(again.name, "Again");
  EXPECT_EQ(again.assignment, 7);
  EXPECT_EQ(again.tag, "u");
  EXPECT_TRUE(again.present);
}

TEST_F(ReplyHandling, ANodeNameIsStoredInTheWorkstationCodePage) {
  // The name arrives as UTF-8 and is stored converted into the code page's bytes.
  ApplyOutputReply(tables(), Ip("10.0.0.5"), "{GetNodes;0;t;M,C,\xe5\xa4\xa7\xe5\x8e\x85;0}");
  EXPECT_EQ(nodes[0].name, "\xb4\xf3\xcc\xfc");  // the two characters in CP936
}

TEST_F(ReplyHandling, CameraRelaysGetTheirSlotsFromTheModel) {
  InputNode camera;
  camera.type = "I";
  camera.address = Ip("10.0.0.90");
  camera.relay_address = Ip("10.0.0.7");
  model->inputs.push_back(camera);
  ApplyOutputReply(tables(), Ip("10.0.0.7"), "{GetNodes;0;t;DEV_E700_V1,S,R;0}");
  ApplyOutputReply(tables(), Ip("10.0.0.8"), "{GetNodes;0;t;DEV_E700_V1,S,R;0}");
  EXPECT_EQ(nodes[0].camera_slots, 4);
  EXPECT_EQ(nodes[1].camera_slots, 0);
}

TEST_F(ReplyHandling, AnOutputNodeListedAsAnInputIsWithdrawnEverywhere) {
  const Ipv4 node = Ip("10.0.0.7");
  InputNode input;
  input.address = node;
  input.name = "old";
  model->inputs.push_back(input);
  InputNode other;
  other.address = Ip("10.0.0.9");
  model->inputs.push_back(other);
  SignalGroup group;
  group.members.push_back({node, 0});
  group.members.push_back({Ip("10.0.0.9"), 0});
  model->signal_groups.push_back(group);
  MultiInput grid;
  grid.Cell(0, 1) = {node, 0};
  model->multi_inputs.push_back(grid);
  model->matrices[0].uuid = 0;
  model->matrices[0].inputs[2] = MatrixLine{node, 0, {"a", "b", "c", "d", "e"}};

  ApplyOutputReply(tables(), node, "{GetNodes;0;t;M,S,Dec;0}");
  ASSERT_EQ(model->inputs.size(), 1u);
  EXPECT_EQ(model->inputs[0].address, Ip("10.0.0.9"));
  ASSERT_EQ(model->signal_groups[0].members.size(), 1u);
  EXPECT_EQ(model->signal_groups[0].members[0].address, Ip("10.0.0.9"));
  EXPECT_EQ(model->multi_inputs[0].Cell(0, 1), InputRef{});
  EXPECT_TRUE(model->matrices[0].inputs[2].address.IsZero());
  EXPECT_EQ(model->matrices[0].inputs[2].texts[0], "");

  // A sending output node ("D...") is listed again, once, with planned streams.
  ApplyOutputReply(tables(), node, "{GetNodes;0;t;M,D2,null;0}");
  ASSERT_EQ(model->inputs.size(), 2u);
  const InputNode& listed = model->inputs[0];
  EXPECT_EQ(listed.address, node);
  EXPECT_EQ(listed.type, "D2");
  EXPECT_EQ(listed.name, "10.0.0.7");
  EXPECT_TRUE(listed.present);
  EXPECT_EQ(listed.main_stream, PlannedStreamAddress(listed, kMainStream));
  EXPECT_EQ(listed.stream_pair, listed.main_stream + "," + listed.sub_stream);
}

TEST_F(ReplyHandling, EncodersInsertAllTheirChannelsInAddressOrder) {
  ApplyInputReply(tables(), Ip("192.168.1.20"), R"({"id":"DEVKD0004_D300_V1","node_name":"Enc"})");
  ApplyInputReply(tables(), Ip("10.0.0.3"), R"({"input":1,"node_name":null})");
  EXPECT_EQ(InputNames(), (std::vector<std::string>{"10.0.0.3", "Enc-0", "Enc-1", "Enc-2", "Enc-3"}));
  const InputNode& third = model->inputs[3];
  EXPECT_EQ(third.channel, 2);
  EXPECT_EQ(third.type, "S");
  EXPECT_EQ(third.main_stream, "udp://224.168.1.20:45244");
  EXPECT_EQ(third.snapshot_stream, "224.169.1.20:45247");
}

TEST_F(ReplyHandling, AKnownEncoderIsRenamedOnlyWhenItSaysItsName) {
  InputNode known;
  known.address = Ip("10.0.0.3");
  known.name = "kept";
  known.main_stream = "rtsp://cam/main";
  model->inputs.push_back(known);
  // An answer without "node_name" leaves the known input's name, and also its presence, untouched.
  ApplyInputReply(tables(), Ip("10.0.0.3"), R"({"input":1})");
  EXPECT_EQ(model->inputs[0].name, "kept");
  EXPECT_FALSE(model->inputs[0].present);
  ApplyInputReply(tables(), Ip("10.0.0.3"), R"({"input":1,"node_name":"Desk"})");
  ASSERT_EQ(model->inputs.size(), 1u);
  EXPECT_EQ(model->inputs[0].name, "Desk");
  EXPECT_EQ(model->inputs[0].main_stream, "rtsp://cam/main");  // present texts stay
  EXPECT_EQ(model->inputs[0].sub_stream, "udp://224.168.0.3:30013");
  EXPECT_TRUE(model->inputs[0].present);
}

TEST_F(ReplyHandling, AnEncoderThatDoesNotFitIsLeftOutWhole) {
  // Leaves room for exactly two more inputs. A four-channel encoder must be refused as a whole,
  // while the second device fills the last two places.
  for (uint32_t i = 0; i < kMaxInputs - 2; ++i) {
    InputNode input;
    input.address = Ipv4(0x0A000000u + i);
    model->inputs.push_back(input);
  }
  ApplyInputReply(tables(), Ip("192.168.1.20"), R"({"id":"DEVKD0004_D300_V1","node_name":"E"})");
  EXPECT_EQ(model->inputs.size(), kMaxInputs - 2);
  ApplyInputReply(tables(), Ip("192.168.1.21"), R"({"id":"DEVKB0002_D100_V1","node_name":"E"})");
  EXPECT_EQ(model->inputs.size(), kMaxInputs);
}

TEST_F(ReplyHandling, ScanPreparationForgetsPresenceOnTheCallersThread) {
  ApplyOutputReply(tables(), Ip("10.0.0.5"), "{GetNodes;0;t;M,C,P;0}");
  ApplyInputReply(tables(), Ip("10.0.0.3"), R"({"input":1})");
  // An input scan forgets only the inputs' presence. An output scan clears the nodes' presence and
  // model but keeps their records.
  PrepareScan(kInputScan, nodes, *model);
  EXPECT_TRUE(nodes[0].present);
  EXPECT_FALSE(model->inputs[0].present);
  PrepareScan(kOutputScan, nodes, *model);
  EXPECT_FALSE(nodes[0].present);
  EXPECT_EQ(nodes[0].model, "");
  EXPECT_EQ(nodes.size(), 1u);
}

// Zeroes the whole buffer before copying, so bytes left from an earlier use never follow the text.
// `length` is what the reader uses.
void Put(ReplyRing& ring, Ipv4 source, std::string_view text) {
  ReplyRing::Slot* slot = ring.FreeSlot();
  ASSERT_NE(slot, nullptr);
  slot->data.fill(0);
  std::copy(text.begin(), text.end(), slot->data.begin());
  slot->source = source;
  slot->length = static_cast<uint16_t>(text.size());
  ring.Commit();
}

// With every slot committed, `FreeSlot` refuses. The oldest unread slot is still the first
// written, source 1, and one `Release` frees a place.
TEST(ReplyRingTest, AFullRingRefusesTheNewestAndKeepsEveryUnreadSlot) {
  ReplyRing ring;
  for (size_t i = 0; i < ReplyRing::kSlots; ++i)
    Put(ring, Ipv4(static_cast<uint32_t>(i + 1)), "x");
  EXPECT_EQ(ring.FreeSlot(), nullptr);
  ASSERT_NE(ring.Oldest(), nullptr);
  EXPECT_EQ(ring.Oldest()->source, Ipv4(1));
  ring.Release();
  EXPECT_NE(ring.FreeSlot(), nullptr);
}

TEST(ReplyRingTest, TheWorkerNotifiesOnceUntilTheReaderAsksAgain) {
  ReplyRing ring;
  ReplyRing::Slot* slot = ring.FreeSlot();
  slot->length = 0;
  // `Commit` returns true only when the reader is waiting. After one notice, further commits stay
  // silent until `WaitForNotice` finds the ring empty and re-arms it.
  EXPECT_TRUE(ring.Commit());   // the reader was waiting: notify
  slot = ring.FreeSlot();
  slot->length = 0;
  EXPECT_FALSE(ring.Commit());  // a notice is outstanding
  ring.Release();
  EXPECT_FALSE(ring.WaitForNotice());  // not empty yet: read on
  ring.Release();
  EXPECT_TRUE(ring.WaitForNotice());
  ring.FreeSlot()->length = 0;
  EXPECT_TRUE(ring.Commit());
}

TEST_F(ReplyHandling, DrainingFilesEveryKindAndIgnoresTheRest) {
  ReplyRing ring;
  Put(ring, Ip("10.0.0.5"), "{GetNodes;0;t;M,C,P;0}");
  Put(ring, Ip("10.0.0.3"), R"({"input":1,"node_name":"E"})");
  Put(ring, Ip("10.0.0.4"), "hello");
  DrainResult result = DrainReplies(ring, tables());
  // "hello" counts as handled although no record is made from it. Only the "GetNodes" sender is
  // listed as an output node.
  EXPECT_EQ(result.handled, 3u);
  EXPECT_EQ(result.output_nodes, std::vector<Ipv4>{Ip("10.0.0.5")});
  EXPECT_EQ(nodes.size(), 1u);
  EXPECT_EQ(InputNames(), std::vector<std::string>{"E"});
  EXPECT_EQ(ring.Oldest(), nullptr);
}

}  // namespace
}  // namespace rivo
