/*
 * Parses and formats the number, colour and address texts of the workspace files. ParseLeadingInt
 * is the shared integer reader and also reads each part of a colour. ParseAddressText accepts the
 * loose C-library address forms, while ParseIpv4 accepts only four decimal octets. Failures come
 * back as 0, as the all-ones address or as no value, depending on the function.
 */
#include "model/value_text.h"

#include <cstdio>
#include <limits>
#include <string>

namespace rivo {

int32_t ParseLeadingInt(std::string_view text) {
  size_t i = 0;
  // The blanks are the space and the characters tab through carriage return, the same set isspace
  // gives in the C locale.
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  // Capping at 2^31 stops overflow however many digits follow, and still leaves the one value that
  // becomes INT32_MIN after negation.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > kLimit) value = kLimit;
  }
  if (negative) value = -value;
  // Example: "3000000000" caps at 2147483648 and then clamps to 2147483647, while "-3000000000"
  // becomes -2147483648, which fits.
  if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

Colour ParseColour(std::string_view text) {
  auto cut = [](std::string_view& rest) -> uint32_t {
    size_t comma = rest.find(',');
    // Without a comma this part is 0 and the rest is left whole for the next part.
    if (comma == std::string_view::npos) return 0;
    uint32_t value = static_cast<uint32_t>(ParseLeadingInt(rest.substr(0, comma)));
    rest.remove_prefix(comma + 1);
    return value;
  };
  uint32_t red = cut(text);
  uint32_t green = cut(text);
  // Example: "10,20" gives red 10, then green 0 because "20" has no comma, then blue 20.
  uint32_t blue = static_cast<uint32_t>(ParseLeadingInt(text));
  return Rgb(red, green, blue);
}

std::string FormatColour(Colour colour) {
  return std::to_string(RedOf(colour)) + "," + std::to_string(GreenOf(colour)) + "," +
         std::to_string(BlueOf(colour));
}

Ipv4 ParseAddressText(std::string_view text) {
  uint64_t parts[4];
  int count = 0;
  size_t i = 0;
  while (true) {
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return Ipv4::AllOnes();
    int base = 10;
    // A lone "0" is octal zero. "08" fails below because 8 is no octal digit.
    if (text[i] == '0') {
      base = 8;
      ++i;
      if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
      }
    }
    uint64_t value = 0;
    for (; i < text.size(); ++i) {
      const char c = text[i];
      int digit;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (base == 16 && c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
      } else if (base == 16 && c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
      } else {
        break;
      }
      if (digit >= base) return Ipv4::AllOnes();
      value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
      // Checking after each digit keeps the 64-bit value from growing without bound on a long
      // part.
      if (value > 0xFFFFFFFFull) return Ipv4::AllOnes();
    }
    parts[count++] = value;
    if (i < text.size() && text[i] == '.') {
      // A fifth part is refused.
      if (count == 4) return Ipv4::AllOnes();
      ++i;
      continue;
    }
    break;
  }
  for (; i < text.size(); ++i) {
    if (text[i] != ' ' && (text[i] < '\t' || text[i] > '\r')) return Ipv4::AllOnes();
  }
  // The last part fills the bytes the earlier parts leave, so its limit shrinks by a byte per
  // earlier part. Example: "10.1" puts 10 in the top byte and 1 in the low 24 bits, giving
  // 10.0.0.1.
  uint64_t value = parts[count - 1];
  const uint64_t last_limit[5] = {0, 0xFFFFFFFFull, 0xFFFFFFull, 0xFFFFull, 0xFFull};
  if (value > last_limit[count]) return Ipv4::AllOnes();
  for (int p = 0; p < count - 1; ++p) {
    if (parts[p] > 0xFF) return Ipv4::AllOnes();
    // Part p lands in byte 3-p counted from the low end.
    value |= parts[p] << (24 - 8 * p);
  }
  return Ipv4(static_cast<uint32_t>(value));
}

std::optional<Ipv4> ParseIpv4(std::string_view text) {
  uint32_t octets[4];
  for (int i = 0; i < 4; ++i) {
    // Each octet must start with a digit, so an empty octet or a sign fails.
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    uint32_t value = 0;
    size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
      value = value * 10 + static_cast<uint32_t>(text[digits] - '0');
      // A fourth digit fails even when the value stays small, as in "0001".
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

// Only exactly 1 takes the singular; 0 and negative counts take the plural.
std::string Counted(int64_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace rivo
