/*
 * Edits a panel's wall of screens and the docks laid over it. Cells live in a fixed grid of
 * kWallMaxRows by kWallMaxColumns, and the panel's rows and columns say how much of it is in use.
 * SetWallGrid lays every cell out as a 1920 by 1080 screen. EditWallCell moves or resizes one
 * column or row of cells, pushes the cells after it along, and recomputes the wall size. Cells
 * whose node a matrix switches with audio have their rectangle written into that matrix's output
 * line, and UnlinkWallCell sets that text to "-1". Dock positions are derived from the wall size
 * and kept on multiples of 4.
 */
#include "model/wall_grid.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "model/matrix_lines.h"
#include "model/value_text.h"

namespace rivo {
namespace {

constexpr int32_t kScreenWidth = 1920;
constexpr int32_t kScreenHeight = 1080;

PanelCell& CellOf(PanelItem& panel, int32_t row, int32_t column) {
  return panel.cells[static_cast<size_t>(PanelItem::CellIndex(row, column))];
}

// Clamping to at least 1 lets a grid read with 0 rows still have one row to edit, and keeps rows -
// 1 and columns - 1 valid indices.
int32_t GridRows(const PanelItem& panel) { return std::clamp(panel.rows, 1, kWallMaxRows); }
int32_t GridColumns(const PanelItem& panel) {
  return std::clamp(panel.columns, 1, kWallMaxColumns);
}

// Rounds toward negative infinity to a multiple of 4: 7 gives 4, -1 gives -4, and -4 stays -4.
int32_t FloorTo4(int32_t value) { return value >= 0 ? value / 4 * 4 : -((-value + 3) / 4 * 4); }

// Rounds half up, as the panels divide a wall.
int32_t Rounded(double value) { return static_cast<int32_t>(value + 0.5); }

// Moves `rect` by `delta` along one axis.
void Shift(Rect& rect, bool horizontal, int32_t delta) {
  if (horizontal) {
    rect.left += delta;
    rect.right += delta;
  } else {
    rect.top += delta;
    rect.bottom += delta;
  }
}

// Where the first matrix that has the node switches audio, its output line
// carries the cell's place on the wall.
void ShowCellInMatrix(DesignModel& model, const PanelCell& cell) {
  if (cell.address.IsZero()) return;
  MatrixItem* matrix = nullptr;
  MatrixLine* line = FindMatrixOutputLine(model, cell.address, &matrix);
  if (!line || (matrix->mode & 1) == 0) return;
  char text[64];
  // The text is left,top,width,height. For example, row 0, column 1 of a fresh grid gives
  // "1920,0,1920,1080". The 64-byte buffer holds four signed 32-bit numbers and their commas.
  std::snprintf(text, sizeof(text), "%d,%d,%d,%d", cell.rect.left, cell.rect.top,
                cell.rect.Width(), cell.rect.Height());
  line->texts[2] = text;
}

}  // namespace

void SetWallGrid(PanelItem& panel, int32_t rows, int32_t columns) {
  panel.rows = std::clamp(rows, 1, kWallMaxRows);
  panel.columns = std::clamp(columns, 1, kWallMaxColumns);
  // Every slot is reset, not only those inside the new grid, so cells beyond it lose their nodes
  // and a later enlargement starts from screen-sized cells.
  for (int32_t i = 0; i < kWallMaxRows; ++i) {
    for (int32_t j = 0; j < kWallMaxColumns; ++j) {
      // Cell (i, j) spans 1920*j to 1920*(j+1) across and 1080*i to 1080*(i+1) down. Row 1, column
      // 2 is 3840,1080 to 5760,2160, with no node.
      CellOf(panel, i, j) = PanelCell{Ipv4(), Rect{kScreenWidth * j, kScreenHeight * i,
                                                   kScreenWidth * (j + 1),
                                                   kScreenHeight * (i + 1)}};
    }
  }
  panel.wall_width = panel.columns * kScreenWidth;
  panel.wall_height = panel.rows * kScreenHeight;
}

void EditWallCell(DesignModel& model, size_t slot, int32_t row, int32_t column, CellEdit edit,
                  int32_t value) {
  if (slot >= model.panels.size()) return;
  PanelItem& panel = model.panels[slot];
  const int32_t rows = GridRows(panel);
  const int32_t columns = GridColumns(panel);
  // Only cells inside the clamped grid can be edited.
  if (row < 0 || row >= rows || column < 0 || column >= columns) return;
  // The left edge of column 0 and the top of row 0 stay fixed, so those edits are ignored.
  if ((edit == CellEdit::kLeft && column == 0) || (edit == CellEdit::kTop && row == 0)) return;

  // A column edit walks the rows, a row edit the columns.
  const bool horizontal = edit == CellEdit::kLeft || edit == CellEdit::kWidth;
  // lines is how many rows (or columns) the edit repeats over, and length is how many cells each
  // of them holds along the edited axis.
  const int32_t lines = horizontal ? rows : columns;
  const int32_t length = horizontal ? columns : rows;
  const int32_t at = horizontal ? column : row;
  std::vector<const PanelCell*> changed;
  for (int32_t line = 0; line < lines; ++line) {
    auto cell = [&](int32_t position) -> PanelCell& {
      return horizontal ? CellOf(panel, line, position) : CellOf(panel, position, line);
    };
    Rect& rect = cell(at).rect;
    // The far edge before the edit measures how far the following cells must move.
    const int32_t far_before = horizontal ? rect.right : rect.bottom;
    switch (edit) {
      case CellEdit::kLeft:
        Shift(rect, true, value - rect.left);
        break;
      case CellEdit::kTop:
        Shift(rect, false, value - rect.top);
        break;
      case CellEdit::kWidth:
        rect.right = rect.left + value;
        break;
      case CellEdit::kHeight:
        rect.bottom = rect.top + value;
        break;
    }
    changed.push_back(&cell(at));
    // Example: widening a cell from 1920 to 2000 moves its right edge by 80, and every later cell
    // in that row shifts 80. A left edit moves the whole cell, so its followers move by the same
    // amount as its left edge.
    const int32_t delta = (horizontal ? rect.right : rect.bottom) - far_before;
    for (int32_t position = at + 1; position < length; ++position) {
      Shift(cell(position).rect, horizontal, delta);
      changed.push_back(&cell(position));
    }
  }
  // The matrix text of every moved cell is refreshed, the followers' as well as the edited cell's.
  for (const PanelCell* cell : changed)
    ShowCellInMatrix(model, *cell);
  // The wall size follows the right edge of row 0's last cell and the bottom of column 0's last
  // cell, so other rows and columns do not change it.
  panel.wall_width = CellOf(panel, 0, columns - 1).rect.right;
  panel.wall_height = CellOf(panel, rows - 1, 0).rect.bottom;
}

void UnlinkWallCell(DesignModel& model, size_t slot, int32_t row, int32_t column) {
  // The bounds are those of the storage grid, not the panel's rows and columns, so a cell outside
  // the grid in use can still be unlinked.
  if (slot >= model.panels.size() || row < 0 || row >= kWallMaxRows || column < 0 ||
      column >= kWallMaxColumns) {
    return;
  }
  PanelCell& cell = CellOf(model.panels[slot], row, column);
  if (!cell.address.IsZero()) SetMatrixOutputLineText(model, cell.address, "-1");
  cell.address = Ipv4();
}

bool DivideDock(const PanelItem& panel, DockDef& dock, std::string_view text) {
  const size_t x = text.find_first_of("xX");
  // The text needs an "x" with something before it, such as "2x3". Otherwise the dock is left as
  // it was and false is returned.
  if (x == std::string_view::npos || x == 0) return false;
  // Counts above the grid limits are cut down; zero or negative counts reach the clearing branch
  // below.
  const int32_t rows = std::min(ParseLeadingInt(text.substr(0, x)), kWallMaxRows);
  const int32_t columns = std::min(ParseLeadingInt(text.substr(x + 1)), kWallMaxColumns);
  if (rows < 1 || columns < 1) {
    // A count below 1 clears the dock but still reports success.
    dock.positions.clear();
    return true;
  }
  // The new positions keep the types their slots had.
  const size_t count = static_cast<size_t>(rows * columns);
  dock.positions.resize(count);
  const double w = panel.wall_width;
  const double h = panel.wall_height;
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      // Edges are rounded and then floored to 4. Example: a wall 1000 wide in 3 columns gives
      // 333.3 -> 333 -> 332 and 666.7 -> 667 -> 664, so column 1 spans 332 to 664.
      dock.positions[static_cast<size_t>(r * columns + c)].rect =
          Rect{FloorTo4(Rounded(c * w / columns)), FloorTo4(Rounded(r * h / rows)),
               FloorTo4(Rounded((c + 1) * w / columns)), FloorTo4(Rounded((r + 1) * h / rows))};
    }
  }
  return true;
}

std::string DockNameFor(const TranslationTable& translation, int number) {
  return translation.Translate("Dock") + " " + std::to_string(number);
}

int32_t AddDockPosition(const PanelItem& panel, DockDef& dock) {
  DockPosition position;
  position.rect = Rect{0, 0, panel.wall_width, panel.wall_height};
  // A full dock takes no more positions and gives -1.
  if (!dock.positions.push_back(position)) return -1;
  return static_cast<int32_t>(dock.positions.size() - 1);
}

Rect SettleDockPosition(const PanelItem& panel, Rect rect) {
  // Each edge is floored to a multiple of 4 before the rectangle is clipped to the wall.
  rect = Rect{FloorTo4(rect.left), FloorTo4(rect.top), FloorTo4(rect.right), FloorTo4(rect.bottom)};
  rect = Intersection(rect, Rect{0, 0, panel.wall_width, panel.wall_height});
  // A rectangle wholly outside the wall becomes the empty Rect.
  return rect.Empty() ? Rect{} : rect;
}

}  // namespace rivo
