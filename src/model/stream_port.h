#pragma once

#include <cstdint>
#include <string>

#include "model/installation.h"

namespace rivo {

// Stream kinds of the multicast plan.
inline constexpr int kMainStream = 0;
inline constexpr int kSubStream = 1;
inline constexpr int kSnapshotStream = 3;

// The port of stream `kind` of an input: derived from the third and fourth
// octets of its address and its channel, so every panel can find a stream
// without asking. Channel 0: 30000 + 1024 x (c mod 10) + 4 x d + kind;
// other channels: 44996 + 12 x d + 4 x channel + kind, modulo 65536.
uint16_t StreamPort(const InputNode& input, int kind);

// The planned stream addresses of an input: "udp://224.168.c.d:port" for the
// main and sub stream, "224.169.c.d:port" for the snapshot.
std::string PlannedStreamAddress(const InputNode& input, int kind);

// Gives the input's stream addresses the ports of the plan, keeping their
// hosts: a main or sub stream "udp://host:port" and the snapshot address
// "host:port" (an empty one stays empty: the next save plans it whole). The
// stream pair becomes main + "," + sub.
void ReplanStreamPorts(InputNode& input);

// Snapshot port of a wall cell's node, used when another panel clones it.
uint16_t CellSnapshotPort(Ipv4 node);

}  // namespace rivo
