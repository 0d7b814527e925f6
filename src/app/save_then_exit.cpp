#include "app/save_then_exit.h"

#include "app/settings_file.h"
#include "platform/text_file.h"

namespace rivo {

bool SaveThenExitFiles(Workspace& workspace, int page_list_width) {
  RemoveFile(workspace.paths.DataFile(kClipboardFile));
  for (int i = 0; i < kUndoFileCount; ++i) {
    RemoveFile(workspace.paths.DataFile("ctrl+Z_" + std::to_string(i) + ".pag"));
  }
  workspace.settings.page_list_width = page_list_width;
  return WriteSettingsFile(workspace.paths.ProgramFile("set.txt"), workspace.settings);
}

}  // namespace rivo
