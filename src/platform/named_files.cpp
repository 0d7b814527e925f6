#include "platform/named_files.h"

#include "platform/file_names.h"
#include "platform/text_file.h"

namespace rivo {

std::optional<std::string> NamedFilePath(const std::string& folder, std::string_view name,
                                         const CodePage& code_page) {
  std::optional<std::string> path = NewNamedFilePath(folder, name, code_page);
  // The UTF-8 path is returned as is when that file exists, or when the name is not plain and
  // there is no path. When neither file exists, the UTF-8 path is still returned, which is where a
  // new file goes.
  if (!path || FileExists(*path)) return path;
  std::string own_bytes = folder + std::string(name);
  return FileExists(own_bytes) ? own_bytes : path;
}

std::optional<std::string> NewNamedFilePath(const std::string& folder, std::string_view name,
                                            const CodePage& code_page) {
  if (!IsPlainFileName(name)) return std::nullopt;
  return folder + code_page.ToUtf8(name);
}

}  // namespace rivo
