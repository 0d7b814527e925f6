#include "editor/property_values.h"

#include <algorithm>

#include "model/value_text.h"

namespace rivo {
namespace {

// The full-width comma and full stop of the Chinese code page.
constexpr std::string_view kFullWidthComma = "\xA3\xAC";
constexpr std::string_view kFullWidthStop = "\xA1\xA3";

// `text` with every `from` taken as the character `to`.
std::string TakeAs(std::string_view text, std::string_view from, char to) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    if (text.substr(at, from.size()) == from) {
      out += to;
      at += from.size();
    } else {
      out += text[at++];
    }
  }
  return out;
}

// The length of the character starting at `at`: a byte with its high bit
// set leads a double-byte character.
size_t CharacterAt(std::string_view bytes, size_t at) {
  const bool lead = (static_cast<unsigned char>(bytes[at]) & 0x80) != 0;
  return lead && at + 1 < bytes.size() ? 2 : 1;
}

// The bytes of the first `count` characters.
size_t PrefixOf(std::string_view bytes, size_t count) {
  size_t at = 0;
  for (size_t n = 0; n < count && at < bytes.size(); ++n)
    at += CharacterAt(bytes, at);
  return at;
}

}  // namespace

std::string ShownValue(std::string_view bytes) {
  if (bytes.size() < 29) return std::string(bytes);
  // Whole characters up to the 24th byte, so a double-byte one is never
  // cut in half.
  size_t cut = 0;
  while (cut < 24)
    cut += CharacterAt(bytes, cut);
  return std::string(bytes.substr(0, cut)) + "...";
}

std::string ShownLineValue(std::string_view bytes) {
  if (PrefixOf(bytes, 26) == bytes.size()) return std::string(bytes);
  return std::string(bytes.substr(0, PrefixOf(bytes, 23))) + "...";
}

Colour ParseTypedColour(std::string_view bytes) {
  std::string text = TakeAs(bytes, kFullWidthComma, ',');
  std::replace(text.begin(), text.end(), '.', ',');
  return ParseColour(text);
}

Ipv4 ParseTypedAddress(std::string_view bytes) {
  std::string text = TakeAs(bytes, kFullWidthStop, '.');
  std::replace(text.begin(), text.end(), ',', '.');
  return ParseAddressText(text);
}

int32_t ParseTypedPercent(std::string_view bytes) {
  return std::clamp(ParseLeadingInt(bytes), 0, 100);
}

}  // namespace rivo
