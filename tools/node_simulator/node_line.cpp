/*
 * Turns node lines into SimulatedNode values and builds the text each node answers to a search.
 * ParseNodeLine splits a line into key=value tokens, decodes "%20" and rejects duplicate keys. It
 * then requires kind and ip, applies every other key through ApplyKey, and fills defaults for keys
 * the line left out. DiscoveryReply formats a parsed node as a "{GetNodes;...}" record for output
 * kinds or as JSON for encoders, with the channel count read from the device id.
 */
#include "node_line.h"

#include <charconv>
#include <map>
#include <string>

namespace rivo::sim {
namespace {

constexpr std::string_view kBlanks = " \t";

// The whole text must be a decimal int: "-5" passes, while "+5", " 5", "12x" and values outside
// int fail.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// "%20" is the only escape: a node line is split at blanks, and names with
// blanks are what tests of the designer's name handling want.
std::string DecodeValue(std::string_view value) {
  // "Wall%201" gives "Wall 1". A lone "%" or "%2" is copied as it is; after a match, i += 2 plus
  // the loop's ++i steps past all three characters.
  std::string decoded;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value.substr(i, 3) == "%20") {
      decoded += ' ';
      i += 2;
    } else {
      decoded += value[i];
    }
  }
  return decoded;
}

// Compares with KindName, so the accepted words are exactly the names KindName returns.
std::optional<NodeKind> ParseKind(std::string_view text) {
  for (NodeKind kind : {NodeKind::kEncoder, NodeKind::kDecoder, NodeKind::kKvm, NodeKind::kRelay,
                        NodeKind::kPanel}) {
    if (text == KindName(kind)) return kind;
  }
  return std::nullopt;
}

// Used only when the line has no model=; every kind but relay and panel gets the same default.
std::string DefaultModel(NodeKind kind) {
  switch (kind) {
    case NodeKind::kRelay:
      return "DEVKA_E700_V1";
    case NodeKind::kPanel:
      return "PANEL_C100_V1";
    default:
      return "DEVKA_D100_V1";
  }
}

// Backslash-escapes only the quote and the backslash; every other byte is copied as it is.
void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
}

// `error` may be null. Always returns false, so callers can return Fail(...) directly.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// Applies one key of a node line to `node`.
bool ApplyKey(std::string_view key, const std::string& value, SimulatedNode& node, std::string* error) {
  if (key == "ip") {
    std::optional<Ipv4> ip = ParseDottedAddress(value);
    if (!ip || ip->Octet(0) != 127 || *ip == Ipv4::FromOctets(127, 0, 0, 1))
      return Fail(error,
                  "ip must be a 127.x.x.x address other than 127.0.0.1, not \"" + value + "\"");
    node.ip = *ip;
  } else if (key == "name") {
    node.name = value;
  } else if (key == "model") {
    node.model = value;
  } else if (key == "role") {
    node.role = value;
  } else if (key == "tag") {
    node.tag = value;
  } else if (key == "assignment") {
    std::optional<int> number = ParseInt(value);
    if (!number) return Fail(error, "assignment must be a whole number, not \"" + value + "\"");
    node.assignment = *number;
  } else if (key == "id") {
    node.device_id = value;
  } else if (key == "ack") {
    if (value == "ok") {
      node.ack = AckMode::kOk;
    } else if (value == "refuse") {
      node.ack = AckMode::kRefuse;
    } else if (value == "silent") {
      node.ack = AckMode::kSilent;
    } else {
      return Fail(error, "ack must be ok, refuse or silent, not \"" + value + "\"");
    }
  } else if (key == "loss") {
    std::optional<int> number = ParseInt(value);
    // Both ends are inclusive, so 0 and 100 are accepted.
    if (!number || *number < 0 || *number > 100)
      return Fail(error, "loss must be a percentage from 0 to 100, not \"" + value + "\"");
    node.loss_percent = *number;
  } else if (key == "serve") {
    if (value != "silent" && value != "on")
      return Fail(error, "serve must be silent or on, not \"" + value + "\"");
    node.serves_downloads = value == "on";
  } else if (key == "wrong_total") {
    std::optional<int> number = ParseInt(value);
    // Leaving the key out keeps the struct's 0; written values must lie from 1 to 1000.
    if (!number || *number < 1 || *number > 1000)
      return Fail(error,
                  "wrong_total must be a number of packets from 1 to 1000, not \"" + value + "\"");
    node.wrong_total = *number;
  } else if (key == "discovery") {
    if (value != "off" && value != "on")
      return Fail(error, "discovery must be off or on, not \"" + value + "\"");
    node.answers_discovery = value == "on";
  } else if (key == "reply") {
    // DiscoveryReply returns this text in place of the node's own answer, whatever its kind.
    node.reply = value;
  } else {
    // kind never arrives here, because ParseNodeLine skips it; any other unknown key fails the
    // whole line.
    return Fail(error, "unknown key \"" + std::string(key) + "\"");
  }
  return true;
}

}  // namespace

bool IsOutputKind(NodeKind kind) {
  return kind != NodeKind::kEncoder;
}

