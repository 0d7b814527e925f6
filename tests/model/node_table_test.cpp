/*
 * Checks NodeTable, which keeps node records ordered by IPv4 address and returns each one's
 * position on insert, together with IsE700Model. A lookup answers -1 when the address is absent.
 * The table refuses inserts once it holds kCapacity records. ClearPresence resets the scan fields
 * of each record but keeps what the user assigned.
 */
#include "model/node_table.h"

#include <gtest/gtest.h>

namespace rivo {
namespace {

// A record that differs from the default only in its address, so every other field shows its
// default value.
NodeInfo Node(Ipv4 ip) {
  NodeInfo node;
  node.ip = ip;
  return node;
}

TEST(NodeTable, KeepsNodesSortedByAddress) {
  NodeTable table;
  EXPECT_EQ(table.FindNodeByIp(Ipv4::FromOctets(10, 0, 0, 5)), -1);
  const Ipv4 a = Ipv4::FromOctets(192, 168, 1, 20);
  const Ipv4 b = Ipv4::FromOctets(10, 0, 0, 5);
  const Ipv4 c = Ipv4::FromOctets(192, 168, 1, 3);
  // Each insert returns where the record landed: a goes to 0, then b, being lower, also goes to 0,
  // and c falls between them at 1.
  EXPECT_EQ(table.Insert(Node(a)), 0);
  EXPECT_EQ(table.Insert(Node(b)), 0);
  EXPECT_EQ(table.Insert(Node(c)), 1);
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0].ip, b);
  EXPECT_EQ(table[1].ip, c);
  EXPECT_EQ(table[2].ip, a);
  EXPECT_EQ(table.FindNodeByIp(a), 2);
  EXPECT_EQ(table.FindNodeByIp(Ipv4::FromOctets(192, 168, 1, 21)), -1);
  // These are the defaults of a fresh record: role "S", tag "0" and no assignment (-1).
  EXPECT_EQ(table[0].role, "S");
  EXPECT_EQ(table[0].tag, "0");
  EXPECT_EQ(table[0].assignment, -1);
}

TEST(NodeTable, TheNodeAfterTheLastRecordIsRefused) {
  NodeTable table;
  // The addresses rise in steps of 7 from 0x0A000000, so each insert lands at the end and none can
  // collide.
  for (uint32_t i = 0; i < NodeTable::kCapacity; ++i) {
    ASSERT_GE(table.Insert(Node(Ipv4(0x0A000000u + i * 7))), 0);
  }
  EXPECT_TRUE(table.full());
  // The refused address is lower than every stored one, so accepting it would have changed
  // position 0; the next check shows it did not.
  EXPECT_EQ(table.Insert(Node(Ipv4(0x01000000u))), -1);
  EXPECT_EQ(table.size(), NodeTable::kCapacity);
  EXPECT_EQ(table[0].ip, Ipv4(0x0A000000u));
}

TEST(NodeTable, AScanStartForgetsPresenceAndModelsButKeepsRecords) {
  NodeTable table;
  NodeInfo node = Node(Ipv4::FromOctets(10, 0, 0, 1));
  node.present = true;
  node.model = "X_E700_V1";
  node.assignment = 3;
  table.Insert(node);
  // ClearPresence clears present and model but leaves the assignment at 3.
  table.ClearPresence();
  EXPECT_FALSE(table[0].present);
  EXPECT_TRUE(table[0].model.empty());
  EXPECT_EQ(table[0].assignment, 3);
}

// A match must be preceded by at least one character. "_E700" at position 0, a bare "E700" and the
// empty string are all refused.
TEST(NodeTable, E700ModelsAreRecognisedAfterTheFirstCharacter) {
  EXPECT_TRUE(IsE700Model("X_E700_V1"));
  EXPECT_TRUE(IsE700Model("HDX_E700_V1.2"));
  EXPECT_FALSE(IsE700Model("_E700_V1"));
  EXPECT_FALSE(IsE700Model("E700"));
  EXPECT_FALSE(IsE700Model(""));
}

}  // namespace
}  // namespace rivo
