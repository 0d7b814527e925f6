#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/design_model.h"
#include "ui/edit_piece.h"
#include "ui/line_edit.h"
#include "ui/modal_dialog.h"

namespace rivo {

// The text entry dialog: every in-place edit of a name, number, text,
// password or colour, and the pickers and the command table of the property
// rows. The field lies over the row being edited; the chosen piece (colour
// picker, list picker or command table) stands beside the right panel.
// Enter answers OK, Escape or a click elsewhere Cancel.
class CEditDlg : public ModalDialog {
 public:
  enum class Picker { kNone, kColour, kPage, kGroup, kPanel, kPanelMatrix, kTable };

  CEditDlg(DialogTexts texts, const DesignModel& model, Colour selection, Colour field_background);

  // On entry the text to edit, on OK the result; bytes of the code page.
  std::string text;
  Rect placement;  // the row being edited, client pixels
  bool number_mode = false;
  bool one_character_mode = false;
  bool password_mode = false;
  Picker picker = Picker::kNone;
  // Characters the text may not hold: the separators of the field of a file
  // or command it is stored in, which would break that field. Typing one
  // shows a short message naming them, and OK is refused while the text
  // holds one.
  std::string refused_characters;
  // The panel the panel picker leaves out (the one being edited), or -1.
  int32_t excluded_panel = -1;
  // Table mode: the commands edited, one row each, and the cell edited on
  // entry (none when outside the table).
  std::vector<CmdSpec*> table;
  int table_row = -1;
  int table_column = -1;

  // Where things are, for tests that click them.
  Rect PickerArea() const { return area_; }
  Rect FieldRect() const;
  Rect PickerRow(int row) const;              // row 0 is the first row under any header
  Rect TableCell(int row, int column) const;  // columns 0 IP, 1 port, 2 interval, 3 data
  Rect TableCheckBox(int row, bool hex) const;

 protected:
  void Place(Size client) override;
  void Paint(Painter& painter) override;
  std::optional<int> OnEvent(const InputEvent& event) override;
  bool WantsTextInput() const override { return true; }

 private:
  std::unique_ptr<EditPiece> MakePiece() const;
  bool FieldShown() const { return !piece_ || piece_->KeepsField(); }
  std::optional<int> Finish();
  // Whether `utf8` holds a refused character; if so the message says which.
  bool Refuses(const std::string& utf8);

  DialogTexts texts_;
  const DesignModel& model_;
  Colour selection_;
  Colour field_background_;
  LineEdit field_;
  std::unique_ptr<EditPiece> piece_;
  Rect area_;
  std::string refusal_;  // UTF-8, shown under the field while not empty
};

}  // namespace rivo
