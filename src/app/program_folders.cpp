/*
 * Chooses the shipped-files folder and the default workspace by whether the executable sits in the
 * build directory.
 */
#include "app/program_folders.h"

#include "platform/program_paths.h"

namespace rivo {

ProgramFolders LocateProgramFolders() {
  const std::string folder = FolderOf(ExecutablePath());
  if (SameFile(folder, RIVO_BUILD_DIR)) {
    return {folder + "share/rivo-designer/", folder + "workspace/"};
  }
  return {NormaliseFolder(folder + RIVO_SHARE_FROM_BIN), UserDataFolder() + "rivo-designer/"};
}

}  // namespace rivo