std::string_view KindName(NodeKind kind) {
  switch (kind) {
    case NodeKind::kEncoder:
      return "encoder";
    case NodeKind::kDecoder:
      return "decoder";
    case NodeKind::kKvm:
      return "kvm";
    case NodeKind::kRelay:
      return "relay";
    case NodeKind::kPanel:
      return "panel";
  }
  // Reached only for a value outside the enum, which then gets the decoder's name.
  return "decoder";
}

// Each of the first three parts ends at a dot, and the fourth takes the rest. "127.0.0" fails at
// the third search, and "1.2.3.4.5" fails because "4.5" is not a number.
std::optional<Ipv4> ParseDottedAddress(std::string_view text) {
  uint32_t octets[4] = {};
  for (int i = 0; i < 4; ++i) {
    size_t dot = i < 3 ? text.find('.') : text.size();
    if (dot == std::string_view::npos) return std::nullopt;
    std::string_view part = text.substr(0, dot);
    // Parts longer than three characters fail, so "0127" is rejected; "010" is read as decimal 10.
    std::optional<int> value = part.size() <= 3 ? ParseInt(part) : std::nullopt;
    if (!value || *value < 0 || *value > 255) return std::nullopt;
    octets[i] = static_cast<uint32_t>(*value);
    text.remove_prefix(i < 3 ? dot + 1 : dot);
  }
  return Ipv4::FromOctets(octets[0], octets[1], octets[2], octets[3]);
}

std::optional<SimulatedNode> ParseNodeLine(std::string_view line, std::string* error) {
  // Collect first, so the kind's defaults apply whatever order the keys come in.
  std::map<std::string, std::string, std::less<>> values;
  while (true) {
    size_t start = line.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) break;
    line.remove_prefix(start);
    // With no blank left, end is npos: the token is the rest of the line, and removing it empties
    // the line.
    size_t end = line.find_first_of(kBlanks);
    std::string_view token = line.substr(0, end);
    line.remove_prefix(token.size());
    size_t equals = token.find('=');
    // A token with no "=" or starting with "=" is rejected; "name=" is accepted with an empty
    // value.
    if (equals == std::string_view::npos || equals == 0) {
      Fail(error, "expected key=value, not \"" + std::string(token) + "\"");
      return std::nullopt;
    }
    std::string key(token.substr(0, equals));
    // Keys are compared before any decoding, and a second copy of a key fails the line instead of
    // overriding the first.
    if (!values.emplace(key, DecodeValue(token.substr(equals + 1))).second) {
      Fail(error, "key \"" + key + "\" given twice");
      return std::nullopt;
    }
  }

  SimulatedNode node;
  auto kind = values.find("kind");
  if (kind == values.end()) {
    Fail(error, "missing kind= (encoder, decoder, kvm, relay or panel)");
    return std::nullopt;
  }
  std::optional<NodeKind> parsed_kind = ParseKind(kind->second);
  if (!parsed_kind) {
    Fail(error, "kind must be encoder, decoder, kvm, relay or panel, not \"" + kind->second + "\"");
    return std::nullopt;
  }
  node.kind = *parsed_kind;
  // Required here because ApplyKey only checks ip when the key is present; without this check the
  // node would keep a default address.
  if (!values.contains("ip")) {
    Fail(error, "missing ip=");
    return std::nullopt;
  }
  // The map yields keys in sorted order. No key's handling reads another key, so the order written
  // in the line does not matter.
  for (const auto& [key, value] : values) {
    if (key != "kind" && !ApplyKey(key, value, node, error)) return std::nullopt;
  }

  if (!values.contains("name"))
    node.name = std::string(KindName(node.kind)) + "-" + std::to_string(node.ip.Octet(3));
  if (!values.contains("model")) node.model = DefaultModel(node.kind);
  if (!values.contains("role")) node.role = node.kind == NodeKind::kPanel ? "C" : "S";
  // This default id reads as one channel: its characters 5 to 8 are "0001".
  if (!values.contains("id")) node.device_id = "DEVKA0001_D100_V1";
  return node;
}

// For "DEVKD0004_D300_V1", substr(5, 4) is "0004", giving 4. Ids that are shorter than 9, do not
// start with "DEVK", or have a zero or non-numeric count give 1.
int EncoderChannels(std::string_view device_id) {
  // "DEVK" + letter + four digits of channel count.
  if (device_id.size() < 9 || !device_id.starts_with("DEVK")) return 1;
  std::optional<int> count = ParseInt(device_id.substr(5, 4));
  return count && *count > 0 ? *count : 1;
}

std::string DiscoveryReply(const SimulatedNode& node) {
  if (node.reply) return *node.reply;
  if (IsOutputKind(node.kind)) {
    return "{GetNodes;" + std::to_string(node.assignment) + ";" + node.tag + ";" + node.model +
           "," + node.role + "," + node.name + ";0}";
  }
  std::string json = "{\"device_id\":";
  AppendJsonString(json, node.device_id);
  json += ",\"node_name\":";
  AppendJsonString(json, node.name);
  json += ",\"input_num\":" + std::to_string(EncoderChannels(node.device_id));
  // The stream address is built from the node's own address as ToText writes it.
  json += ",\"rtsp\":\"rtsp://" + node.ip.ToText() + "/main\"}";
  return json;
}

}  // namespace rivo::sim
