#include "app/project_commands.h"

#include "app/start_up.h"
#include "app/workspace.h"
#include "platform/file_names.h"
#include "platform/picture.h"
#include "platform/text_file.h"
#include "project/project_file.h"

namespace rivo {
namespace {

// Reads `file` into the workspace's design without touching any file of the
// workspace; prints the failure line and returns false when it cannot be read.
bool LoadForCommand(Workspace& workspace, const std::string& file, ReadReport& report,
                    std::ostream& err) {
  PrepareWorkspaceForCommands(workspace);
  ProjectEnv env = workspace.ProjectEnvironment();
  env.picture_files = PictureFiles::kLeave;
  if (IsDirectory(file) || !LoadProject(file, *workspace.model, env, report)) {
    err << "rivo-designer: cannot read project file " << file << "\n";
    return false;
  }
  return true;
}

int CountItems(const DesignModel& model, ItemKind kind) {
  int count = 0;
  for (int32_t page = 0; page < model.page_count; ++page) {
    for (const DrawEntry& entry : model.pages[static_cast<size_t>(page)].draw) {
      count += entry.kind == kind ? 1 : 0;
    }
  }
  return count;
}

const char* PictureState(const std::string& folder, const std::string& name, bool loaded) {
  if (loaded) return "ok";
  if (!IsPlainFileName(name)) return "refused (not a file of the data folder)";
  return FileExists(folder + name) ? "unreadable" : "missing";
}

}  // namespace

int RunCheck(const std::string& home, const std::string& file, std::ostream& out,
             std::ostream& err) {
  Workspace workspace(home);
  ReadReport report;
  if (!LoadForCommand(workspace, file, report, err)) return 1;
  const DesignModel& model = *workspace.model;
  const CodePage& code_page = *workspace.code_page;
  out << code_page.ToUtf8(file) << "\n";
  out << "Pages: " << model.page_count << "\n";
  out << "Items:";
  const char* separator = " ";
  for (ItemKind kind : kItemKinds) {
    out << separator << KindName(kind) << " " << CountItems(model, kind);
    separator = ", ";
  }
  out << "\n";
  out << "Inputs: " << model.inputs.size() << "\n"
      << "Multi-inputs: " << model.multi_inputs.size() << "\n"
      << "Signal groups: " << model.signal_groups.size() << "\n"
      << "Users: " << model.users.size() << "\n"
      << "KVM seats: " << model.kvms.size() << "\n";
  out << "Pictures (in " << workspace.paths.data << "): " << report.pictures.size() << "\n";
  for (const auto& [name, loaded] : report.pictures) {
    out << "  " << code_page.ToUtf8(name) << ": "
        << PictureState(workspace.paths.data, name, loaded) << "\n";
  }
  out << "Left out: " << report.Total() << "\n";
  for (const auto& [what, count] : report.dropped)
    out << "  " << what << ": " << count << "\n";
  return 0;
}

int RunResave(const std::string& home, const std::string& in, const std::string& out_path,
              std::ostream& out, std::ostream& err) {
  Workspace workspace(home);
  ReadReport report;
  if (!LoadForCommand(workspace, in, report, err)) return 1;
  for (const auto& [name, loaded] : report.pictures) {
    if (!loaded) err << "rivo-designer: picture " << name << " is not in the data folder\n";
  }
  for (const auto& [what, count] : report.dropped) {
    err << "rivo-designer: " << in << ": left out " << what << ": " << count << "\n";
  }
  if (!SaveProject(out_path, *workspace.model, workspace.ProjectEnvironment())) {
    err << "rivo-designer: cannot write project file " << out_path << "\n";
    return 1;
  }
  out << "Saved " << out_path << "\n";
  return 0;
}

}  // namespace rivo
