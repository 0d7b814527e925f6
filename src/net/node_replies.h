#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rivo {

// What a datagram that arrived during a scan is.
enum class ReplyKind {
  kOutputNode,  // "{GetNodes;...}": a decoder, KVM seat, relay or panel
  kInputNode,   // an encoder's JSON answer
  kOther,
};

ReplyKind ClassifyReply(std::string_view text);

// Names and fields from the network end up in project files, KVM seat files
// and command texts, whose fields are separated by "," ";" "|" "{" "}" and
// quotes. Control characters are removed, those separators become "_", and
// the text is cut after `max_characters` characters (never inside a UTF-8
// sequence; broken sequences become "?").
inline constexpr size_t kMaxNodeTextCharacters = 63;
std::string CleanNodeText(std::string_view utf8, size_t max_characters = kMaxNodeTextCharacters);

// An output node's answer: "{GetNodes;" assignment ";" tag ";" model ","
// role "," name ";" trailer "}". Fields are cleaned UTF-8.
struct OutputReply {
  int32_t assignment = 0;
  std::string tag;
  std::string model;
  std::string role = "S";
  std::string name;
};

// Reads an output node's answer; nothing when the text is not one.
std::optional<OutputReply> ParseOutputReply(std::string_view text);

// An encoder's answer. `name` is the cleaned UTF-8 value of "node_name";
// empty (or "null" on the wire) means the node is named after its address.
struct InputReply {
  int channels = 1;
  bool has_name = false;  // the answer carries a "node_name" key
  std::string name;
};

InputReply ParseInputReply(std::string_view text);

}  // namespace rivo
