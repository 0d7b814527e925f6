#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"
#include "platform/file_result.h"

namespace rivo {

// The undo page files of the data folder.
inline constexpr int kUndoFileCount = 64;

// The file steps of leaving the program: the design is saved to the working
// project (the previous one kept as ".bak", an unreadable one kept aside
// first), the clipboard and undo files are deleted and "set.txt" is written.
// Returns, for each file that could not be written, its path and why; empty
// when all went well.
std::vector<std::string> SaveThenExitFiles(Workspace& workspace);

// Saves the design to the working project file (SaveDesign), keeping the previous one as "local_config.txt.bak". A
// failure says why.
FileResult SaveWorkingProject(Workspace& workspace);

}  // namespace rivo
