#include "ui/save_path.h"

#include "platform/code_page.h"
#include "platform/file_names.h"
#include "platform/text_file.h"
#include "ui/file_chooser.h"

namespace rivo {
namespace {

// Whether the user lets the file at `path` be replaced.
bool ConfirmReplace(ScreenContext& context, const std::string& path) {
  const std::string name = path.substr(path.rfind('/') + 1);
  return context.window.Ask("The file exists. Replace it?", context.code_page.FromUtf8(name));
}

}  // namespace

std::optional<std::string> AskSavePath(ScreenContext& context, std::string_view kind,
                                       std::string_view extension) {
  std::string folder = context.data_folder;
  for (;;) {
    FileChooser chooser(DialogTexts{context.translation, context.code_page},
                        FileChooser::Purpose::kSave, folder);
    chooser.AddFilter(context.translation.Translate(kind), std::string(extension));
    chooser.AddFilter(context.translation.Translate("All Types"), "");
    if (context.window.RunModal(chooser) != kDialogOk) return std::nullopt;
    std::string path = chooser.path();
    if (!EndsWithIgnoringCase(path, extension)) path += extension;
    if (!FileExists(path) || ConfirmReplace(context, path)) return path;
    // Not that one: the chooser again, where it was, for another name.
    folder = chooser.folder();
  }
}

}  // namespace rivo
