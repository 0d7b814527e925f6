#pragma once

#include <vector>

#include "platform/geometry.h"

namespace rivo {

// Every IPv4 address of every network interface of this machine, loopback
// included (a workstation can rehearse against simulated nodes on it),
// 0.0.0.0 left out, in the order the system lists them, without repeats.
std::vector<Ipv4> LocalAddresses();

}  // namespace rivo
