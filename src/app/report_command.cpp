/*
 * Builds an installation report for a project file. RunReport loads the design into a workspace
 * set up for commands and takes the design as it would be saved. It then writes a title page of
 * counts, one page per design page painted as the panel shows it, a grid page and a dock table for
 * each panel entry, and then the remaining tables. ReportDocument holds the page being filled;
 * each section starts with NewPage and draws into what TakeRest leaves, so the order of calls
 * fixes the order of pages. RunReport returns 1 when the design cannot be read or the report
 * cannot be written, else 0.
 */
#include "app/report_command.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "app/project_commands.h"
#include "app/report_document.h"
#include "app/start_up.h"
#include "app/workspace.h"
#include "editor/editor_view.h"
#include "editor/page_painter.h"
#include "editor/paint_context.h"
#include "model/panel_name.h"
#include "project/project_file.h"

namespace rivo {
namespace {

// Counts draw entries on pages 0 to page_count - 1 only, so `pages` must hold at least page_count
// entries.
int CountItems(const DesignModel& model) {
  int count = 0;
  for (int32_t page = 0; page < model.page_count; ++page)
    count += static_cast<int>(model.pages[static_cast<size_t>(page)].draw.size());
  return count;
}

std::string FileName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

// The local date as YYYY-MM-DD; its 10 characters and terminator fit the 16-byte buffer.
// localtime_r is the POSIX reentrant form.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

// Captions go through the translation, while the file name, like every design name in the report,
// passes through language.Utf8 before it is printed.
void TitlePage(ReportDocument& document, const DesignModel& model, const std::string& project,
               const ReportLanguage& language) {
  document.Heading(language.Tr("Installation report"));
  auto line = [&](std::string_view caption, const std::string& value) {
    document.Line(language.Tr(caption) + ": " + value);
  };
  line("Project file", language.Utf8(FileName(project)));
  line("Design size",
       std::to_string(model.ui.design_width) + " x " + std::to_string(model.ui.design_height));
  line("Pages", std::to_string(model.page_count));
  line("Items", std::to_string(CountItems(model)));
  line("Inputs", std::to_string(model.inputs.size()));
  line("Nodes", std::to_string(CountDesignNodes(model)));
  line("Users", std::to_string(model.users.size()));
  line("Date", Today());
}

// Page `page` of the design as the panel shows it, fitted to the rest of
// the report page under its name.
void DesignPage(ReportDocument& document, const Workspace& workspace, const DesignModel& model,
                int32_t page, const ReportLanguage& language) {
  document.NewPage();
  document.Heading(language.Tr("Page") + " " + std::to_string(page) + ": " +
                   language.Utf8(model.pages[static_cast<size_t>(page)].name));
  const Rect area = document.TakeRest();
  // The smaller ratio keeps the whole design inside the area. For example, an area of 1000 x 500
  // and a design of 1920 x 1080 give min(0.52, 0.463) = 0.463, so the canvas is about 888 x 500.
  // The max with 1 keeps a zero design size from dividing by zero.
  const double scale =
      std::min(area.Width() / static_cast<double>(std::max(model.ui.design_width, 1)),
               area.Height() / static_cast<double>(std::max(model.ui.design_height, 1)));
  const Rect canvas{area.left, area.top,
                    area.left + static_cast<int32_t>(model.ui.design_width * scale),
                    area.top + static_cast<int32_t>(model.ui.design_height * scale)};
  const std::span<const BkRect> icons(workspace.system_icons.data(), workspace.system_icons.size());
  PaintContext context{document.painter(),   Canvas{canvas, scale, scale, Rect{}},
                       *workspace.code_page, workspace.translation,
                       workspace.settings,   icons};
  // The page is painted with a default RunValues; context.run_values points at this local, which
  // lives until PaintCanvasPage returns.
  const RunValues values;
  context.run_values = &values;
  PaintCanvasPage(context, model, EditorView{}, page);
}

// The grid of a wall: each screen where it stands on the wall, with its
// place and node address, and the dock positions over them.
void WallGrid(ReportDocument& document, const PanelItem& panel, const ReportLanguage& language) {
  Painter& painter = document.painter();
  const Rect area = document.TakeRest();
  const double scale =
      std::min(area.Width() / static_cast<double>(std::max(panel.wall_width, 1)),
               area.Height() / static_cast<double>(std::max(panel.wall_height, 1)));
  // Maps wall coordinates onto the report page with one scale for both axes, measured from the
  // area's top-left corner.
  auto map = [&](const Rect& wall) {
    return Rect{area.left + static_cast<int32_t>(wall.left * scale),
                area.top + static_cast<int32_t>(wall.top * scale),
                area.left + static_cast<int32_t>(wall.right * scale),
                area.top + static_cast<int32_t>(wall.bottom * scale)};
  };
  FontStyle font;
  font.height = 10;
  constexpr Colour kDock = Rgb(0, 90, 200);
  // Docks are drawn first, so the cell frames painted afterwards lie over their dotted boxes.
  for (const DockDef& dock : panel.docks) {
    for (const DockPosition& position : dock.positions) {
      const Rect box = map(position.rect);
      painter.FrameRect(box, kDock, 1, LineStyle::kDotted);
      painter.Text(language.Utf8(dock.name), Point{box.left + 3, box.top + 2}, TextAnchor::kLeftTop,
                   font, kDock);
    }
  }
  // Each of the rows x columns cells is labelled "row,column" one font height above its centre,
  // with its node address just below, so the two lines straddle the middle.
  for (int i = 0; i < panel.rows; ++i) {
    for (int j = 0; j < panel.columns; ++j) {
      const PanelCell& cell = panel.cells[PanelItem::CellIndex(i, j)];
      const Rect box = map(cell.rect);
      painter.FrameRect(box, Rgb(0, 0, 0));
      const Point centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2 - font.height};
      painter.Text(std::to_string(i) + "," + std::to_string(j), centre, TextAnchor::kCentreTop,
                   font, Rgb(0, 0, 0));
      painter.Text(cell.address.ToText(), Point{centre.x, centre.y + font.height},
                   TextAnchor::kCentreTop, font, Rgb(0, 0, 0));
    }
  }
}

// Walls are visited in page order and then draw order. Every panel entry in a draw list gives two
// report pages, a grid and a dock table, so a panel drawn twice is reported twice.
void Walls(ReportDocument& document, const DesignModel& model, const ReportLanguage& language) {
  const std::string continued = language.Tr("continued");
  for (int32_t page = 0; page < model.page_count; ++page) {
    for (const DrawEntry& entry : model.pages[static_cast<size_t>(page)].draw) {
      if (entry.kind != ItemKind::kPanel) continue;
      const PanelItem& panel = model.panels[static_cast<size_t>(entry.slot)];
      const std::string title = language.Tr("Video wall") + " " +
                                language.Utf8(PanelName(model, panel)) + " (" +
                                std::to_string(panel.uuid) + ")";
      document.NewPage();
      document.Heading(title);
      WallGrid(document, panel, language);
      document.NewPage();
      ReportTable docks = DockTable(panel, language);
      docks.title = title + ": " + docks.title;
      document.Table(docks, continued);
    }
  }
}

}  // namespace

