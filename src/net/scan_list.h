#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace rivo {

// One line of "scan.txt": an address with an "x" where a whole octet is to
// be swept ("192.168.1.x", "10.x.5.7"; "xx" and "xxx" mean the same).
struct ScanRange {
  Ipv4 base;       // the address with the swept octet 0
  int octet = 2;   // 0 = first ... 3 = fourth
};

// Reads one line; nothing for a line that is not an address pattern (it is
// skipped rather than swept as 255.255.x.255).
std::optional<ScanRange> ParseScanLine(std::string_view line);

// The 256 addresses of a range, ascending.
std::vector<Ipv4> SweepAddresses(const ScanRange& range);

// Every address to sweep for the lines of a scan list, in file order.
std::vector<Ipv4> ScanListAddresses(const std::vector<std::string>& lines);

}  // namespace rivo
