#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace rivo {

// One command to one node: the text goes out as the whole payload, without a
// terminating zero or line end.
struct Datagram {
  Ipv4 to;
  uint16_t port = 0;
  std::string text;
  bool operator==(const Datagram&) const = default;
};

using Datagrams = std::vector<Datagram>;

}  // namespace rivo
