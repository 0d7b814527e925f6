#pragma once

#include <string>

#include "platform/host.h"

namespace rivo::testing {

// One line per event ("move 1,2 shift", "keydown key3 A ctrl", "timer 101"), so a
// failing comparison of two sequences shows them whole. Keys are their
// numbers in Key.
std::string DescribeEvent(const InputEvent& e);

}  // namespace rivo::testing
