#include "app/picture_commands.h"

#include <algorithm>
#include <cmath>

#include "app/icons.h"
#include "app/main_window.h"
#include "app/program_folders.h"
#include "app/project_commands.h"
#include "app/start_up.h"
#include "editor/page_painter.h"
#include "model/fill_picture.h"
#include "platform/headless_host.h"
#include "platform/painter.h"
#include "platform/picture.h"
#include "platform/text_file.h"
#include "project/project_file.h"

namespace rivo {
namespace {

// A workspace that takes what its program folder lacks from the files the
// program ships with, prepared without writing anything.
void PrepareWorkspaceForPictures(Workspace& workspace, std::string_view translation_file = {}) {
  workspace.fallback_folder = LocateProgramFolders().shipped;
  PrepareWorkspaceForCommands(workspace, translation_file);
}

// The tool and system icons of the workspace, or the shipped ones where the
// workspace has none of its own. Nothing is written.
void LoadIconsForPictures(Workspace& workspace) {
  const std::string& shipped = workspace.fallback_folder;
  workspace.base_path =
      IsDirectory(workspace.paths.pictures) ? workspace.paths.pictures : shipped + "pic/";
  LoadToolIcons(workspace, PictureFiles::kLeave);
  workspace.base_path = workspace.paths.data;
  LoadSystemIcons(workspace, PictureFiles::kLeave);
  for (size_t i = 0; i < kSystemIconCount; ++i) {
    BkRect& icon = workspace.system_icons[i];
    if (icon.mode == kFillPicture) continue;
    icon.mode = kFillPicture;
    icon.picture = std::string(kSystemIconNames[i]);
    LoadFillPicture(icon, shipped + "data/");
  }
}

// Loads a design into the workspace without touching any file; false (with
// the error line written) when it cannot be read or is no project file.
bool LoadDesign(Workspace& workspace, const std::string& file, std::ostream& err) {
  ReadReport report;
  return LoadDesignFile(workspace, file, report, err);
}

// The design's page `page`, or a usage line naming --page; `design` says
// which design it is.
bool CheckPage(const DesignModel& model, int page, const std::string& design, std::ostream& err) {
  if (page < model.page_count) return true;
  err << "rivo-designer: --page " << page << ": " << design << " has pages 0 to "
      << model.page_count - 1 << "\n";
  return false;
}

// Saves a painted frame in the format its name asks for.
bool SaveFrame(const Surface& frame, const std::string& path, std::ostream& err) {
  const PictureFormat format = PictureFormatOfName(path).value_or(PictureFormat::kPng);
  const bool saved =
      format == PictureFormat::kPng ? frame.SavePng(path) : frame.ToPicture().Save(path, format);
  if (!saved) err << "rivo-designer: cannot write " << path << "\n";
  return saved;
}

}  // namespace

int RunShot(const ShotOptions& options, std::ostream& out, std::ostream& err) {
  Workspace workspace(options.home);
  PrepareWorkspaceForPictures(workspace, options.translation_file);
  LoadLogo(workspace);
  LoadIconsForPictures(workspace);
  const std::string project = options.project.empty() ? workspace.ProjectPath() : options.project;
  const bool has_project = !options.project.empty() || FileExists(project);
  if (has_project && !LoadDesign(workspace, project, err)) return 1;
  DesignModel& model = *workspace.model;
  if (!CheckPage(model, options.page, has_project ? project : "the empty design", err)) return 2;
  model.current_page = options.page;
  HeadlessHost host(Size{options.width, options.height});
  CMyRivoDesignerDlg window(workspace, host);
  if (options.screen != kStartScreen) {
    window.LayoutScreen(options.screen);
  }
  Surface frame(options.width, options.height);
  window.Compose(frame);
  if (!SaveFrame(frame, options.out, err)) return 1;
  out << "Wrote " << options.out << "\n";
  return 0;
}

int RunRender(const std::string& home, const std::string& file, int page, double scale,
              const std::string& out_path, std::ostream& out, std::ostream& err) {
  Workspace workspace(home);
  PrepareWorkspaceForPictures(workspace);
  LoadIconsForPictures(workspace);
  if (!LoadDesign(workspace, file, err)) return 1;
  DesignModel& model = *workspace.model;
  if (!CheckPage(model, page, file, err)) return 2;
  model.current_page = page;
  const int width = std::max(1, static_cast<int>(std::lround(model.ui.design_width * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(model.ui.design_height * scale)));
  Surface frame(width, height);
  Painter painter(frame);
  const std::span<const BkRect> icons(workspace.system_icons.data(), workspace.system_icons.size());
  PaintContext context{painter,
                       Canvas{Rect{0, 0, width, height}, scale, scale},
                       *workspace.code_page,
                       workspace.translation,
                       workspace.settings,
                       icons};
  context.test_run = true;
  EditorState editor;
  PaintCanvas(context, model, editor);
  if (!SaveFrame(frame, out_path, err)) return 1;
  out << "Wrote " << out_path << "\n";
  return 0;
}

}  // namespace rivo
