/*
 * Builds a workspace's folders and owned objects. The base path starts as the data folder, and the
 * code page comes from the environment, with any warning it gives kept as a note.
 */
#include "app/workspace.h"

#include "platform/picture.h"
#include "project/project_file.h"

namespace rivo {

// pictures and data read program, which is declared before them. For example "/opt/r" gives
// "/opt/r/", "/opt/r/pic/" and "/opt/r/data/", while an empty folder stays empty, giving "pic/".
WorkspacePaths::WorkspacePaths(const std::string& program_folder)
    : program(program_folder.empty() || program_folder.back() == '/' ? program_folder
                                                                     : program_folder + "/"),
      pictures(program + "pic/"),
      data(program + "data/") {}

Workspace::Workspace(const std::string& program_folder)
    : paths(program_folder),
      base_path(paths.data),
      model(std::make_unique<DesignModel>()),
      nodes(std::make_unique<NodeTable>()) {
  std::string warning;
  code_page = CodePage::FromEnvironment(&warning);
  if (!warning.empty()) notes.push_back(warning);
}

Workspace::~Workspace() = default;

bool Workspace::HasLogo() const {
  return logo && !logo->empty();
}

std::string Workspace::ProjectPath() const {
  return paths.DataFile(kWorkingProjectFile);
}

ProjectEnv Workspace::ProjectEnvironment() const {
  return ProjectEnv{translation, settings, *nodes, *code_page, paths.data};
}

}  // namespace rivo
