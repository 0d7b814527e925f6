#include "app/picture_commands.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/main_window.h"
#include "app/project_commands.h"
#include "app/start_up.h"
#include "editor/page_painter.h"
#include "editor/run_start.h"
#include "model/fill_picture.h"
#include "platform/headless_host.h"
#include "platform/painter.h"
#include "platform/picture.h"
#include "platform/scaled_host.h"
#include "platform/text_file.h"
#include "project/project_file.h"

namespace rivo {
namespace {

// The largest side of a picture `render` makes, as large as the program
// decodes: a page of a 7680 x 4320 design at scale 2 fits.
constexpr int64_t kMostRenderSide = Picture::kMaxDecodeSide;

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
  if (FileResult writable = CheckFileToWrite(path); !writable) {
    err << "rivo-designer: cannot write " << writable.Describe() << "\n";
    return false;
  }
  const PictureFormat format = PictureFormatOfName(path).value_or(PictureFormat::kPng);
  const bool saved =
      format == PictureFormat::kPng ? frame.SavePng(path) : frame.ToPicture().Save(path, format);
  if (!saved) err << "rivo-designer: cannot write " << path << "\n";
  return saved;
}

// The side of a picture of `units` design units at `scale`.
int64_t PictureSide(int32_t units, double scale) {
  return std::max<int64_t>(1, std::llround(units * scale));
}

// A surface for the picture of `design`, or nothing (with the line written)
// when a picture of that size cannot be made.
std::optional<Surface> PictureSurface(int64_t width, int64_t height, const std::string& design,
                                      std::ostream& err) {
  const bool within = width <= kMostRenderSide && height <= kMostRenderSide;
  std::optional<Surface> frame;
  if (within) frame.emplace(static_cast<int>(width), static_cast<int>(height));
  if (frame && frame->width() == width && frame->height() == height) return frame;
  err << "rivo-designer: cannot render " << design << ": the picture would be " << width << " x "
      << height << " pixels, more than ";
  if (within) {
    err << "this machine can hold\n";
  } else {
    err << kMostRenderSide << " x " << kMostRenderSide << "\n";
  }
  return std::nullopt;
}

}  // namespace

int RunShot(const ShotOptions& options, std::ostream& out, std::ostream& err) {
  Workspace workspace(options.home);
  PrepareWorkspaceForCommands(workspace, options.translation_file);
  LoadLogo(workspace);
  LoadIconsReadOnly(workspace);
  const std::string project = options.project.empty() ? workspace.ProjectPath() : options.project;
  const bool has_project = !options.project.empty() || FileExists(project);
  if (has_project && !LoadDesign(workspace, project, err)) return 1;
  DesignModel& model = *workspace.model;
  if (!CheckPage(model, options.page, has_project ? project : "the empty design", err)) return 2;
  HeadlessHost device(Size{options.width, options.height});
  ScaledHost host(device, InterfaceScaleFor(workspace.settings.interface_scale, options.width));
  CMyRivoDesignerDlg window(workspace, host);
  window.design_view().current_page = options.page;
  if (options.screen != kStartScreen) {
    window.LayoutScreen(options.screen);
  }
  Surface frame = FrameFor(host);
  window.Compose(frame);
  if (!SaveFrame(frame, options.out, err)) return 1;
  out << "Wrote " << options.out << "\n";
  return 0;
}

int RunRender(const std::string& home, const std::string& file, int page, double scale,
              const std::string& out_path, std::ostream& out, std::ostream& err) {
  Workspace workspace(home);
  PrepareWorkspaceForCommands(workspace);
  LoadIconsReadOnly(workspace);
  if (!LoadDesign(workspace, file, err)) return 1;
  DesignModel& model = *workspace.model;
  if (!CheckPage(model, page, file, err)) return 2;
  std::optional<Surface> frame =
      PictureSurface(PictureSide(model.ui.design_width, scale),
                     PictureSide(model.ui.design_height, scale), file, err);
  if (!frame) return 1;
  const int width = frame->width();
  const int height = frame->height();
  Painter painter(*frame);
  const std::span<const BkRect> icons(workspace.system_icons.data(), workspace.system_icons.size());
  PaintContext context{painter,
                       Canvas{Rect{0, 0, width, height}, scale, scale, Rect{}},
                       *workspace.code_page,
                       workspace.translation,
                       workspace.settings,
                       icons};
  // The panel's look: the design as a test run first shows it (sliders at
  // their maximum with their knobs there, closed tool bars), without the
  // editor's marks.
  RunValues values;
  KnobRadii radii{};
  StartControls(model, values, radii);
  context.run_values = &values;
  PaintCanvas(context, model, EditorView{}, page);
  if (!SaveFrame(*frame, out_path, err)) return 1;
  out << "Wrote " << out_path << "\n";
  return 0;
}

}  // namespace rivo
