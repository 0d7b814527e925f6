/*
 * Sets up a workspace from its program, data and pictures folders. PrepareWorkspace runs two
 * stages in order. First, PrepareWorkspaceFiles reads the settings, logo, translation and tool
 * icons. Then PrepareDesign builds the design model from templates that use those settings and
 * that translation, loads the working project and loads the system icons.
 * PrepareWorkspaceForCommands reads set.txt without writing it and sets up the design model
 * without loading a logo, icons or the project. Problems are kept as text in workspace.notes and
 * do not stop the start.
 */
#include "app/start_up.h"

#include "app/icons.h"
#include "app/local_file.h"
#include "app/program_folders.h"
#include "app/settings_file.h"
#include "model/start_up_templates.h"
#include "model/value_text.h"
#include "platform/picture.h"
#include "platform/program_paths.h"
#include "platform/text_file.h"
#include "project/picture_files.h"
#include "project/project_file.h"

namespace rivo {

void LoadLogo(Workspace& workspace) {
  // The logo is cleared first, so a call that finds neither file leaves none. The PNG wins when
  // both would load.
  workspace.logo.reset();
  for (const char* name : {"logo.png", "logo.jpg"}) {
    if (auto picture = Picture::Load(workspace.paths.ProgramFile(name))) {
      workspace.logo = std::make_shared<const Picture>(std::move(*picture));
      return;
    }
  }
}

void LoadTranslation(Workspace& workspace, std::string_view translation_file) {
  // An explicit translation file overrides local.txt. An empty one leaves the choice to local.txt
  // and, failing that, to the locale.
  if (translation_file.empty()) {
    LocalFile local = ReadLocalFile(workspace.paths.ProgramFile("local.txt"));
    if (!local.refused_name.empty()) {
      workspace.notes.push_back("local.txt: translation file \"" + local.refused_name +
                                "\" is not a file of the program folder; texts stay English");
    }
    workspace.translation_file = local.translation_file;
    // Until the first bind address is chosen, which remembers a language,
    // the designer speaks the user's.
    if (local.translation_file.empty() && local.refused_name.empty()) {
      workspace.translation_file = TranslationFileOfLocale();
    }
  } else {
    workspace.translation_file = std::string(translation_file);
  }
  // The old table is cleared first, so an empty name or a file that cannot be read leaves the
  // texts untranslated.
  workspace.translation.Clear();
  if (workspace.translation_file.empty()) return;
  auto lines = ReadTextLines(workspace.paths.ProgramFile(workspace.translation_file));
  // A file missing from the program folder is looked for in fallback_folder, which
  // PrepareWorkspaceForCommands sets before calling this.
  if (!lines && !workspace.fallback_folder.empty()) {
    lines = ReadTextLines(workspace.fallback_folder + workspace.translation_file);
  }
  if (lines) workspace.translation.Load(*lines);
}

namespace {

// Step 13 of start-up: templates adjusted, design and installation cleared.
void SetUpDesignModel(Workspace& workspace) {
  DesignModel& model = *workspace.model;
  // The templates take the settings and the translation, so both must be loaded before this runs.
  ApplyStartUpTemplates(model.templates, workspace.settings, workspace.translation);
  model.ui = model.templates.ui;
  ClearDesign(model);
  ClearInstallation(model);
}

}  // namespace

void PrepareWorkspace(Workspace& workspace, std::time_t program_time) {
  PrepareWorkspaceFiles(workspace, program_time);
  PrepareDesign(workspace);
}

void PrepareWorkspaceFiles(Workspace& workspace, std::time_t program_time,
                           std::string_view translation_file) {
  // What a save cut short by a kill or a power cut left behind.
  for (const std::string* folder :
       {&workspace.paths.program, &workspace.paths.data, &workspace.paths.pictures}) {
    RemoveStaleTemporaryFiles(*folder);
  }
  ReadOrCreateSettingsFile(workspace.paths.ProgramFile("set.txt"), workspace.settings);
  LoadLogo(workspace);
  LoadTranslation(workspace, translation_file);
  // This runs after LoadTranslation, so the label's "Ver." comes out translated.
  workspace.version_label = VersionLabelOf(workspace.Translate("Ver."), program_time);
  if (!MakeDirectory(workspace.paths.data)) {
    workspace.notes.push_back("cannot create the data folder " + workspace.paths.data);
  }

  // Tool icons load with base_path on the pictures folder, which is then left on the data folder.
  workspace.base_path = workspace.paths.pictures;
  LoadToolIcons(workspace);
  workspace.base_path = workspace.paths.data;
}

void PrepareDesign(Workspace& workspace) {
  SetUpDesignModel(workspace);
  LoadWorkingProject(workspace);
  LoadSystemIcons(workspace);
}

void PrepareWorkspaceForCommands(Workspace& workspace, std::string_view translation_file) {
  // Set first, so LoadTranslation below can fall back to the shipped folder.
  workspace.fallback_folder = LocateProgramFolders().shipped;
  // Unlike ReadOrCreateSettingsFile, an unreadable set.txt is neither reported nor replaced, and
  // the built-in settings stay.
  if (auto lines = ReadTextLines(workspace.paths.ProgramFile("set.txt"))) {
    ApplySettingsLines(*lines, workspace.settings);
  }
  LoadTranslation(workspace, translation_file);
  SetUpDesignModel(workspace);
}

void LoadIconsReadOnly(Workspace& workspace) {
  const std::string& shipped = workspace.fallback_folder;
  workspace.base_path =
      IsDirectory(workspace.paths.pictures) ? workspace.paths.pictures : shipped + "pic/";
  LoadToolIcons(workspace, PictureFiles::kLeave);
  workspace.base_path = workspace.paths.data;
  LoadSystemIcons(workspace, PictureFiles::kLeave);
  for (size_t i = 0; i < kSystemIconCount; ++i) {
    BkRect& icon = workspace.system_icons[i];
    // A system icon not already shown as a picture is switched to the shipped picture of its name,
    // read from the shipped data folder.
    if (icon.mode == kFillPicture) continue;
    icon.mode = kFillPicture;
    icon.picture = std::string(kSystemIconNames[i]);
    LoadFillPicture(icon, shipped + "data/", *workspace.code_page);
  }
}

void LoadWorkingProject(Workspace& workspace, PictureFiles files) {
  const std::string path = workspace.ProjectPath();
  ReadReport report;
  ProjectEnv env = workspace.ProjectEnvironment();
  env.picture_files = files;
  const ProjectLoad load = LoadProject(path, *workspace.model, env, report);
  // Whatever the file holds, the design starts empty when it does not load.
  if (!load) LoadProjectLines({}, *workspace.model, env, report);
  // Nothing at the path means a first run, not a fault: the design is simply empty, and nothing is
  // kept aside.
  const bool first_run =
      load.outcome == ProjectLoad::kUnreadable && !FileExists(path) && !IsDirectory(path);
  // SaveWorkingProject reads this flag and moves the unreadable file aside before it writes the
  // design.
  workspace.project_unreadable = !load && !first_run;
  if (workspace.project_unreadable) {
    workspace.notes.push_back((load.outcome == ProjectLoad::kNotProject
                                   ? "the working project " + path + " is no project file"
                                   : "cannot read the working project " + load.Describe()) +
                              "; it will be kept aside before the design is saved");
  }
  if (report.Total() > 0) {
    workspace.notes.push_back(path + ": " + std::to_string(report.Total()) +
                              " record(s) beyond the design's tables were left out");
  }
  if (!report.notes.empty()) {
    workspace.notes.push_back(path + ": " +
                              Counted(static_cast<int64_t>(report.notes.size()), "line", "lines") +
                              " ignored (rivo-designer check lists them)");
  }
  if (!report.lost_pictures.empty()) {
    workspace.notes.push_back(path + ": " +
                              LostPicturesText(*workspace.model, report.lost_pictures,
                                               env.data_folder, env.code_page,
                                               workspace.translation));
  }
}

}  // namespace rivo
