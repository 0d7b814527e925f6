#pragma once

#include <ctime>

#include "app/workspace.h"

namespace rivo {

// Prepares a workspace the way the designer starts, in this order: version
// label, "set.txt" (a default one is written when missing), logo,
// "local.txt", translation file, data folder, tool icons, the design model
// with its start-up templates, the working project, system icons.
// `program_time` is the program file's modification time.
void PrepareWorkspace(Workspace& workspace, std::time_t program_time);

// The first half, up to the tool icons (before the bind address is chosen).
void PrepareWorkspaceFiles(Workspace& workspace, std::time_t program_time);
// The second half: the design model, the working project, the system icons.
void PrepareDesign(Workspace& workspace);

// What a command that works on design files needs, without touching the
// workspace: settings and translation read, the design model set up with its
// start-up templates. Nothing is written.
void PrepareWorkspaceForCommands(Workspace& workspace);

// Loads the working project file, noting when it exists but cannot be read.
void LoadWorkingProject(Workspace& workspace);

// Loads "logo.png", else "logo.jpg", from the program folder.
void LoadLogo(Workspace& workspace);

// Reads the translation file named by "local.txt" into the table.
void LoadTranslation(Workspace& workspace);

}  // namespace rivo
