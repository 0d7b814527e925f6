#include "model/value_text.h"

#include <cstdio>
#include <limits>

namespace rivo {

std::string Ipv4::ToText() const {
  char text[16];
  std::snprintf(text, sizeof(text), "%u.%u.%u.%u", Octet(0), Octet(1), Octet(2), Octet(3));
  return text;
}

int32_t ParseLeadingInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > kLimit) value = kLimit;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

Colour ParseColour(std::string_view text) {
  auto cut = [](std::string_view& rest) -> uint32_t {
    size_t comma = rest.find(',');
    if (comma == std::string_view::npos) return 0;
    uint32_t value = static_cast<uint32_t>(ParseLeadingInt(rest.substr(0, comma)));
    rest.remove_prefix(comma + 1);
    return value;
  };
  uint32_t red = cut(text);
  uint32_t green = cut(text);
  uint32_t blue = static_cast<uint32_t>(ParseLeadingInt(text));
  return Rgb(red, green, blue);
}

std::string FormatColour(Colour colour) {
  return std::to_string(RedOf(colour)) + "," + std::to_string(GreenOf(colour)) + "," +
         std::to_string(BlueOf(colour));
}

std::optional<Ipv4> ParseIpv4(std::string_view text) {
  uint32_t octets[4];
  for (int i = 0; i < 4; ++i) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    uint32_t value = 0;
    size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
      value = value * 10 + static_cast<uint32_t>(text[digits] - '0');
      if (++digits > 3) return std::nullopt;
    }
    if (value > 255) return std::nullopt;
    octets[i] = value;
    text.remove_prefix(digits);
    if (i < 3) {
      if (text.empty() || text[0] != '.') return std::nullopt;
      text.remove_prefix(1);
    }
  }
  if (!text.empty()) return std::nullopt;
  return Ipv4::FromOctets(octets[0], octets[1], octets[2], octets[3]);
}

}  // namespace rivo
