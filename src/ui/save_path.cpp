#include "ui/save_path.h"

#include "platform/file_names.h"
#include "ui/file_chooser.h"

namespace rivo {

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
