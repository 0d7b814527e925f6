#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_result.h"

namespace rivo {

inline constexpr const char* kDefaultTranslationFile = "language_ch.txt";
// What `--language english` names: no such file ships, so texts stay English.
inline constexpr const char* kEnglishTranslationFile = "language_en.txt";

// "local.txt": line 1 the bind address, line 2 the translation file's name.
struct LocalFile {
  bool found = false;
  std::string bind_address;  // line 1 as written
  // Line 2; empty when the file is missing or has no second line, so that
  // it names no language yet. A name that is not a plain file name of the
  // program folder is refused (empty) and `refused_name` keeps it for the
  // message.
  std::string translation_file;
  std::string refused_name;
};

LocalFile ReadLocalFile(const std::string& path);

// The translation file of the locale, for a program folder whose
// "local.txt" names none yet: the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty decides, as it does for every program; a value
// starting with "zh" asks for Chinese, any other (or none) for English.
std::string TranslationFileOfLocale(std::string_view lc_all, std::string_view lc_messages,
                                    std::string_view lang);
// The same, from this process's environment.
std::string TranslationFileOfLocale();

FileResult WriteLocalFile(const std::string& path, const std::string& bind_address,
                          const std::string& translation_file);

}  // namespace rivo
