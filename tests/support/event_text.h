#pragma once

#include <string>

#include "platform/host.h"

namespace rivo::testing {

// One line per event ("move 1 2 shift", "keydown A ctrl", "keyup enter",
// "timer 101"), so a failing comparison of two sequences shows them whole.
std::string DescribeEvent(const InputEvent& e);

}  // namespace rivo::testing
