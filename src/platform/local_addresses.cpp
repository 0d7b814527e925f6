/*
 * Lists this machine's IPv4 addresses from getifaddrs, keeping only AF_INET entries that have an
 * address, in host byte order, without zero or repeats.
 */
#include "platform/local_addresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <algorithm>

namespace rivo {

std::vector<Ipv4> LocalAddresses() {
  std::vector<Ipv4> addresses;
  ifaddrs* list = nullptr;
  // If the interfaces cannot be read, the list is empty.
  if (getifaddrs(&list) != 0) return addresses;
  for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
    const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    const Ipv4 ip(ntohl(address->sin_addr.s_addr));
    if (ip.IsZero() || std::find(addresses.begin(), addresses.end(), ip) != addresses.end()) {
      continue;
    }
    addresses.push_back(ip);
  }
  freeifaddrs(list);
  return addresses;
}

}  // namespace rivo
