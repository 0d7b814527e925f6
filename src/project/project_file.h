#pragma once

#include <string>

#include "project/item_io.h"

namespace rivo {

inline constexpr const char* kWorkingProjectFile = "local_config.txt";

enum class KeepBackup { kNo, kYes };

// Writes the whole design as a project file. The text goes to a temporary
// file beside `path`, is flushed, and replaces `path`; with KeepBackup::kYes
// the file it replaces is kept as `path` + ".bak". On the way the design is
// brought up to date for the panels: layers refreshed to draw positions,
// empty snapshot addresses planned, button commands compacted, panel streams
// and OSD spans recomputed, the picture list rebuilt. Returns false (the
// file untouched) when it cannot be written.
bool SaveProject(const std::string& path, DesignModel& model, const ProjectEnv& env,
                 KeepBackup backup = KeepBackup::kNo);

// The project file text, as SaveProject writes it.
std::string ProjectText(DesignModel& model, const ProjectEnv& env);

enum class ProjectLoad {
  kLoaded,
  // The file cannot be read: the design is cleared, with only the
  // administrator.
  kUnreadable,
  // No line of the file is "Encrypt=1" or opens a section of a project
  // file (an empty file, a picture, a page file): the design is left as it
  // was.
  kNotProject,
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
