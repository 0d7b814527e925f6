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
// picker, list picker or command table) stands beside the right panel, a
// list picker with OK and Cancel under it. Enter answers OK, Escape Cancel;
// a click elsewhere Cancel, or, where the field asks for it, OK with the
// click handed on to the window.
class CEditDlg : public ModalDialog {
 public:
  enum class Picker { kNone, kColour, kPage, kGroup, kPanel, kPanelMatrix, kTable };
  // What a press outside the field and the piece does.
  enum class PressElsewhere {
    kCancels,
    // Takes the text as OK does, and the press then acts on the window as
    // if the field had not been open (a name edited in place in a list).
    kCommitsAndActs,
  };

  CEditDlg(DialogTexts texts, const DesignModel& model, Colour selection, Colour field_background);

  // On entry the text to edit, on OK the result; bytes of the code page.
  std::string text;
  Rect placement;  // the row being edited, client pixels
  bool number_mode = false;
  bool one_character_mode = false;
  bool password_mode = false;
  Picker picker = Picker::kNone;
  // Characters the text may not hold: the separators of the field of a file
  // or command it is stored in, which would break that field. Typed or
  // pasted text loses them, and every character the code page has no place
  // for (the text is stored in the code page, where it would become "?"),
  // and keeps the rest, with a short message naming them; OK is refused
  // while the text still holds one (a file brought it).
  std::string refused_characters;
  PressElsewhere press_elsewhere = PressElsewhere::kCancels;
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
  Rect OkButton() const;  // under a list picker; empty elsewhere
  Rect CancelButton() const;
  // The rows of its list, "dialog:OK" and "dialog:Cancel", as far as they
  // show.
  void ListTargets(TargetList& list) const override;

 protected:
  void Place(Size client) override;
  void Paint(Painter& painter) override;
  std::optional<int> OnEvent(const InputEvent& event) override;
  bool WantsTextInput() const override { return true; }

 private:
  std::unique_ptr<EditPiece> MakePiece() const;
  bool FieldShown() const { return !piece_ || piece_->KeepsField(); }
  std::optional<int> Finish();
  std::optional<int> OnPress(Point at);
  std::optional<int> OnRelease(Point at);
  // The refused characters `utf8` holds, each once; the message says which
  // (and goes when there are none).
  std::string Refused(const std::string& utf8);
  // What the message under the field says of refused separators and of
  // characters the code page has no place for (UTF-8).
  std::string RefusalMessage(const std::string& separators, const std::string& unconvertible) const;
  // Typed or pasted text without its refused characters.
  std::string WithoutRefused(const std::string& utf8);
  void PaintButtons(Painter& painter, const FontStyle& font) const;

  DialogTexts texts_;
  const DesignModel& model_;
  Colour selection_;
  Colour field_background_;
  LineEdit field_;
  std::unique_ptr<EditPiece> piece_;
  Rect area_;
  Rect buttons_;         // the strip under a list picker, or empty
  std::string refusal_;  // UTF-8, shown under the field while not empty
};

}  // namespace rivo
