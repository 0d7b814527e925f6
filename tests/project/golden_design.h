#pragma once

// A small hand-made design with one item of every kind, used by the golden
// file tests: two ordinary pages besides the global page, composites with
// their sub-items, groups with a nested group, inputs of all three forms, a
// multi-input, signal groups, two users and a KVM seat.

#include "model/design_model.h"
#include "model/node_table.h"
#include "model/templates.h"

namespace rivo::testing {

// The addresses the design uses.
inline const Ipv4 kEncoder = Ipv4::FromOctets(192, 168, 1, 20);
inline const Ipv4 kRtspSource = Ipv4::FromOctets(192, 168, 1, 30);
inline const Ipv4 kCamera = Ipv4::FromOctets(192, 168, 11, 40);
inline const Ipv4 kRelay = Ipv4::FromOctets(192, 168, 1, 99);
inline const Ipv4 kWallNode = Ipv4::FromOctets(192, 168, 1, 101);
inline const Ipv4 kE700Node = Ipv4::FromOctets(192, 168, 1, 102);
inline const Ipv4 kKvmNode = Ipv4::FromOctets(192, 168, 1, 110);

// The discovered nodes the design is saved against.
void AddGoldenNodes(NodeTable& nodes);

// Fills a cleared model (templates as at start-up with an empty
// translation table) with the design.
void BuildGoldenDesign(DesignModel& model);

}  // namespace rivo::testing
