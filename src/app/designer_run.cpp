#include "app/designer_run.h"

#include "app/save_then_exit.h"
#include "app/start_up.h"
#include "app/workspace.h"
#include "platform/instance_lock.h"
#include "platform/message_box.h"
#include "platform/program_paths.h"
#include "platform/text_file.h"

namespace rivo {
namespace {

int CountItems(const DesignModel& model) {
  int count = 0;
  for (int32_t page = 0; page < model.page_count; ++page) {
    count += static_cast<int>(model.pages[static_cast<size_t>(page)].draw.size());
  }
  return count;
}

int CountLoaded(const auto& icons) {
  int count = 0;
  for (const BkRect& icon : icons)
    count += icon.image ? 1 : 0;
  return count;
}

void PrintWorkspace(const Workspace& workspace, std::ostream& out) {
  const DesignModel& model = *workspace.model;
  out << "Rivo Designer " << workspace.version_label << "\n"
      << "Program folder: " << workspace.paths.program << "\n"
      << "Data folder:    " << workspace.paths.data << "\n"
      << "Code page:      " << workspace.code_page->name() << "\n"
      << "Translation:    "
      << (workspace.translation_file.empty() ? std::string("(none)") : workspace.translation_file)
      << ", " << workspace.translation.size() << " entries\n"
      << "Logo:           " << (workspace.HasLogo() ? "yes" : "no") << "\n"
      << "Icons:          " << CountLoaded(workspace.tool_icons) << " of " << kToolIconCount
      << " tool icons, " << CountLoaded(workspace.system_icons) << " of " << kSystemIconCount
      << " system icons\n"
      << "Design:         " << model.page_count << " page(s), " << CountItems(model) << " item(s), "
      << model.inputs.size() << " input(s), " << model.users.size() << " user(s)\n";
}

}  // namespace

int RunDesigner(const std::string& home, std::ostream& out, std::ostream& err) {
  if (!IsDirectory(home) && !MakeDirectory(home)) {
    err << "rivo-designer: cannot create the program folder " << home << "\n";
    return 1;
  }
  InstanceLock lock(home);
  if (!lock.held()) {
    if (lock.held_elsewhere()) {
      err << kSecondInstanceMessage << "\n";
      ShowSystemMessageBox("Rivo Designer", kSecondInstanceMessage);
    } else {
      err << "rivo-designer: cannot create a lock file in " << home << "\n";
    }
    return 1;
  }

  Workspace workspace(home);
  PrepareWorkspace(workspace, FileModificationTime(ExecutablePath()).value_or(0));
  for (const std::string& note : workspace.notes) {
    err << "rivo-designer: " << workspace.code_page->ToUtf8(note) << "\n";
  }
  PrintWorkspace(workspace, out);

  const std::vector<std::string> failed =
      SaveThenExitFiles(workspace, workspace.settings.page_list_width);
  for (const std::string& path : failed)
    err << "rivo-designer: cannot write " << path << "\n";
  return failed.empty() ? 0 : 1;
}

}  // namespace rivo
