#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"

namespace rivo {

// The undo page files of the data folder.
inline constexpr int kUndoFileCount = 64;

// The file steps of leaving the program: the design is saved to the working
// project (the previous one kept as ".bak", an unreadable one kept aside
// first), the clipboard and undo files are deleted and "set.txt" is written.
// Returns the files that could not be written; empty when all went well.
std::vector<std::string> SaveThenExitFiles(Workspace& workspace);

// Saves the design to the working project file, keeping the previous one as
// "local_config.txt.bak". False when it could not be written.
bool SaveWorkingProject(Workspace& workspace);

}  // namespace rivo
