#pragma once

#include <string>

namespace rivo {

// Gives a new program folder what the program ships with: the tool icons in
// pic/, the panel's system icons in data/ and the translation file, each
// copied from the folder of the shipped files (ProgramFolders::shipped) when
// the new folder lacks it. A folder's own files are never replaced.
void SeedWorkspace(const std::string& home, const std::string& shipped_folder);

}  // namespace rivo
