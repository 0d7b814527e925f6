/*
 * Turns the input table of a design into UDP command sets that switch its streams on and off,
 * edits which output nodes relay which cameras, and finds inputs of different nodes whose streams
 * land on the same ports. TransmitOnSet and TransmitOffSet walk the inputs in table order,
 * choosing the command form by whether an input is an encoder channel. The relay functions change
 * NodeInfo::camera_slots and the model's camera bindings, which both count against each other.
 * FindCollidingInputs builds each input's deduplicated ports first, then pairs inputs through a
 * port-to-users map; FindStreamCollisions only renders those pairs as translated lines.
 */
#include "net/multicast_plan.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "model/node_use.h"
#include "net/command_texts.h"
#include "net/net_addresses.h"

namespace rivo {

namespace {

// Inputs of type "S" are encoder channels; any other type is treated as a node that sends with its
// own encoder.
bool IsEncoderChannel(const InputNode& input) {
  return input.type == "S";
}

void AppendTo(Datagrams& out, Ipv4 to, uint16_t port, std::string text) {
  out.push_back(Datagram{to, port, std::move(text)});
}

// A node that also sends: its own encoder, configured on the control port.
void SendingNodeOn(const InputNode& input, Datagrams& out) {
  // Audio has no address of its own here: it is sent to the main stream's group and port.
  if (auto main = SplitUdpStream(input.main_stream)) {
    AppendTo(out, input.address, kNodeControlPort, VencMulticast("main", main->group, main->port));
    AppendTo(out, input.address, kNodeControlPort, VencMulticast("audio", main->group, main->port));
  }
  if (auto sub = SplitUdpStream(input.sub_stream)) {
    AppendTo(out, input.address, kNodeControlPort, VencMulticast("sub0", sub->group, sub->port));
  }
  if (auto snap = SplitGroupAndPort(input.snapshot_stream)) {
    AppendTo(out, input.address, kNodeControlPort, VencSnapMulticast(snap->group, snap->port));
  }
}

// An encoder channel in use: its streams and audio go to the planned groups.
void EncoderChannelOn(const InputNode& input, Datagrams& out) {
  const int32_t channel = input.channel;
  // Both the HDMI and the analogue audio of the channel follow the main stream's group and port.
  if (auto main = SplitUdpStream(input.main_stream)) {
    AppendTo(out, input.address, kEncoderConfigPort,
             SetMulticast(channel, "main", main->group, main->port));
    AppendTo(out, input.address, kEncoderConfigPort,
             SetAuMulticastHdmi(channel, main->group, main->port));
    AppendTo(out, input.address, kEncoderConfigPort,
             SetAuMulticastAnalogue(channel, main->group, main->port));
  }
  if (auto sub = SplitUdpStream(input.sub_stream)) {
    AppendTo(out, input.address, kEncoderConfigPort,
             SetMulticast(channel, "sub0", sub->group, sub->port));
  }
  if (auto snap = SplitGroupAndPort(input.snapshot_stream)) {
    AppendTo(out, input.address, kEncoderConfigPort,
             SetSnapMulticast(channel, snap->group, snap->port));
  }
}

// An encoder channel no signal group uses: the encoder keeps its own settings.
void EncoderOwnSettingsOn(const InputNode& input, Datagrams& out) {
  // Unlike EncoderChannelOn, these commands carry no group or port, so they go out even when the
  // input's stream texts are empty.
  AppendTo(out, input.address, kEncoderConfigPort, TaggedSetMulticast("main", Multicast::kOn));
  AppendTo(out, input.address, kEncoderConfigPort, TaggedSetMulticast("sub0", Multicast::kOn));
  AppendTo(out, input.address, kEncoderConfigPort, TaggedSetSnapMulticast(Multicast::kOn));
  for (std::string_view audio : kEncoderAudioNames) {
    AppendTo(out, input.address, kEncoderConfigPort, TaggedSetAuMulticast(audio, Multicast::kOn));
  }
}

// The multicast destinations an input's texts name, "group:port", each once.
std::vector<std::string> StreamEndpoints(const InputNode& input) {
  std::vector<std::string> endpoints;
  // Takes the optional result of a split directly, so a stream text that is not "udp:" or has no
  // ":" adds nothing.
  auto add = [&endpoints](std::optional<GroupAndPort> split) {
    if (!split) return;
    // Streams collide on their port alone: a node that receives two groups
    // on one port cannot tell them apart, and the port rule keeps only the
    // third octet modulo 10 (192.168.1.20 and 192.168.11.20 share ports).
    std::string endpoint(split->port);
    if (std::find(endpoints.begin(), endpoints.end(), endpoint) == endpoints.end()) {
      endpoints.push_back(std::move(endpoint));
    }
  };
  add(SplitUdpStream(input.main_stream));
  add(SplitUdpStream(input.sub_stream));
  add(SplitGroupAndPort(input.snapshot_stream));
  // A relayed camera's pair names the groups its relay sends to.
  const std::string_view pair = input.stream_pair;
  const size_t comma = pair.find(',');
  add(SplitUdpStream(pair.substr(0, comma)));
  if (comma != std::string_view::npos) add(SplitUdpStream(pair.substr(comma + 1)));
  return endpoints;
}

std::string DescribeInput(const InputNode& input) {
  std::string out = "\"" + input.name + "\" (" + input.address.ToText();
  if (input.channel != 0) out += "-" + std::to_string(input.channel);
  return out + ")";
}

}  // namespace

std::optional<GroupAndPort> SplitGroupAndPort(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  return GroupAndPort{text.substr(0, colon), text.substr(colon + 1)};
}

std::optional<GroupAndPort> SplitUdpStream(std::string_view text) {
  if (!text.starts_with("udp:")) return std::nullopt;
  return SplitGroupAndPort(text.size() > 6 ? text.substr(6) : std::string_view());
}

Datagrams TransmitOnSet(const DesignModel& model) {
  Datagrams out;
  for (const InputNode& input : model.inputs) {
    // Address 0 means the input has no node to talk to.
    if (input.address.IsZero()) continue;
    if (!IsEncoderChannel(input)) {
      SendingNodeOn(input, out);
    } else if (input.in_use) {
      EncoderChannelOn(input, out);
    } else {
      EncoderOwnSettingsOn(input, out);
    }
  }
  return out;
}

Datagrams TransmitOffSet(const DesignModel& model) {
  Datagrams out;
  for (const InputNode& input : model.inputs) {
    if (input.address.IsZero()) continue;
    const Ipv4 to = input.address;
    if (!IsEncoderChannel(input)) {
      // A sending node is switched off with the same four names, whatever its stream texts say.
      for (std::string_view name : {"main", "sub0", "audio", "snap"}) {
        AppendTo(out, to, kNodeControlPort, VencMulticastOff(name));
      }
      continue;
    }
    AppendTo(out, to, kEncoderConfigPort, TaggedSetMulticast("main", Multicast::kOff));
    AppendTo(out, to, kEncoderConfigPort, TaggedSetMulticast("sub0", Multicast::kOff));
    for (std::string_view audio : kEncoderAudioNames) {
      AppendTo(out, to, kEncoderConfigPort, TaggedSetAuMulticast(audio, Multicast::kOff));
    }
    AppendTo(out, to, kEncoderConfigPort, TaggedSetSnapMulticast(Multicast::kOff));
    // The marks go to their own port, after every multicast switch of the channel.
    AppendTo(out, to, kEncoderMarksPort, std::string(kClearMark));
    AppendTo(out, to, kEncoderMarksPort, std::string(kEndMark));
  }
  return out;
}

std::vector<int32_t> ListRelayCandidates(const DesignModel& model, const NodeTable& nodes) {
  std::vector<int32_t> candidates;
  for (size_t i = 0; i < nodes.size(); ++i) {
    // Bits 0 means the node has no panel cell, KVM screen or matrix line in the design.
    if (FindNodeUse(model, nodes[i].ip).bits == 0) candidates.push_back(static_cast<int32_t>(i));
  }
  return candidates;
}

void EnableRelay(NodeInfo& node) {
  // Setting a slot count is what makes a node a relay; 0 slots means it relays nothing.
  node.camera_slots = IsE700Model(node.model) ? 4 : 9;
}

void DisableRelay(DesignModel& model, NodeInfo& node) {
  // Cameras are released before the slots drop to 0, so none stays bound to a node that no longer
  // relays.
  ReleaseCamerasOf(model, node.ip);
  node.camera_slots = 0;
}

void ToggleRelay(DesignModel& model, NodeTable& nodes, int32_t node_index) {
  // An index outside the table is ignored.
  if (node_index < 0 || static_cast<size_t>(node_index) >= nodes.size()) return;
  NodeInfo& node = nodes[static_cast<size_t>(node_index)];
  if (node.camera_slots == 0) {
    EnableRelay(node);
  } else {
    DisableRelay(model, node);
  }
}

void ToggleCamera(DesignModel& model, const NodeTable& nodes, int32_t camera,
                  int32_t selected_node) {
  if (camera < 0 || static_cast<size_t>(camera) >= model.inputs.size()) return;
  const size_t index = static_cast<size_t>(camera);
  const bool selected = selected_node >= 0 && static_cast<size_t>(selected_node) < nodes.size();
  if (!selected) {
    ReleaseCamera(model, index);
    return;
  }
  const NodeInfo& node = nodes[static_cast<size_t>(selected_node)];
  // A second toggle on the same camera and node undoes the first.
  if (model.inputs[index].relay_address == node.ip) {
    ReleaseCamera(model, index);
  } else if (CountRelayedCameras(model, node.ip) < node.camera_slots) {
    BindCamera(model, index, node.ip);
  }
}

void AutoAssign(DesignModel& model, const NodeTable& nodes,
                std::span<const int32_t> relay_candidates) {
  for (size_t i = 0; i < model.inputs.size(); ++i) {
    if (IsCamera(model.inputs[i])) {
      ReleaseCamera(model, i);
    } else {
      // Non-camera inputs lose any relay address without going through ReleaseCamera.
      model.inputs[i].relay_address = Ipv4();
    }
  }
  auto relay = relay_candidates.begin();
  int32_t used = 0;
  for (size_t i = 0; i < model.inputs.size(); ++i) {
    if (!IsCamera(model.inputs[i])) continue;
    // Skip relays that are full, or were never relays.
    while (relay != relay_candidates.end() &&
           (*relay < 0 || static_cast<size_t>(*relay) >= nodes.size() ||
            used >= nodes[static_cast<size_t>(*relay)].camera_slots)) {
      ++relay;
      // The count restarts for each new relay; with slots 4 and 9, six cameras go four to the
      // first node and two to the second.
      used = 0;
    }
    // Once the candidates run out, the remaining cameras stay released.
    if (relay == relay_candidates.end()) return;
    BindCamera(model, i, nodes[static_cast<size_t>(*relay)].ip);
    ++used;
  }
}

std::vector<StreamCollision> FindCollidingInputs(const DesignModel& model) {
  std::vector<std::vector<std::string>> endpoints;
  std::map<std::string, std::vector<size_t>> users;
  for (size_t i = 0; i < model.inputs.size(); ++i) {
    // Each input's ports are already deduplicated, so an input appears at most once in any users
    // list, and the lists are in ascending index order.
    endpoints.push_back(StreamEndpoints(model.inputs[i]));
    for (const std::string& endpoint : endpoints.back())
      users[endpoint].push_back(i);
  }
  std::vector<StreamCollision> collisions;
  std::set<std::pair<size_t, size_t>> reported;
  for (size_t i = 0; i < model.inputs.size(); ++i) {
    for (const std::string& endpoint : endpoints[i]) {
      for (size_t j : users[endpoint]) {
        // Only later inputs are paired, so each pair is met from its lower index; inputs on the
        // same node address are never reported against each other.
        if (j <= i || model.inputs[j].address == model.inputs[i].address) continue;
        // The set keeps a pair that shares several ports to one report, naming the first shared
        // port in the first input's endpoint order.
        if (reported.insert({i, j}).second) collisions.push_back(StreamCollision{i, j, endpoint});
      }
    }
  }
  return collisions;
}

std::vector<std::string> FindStreamCollisions(const DesignModel& model,
                                              const TranslationTable& translation) {
  std::vector<std::string> lines;
  for (const StreamCollision& c : FindCollidingInputs(model)) {
    lines.push_back(InputPairText(translation, "Inputs %s and %s share the stream port %s",
                                  model.inputs[c.first], model.inputs[c.second], c.port));
  }
  return lines;
}

std::string InputPairText(const TranslationTable& translation, std::string_view format,
                          const InputNode& first, const InputNode& second,
                          const std::string& shared) {
  return translation.Format(format, {DescribeInput(first), DescribeInput(second), shared});
}

}  // namespace rivo
