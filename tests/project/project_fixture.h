#pragma once

#include <string>
#include <vector>

#include "model/start_up_templates.h"
#include "platform/text_file.h"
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

  // Loads a project file given as its text, read as from a file.
  ReadReport Load(const std::string& text) { return LoadInto(model, text); }
  ReadReport LoadInto(DesignModel& design, const std::string& text) {
    ReadReport report;
    LoadProjectLines(*ReadTextLines(data.Write("loaded.txt", text)), design, env, report);
    return report;
  }

  // The project file text of `design`, as every save writes it.
  std::string Save() { return SaveText(model); }
  std::string SaveText(DesignModel& design) {
    PrepareDesignForSave(design, env);
    return ProjectText(design, env);
  }

  TempDir data;
  TranslationTable translation;
  UiSettings settings;
  NodeTable nodes;
  CodePage code_page{"CP936"};
  ProjectEnv env{translation, settings, nodes, code_page, data.path()};
  DesignModel model;
};

}  // namespace rivo::testing
