/*
 * Exercises UdpSocket on loopback addresses. A unicast datagram arrives with its sender's address,
 * and a silent receive times out. A multicast send reaches two sockets sharing the group's port,
 * and broadcast sends fail until enabled. A second exclusive bind of a taken port fails and leaves
 * that socket closed.
 */
#include "platform/udp.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace rivo {
namespace {

constexpr Ipv4 kDesigner = Ipv4::FromOctets(127, 0, 0, 1);
constexpr Ipv4 kNode = Ipv4::FromOctets(127, 0, 0, 9);

std::string ReceiveText(UdpSocket& socket, Ipv4* source = nullptr, int timeout_ms = 1000) {
  std::array<uint8_t, 256> buffer{};
  int got = socket.Receive(buffer, source, nullptr, timeout_ms);
  return got < 0 ? "<none>" : std::string(buffer.begin(), buffer.begin() + got);
}

TEST(UdpSocket, UnicastCarriesTheSourceAndTimesOutWhenSilent) {
  UdpSocket node, designer;
  // Port 0 lets the system pick a free port, which LocalPort reads back.
  ASSERT_TRUE(node.Open(kNode, 0));
  ASSERT_TRUE(designer.Open(kDesigner, 0));
  ASSERT_TRUE(designer.SendTo(kNode, node.LocalPort(), "{GetNodes}"));
  Ipv4 source;
  EXPECT_EQ(ReceiveText(node, &source), "{GetNodes}");
  EXPECT_EQ(source, kDesigner);
  EXPECT_EQ(ReceiveText(node, nullptr, 50), "<none>");
}

TEST(UdpSocket, GroupSendsReachEveryMemberBoundToTheGroup) {
  constexpr Ipv4 group = Ipv4::FromOctets(224, 168, 1, 1);
  UdpSocket first, second, designer;
  for (UdpSocket* member : {&first, &second}) {
    // kSharePort lets both members bind the same group port.
    ASSERT_TRUE(member->Open(group, 41234, UdpSocket::Sharing::kSharePort));
    ASSERT_TRUE(member->JoinGroup(group, kNode));
  }
  ASSERT_TRUE(designer.Open(kDesigner, 0));
  ASSERT_TRUE(designer.SendTo(group, 41234, "{Uploaded}"));
  EXPECT_EQ(ReceiveText(first), "{Uploaded}");
  EXPECT_EQ(ReceiveText(second), "{Uploaded}");
}

TEST(UdpSocket, BroadcastNeedsToBeEnabled) {
  UdpSocket listener, designer;
  ASSERT_TRUE(listener.Open(Ipv4(), 11, UdpSocket::Sharing::kSharePort));
  ASSERT_TRUE(designer.Open(kDesigner, 0));
  // Until EnableBroadcast is called, a send to the all-ones address is refused.
  EXPECT_FALSE(designer.SendTo(Ipv4::AllOnes(), 11, "FIND_NODE_UNI"));
  ASSERT_TRUE(designer.EnableBroadcast());
  ASSERT_TRUE(designer.SendTo(Ipv4::AllOnes(), 11, "FIND_NODE_UNI"));
  EXPECT_EQ(ReceiveText(listener), "FIND_NODE_UNI");
}

TEST(UdpSocket, ABoundPortIsRefusedToASecondExclusiveSocket) {
  UdpSocket first, second;
  ASSERT_TRUE(first.Open(kDesigner, 0));
  EXPECT_FALSE(second.Open(kDesigner, first.LocalPort()));
  EXPECT_FALSE(second.is_open());
  EXPECT_FALSE(second.SendTo(kNode, 1, "x"));
}

}  // namespace
}  // namespace rivo
