#include "platform/geometry.h"

#include <cstdio>

namespace rivo {

std::string Ipv4::ToText() const {
  char text[16];
  std::snprintf(text, sizeof(text), "%u.%u.%u.%u", Octet(0), Octet(1), Octet(2), Octet(3));
  return text;
}

}  // namespace rivo
