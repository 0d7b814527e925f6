#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"
#include "platform/file_result.h"

namespace rivo {

// The undo page files of the data folder.
inline constexpr int kUndoFileCount = 64;

// What becomes of a design that could not be saved to the working project
// on the way out.
enum class UnsavedDesign {
  kKeep,   // kept beside it as "local_config.txt.unsaved": nobody could be asked
  kLetGo,  // the user chose to exit without saving
};

// What the exit procedure has to tell: the files it could not write (path
// and why), and where a design that could not be saved was kept instead.
struct ExitReport {
  std::vector<std::string> failures;
  std::string kept_as;
};

// Saves the design to the working project file (SaveDesign), keeping the
// previous one as "local_config.txt.bak" (an unreadable one kept aside
// first). A failure says why, and leaves the file as it was.
FileResult SaveWorkingProject(Workspace& workspace);

// The file steps of leaving, once saving the working project came to
// `saved`: a design that could not be saved is kept or let go as `unsaved`
// says, the clipboard and undo files are deleted and "set.txt" is written.
ExitReport LeaveWorkspace(Workspace& workspace, const FileResult& saved, UnsavedDesign unsaved);

}  // namespace rivo
