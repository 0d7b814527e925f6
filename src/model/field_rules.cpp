/*
 * Checks and converts what users type into fields: refused characters, clamped numbers, snapshot
 * addresses, typed IPv4 addresses and page numbers.
 */
#include "model/field_rules.h"

#include <algorithm>

#include "model/item_kind.h"
#include "model/value_text.h"

namespace rivo {

std::string RefusedCharacters(std::string_view text, std::string_view refused) {
  std::string found;
  for (char c : refused) {
    if (text.find(c) != std::string_view::npos) found += c;
  }
  return found;
}

int32_t ClampedNumber(std::string_view text, int32_t low, int32_t high) {
  return std::clamp(ParseLeadingInt(text), low, high);
}

bool IsSnapshotAddress(std::string_view text) {
  const size_t colon = text.find(':');
  // Without a colon, the whole text must parse as an address. A port must be one to five digits
  // with a value of at most 65535, so "80" passes while "", "8a" and "99999" fail.
  if (!ParseIpv4(text.substr(0, colon))) return false;
  if (colon == std::string_view::npos) return true;
  const std::string_view port = text.substr(colon + 1);
  return !port.empty() && port.size() <= 5 &&
         std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
         ParseLeadingInt(port) <= 65535;
}

std::optional<Ipv4> TypedAddress(std::string_view utf8) {
  constexpr std::string_view kIdeographicFullStop = "\xE3\x80\x82";
  std::string text;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if (utf8.compare(i, kIdeographicFullStop.size(), kIdeographicFullStop) == 0) {
      text += '.';
      i += kIdeographicFullStop.size() - 1;
    } else {
      text += utf8[i] == ',' ? '.' : utf8[i];
    }
  }
  // Leading and trailing spaces are trimmed, and a text of nothing but spaces gives no address.
  // Example: " 10,0,0,1 " reads as 10.0.0.1.
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  return ParseIpv4(std::string_view(text).substr(first, text.find_last_not_of(' ') + 1 - first));
}

bool IsSwitchablePage(int32_t page) {
  return page >= 0 && page < kMaxPages;
}

}  // namespace rivo
