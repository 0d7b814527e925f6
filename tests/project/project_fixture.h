#pragma once

#include <string>
#include <vector>

#include "model/start_up_templates.h"
#include "project/item_io.h"
#include "project/project_file.h"
#include "support/temp_dir.h"

namespace rivo::testing {

// A workspace-like setting for the file code: an empty data folder, no
// translation, default interface settings and no discovered nodes.
class ProjectFixture {
 public:
  ProjectFixture() { Reset(model); }

  void Reset(DesignModel& design) {
    ApplyStartUpTemplates(design.templates, settings, translation);
    ClearDesign(design);
    ClearInstallation(design);
  }

  // Loads a project file given as text ("\n" between lines).
  ReadReport Load(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    ReadReport report;
    LoadProjectLines(lines, model, env, report);
    return report;
  }

  std::string Save() { return ProjectText(model, env); }

  TempDir data;
  TranslationTable translation;
  UiSettings settings;
  NodeTable nodes;
  ProjectEnv env{translation, settings, nodes, data.path()};
  DesignModel model;
};

}  // namespace rivo::testing
