#pragma once

#include <ostream>
#include <string>

namespace rivo {

inline constexpr const char* kSecondInstanceMessage = "Program is runing";

// Runs the designer on the program folder `home` (made when missing): a
// single instance at a time, the workspace prepared, the design held, and
// everything saved on the way out. `translation_file` is the one --language
// chose (the bind address dialog remembers it in "local.txt"); empty: the
// one "local.txt" names.
int RunDesigner(const std::string& home, const std::string& translation_file, std::ostream& out,
                std::ostream& err);

}  // namespace rivo
