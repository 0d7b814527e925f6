/*
 * Paints the Panel Setting screen in a fixed order: the current page's panel list (unless the page
 * list is open over it), the output list and its buttons, the selected panel's wall, and the page
 * list last so it lies on top. The wall takes one of two forms. In a dock or audio mode it is the
 * wall's outline with each position as a numbered box. In grid mode it is framed cells, coloured
 * and labelled with their node's address when linked, numbered along the top and left. Each cell
 * and position is kept as a named place, and the chosen one gets a remove mark.
 */
#include <algorithm>

#include "model/panel_name.h"
#include "model/wall_grid.h"
#include "settings/panel_screen.h"

namespace rivo {
namespace {

constexpr Colour kWallFrame = theme::kAccent;
constexpr Colour kPosition = theme::kDialogBackground;
// Transparency levels handed to FillRect: the chosen position is drawn with 10, every other
// position with 50.
constexpr int kSelectedPositionTransparency = 10;
constexpr int kPositionTransparency = 50;

}  // namespace

void PanelScreen::PaintContents(SettingsPainter& paint) const {
  // Skipped while the page list is open, because that list is painted over the same area at the
  // end.
  if (!pages_->open()) PaintPanelList(paint);
  output_.Paint(paint, right_);
  paint.ListButtons(right_);
  if (const PanelItem* panel = SelectedPanel()) PaintWall(paint, *panel);
  // Over the panel list while open, its tab beside it then.
  pages_->Paint(paint.painter());
}

void PanelScreen::PaintPanelList(SettingsPainter& paint) const {
  const std::vector<int32_t> panels = PanelsOnPage();
  const int32_t selected = SelectedSlot();
  paint.Header(left_.Header(), context_.Tr("Panel") + "(" + std::to_string(panels.size()) + ")");
  for (int row = 0; row < left_.rows; ++row) {
    // Rows show the list from its scroll offset: with scroll 5, row 0 shows the sixth panel;
    // painting stops at the first row past the list's end.
    const size_t item = static_cast<size_t>(left_.scroll + row);
    if (item >= panels.size()) break;
    const PanelItem& panel = context_.model.panels[static_cast<size_t>(panels[item])];
    const Rect rect = left_.Row(row);
    // Compared by slot number, so the highlight follows the design screen's selected panel.
    if (panels[item] == selected) paint.painter().FillRect(rect, context_.settings.selection);
    paint.Text(rect, 8, Utf8(PanelName(context_.model, panel)));
    // The UUID goes in a second column starting 260 pixels into the row.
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
  // EditedDock is null only in grid mode, so every dock mode and the audio area draw positions
  // here and return before the grid.
  if (dock) {
    // The whole wall, mapped from design coordinates, is the backdrop the positions lie on.
    painter.FillRect(MapToWall(Rect{0, 0, panel.wall_width, panel.wall_height}),
                     theme::kCaptionBackground);
    painter.FrameRect(MapToWall(Rect{0, 0, panel.wall_width, panel.wall_height}), kWallFrame);
    for (size_t i = 0; i < dock->positions.size(); ++i) {
      const Rect rect = PositionRect(static_cast<int>(i));
      const bool chosen = static_cast<int>(i) == position_;
      painter.FillRect(rect, chosen ? theme::kAccent : kPosition,
                       chosen ? kSelectedPositionTransparency : kPositionTransparency);
      painter.FrameRect(rect, kWallFrame);
      const std::string name = std::to_string(i + 1);
      // Positions are named from 1, so index 0 is kept as "position:1".
      paint.KeepPlace("position", name, rect);
      if (dock_mode_ == kAudioMode) {
        // In the audio area a position's value holds a node's address, shown as IPv4 text.
        paint.TextCentred(rect, Ipv4(static_cast<uint32_t>(dock->positions[i].value)).ToText());
      }
      if (chosen) paint.RemoveMark(rect, name);
    }
    return;
  }
  // Clamped so a panel with 0 rows or columns still paints one, and never more than the grid
  // maxima.
  const int rows = std::clamp(panel.rows, 1, kWallMaxRows);
  const int columns = std::clamp(panel.columns, 1, kWallMaxColumns);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Rect rect = CellRect(row, column);
      const PanelCell& cell = panel.cells[static_cast<size_t>(PanelItem::CellIndex(row, column))];
      // Both coordinates must match; -1 in either means no cell is chosen.
      const bool chosen = row == cell_row_ && column == cell_column_;
      if (chosen) {
        painter.FillRect(rect, context_.settings.selection);
      } else if (!cell.address.IsZero()) {
        painter.FillRect(rect, settings_colours::kLinkedCell);
      }
      painter.FrameRect(rect, settings_colours::kCellFrame);
      paint.KeepCell(row, column, rect);
      if (!cell.address.IsZero()) paint.TextCentred(rect, cell.address.ToText());
      if (chosen) paint.RemoveMark(rect, SettingsPainter::CellName(row, column));
      // Column numbers sit in a 22-pixel band above the first row, row numbers in a 30-pixel band
      // left of the first column.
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

}  // namespace rivo
