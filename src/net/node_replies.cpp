/*
 * Reads the text replies that nodes send and turns them into fields the designer can store.
 * ClassifyReply decides whether a reply comes from an output node (the "{GetNodes;" form, parsed
 * by ParseOutputReply) or an input node (parsed by ParseInputReply). Both parsers pass every field
 * they keep through CleanNodeText.
 */
#include "net/node_replies.h"

#include <algorithm>

#include "model/value_text.h"

namespace rivo {
namespace {

constexpr std::string_view kOutputPrefix = "{GetNodes;";

// Length of the UTF-8 sequence starting with `lead`, or 0 when it cannot
// start one.
size_t SequenceLength(unsigned char lead) {
  // Leads C0, C1 and F5 to FF return 0, as do continuation bytes 80 to BF.
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsSeparator(char c) {
  // These are the delimiters of the node reply and command formats; CleanNodeText replaces them so
  // a name cannot split a field.
  return c == ',' || c == ';' || c == '|' || c == '{' || c == '}' || c == '"';
}

// The text before the first `separator` and, when there is one, the rest
// after it.
std::pair<std::string_view, std::optional<std::string_view>> SplitFirst(std::string_view text,
                                                                         char separator) {
  size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, std::nullopt};
  return {text.substr(0, at), text.substr(at + 1)};
}

// True when `id` occurs in `text` after its first character.
bool ContainsAfterFirst(std::string_view text, std::string_view id) {
  size_t at = text.find(id);
  return at != std::string_view::npos && at > 0;
}

}  // namespace

ReplyKind ClassifyReply(std::string_view text) {
  // The prefix is tested first, so an output reply that happens to contain "input" is still an
  // output node.
  if (text.substr(0, kOutputPrefix.size()) == kOutputPrefix) return ReplyKind::kOutputNode;
  for (std::string_view mark : {"rtsp", "input", "21d"}) {
    if (text.find(mark) != std::string_view::npos) return ReplyKind::kInputNode;
  }
  return ReplyKind::kOther;
}

std::string CleanNodeText(std::string_view utf8, size_t max_characters) {
  std::string out;
  size_t characters = 0;
  // The limit counts characters, not bytes: a three-byte sequence counts once.
  for (size_t i = 0; i < utf8.size() && characters < max_characters;) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    size_t length = SequenceLength(lead);
    bool valid = length > 0 && i + length <= utf8.size();
    for (size_t k = 1; valid && k < length; ++k)
      valid = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
    // A bad or truncated sequence costs one byte and counts as one character, so "Hall;1" stays
    // readable as "Hall_1" and invalid bytes become single '?' marks.
    if (!valid) {
      out += '?';
      ++i;
    } else if (length == 1) {
      if (lead < 0x20 || lead == 0x7F) {
        ++i;
        continue;  // control characters vanish, they do not count
      }
      out += IsSeparator(utf8[i]) ? '_' : utf8[i];
      ++i;
    } else {
      out.append(utf8.substr(i, length));
      i += length;
    }
    ++characters;
  }
  return out;
}

std::optional<OutputReply> ParseOutputReply(std::string_view text) {
  if (text.substr(0, kOutputPrefix.size()) != kOutputPrefix) return std::nullopt;
  std::string body(text.substr(kOutputPrefix.size()));
  // Every '}' is removed, including any inside the fields, before splitting.
  std::erase(body, '}');
  OutputReply reply;
  auto [assignment, after_assignment] = SplitFirst(body, ';');
  reply.assignment = ParseLeadingInt(assignment);
  std::string_view rest = after_assignment.value_or(std::string_view());

  auto [tag, after_tag] = SplitFirst(rest, ';');
  // Only the part after the tag field's first comma is kept; "x,TAG" gives "TAG".
  if (auto [ignored, tag_tail] = SplitFirst(tag, ','); tag_tail) tag = *tag_tail;
  reply.tag = CleanNodeText(tag);
  if (!after_tag) return reply;

  auto [model, after_model] = SplitFirst(*after_tag, ',');
  reply.model = CleanNodeText(model);
  if (!after_model) return reply;

  // "{GetNodes;3;x,TAG;E700,S,Lobby;..." gives assignment 3, tag "TAG", model "E700", role "S" and
  // name "Lobby".
  auto [role_and_name, trailer] = SplitFirst(*after_model, ';');
  if (!trailer) return reply;  // without the trailer the role stays "S", no name
  auto [role, name] = SplitFirst(role_and_name, ',');
  if (name) {
    reply.role = CleanNodeText(role);
    reply.name = CleanNodeText(*name);
  } else {
    reply.role.clear();
    reply.name = CleanNodeText(role_and_name);
  }
  return reply;
}

InputReply ParseInputReply(std::string_view text) {
  InputReply reply;
  // An identifier at the very start of the text does not count.
  if (ContainsAfterFirst(text, "DEVKB0002_D100_V1") || ContainsAfterFirst(text, "DEVKC0003_D100_V1")) {
    reply.channels = 2;
  } else if (ContainsAfterFirst(text, "DEVKD0004_D300_V1")) {
    reply.channels = 4;
  }

  std::string compact(text);
  // Whitespace is removed everywhere, inside the name too: "Hall 2" is read as "Hall2".
  std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  constexpr std::string_view kKey = "\"node_name\":";
  size_t key = compact.find(kKey);
  if (key == std::string::npos) return reply;
  reply.has_name = true;
  std::string_view value = std::string_view(compact).substr(key + kKey.size());
  // The value ends at the first '}' or ',', so a name containing either is cut there.
  value = value.substr(0, value.find('}'));
  value = value.substr(0, value.find(','));
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  reply.name = CleanNodeText(value);
  // has_name stays true even when the node reports a null name.
  if (reply.name == "null") reply.name.clear();
  return reply;
}

}  // namespace rivo
