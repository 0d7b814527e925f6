#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/camera_relays.h"
#include "model/design_model.h"
#include "model/node_table.h"
#include "model/translation.h"
#include "net/datagram.h"

namespace rivo {

// A multicast destination as the nodes take it: two texts.
struct GroupAndPort {
  std::string_view group;
  std::string_view port;
};

// "group:port" split at its first ":"; nothing when the text has no ":".
std::optional<GroupAndPort> SplitGroupAndPort(std::string_view text);

// A stream address "udp://group:port": the text after its first six
// characters, split at its first ":". Nothing when the text does not begin
// "udp:" (an RTSP address, for one) or has no port.
std::optional<GroupAndPort> SplitUdpStream(std::string_view text);

// The commands that switch every input stream on with its planned address,
// in input table order; inputs with address 0 are left out. Encoder channels
// get their planned groups while their in-use flag is set (MarkInputsInUse),
// and are told to use their own settings otherwise. A stream address that
// cannot be split into a group and a port leaves its commands out rather
// than sending empty fields.
Datagrams TransmitOnSet(const DesignModel& model);

// The commands that switch every input stream off, in input table order.
Datagrams TransmitOffSet(const DesignModel& model);

// --- Camera relaying ---------------------------------------------------------
//
// A camera input (type "I") can be relayed by one output node that is free in
// the design (no panel cell, KVM screen or matrix line); the node multicasts
// the camera's streams under the camera's planned addresses. Binding and
// releasing also rewrite the first data text of the camera's input line in
// every matrix in use that switches something.

// Indices, in table order, of the nodes that may relay cameras: those that
// drive nothing in the design (the Transmit screen lists them).
std::vector<int32_t> ListRelayCandidates(const DesignModel& model, const NodeTable& nodes);

// Makes the node a relay: 4 camera slots for an E700 model, else 9.
void EnableRelay(NodeInfo& node);
// Releases every camera the node relays; it relays none afterwards.
void DisableRelay(DesignModel& model, NodeInfo& node);
// EnableRelay for a node that relays nothing, DisableRelay otherwise.
void ToggleRelay(DesignModel& model, NodeTable& nodes, int32_t node_index);

// With no node selected (-1) or when the selected node already relays the
// camera, releases it; else binds it to the selected node while that node
// has a free slot. A full node leaves the camera as it is.
void ToggleCamera(DesignModel& model, const NodeTable& nodes, int32_t camera,
                  int32_t selected_node);

// Releases every input, then binds the cameras in table order to the relay
// nodes of `relay_candidates` (node indices in table order), filling each
// node's slots before using the next.
void AutoAssign(DesignModel& model, const NodeTable& nodes,
                std::span<const int32_t> relay_candidates);

// --- Collisions --------------------------------------------------------------

// The plan derives groups from the last two octets of an address only, so
// inputs of nodes such as 192.168.1.20 and 10.0.1.20 end up on the same
// streams. (192.168.1.20 and 192.168.11.20 get the same ports, as the port
// rule counts the third octet modulo 10, but their groups differ.) Compares
// the main, sub, snapshot and stream pair addresses of inputs of different
// nodes; one readable line per colliding pair, naming both inputs and the
// first stream they share, for the publish to warn about (translated).
std::vector<std::string> FindStreamCollisions(const DesignModel& model,
                                              const TranslationTable& translation);

// Two inputs that share what they should not, as a question names them:
// `format` (translated here) with marks for both inputs and what they
// share, "Inputs %s and %s share the stream port %s" giving
// "Inputs "Lobby" (192.168.1.20) and "Hall" (10.0.1.20) share the stream
// port 31104".
std::string InputPairText(const TranslationTable& translation, std::string_view format,
                          const InputNode& first, const InputNode& second,
                          const std::string& shared);

// The colliding pairs themselves: input indices (first < second) and the
// port they share, each pair once, in input order.
struct StreamCollision {
  size_t first = 0;
  size_t second = 0;
  std::string port;
};
std::vector<StreamCollision> FindCollidingInputs(const DesignModel& model);

}  // namespace rivo
