/*
 * Builds the information panel rows of Panel Setting. PanelRows picks the grid rows or the dock
 * rows depending on whether a dock is being edited. Both kinds end in AddEdgeRows, which adds X,
 * Y, Width and Height rows and lets a callback attach what editing each one does. Grid edits go
 * through SetWallGrid and EditWallCell. Dock edits change the chosen DockPosition in place, and
 * its rectangle is then settled onto the wall. Every accepted edit calls Changed with the row's
 * name.
 */
#include <algorithm>

#include "model/field_rules.h"
#include "model/value_limits.h"
#include "model/wall_grid.h"
#include "settings/information_rows.h"
#include "settings/panel_screen.h"

namespace rivo {
namespace {

// Order is the field index 0 to 3 used by WithEdge, AddEdgeRows and the edit callbacks.
constexpr const char* kEdgeLabels[] = {"X", "Y", "Width", "Height"};
// The index is the value a position stores: 0 Auto Assign, 1 Main-stream, 2 Sub-stream.
const char* const kPositionTypes[] = {"Auto Assign", "Main-stream", "Sub-stream"};

// A position's rectangle with `field` (X, Y, width, height) set to `value`:
// X and Y move it, width and height keep its least size.
Rect WithEdge(const Rect& rect, int field, int32_t value) {
  // For example, rect {10, 20, 110, 70} with field 0 and value 50 gives {50, 20, 150, 70}, width
  // 100 kept; field 2 with value 0 gives width kMinPositionSize.
  switch (field) {
    case 0:
      return Rect{value, rect.top, value + rect.Width(), rect.bottom};
    case 1:
      return Rect{rect.left, value, rect.right, value + rect.Height()};
    case 2:
      return Rect{rect.left, rect.top, rect.left + std::max(value, kMinPositionSize), rect.bottom};
    default:
      return Rect{rect.left, rect.top, rect.right, rect.top + std::max(value, kMinPositionSize)};
  }
}

}  // namespace

PropertyRows PanelScreen::PanelRows() {
  PanelItem* panel = SelectedPanel();
  // Without a selected panel the panel holds only this note.
  if (!panel) return {NoteRow(Label("No Panel Selected"))};
  PropertyRows rows = {HeadingRow(Label("Basic Attribute"))};
  if (DockDef* dock = EditedDock()) {
    AddDockRows(rows, *panel, *dock);
  } else {
    AddGridRows(rows, *panel);
  }
  return rows;
}

void PanelScreen::AddGridRows(PropertyRows& rows, PanelItem& panel) {
  // Runs twice, rows first and then columns; the typed count replaces one dimension while the
  // other keeps its current value.
  for (const bool columns : {false, true}) {
    const int32_t high = columns ? kWallMaxColumns : kWallMaxRows;
    const char* label = columns ? "Columes" : "Rows";
    rows.push_back(NumberRow(Label(label), columns ? panel.columns : panel.rows,
                             [this, &panel, columns, high, label](const std::string& text) {
                               // Typed text is clamped to 1 through the maximum for that
                               // dimension.
                               const int32_t typed = ClampedNumber(text, 1, high);
                               SetWallGrid(panel, columns ? panel.rows : typed,
                                           columns ? typed : panel.columns);
                               // The chosen cell is cleared so it cannot point into the old grid
                               // shape.
                               cell_row_ = cell_column_ = -1;
                               Changed(label);
                             }));
  }
  // cell_row_ and cell_column_ are set and cleared together, so checking the row alone is enough.
  if (cell_row_ < 0) {
    rows.push_back(NoteRow(Label("No Screen Selected")));
    return;
  }
  const Rect& rect =
      panel.cells[static_cast<size_t>(PanelItem::CellIndex(cell_row_, cell_column_))].rect;
  AddEdgeRows(rows, rect, [this](PropertyRow& row, int field) {
    // Field 0 to 3 is cast straight to CellEdit, relying on its values following X, Y, Width,
    // Height.
    const auto edit = static_cast<CellEdit>(field);
    // The first column's left edge and the first row's top stay where they are.
    if ((edit == CellEdit::kLeft && cell_column_ == 0) ||
        (edit == CellEdit::kTop && cell_row_ == 0))
      return;
    // Rows that return above keep no on_text handler, so they show their value but cannot be
    // edited.
    row.on_text = [this, edit](const std::string& text) {
      // The cell is looked up by slot and chosen cell when the edit happens, and the value is
      // clamped to 0 through kDesignReach.
      EditWallCell(context_.model, static_cast<size_t>(SelectedSlot()), cell_row_, cell_column_,
                   edit, ClampedNumber(text, 0, kDesignReach));
      Changed("Position/Size");
    };
  });
}

void PanelScreen::AddDockRows(PropertyRows& rows, PanelItem& panel, DockDef& dock) {
  // Null when no position of the dock is chosen.
  DockPosition* position = SelectedPosition();
  const bool audio = dock_mode_ == kAudioMode;
  if (audio) {
    // Without a chosen position the Link Node row shows empty text and gets no handler.
    const std::string node = position ? Ipv4(static_cast<uint32_t>(position->value)).ToText() : "";
    rows.push_back(TextRow(Label("Link Node"), node, node, {}));
    if (position) {
      rows.back().on_text = [this, position](const std::string& text) {
        // Text that does not parse as an address is ignored and changes nothing.
        if (const auto address = TypedAddress(Utf8(text))) {
          position->value = static_cast<int32_t>(address->value());
          Changed("Link Node");
        }
      };
    }
  } else {
    rows.push_back(TextRow(Label("Reference Case Name"), Utf8(dock.name), dock.name,
                           [this, &dock](const std::string& text) {
                             // Emptying the name restores the dock's default name: mode 2 gives
                             // the name for dock 1.
                             dock.name = text.empty() ? DockNameFor(context_.translation,
                                                                    dock_mode_ - kFirstDockMode + 1)
                                                      : text;
                             Changed("Reference Case Name");
                           }));
  }
  rows.push_back(TextRow(Label("Divide"), "", "", [this, &panel, &dock](const std::string& text) {
    // When DivideDock refuses the text nothing changes; on success the chosen position is cleared.
    if (DivideDock(panel, dock, text)) {
      position_ = -1;
      Changed("Divide");
    }
  }));
  // Without a chosen position neither the edge rows nor the type rows are added.
  if (!position) {
    rows.push_back(NoteRow(Label("No Reference Window Selected")));
    return;
  }
  AddEdgeRows(rows, position->rect, [this, &panel, position](PropertyRow& row, int field) {
    // Whatever was typed, even nothing, a position stays on the wall's grid of 4.
    row.on_press = [this, &panel, position, field](const RowPress& press) {
      Rect& rect = position->rect;
      // Values are read before the edit so the editor starts from the rectangle as it is now.
      const int32_t values[] = {rect.left, rect.top, rect.Width(), rect.Height()};
      if (const auto text =
              Edit(ValueArea(press.row), std::to_string(values[field]), EditKind::kNumber)) {
        rect = WithEdge(rect, field, ClampedNumber(*text, 0, kDesignReach));
      }
      rect = SettleDockPosition(panel, rect);
      Changed("Position/Size");
    };
  });
  // An audio position's value holds an address, so the type check rows would overwrite it and are
  // left out.
  if (audio) return;
  for (int type = 0; type < 3; ++type) {
    rows.push_back(
        CheckRow({}, Label(kPositionTypes[type]), position->value == type, [this, position, type] {
          position->value = type;
          Changed("Position Type");
        }));
  }
}

// Each row is added without a handler; `act` decides what editing it does.
void PanelScreen::AddEdgeRows(PropertyRows& rows, const Rect& rect,
                              const std::function<void(PropertyRow&, int)>& act) const {
  rows.push_back(HeadingRow(Label("Position/Size")));
  const int32_t values[] = {rect.left, rect.top, rect.Width(), rect.Height()};
  for (int field = 0; field < 4; ++field) {
    rows.push_back(NumberRow(Label(kEdgeLabels[field]), values[field], {}));
    // `act` runs right after the push, so rows.back() is the row just added.
    act(rows.back(), field);
  }
}

}  // namespace rivo