int RunReport(const std::string& home, const std::string& project, const std::string& out_path,
              const std::string& translation_file, std::ostream& out, std::ostream& err) {
  Workspace workspace(home);
  PrepareWorkspaceForCommands(workspace, translation_file);
  LoadIconsReadOnly(workspace);
  ReadReport report;
  if (!LoadDesignFile(workspace, project, report, err)) return 1;
  // As it would be saved: planned snapshot addresses, settled layers.
  const DesignModel model = PreparedForSave(*workspace.model, workspace.ProjectEnvironment());
  const ReportLanguage language{workspace.translation, *workspace.code_page};
  ReportDocument document(language.Utf8(FileName(project)));
  TitlePage(document, model, project, language);
  for (int32_t page = 0; page < model.page_count; ++page)
    DesignPage(document, workspace, model, page, language);
  Walls(document, model, language);
  const std::string continued = language.Tr("continued");
  // The six tables start together on one new page, and each Table call is handed the translated
  // word "continued".
  document.NewPage();
  for (const ReportTable& table :
       {KvmSeatTable(model, language), InputTable(model, language),
        SignalGroupTable(model, language), MultiInputTable(model, language),
        UserTable(model, language), PictureTable(model, workspace.paths.data, language)}) {
    document.Table(table, continued);
  }
  // The page count is taken before Finish writes the file; it is the number the success line
  // reports.
  const int pages = document.pages();
  if (FileResult written = document.Finish(out_path); !written) {
    err << "rivo-designer: cannot write report " << written.Describe() << "\n";
    return 1;
  }
  out << "Wrote " << out_path << " (" << pages << " pages)\n";
  return 0;
}

}  // namespace rivo
