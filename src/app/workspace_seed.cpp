#include "app/workspace_seed.h"

#include "app/icons.h"
#include "app/local_file.h"
#include "platform/text_file.h"

namespace rivo {
namespace {

void CopyIfMissing(const std::string& from, const std::string& to) {
  if (FileExists(to) || !FileExists(from)) return;
  // A file that cannot be copied is missing from the program folder as if
  // it had never been shipped.
  if (auto bytes = ReadFileBytes(from)) static_cast<void>(WriteFileAtomically(to, *bytes));
}

}  // namespace

void SeedWorkspace(const std::string& home, const std::string& shipped_folder) {
  if (IsDirectory(shipped_folder + "pic") && MakeDirectory(home + "pic")) {
    for (std::string_view name : kToolIconNames) {
      CopyIfMissing(shipped_folder + "pic/" + std::string(name), home + "pic/" + std::string(name));
    }
  }
  if (IsDirectory(shipped_folder + "data") && MakeDirectory(home + "data")) {
    for (std::string_view name : kSystemIconNames) {
      CopyIfMissing(shipped_folder + "data/" + std::string(name),
                    home + "data/" + std::string(name));
    }
  }
  CopyIfMissing(shipped_folder + kDefaultTranslationFile, home + kDefaultTranslationFile);
}

}  // namespace rivo
