#pragma once

#include <string>

namespace rivo {

// Shows a plain message box with an OK button when a display is available
// (the only message the program shows outside its own window). Returns false
// when there is no display to show it on.
bool ShowSystemMessageBox(const std::string& title, const std::string& utf8_text);

}  // namespace rivo
