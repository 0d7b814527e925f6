#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace rivo {

// The value forms shared by every text file of the workspace.

// C-library integer conversion: leading blanks skipped, optional sign, digits
// up to the first non-digit; no digits give 0. Values beyond 32 bits saturate
// instead of overflowing.
int32_t ParseLeadingInt(std::string_view text);

// Colour text "r,g,b": the text is cut at its first ","; the part before is
// red and the rest goes on (without a "," red is 0 and the whole text goes
// on); the rest is cut at its first ",": before it green, after it blue
// (without a "," green is 0 and the rest is blue). Each number keeps its low
// 8 bits.
Colour ParseColour(std::string_view text);
std::string FormatColour(Colour colour);

// An address the way the C library converts address texts: one to four
// parts separated by ".", each decimal, octal (leading 0) or hexadecimal
// (leading 0x); the last part fills the remaining bytes; trailing blanks are
// allowed. Anything else gives 255.255.255.255.
Ipv4 ParseAddressText(std::string_view text);

// Strict dotted-quad address ("192.168.1.20"), or nothing.
std::optional<Ipv4> ParseIpv4(std::string_view text);

// A count with its noun, "1 user" or "2 users".
std::string Counted(int64_t count, std::string_view one, std::string_view many);

}  // namespace rivo
