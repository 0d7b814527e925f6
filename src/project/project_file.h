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

// Replaces the whole design by the project file at `path`. A file that
// cannot be opened leaves the cleared design with only the administrator and
// returns false. What had to be left out to stay within the tables is
// added to `report`.
bool LoadProject(const std::string& path, DesignModel& model, const ProjectEnv& env,
                 ReadReport& report);

// The same from lines already read.
void LoadProjectLines(std::vector<std::string> lines, DesignModel& model, const ProjectEnv& env,
                      ReadReport& report);

}  // namespace rivo
