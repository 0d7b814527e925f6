#pragma once

#include <optional>
#include <string>

#include "platform/file_result.h"

namespace rivo {

inline constexpr const char* kDefaultTranslationFile = "language_ch.txt";
// What `--language english` names: no such file ships, so texts stay English.
inline constexpr const char* kEnglishTranslationFile = "language_en.txt";

// "local.txt": line 1 the bind address, line 2 the translation file's name.
struct LocalFile {
  bool found = false;
  std::string bind_address;  // line 1 as written
  // Line 2: "language_ch.txt" when the file is missing, empty when it has
  // no second line. A name that is not a plain file name of the program
  // folder is refused (empty) and `refused_name` keeps it for the message.
  std::string translation_file = kDefaultTranslationFile;
  std::string refused_name;
};

LocalFile ReadLocalFile(const std::string& path);

FileResult WriteLocalFile(const std::string& path, const std::string& bind_address,
                          const std::string& translation_file);

}  // namespace rivo
