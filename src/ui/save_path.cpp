#include "ui/save_path.h"

#include <algorithm>
#include <cctype>

#include "ui/file_chooser.h"

namespace rivo {
namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<long>(suffix.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

}  // namespace

std::optional<std::string> AskSavePath(ScreenContext& context, std::string_view kind,
                                       std::string_view extension) {
  FileChooser chooser(DialogTexts{context.translation, context.code_page},
                      FileChooser::Purpose::kSave, context.data_folder);
  chooser.AddFilter(context.translation.Translate(kind), std::string(extension));
  chooser.AddFilter(context.translation.Translate("All Types"), "");
  if (context.window.RunModal(chooser) != kDialogOk) return std::nullopt;
  std::string path = chooser.path();
  if (!EndsWithIgnoringCase(path, extension)) path += extension;
  return path;
}

}  // namespace rivo
