#include "app/picture_commands.h"

#include <algorithm>
#include <cmath>

#include "app/icons.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "editor/page_painter.h"
#include "platform/headless_host.h"
#include "platform/painter.h"
#include "platform/program_paths.h"
#include "platform/text_file.h"
#include "project/project_file.h"

namespace rivo {
namespace {

// The tool and system icons of the workspace, or the ones shipped with the
// program where the workspace has none of its own. Nothing is written.
void LoadIconsForPictures(Workspace& workspace) {
  const std::string shipped = FolderOf(ExecutablePath());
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
    LoadFillPicture(icon, shipped + "data/", PictureFiles::kLeave);
  }
}

// Loads a design into the workspace without touching any file; false (with
// the error line written) when it cannot be read.
bool LoadDesign(Workspace& workspace, const std::string& file, std::ostream& err) {
  ProjectEnv env = workspace.ProjectEnvironment();
  env.picture_files = PictureFiles::kLeave;
  ReadReport report;
  if (IsDirectory(file) || !LoadProject(file, *workspace.model, env, report)) {
    err << "rivo-designer: cannot read project file " << file << "\n";
    return false;
  }
  return true;
}

}  // namespace

int RunShot(const ShotOptions& options, std::ostream& out, std::ostream& err) {
  if (options.width < 200 || options.height < 200 || options.width > 8192 ||
      options.height > 8192) {
    err << "rivo-designer: the window size must be between 200x200 and 8192x8192\n";
    return 2;
  }
  Workspace workspace(options.home);
  PrepareWorkspaceForCommands(workspace);
  LoadLogo(workspace);
  LoadIconsForPictures(workspace);
  const std::string project = options.project.empty() ? workspace.ProjectPath() : options.project;
  if (!options.project.empty() || FileExists(project)) {
    if (!LoadDesign(workspace, project, err)) return 1;
  }
  DesignModel& model = *workspace.model;
  model.current_page = std::clamp(options.page, 0, model.page_count - 1);
  HeadlessHost host(Size{options.width, options.height});
  CMyRivoDesignerDlg window(workspace, host);
  if (options.screen != kStartScreen) {
    window.LayoutScreen(std::clamp(options.screen, 0, kScreenCount - 1));
  }
  Surface frame(options.width, options.height);
  window.Compose(frame);
  if (!frame.SavePng(options.out)) {
    err << "rivo-designer: cannot write " << options.out << "\n";
    return 1;
  }
  out << "Wrote " << options.out << "\n";
  return 0;
}

int RunRender(const std::string& home, const std::string& file, int page, double scale,
              const std::string& out_path, std::ostream& out, std::ostream& err) {
  Workspace workspace(home);
  PrepareWorkspaceForCommands(workspace);
  LoadIconsForPictures(workspace);
  if (!LoadDesign(workspace, file, err)) return 1;
  DesignModel& model = *workspace.model;
  if (page < 0 || page >= model.page_count) {
    err << "rivo-designer: " << file << " has no page " << page << " (pages 0 to "
        << model.page_count - 1 << ")\n";
    return 1;
  }
  if (!(scale > 0.0 && scale <= 4.0)) {
    err << "rivo-designer: the scale must be above 0 and at most 4\n";
    return 2;
  }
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
  if (!frame.SavePng(out_path)) {
    err << "rivo-designer: cannot write " << out_path << "\n";
    return 1;
  }
  out << "Wrote " << out_path << "\n";
  return 0;
}

}  // namespace rivo
