#include <algorithm>

#include "model/panel_name.h"
#include "model/wall_grid.h"
#include "settings/panel_screen.h"

namespace rivo {
namespace {

constexpr Colour kWallFrame = theme::kAccent;
constexpr Colour kPosition = theme::kDialogBackground;
constexpr int kSelectedPositionTransparency = 10;
constexpr int kPositionTransparency = 50;

const char* const kPositionTypes[] = {"Auto Assign", "Main-stream", "Sub-stream"};

}  // namespace

void PanelScreen::PaintContents(SettingsPainter& paint) const {
  if (!pages_->open()) PaintPanelList(paint);
  output_.Paint(paint, right_);
  paint.ListButtons(right_);
  if (const PanelItem* panel = SelectedPanel()) {
    PaintWall(paint, *panel);
    PaintRows(paint, *panel);
  } else {
    paint.Text(PanelRow(0), 10, context_.Tr("No Panel Selected"));
  }
  // Over the panel list while open, its tab beside it then.
  pages_->Paint(paint.painter());
}

void PanelScreen::PaintPanelList(SettingsPainter& paint) const {
  const std::vector<int32_t> panels = PanelsOnPage();
  const int32_t selected = SelectedSlot();
  paint.Header(left_.Header(), context_.Tr("Panel") + "(" + std::to_string(panels.size()) + ")");
  for (int row = 0; row < left_.rows; ++row) {
    const size_t item = static_cast<size_t>(left_.scroll + row);
    if (item >= panels.size()) break;
    const PanelItem& panel = context_.model.panels[static_cast<size_t>(panels[item])];
    const Rect rect = left_.Row(row);
    if (panels[item] == selected) paint.painter().FillRect(rect, context_.settings.selection);
    paint.Text(rect, 8, Utf8(PanelName(context_.model, panel)));
    paint.Text(rect, 260, std::to_string(panel.uuid));
  }
  paint.ListButtons(left_);
}

void PanelScreen::PaintWall(SettingsPainter& paint, const PanelItem& panel) const {
  Painter& painter = paint.painter();
  const Rect& area = regions_.work_area;
  paint.TextCentred(
      Rect{area.left, area.top + 30, area.right, area.top + 60},
      Utf8(PanelName(context_.model, panel)) + " (UUID = " + std::to_string(panel.uuid) + ")");
  const DockDef* dock = EditedDock();
  if (dock) {
    painter.FillRect(MapToWall(Rect{0, 0, panel.wall_width, panel.wall_height}),
                     theme::kCaptionBackground);
    painter.FrameRect(MapToWall(Rect{0, 0, panel.wall_width, panel.wall_height}), kWallFrame);
    for (size_t i = 0; i < dock->positions.size(); ++i) {
      const Rect rect = PositionRect(static_cast<int>(i));
      const bool chosen = static_cast<int>(i) == position_;
      painter.FillRect(rect, chosen ? theme::kAccent : kPosition,
                       chosen ? kSelectedPositionTransparency : kPositionTransparency);
      painter.FrameRect(rect, kWallFrame);
      if (dock_mode_ == kAudioMode) {
        paint.TextCentred(rect, Ipv4(static_cast<uint32_t>(dock->positions[i].value)).ToText());
      }
      if (chosen) paint.RemoveMark(rect);
    }
    return;
  }
  const int rows = std::clamp(panel.rows, 1, kWallMaxRows);
  const int columns = std::clamp(panel.columns, 1, kWallMaxColumns);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Rect rect = CellRect(row, column);
      const PanelCell& cell = panel.cells[static_cast<size_t>(PanelItem::CellIndex(row, column))];
      const bool chosen = row == cell_row_ && column == cell_column_;
      if (chosen) {
        painter.FillRect(rect, context_.settings.selection);
      } else if (!cell.address.IsZero()) {
        painter.FillRect(rect, settings_colours::kLinkedCell);
      }
      painter.FrameRect(rect, settings_colours::kCellFrame);
      if (!cell.address.IsZero()) paint.TextCentred(rect, cell.address.ToText());
      if (chosen) paint.RemoveMark(rect);
      if (row == 0) {
        paint.TextCentred(Rect{rect.left, rect.top - 22, rect.right, rect.top - 2},
                          std::to_string(column + 1));
      }
      if (column == 0) {
        paint.TextCentred(Rect{rect.left - 30, rect.top, rect.left - 2, rect.bottom},
                          std::to_string(row + 1));
      }
    }
  }
}

void PanelScreen::PaintRows(SettingsPainter& paint, const PanelItem& panel) const {
  paint.Heading(PanelRow(0), context_.Tr("Basic Attribute"));
  const DockDef* dock = EditedDock();
  const bool audio = dock_mode_ == kAudioMode;
  const DockPosition* position =
      dock && position_ >= 0 && static_cast<size_t>(position_) < dock->positions.size()
          ? &dock->positions[static_cast<size_t>(position_)]
          : nullptr;
  const Rect* edges = position ? &position->rect : nullptr;
  if (!dock) {
    paint.ValueRow(PanelRow(1), context_.Tr("Rows"), std::to_string(panel.rows));
    paint.ValueRow(PanelRow(2), context_.Tr("Columes"), std::to_string(panel.columns));
    if (cell_row_ >= 0) {
      edges = &panel.cells[static_cast<size_t>(PanelItem::CellIndex(cell_row_, cell_column_))].rect;
    }
  } else if (audio) {
    paint.ValueRow(PanelRow(1), context_.Tr("Link Node"),
                   position ? Ipv4(static_cast<uint32_t>(position->value)).ToText() : "");
    paint.ValueRow(PanelRow(2), context_.Tr("Divide"), "");
  } else {
    paint.ValueRow(PanelRow(1), context_.Tr("Reference Case Name"), Utf8(dock->name));
    paint.ValueRow(PanelRow(2), context_.Tr("Divide"), "");
  }
  if (!edges) {
    paint.Text(PanelRow(3), 10,
               context_.Tr(dock ? "No Reference Window Selected" : "No Screen Selected"));
    return;
  }
  paint.Heading(PanelRow(3), context_.Tr("Position/Size"));
  const int32_t values[] = {edges->left, edges->top, edges->Width(), edges->Height()};
  const char* const captions[] = {"X", "Y", "Width", "Height"};
  for (int i = 0; i < 4; ++i)
    paint.ValueRow(PanelRow(4 + i), context_.Tr(captions[i]), std::to_string(values[i]));
  if (!position || audio) return;
  for (int type = 0; type < 3; ++type) {
    paint.CheckRow(PanelRow(8 + type), "", context_.Tr(kPositionTypes[type]),
                   position->value == type);
  }
}

}  // namespace rivo
