#pragma once

#include <string>

namespace rivo {

// Where the program finds what it ships with and where it keeps its
// workspace when no --home is given. Both end in "/".
//
// Run from its build tree (build/rivo-designer), the shipped files are in
// build/share/rivo-designer/ and the workspace is build/workspace/.
// Installed (`cmake --install`), they are in PREFIX/share/rivo-designer/
// and the workspace is the user's ~/.local/share/rivo-designer/.
struct ProgramFolders {
  std::string shipped;  // pic/ (tool icons), data/ (panel icons), translation
  std::string default_home;
};

ProgramFolders LocateProgramFolders();

}  // namespace rivo
