// Feeds arbitrary text to the design file readers: the first byte chooses a
// project file, an item file pasted into a page, or a page file imported
// over a page; the rest is the file. Whatever was read is then written
// again, so the writers meet every state a reader can leave behind.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/start_up_templates.h"
#include "platform/text_file.h"
#include "project/page_files.h"
#include "project/project_file.h"

namespace {

namespace fs = std::filesystem;

const std::string& DataFolder() {
  static const std::string* folder = [] {
    std::string pattern = (fs::temp_directory_path() / "rivo-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(DataFolder(), ignored);
    });
    return new std::string(pattern + "/");
  }();
  return *folder;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static rivo::TranslationTable translation;
  static rivo::UiSettings settings;
  static rivo::NodeTable nodes;
  static rivo::CodePage code_page("CP936");
  static auto* model = new rivo::DesignModel();
  rivo::ProjectEnv env{translation, settings, nodes, code_page, DataFolder(),
                       rivo::PictureFiles::kLeave};
  rivo::ApplyStartUpTemplates(model->templates, settings, translation);
  rivo::ClearDesign(*model);
  rivo::ClearInstallation(*model);
  model->page_count = 3;

  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  rivo::ReadReport report;
  const std::string path = DataFolder() + "input.txt";
  switch (data[0] % 3) {
    case 0:
      rivo::LoadProjectLines(SplitLines(text), *model, env, report);
      break;
    // A refused file is as much a result as an imported one.
    case 1:
      if (!rivo::WriteFileAtomically(path, text)) return 0;
      static_cast<void>(rivo::ImportItems(path, *model, env, 1, data[0] & 0x80, report));
      break;
    default:
      if (!rivo::WriteFileAtomically(path, text)) return 0;
      static_cast<void>(rivo::ImportPage(path, *model, env, 2, data[0] & 0x80, report));
      break;
  }
  rivo::PrepareDesignForSave(*model, env);
  const std::string saved = rivo::ProjectText(*model, env);
  rivo::ReadReport again;
  rivo::LoadProjectLines(SplitLines(saved), *model, env, again);
  return 0;
}
