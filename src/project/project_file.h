#pragma once

#include <string>

#include "platform/file_result.h"
#include "project/item_io.h"

namespace rivo {

inline constexpr const char* kWorkingProjectFile = "local_config.txt";

enum class KeepBackup { kNo, kYes };

// Brings up to date what is worked out from the rest of the design before it
// is written, as the panels expect it: empty snapshot addresses get their
// planned address, every page's layers and button commands are settled
// (PreparePageForWriting) and the picture list is rebuilt from the pictures
// found in the data folder.
void PrepareDesignForSave(DesignModel& model, const ProjectEnv& env);

// A copy of the design, prepared for saving. Saving works on it, so that a
// save never changes the design the screens show and the undo history
// compares with.
DesignModel PreparedForSave(const DesignModel& model, const ProjectEnv& env);

// The one way the program writes a design to a project file: the window's
// "Save as..." and its working project (Ctrl+S, Open, a download, the exit)
// with the design kept beside it when that fails, resave and the table
// imports of the command line, an event script's save and the design file
// publish uploads. What the panels need worked out is worked out on a copy
// (PreparedForSave), so saving never changes the design the screens show
// and the undo history compares with. The text goes to a temporary file
// beside `path`, is flushed and replaces `path` (where a symbolic link
// leads, when it is one); with KeepBackup::kYes the file it replaces is kept
// as `path` + ".bak". When it cannot be written the file stays untouched
// and the result says why.
FileResult SaveDesign(const std::string& path, const DesignModel& model, const ProjectEnv& env,
                      KeepBackup backup = KeepBackup::kNo);

// SaveDesign of a copy PreparedForSave made already (publish saves the very
// copy it sends): written as it is, without preparing it again.
FileResult SavePreparedDesign(const std::string& path, const DesignModel& prepared,
                              const ProjectEnv& env, KeepBackup backup = KeepBackup::kNo);

// The project file text of a design prepared for saving, as SaveDesign
// writes it.
std::string ProjectText(const DesignModel& model, const ProjectEnv& env);

// What loading a project file came to. Unless it loaded, the design is left
// as it was and `error` names the file, the line when one is to blame, and
// the reason.
struct [[nodiscard]] ProjectLoad {
  enum Outcome {
    kLoaded,
    // The file cannot be read.
    kUnreadable,
    // No line of the file is "Encrypt=1" or opens a section of a project
    // file (an empty file, a picture, a page file), or a line holds what no
    // text file does (a NUL byte): a damaged file or another kind of file.
    kNotProject,
  };
  Outcome outcome = kLoaded;
  FileError error;

  explicit operator bool() const { return outcome == kLoaded; }
  std::string Describe() const { return DescribeFileError(error); }
};

// Replaces the whole design by the project file at `path`. What had to be
// left out to stay within the tables is added to `report`.
ProjectLoad LoadProject(const std::string& path, DesignModel& model, const ProjectEnv& env,
                        ReadReport& report);

// Replaces the design by what the lines give, whatever they hold (no lines:
// the empty design, one global page and the administrator).
void LoadProjectLines(std::vector<std::string> lines, DesignModel& model, const ProjectEnv& env,
                      ReadReport& report);

}  // namespace rivo
