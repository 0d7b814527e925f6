#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace rivo::sim {

// What a simulated node plays. Encoders answer the encoder searches; every
// other kind is an output-side node and answers "{GetNodes}".
enum class NodeKind { kEncoder, kDecoder, kKvm, kRelay, kPanel };

// How a node answers a finished upload.
enum class AckMode { kOk, kRefuse, kSilent };

// One simulated node, as written in a node line:
//   kind=decoder ip=127.0.0.2 name=Wall-1 model=DEVKA_D100_V1 role=S assignment=-1 tag=0
// Fields a line leaves out take the defaults of its kind.
struct SimulatedNode {
  NodeKind kind = NodeKind::kDecoder;
  Ipv4 ip;
  std::string name;
  std::string model;           // output nodes
  std::string role;            // output nodes; panels default to "C"
  std::string tag = "0";       // output nodes
  int assignment = -1;         // output nodes
  std::string device_id;       // encoders, e.g. "DEVKD0004_D300_V1" for four channels
  AckMode ack = AckMode::kOk;  // uploads
  int loss_percent = 0;        // share of served download packets dropped
  bool serves_downloads = true;
  // Served packets claim this many packets more than the file has, and every
  // download request, re-requests included, is answered with the whole file
  // again: a node that can never complete a download.
  int wrong_total = 0;
  bool answers_discovery = true;
  std::optional<std::string> reply;  // replaces the discovery answer verbatim
};

bool IsOutputKind(NodeKind kind);
std::string_view KindName(NodeKind kind);

// Reads a node line: blank-separated key=value pairs, "%20" in a value
// standing for a blank. On a fault returns nothing and says why in `error`.
std::optional<SimulatedNode> ParseNodeLine(std::string_view line, std::string* error);

// "127.0.0.2" -> the address; nothing for anything but four decimal octets.
std::optional<Ipv4> ParseDottedAddress(std::string_view text);

// The text a node answers to the search of its kind: the "{GetNodes;...}"
// reply of an output node, the JSON description of an encoder, or `reply`.
std::string DiscoveryReply(const SimulatedNode& node);

// Number of channels an encoder reports for its device id ("DEVKD0004..."
// has four); 1 when the id does not say.
int EncoderChannels(std::string_view device_id);

}  // namespace rivo::sim
