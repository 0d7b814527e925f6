/*
 * Turns the lines of a scan list into the addresses to sweep. ParseScanLine normalises a line,
 * checks it as an address with the x read as 0 and records which octet the x stands in.
 * SweepAddresses expands that range into 256 addresses, and ScanListAddresses chains the sweeps of
 * every line that parses.
 */
#include "net/scan_list.h"

#include <algorithm>
#include <cctype>

#include "model/value_text.h"

namespace rivo {
namespace {

// Every `run` of x's becomes a single "x".
std::string OneX(std::string_view text, std::string_view run) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    // Matches are replaced from left to right, without overlap.
    if (text.substr(at, run.size()) == run) {
      out += 'x';
      at += run.size();
    } else {
      out += text[at++];
    }
  }
  return out;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<ScanRange> ParseScanLine(std::string_view line) {
  std::string pattern(Trim(line));
  std::transform(pattern.begin(), pattern.end(), pattern.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // "xxx" is collapsed before "xx" so that "xxx" becomes a single x and not "xx"; "xxxx" becomes
  // "xx" and then "x".
  pattern = OneX(OneX(pattern, "xxx"), "xx");
  std::string zeroed = pattern;
  std::replace(zeroed.begin(), zeroed.end(), 'x', '0');
  std::optional<Ipv4> base = ParseIpv4(zeroed);
  if (!base) return std::nullopt;

  ScanRange range;
  const std::string_view p = pattern;
  const size_t first_dot = p.find('.');
  if (p.starts_with("x.")) {
    range.octet = 0;
  } else if (p.ends_with(".x")) {
    range.octet = 3;
  } else if (p.substr(first_dot + 1).starts_with("x.")) {
    range.octet = 1;
  } else {
    range.octet = 2;
  }
  const int shift = 24 - 8 * range.octet;
  // The shift runs from 24 for octet 0 down to 0 for octet 3, and the mask zeroes that octet; e.g.
  // "10.x.5.7" gives base 10.0.5.7.
  range.base = Ipv4(base->value() & ~(0xFFu << shift));
  return range;
}

std::vector<Ipv4> SweepAddresses(const ScanRange& range) {
  std::vector<Ipv4> addresses;
  addresses.reserve(256);
  const int shift = 24 - 8 * range.octet;
  for (uint32_t value = 0; value < 256; ++value)
    addresses.push_back(Ipv4(range.base.value() | value << shift));
  return addresses;
}

std::vector<Ipv4> ScanListAddresses(const std::vector<std::string>& lines) {
  std::vector<Ipv4> addresses;
  for (const std::string& line : lines) {
    if (std::optional<ScanRange> range = ParseScanLine(line)) {
      std::vector<Ipv4> sweep = SweepAddresses(*range);
      // Addresses that appear in several lines are kept each time.
      addresses.insert(addresses.end(), sweep.begin(), sweep.end());
    }
  }
  return addresses;
}

}  // namespace rivo
