#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/design_model.h"
#include "model/translation.h"

namespace rivo {

// The wall behind a panel item: a grid of screens, each driven by an output
// node and placed on the wall's canvas, and the docks' positions on it.

// Rows and columns the grid may have.
inline constexpr int32_t kWallMaxRows = PanelItem::kMaxRows;
inline constexpr int32_t kWallMaxColumns = PanelItem::kMaxColumns;
// A dock position is never narrower or lower than this.
inline constexpr int32_t kMinPositionSize = 2;

// Lays the grid out anew, `rows` x `columns` (held within the limits) screens
// of 1920 x 1080 side by side, none driven by a node; the wall is their size.
void SetWallGrid(PanelItem& panel, int32_t rows, int32_t columns);

// What a cell's row of the information panel edits.
enum class CellEdit { kLeft, kTop, kWidth, kHeight };

// Edits the cell at (`row`, `column`) of panel `panel` as its "X", "Y",
// "Width" or "Height" row does, for its whole column (left, width) or row
// (top, height): the cells edited keep their size (left, top) or their place
// (width, height), and the cells after them move by the change of the edited
// cell's far edge in their own row or column. Moving the first column or row
// is refused. Every cell that was set or moved and drives a node updates
// that node's output line of a matrix with a rectangle ("x,y,w,h") where the
// first matrix that has the node switches audio; the wall then ends where
// the last cell of row 0 and the first cell of the last row end.
void EditWallCell(DesignModel& model, size_t panel, int32_t row, int32_t column, CellEdit edit,
                  int32_t value);

// Unlinks the cell (`row`, `column`) of panel `panel`: the first output line
// of every switching matrix driven by its node gets "-1", then the cell is
// driven by no node.
void UnlinkWallCell(DesignModel& model, size_t panel, int32_t row, int32_t column);

// "Divide": a text "RxC" ("X" counts as "x") replaces the dock's positions
// by a grid of R rows (at most 12) and C columns (at most 20) of the wall,
// edges rounded to the nearest unit and then down to a multiple of 4; R or
// C below 1 empties the dock. A text without an "x" after its first
// character changes nothing; false then.
bool DivideDock(const PanelItem& panel, DockDef& dock, std::string_view text);

// The name of a dock that has none: the translated "Dock" and its number
// (from 1), in the code page.
std::string DockNameFor(const TranslationTable& translation, int number);

// Appends a position covering the whole wall; its index, or -1 when the
// dock is full.
int32_t AddDockPosition(const PanelItem& panel, DockDef& dock);

// A position as edited: its edges rounded down to multiples of 4 and
// clipped to the wall (a position wholly outside it becomes empty).
Rect SettleDockPosition(const PanelItem& panel, Rect rect);

}  // namespace rivo
