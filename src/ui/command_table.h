#pragma once

#include <string>
#include <vector>

#include "model/fill.h"
#include "ui/edit_piece.h"
#include "ui/line_edit.h"
#include "ui/modal_dialog.h"
#include "ui/picker_rows.h"

namespace rivo {

// The command table: one row per command with its TCP and HEX check boxes
// and four cells (address, port, interval or wildcard, data). A click on a
// cell edits it in place; moving to another cell keeps what was typed. The
// table works on copies: OK writes every change back into the commands,
// Cancel leaves them as they were.
class CommandTable : public EditPiece {
 public:
  enum class Flag { kTcp, kHex };
  enum Column { kAddress = 0, kPort = 1, kInterval = 2, kData = 3 };

  CommandTable(std::vector<CmdSpec*> commands, DialogTexts texts, Colour selection,
               Colour field_background);

  // Edits a cell; one outside the table edits nothing.
  void Select(int row, int column);

  Size SizeWithin(int usable_height) const override;
  void Place(const Rect& area) override { rows_.Place(area); }
  void Paint(Painter& painter, const FontStyle& font) const override;
  std::optional<std::string> Click(Point at) override;
  bool OnKey(const InputEvent& event) override;
  void Commit(std::string& text) override;

  Rect Row(int row) const { return rows_.Row(row); }
  Rect Cell(int row, int column) const;
  Rect CheckBox(int row, Flag flag) const;
  // The field over the cell being edited; empty when none is.
  Rect EditorRect() const;

 private:
  bool Editing() const { return row_ >= 0; }
  // A tagged command's one-row table edits the wildcard instead of the
  // interval.
  bool Wildcard() const;
  std::string CellText(int row, int column) const;
  // Writes the edited cell into its copy; returns the text (code page).
  std::string StoreEditedCell();

  std::vector<CmdSpec*> commands_;
  std::vector<CmdSpec> edited_;
  DialogTexts texts_;
  Colour selection_;
  Colour field_background_;
  PickerRows rows_;
  LineEdit editor_;
  int row_ = -1;
  int column_ = -1;
};

}  // namespace rivo
