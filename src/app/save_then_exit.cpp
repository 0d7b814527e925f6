#include "app/save_then_exit.h"

#include "app/settings_file.h"
#include "platform/text_file.h"
#include "project/page_files.h"
#include "project/project_file.h"

namespace rivo {
namespace {

// Moves an unreadable working project out of the way under a name of its own
// ("local_config.txt.unreadable", then ".unreadable1", ...).
bool KeepUnreadableProject(const std::string& path) {
  for (int n = 0; n < 1000; ++n) {
    const std::string aside = path + ".unreadable" + (n == 0 ? "" : std::to_string(n));
    if (!FileExists(aside) && !IsDirectory(aside)) return RenameFile(path, aside);
  }
  return false;
}

}  // namespace

bool SaveWorkingProject(Workspace& workspace) {
  const std::string path = workspace.ProjectPath();
  if (workspace.project_unreadable) {
    if (!KeepUnreadableProject(path)) return false;
    workspace.project_unreadable = false;
  }
  return SaveProject(path, *workspace.model, workspace.ProjectEnvironment(), KeepBackup::kYes);
}

std::vector<std::string> SaveThenExitFiles(Workspace& workspace) {
  std::vector<std::string> failed;
  if (!SaveWorkingProject(workspace)) failed.push_back(workspace.ProjectPath());
  RemoveFile(workspace.paths.DataFile(kClipboardItemFile));
  for (int i = 0; i < kUndoFileCount; ++i) {
    RemoveFile(workspace.paths.DataFile("ctrl+Z_" + std::to_string(i) + ".pag"));
  }
  const std::string settings = workspace.paths.ProgramFile("set.txt");
  if (!WriteSettingsFile(settings, workspace.settings)) failed.push_back(settings);
  return failed;
}

}  // namespace rivo
