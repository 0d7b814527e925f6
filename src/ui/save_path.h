#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/screen.h"

namespace rivo {

// Asks in the file chooser where to save a file of `kind` (an English name,
// translated for the filter) ending in `extension` (".pag"), starting in the
// data folder: the path chosen, with the extension added when the name does
// not end in it (in either case), or nothing when the user cancelled. A file
// that exists is replaced only when the user says so; otherwise the chooser
// opens again for another name.
std::optional<std::string> AskSavePath(ScreenContext& context, std::string_view kind,
                                       std::string_view extension);

}  // namespace rivo
