#include "app/diff_command.h"

#include "app/project_commands.h"
#include "app/start_up.h"
#include "app/workspace.h"
#include "project/design_diff.h"
#include "project/project_file.h"

namespace rivo {
namespace {

// git names a side that does not exist (a design added or deleted) so.
constexpr std::string_view kNoFile = "/dev/null";

std::string AsFolder(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// Reads `file` into the design of `workspace`; git's missing side is the
// empty design.
bool ReadSide(Workspace& workspace, const std::string& file, bool git, std::ostream& err) {
  ReadReport report;
  if (git && file == kNoFile) {
    PrepareWorkspaceForCommands(workspace);
    ProjectEnv env = workspace.ProjectEnvironment();
    env.picture_files = PictureFiles::kLeave;
    LoadProjectLines({}, *workspace.model, env, report);
    return true;
  }
  return LoadForCommand(workspace, file, report, err);
}

}  // namespace

int RunDiff(const DiffCommand& command, std::ostream& out, std::ostream& err) {
  Workspace a(command.home);
  Workspace b(command.home);
  // Trouble is 2, as diff(1) has it: 1 says only that the designs differ.
  if (!ReadSide(a, command.a, command.git, err) || !ReadSide(b, command.b, command.git, err)) {
    return 2;
  }
  PictureFolders folders{AsFolder(command.data_a), AsFolder(command.data_b)};
  const bool with_pictures = !folders.a.empty() && !folders.b.empty();
  const DesignDiff diff = CompareDesigns(*a.model, *b.model, a.ProjectEnvironment(),
                                         with_pictures ? &folders : nullptr);
  if (diff.Same()) return 0;
  const CodePage& code_page = *a.code_page;
  if (command.git) {
    const std::string& new_path =
        command.git_new_path.empty() ? command.git_path : command.git_new_path;
    out << "diff --rivo-designer a/" << command.git_path << " b/" << new_path << "\n";
  }
  if (command.stat) {
    for (const std::string& line : DiffSummary(diff))
      out << code_page.ToUtf8(line) << "\n";
  } else {
    for (const DiffLine& line : diff.lines)
      out << code_page.ToUtf8(line.text) << "\n";
  }
  return command.git ? 0 : 1;
}

}  // namespace rivo
