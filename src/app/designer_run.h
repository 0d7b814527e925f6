#pragma once

#include <ostream>
#include <string>

namespace rivo {

inline constexpr const char* kSecondInstanceMessage = "Program is runing";

// Runs the designer on the program folder `home`: a single instance at a
// time, the workspace prepared, the design held, and everything saved on the
// way out.
int RunDesigner(const std::string& home, std::ostream& out, std::ostream& err);

}  // namespace rivo
