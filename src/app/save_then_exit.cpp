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

// Keeps the design beside the working project it could not replace, so the
// work outlives the program. Where it went, or the failures it adds.
void KeepUnsavedDesign(Workspace& workspace, ExitReport& report) {
  const std::string path = workspace.ProjectPath() + ".unsaved";
  if (FileResult kept = SaveDesign(path, *workspace.model, workspace.ProjectEnvironment()); !kept) {
    report.failures.push_back(kept.Describe());
  } else {
    report.kept_as = path;
  }
}

}  // namespace

FileResult SaveWorkingProject(Workspace& workspace) {
  const std::string path = workspace.ProjectPath();
  if (workspace.project_unreadable) {
    if (!KeepUnreadableProject(path)) {
      return FileError{path, 0, "cannot move the unreadable one aside"};
    }
    workspace.project_unreadable = false;
  }
  // A workspace prepared without writing (replay) may not have its data
  // folder yet; saving is what makes it.
  if (!MakeDirectories(workspace.paths.data)) {
    return FileError{workspace.paths.data, 0, "cannot create the data folder"};
  }
  return SaveDesign(path, *workspace.model, workspace.ProjectEnvironment(), KeepBackup::kYes);
}

ExitReport LeaveWorkspace(Workspace& workspace, const FileResult& saved, UnsavedDesign unsaved) {
  ExitReport report;
  if (!saved && unsaved == UnsavedDesign::kKeep) {
    report.failures.push_back(saved.Describe());
    KeepUnsavedDesign(workspace, report);
  }
  RemoveFile(workspace.paths.DataFile(kClipboardItemFile));
  for (int i = 0; i < kUndoFileCount; ++i) {
    RemoveFile(workspace.paths.DataFile("ctrl+Z_" + std::to_string(i) + ".pag"));
  }
  const std::string settings = workspace.paths.ProgramFile("set.txt");
  if (FileResult written = WriteSettingsFile(settings, workspace.settings); !written)
    report.failures.push_back(written.Describe());
  return report;
}

}  // namespace rivo
