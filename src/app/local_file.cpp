/*
 * Reads and writes the two-line local file holding a bind address and a translation file name, and
 * picks a translation file from the locale when none is named. A second line that is not a plain
 * file name is refused: it moves to refused_name for the message and leaves translation_file
 * empty.
 */
#include "app/local_file.h"

#include <cstdlib>

#include "platform/file_names.h"
#include "platform/text_file.h"

namespace rivo {

LocalFile ReadLocalFile(const std::string& path) {
  LocalFile local;
  auto lines = ReadTextLines(path);
  // When no lines can be read, found stays false and every field stays empty.
  if (!lines) return local;
  local.found = true;
  local.bind_address = lines->empty() ? std::string() : (*lines)[0];
  local.translation_file = lines->size() < 2 ? std::string() : (*lines)[1];
  if (!local.translation_file.empty() && !IsPlainFileName(local.translation_file)) {
    local.refused_name = local.translation_file;
    local.translation_file.clear();
  }
  return local;
}

std::string TranslationFileOfLocale(std::string_view lc_all, std::string_view lc_messages,
                                    std::string_view lang) {
  std::string_view locale = lang;
  // Later assignments win, so LC_ALL beats LC_MESSAGES, which beats LANG, and an empty value is
  // passed over.
  if (!lc_messages.empty()) locale = lc_messages;
  if (!lc_all.empty()) locale = lc_all;
  return locale.starts_with("zh") ? kDefaultTranslationFile : kEnglishTranslationFile;
}

std::string TranslationFileOfLocale() {
  auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string_view(value ? value : "");
  };
  return TranslationFileOfLocale(variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"));
}

FileResult WriteLocalFile(const std::string& path, const std::string& bind_address,
                          const std::string& translation_file) {
  return WriteFileAtomically(path, JoinTextLines({bind_address, translation_file}));
}

}  // namespace rivo
