#pragma once

#include "app/workspace.h"

namespace rivo {

// The clipboard item file and the undo page files of the data folder.
inline constexpr const char* kClipboardFile = "ctrl+V.itm";
inline constexpr int kUndoFileCount = 64;

// The file steps of leaving the program: the clipboard and undo files are
// deleted and "set.txt" is written with the page list's current width.
// Returns false when "set.txt" could not be written.
bool SaveThenExitFiles(Workspace& workspace, int page_list_width);

}  // namespace rivo
