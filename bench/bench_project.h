#pragma once

// What the project file benchmarks share: a setting for the file code in
// the temporary folder, and an empty design ready to load into.

#include <filesystem>
#include <string>

#include "model/design_model.h"
#include "model/start_up_templates.h"
#include "project/item_io.h"

namespace rivo::bench {

// No translation, default interface settings, no discovered nodes, the
// Chinese code page; picture files left as they are.
struct ProjectSetting {
  TranslationTable translation;
  UiSettings settings;
  NodeTable nodes;
  CodePage code_page{"CP936"};
  std::string folder = std::filesystem::temp_directory_path().string() + "/";
  ProjectEnv env{translation, settings, nodes, code_page, folder, PictureFiles::kLeave};

  // The design as the program starts: templates, one page, no installation.
  void Reset(DesignModel& model) const {
    ApplyStartUpTemplates(model.templates, settings, translation);
    ClearDesign(model);
    ClearInstallation(model);
  }
};

}  // namespace rivo::bench
