#pragma once

#include <ctime>
#include <string_view>

#include "app/workspace.h"
#include "model/fill_picture.h"

namespace rivo {

// Prepares a workspace the way the designer starts, in this order: the
// temporary files of interrupted saves removed (RemoveStaleTemporaryFiles in
// the program, data and picture folders), version label, "set.txt" (a
// default one is written when missing), logo, "local.txt", translation file,
// data folder, tool icons, the design model with its start-up templates, the
// working project, system icons.
// `program_time` is the program file's modification time.
void PrepareWorkspace(Workspace& workspace, std::time_t program_time);

// The first half, up to the tool icons (before the bind address is chosen).
// `translation_file` is the one --language chose; empty: the one
// "local.txt" names, or the locale's (LoadTranslation).
void PrepareWorkspaceFiles(Workspace& workspace, std::time_t program_time,
                           std::string_view translation_file = {});
// The second half: the design model, the working project, the system icons.
void PrepareDesign(Workspace& workspace);

// What a command needs, without touching the workspace: settings and
// translation read, the design model set up with its start-up templates.
// What the program folder lacks (icons, the translation) is taken from the
// files the program ships with, so a command speaks and publishes the
// language the window would. Nothing is written. `translation_file` as
// above.
void PrepareWorkspaceForCommands(Workspace& workspace, std::string_view translation_file = {});
// The tool and system icons of the workspace, or the shipped ones where the
// workspace has none of its own. Nothing is written.
void LoadIconsReadOnly(Workspace& workspace);

// Loads the working project file, noting when it exists but cannot be read.
// With PictureFiles::kLeave the design's pictures are not rewritten.
void LoadWorkingProject(Workspace& workspace, PictureFiles files = PictureFiles::kNormalise);

// Loads "logo.png", else "logo.jpg", from the program folder.
void LoadLogo(Workspace& workspace);

// Reads the translation file into the table: `translation_file`, or when
// that is empty the one "local.txt" names, or when it names none yet the
// one of the locale (TranslationFileOfLocale).
void LoadTranslation(Workspace& workspace, std::string_view translation_file = {});

}  // namespace rivo
