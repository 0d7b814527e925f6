#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace rivo {

// A design names its files (its pictures) in the workstation code page, as
// the panels, the picture container and every other workstation do; the
// file system names them in UTF-8. A name crosses over here, at the folder
// it is joined to, and nowhere else.

// The file of `folder` (which ends in "/") that the design's `name` stands
// for: the file of the name's UTF-8 form, or, when only that one is there,
// the file of the name's own bytes (copied from a machine that names files
// in the code page). Nothing for a name that is no plain file name.
std::optional<std::string> NamedFilePath(const std::string& folder, std::string_view name,
                                         const CodePage& code_page);

// Where a file that the design names `name` is written: under the name's
// UTF-8 form. Nothing for a name that is no plain file name.
std::optional<std::string> NewNamedFilePath(const std::string& folder, std::string_view name,
                                            const CodePage& code_page);

}  // namespace rivo
