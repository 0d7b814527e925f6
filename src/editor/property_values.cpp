#include "editor/property_values.h"

#include <algorithm>

#include "model/value_text.h"

namespace rivo {
namespace {

// The full-width comma and full stop of the Chinese code page.
constexpr std::string_view kFullWidthComma = "\xA3\xAC";
constexpr std::string_view kFullWidthStop = "\xA1\xA3";

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

bool IsLeadByte(char c) {
  return (static_cast<unsigned char>(c) & 0x80) != 0;
}

}  // namespace

std::string ShownValue(std::string_view bytes) {
  if (bytes.size() < 29) return std::string(bytes);
  // Walk whole characters so a double-byte one is never cut in half.
  size_t cut = 0;
  while (cut < 24) cut += IsLeadByte(bytes[cut]) ? 2 : 1;
  return std::string(bytes.substr(0, cut)) + "...";
}

std::string ShownLineValue(std::string_view bytes) {
  auto characters = [&](size_t limit) {
    size_t at = 0;
    size_t count = 0;
    while (at < bytes.size() && count < limit) {
      at += IsLeadByte(bytes[at]) && at + 1 < bytes.size() ? 2 : 1;
      ++count;
    }
    return std::pair{at, count};
  };
  if (characters(27).second <= 26) return std::string(bytes);
  return std::string(bytes.substr(0, characters(23).first)) + "...";
}

Colour ParseTypedColour(std::string_view bytes) {
  std::string text = ReplaceAll(std::string(bytes), kFullWidthComma, ",");
  std::replace(text.begin(), text.end(), '.', ',');
  return ParseColour(text);
}

Ipv4 ParseTypedAddress(std::string_view bytes) {
  std::string text = ReplaceAll(std::string(bytes), kFullWidthStop, ".");
  std::replace(text.begin(), text.end(), ',', '.');
  return ParseAddressText(text);
}

int32_t ParseTypedPercent(std::string_view bytes) {
  return std::clamp(ParseLeadingInt(bytes), 0, 100);
}

}  // namespace rivo
