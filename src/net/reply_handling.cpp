/*
 * Files the answers of a network scan into the discovered-node table and the design's input table.
 * StartScan clears the presence flags through PrepareScan and hands the sweep addresses to the
 * discovery worker. Later, on the interface thread, DrainReplies takes each datagram from the
 * ring, classifies it and passes it to ApplyOutputReply or ApplyInputReply. An output answer
 * updates or adds a node and removes its input entry, relisting it as an input only when its role
 * starts with "D". An encoder answer adds one input entry per channel, inserted so the input table
 * stays in address order.
 */
#include "net/reply_handling.h"

#include <algorithm>

#include "model/stream_port.h"
#include "net/node_replies.h"
#include "net/scan_list.h"
#include "platform/text_file.h"

namespace rivo {
namespace {

// An input without a name is called by its address.
std::string InputName(const std::string& name, Ipv4 source) {
  // A name of "null" counts as no name, like an empty one.
  return name.empty() || name == "null" ? source.ToText() : name;
}

int32_t FirstInputOf(const DesignModel& model, Ipv4 address) {
  // Linear search: returns the first entry with this address, or -1 when there is none.
  for (size_t i = 0; i < model.inputs.size(); ++i) {
    if (model.inputs[i].address == address) return static_cast<int32_t>(i);
  }
  return -1;
}

// Where entries of `address` go to keep the table in address order.
size_t SortedInputPlace(const DesignModel& model, Ipv4 address) {
  size_t place = 0;
  while (place < model.inputs.size() && model.inputs[place].address <= address)
    ++place;
  return place;
}

void FillMissingStreams(InputNode& input) {
  // Only empty addresses are planned, so streams already set are kept; the pair is rebuilt every
  // time as "main,sub".
  if (input.main_stream.empty()) input.main_stream = PlannedStreamAddress(input, kMainStream);
  if (input.sub_stream.empty()) input.sub_stream = PlannedStreamAddress(input, kSubStream);
  if (input.snapshot_stream.empty())
    input.snapshot_stream = PlannedStreamAddress(input, kSnapshotStream);
  input.stream_pair = input.main_stream + "," + input.sub_stream;
}

std::string ChannelName(const std::string& name, int channels, int32_t channel) {
  // E.g. "Desk" on a 4-channel encoder becomes "Desk-2" for channel 2; a one-channel encoder keeps
  // the plain name.
  return channels >= 2 ? name + "-" + std::to_string(channel) : name;
}

// A new entry of the input table, from the blank record, with its planned
// streams.
InputNode NewInput(const DesignModel& model, Ipv4 source, int32_t channel, std::string name,
                   const std::string& type) {
  InputNode input = model.templates.input;
  input.address = source;
  input.channel = channel;
  input.name = std::move(name);
  input.type = type;
  input.present = true;
  // The template's stream addresses are cleared so that FillMissingStreams plans all three afresh
  // for this entry.
  input.main_stream.clear();
  input.sub_stream.clear();
  input.snapshot_stream.clear();
  FillMissingStreams(input);
  return input;
}

void ListSendingOutputNode(ReplyTables& tables, Ipv4 source, const NodeInfo& node) {
  DesignModel& model = tables.model;
  const int32_t existing = FirstInputOf(model, source);
  // An entry still present at this address is refreshed in place rather than listed twice.
  if (existing >= 0) {
    InputNode& input = model.inputs[static_cast<size_t>(existing)];
    input.name = InputName(node.name, source);
    input.present = true;
    input.type = node.role;
    return;
  }
  model.inputs.insert(SortedInputPlace(model, source),
                      NewInput(model, source, 0, InputName(node.name, source), node.role));
}

}  // namespace

void PrepareScan(int flags, NodeTable& nodes, DesignModel& model) {
  if (flags & kOutputScan) nodes.ClearPresence();
  if (flags & kInputScan) {
    for (InputNode& input : model.inputs)
      input.present = false;
  }
}

bool StartScan(Discovery& discovery, int flags, Ipv4 bind, const std::string& scan_list_path,
               NodeTable& nodes, DesignModel& model, std::vector<Ipv4> also) {
  // A refused start returns before PrepareScan, so the tables are left untouched.
  if (!discovery.idle()) return false;
  PrepareScan(flags, nodes, model);
  auto lines = ReadTextLines(scan_list_path);
  // Without a readable scan list, only the `also` addresses are swept.
  std::vector<Ipv4> sweep = lines ? ScanListAddresses(*lines) : std::vector<Ipv4>();
  sweep.insert(sweep.end(), also.begin(), also.end());
  return discovery.Start(flags, bind, std::move(sweep));
}

int32_t ApplyOutputReply(ReplyTables tables, Ipv4 source, std::string_view text) {
  // Only the first 1023 characters are parsed.
  std::optional<OutputReply> reply = ParseOutputReply(text.substr(0, 1023));
  if (!reply) return -1;
  int32_t index = tables.nodes.FindNodeByIp(source);
  if (index < 0) {
    NodeInfo fresh;
    fresh.ip = source;
    index = tables.nodes.Insert(std::move(fresh));
    if (index < 0) return -1;  // the table is full: the node stays unknown
  }
  NodeInfo& node = tables.nodes[static_cast<size_t>(index)];
  node.present = true;
  // Every text field is converted from UTF-8 to the workstation code page before it is stored.
  node.tag = tables.code_page.FromUtf8(reply->tag);
  node.model = tables.code_page.FromUtf8(reply->model);
  node.assignment = reply->assignment;
  node.name = tables.code_page.FromUtf8(reply->name);
  node.role = tables.code_page.FromUtf8(reply->role);
  // Reset first, then set when any camera input (type "I") relays through this node: 4 slots for
  // an E700 model, 9 for any other.
  node.camera_slots = 0;
  for (const InputNode& input : tables.model.inputs) {
    if (input.type == "I" && input.relay_address == source) {
      node.camera_slots = IsE700Model(node.model) ? 4 : 9;
      break;
    }
  }

  // An output node is no input of its own: its old input entry goes, with
  // every reference to it. A sending output node ("D...") comes back as one.
  if (int32_t input = FirstInputOf(tables.model, source); input >= 0)
    WithdrawInput(tables.model, static_cast<size_t>(input));
  if (node.role.starts_with("D")) ListSendingOutputNode(tables, source, node);
  return index;
}

void ApplyInputReply(ReplyTables tables, Ipv4 source, std::string_view text) {
  const InputReply reply = ParseInputReply(text);
  DesignModel& model = tables.model;
  const std::string name = InputName(tables.code_page.FromUtf8(reply.name), source);
  if (FirstInputOf(model, source) >= 0) {
    if (!reply.has_name) return;  // nothing new to say about a known node
    // Every entry of this address is renamed with its own channel number and marked present; this
    // reply's channel count decides only whether the suffix is added.
    for (InputNode& input : model.inputs) {
      if (input.address != source) continue;
      input.name = ChannelName(name, reply.channels, input.channel);
      input.type = "S";
      input.present = true;
      FillMissingStreams(input);
    }
    return;
  }
  // A new encoder comes with all its channels or not at all.
  if (model.inputs.size() + static_cast<size_t>(reply.channels) > kMaxInputs) return;
  // The channels go in one after another from the sorted place, so they stay in channel order; a
  // reply with zero channels adds nothing.
  size_t place = SortedInputPlace(model, source);
  for (int32_t channel = 0; channel < reply.channels; ++channel) {
    model.inputs.insert(
        place++, NewInput(model, source, channel, ChannelName(name, reply.channels, channel), "S"));
  }
}

// `tables` is copied, but it holds references, so every change reaches the caller's tables.
DrainResult DrainReplies(ReplyRing& ring, ReplyTables tables) {
  DrainResult result;
  for (;;) {
    const ReplyRing::Slot* slot = ring.Oldest();
    if (!slot) {
      // Returns only when WaitForNotice confirms the ring is still empty with the notice request
      // in place; if a datagram slipped in meanwhile, the loop reads on.
      if (ring.WaitForNotice()) return result;
      continue;
    }
    const std::string_view text = SlotText(*slot);
    switch (ClassifyReply(text)) {
      case ReplyKind::kOutputNode:
        if (ApplyOutputReply(tables, slot->source, text) >= 0)
          result.output_nodes.push_back(slot->source);
        break;
      case ReplyKind::kInputNode:
        ApplyInputReply(tables, slot->source, text);
        break;
      case ReplyKind::kOther:
        break;
    }
    // Every datagram counts as handled, including ones of another kind. The slot is released only
    // after `text`, a view into the slot, is no longer used, so the writer cannot overwrite it
    // while it is parsed.
    ++result.handled;
    ring.Release();
  }
}

}  // namespace rivo
