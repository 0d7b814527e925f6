#pragma once

#include <string>
#include <vector>

#include "ui/line_edit.h"
#include "ui/modal_dialog.h"
#include "model/design_model.h"

namespace rivo {

// The text entry dialog: every in-place edit of a name, number, text,
// password or colour, and the pickers and the command table of the property
// rows. The field lies over the row being edited; the pickers stand beside
// the right panel. Enter answers OK, Escape or a click elsewhere Cancel.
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
  // The panel the panel picker leaves out (the one being edited), or -1.
  int32_t excluded_panel = -1;
  // Table mode: the commands edited, one row each.
  std::vector<CmdSpec*> table;
  int table_row = -1;
  int table_column = -1;

  // Where things are, for tests that click them.
  Rect PickerArea() const { return area_; }
  Rect FieldRect() const;
  Rect PickerRow(int row) const;              // row 0 is the first row under any header
  Rect TableCell(int row, int column) const;  // columns 0 IP, 1 port, 2 interval, 3 data
  Rect TableCheckBox(int row, bool hex) const;
  // The colour the colour picker shows at a point of its area.
  static Colour ColourAt(int x, int y);

 protected:
  void Place(Size client) override;
  void Paint(Painter& painter) override;
  std::optional<int> OnEvent(const InputEvent& event) override;
  bool WantsTextInput() const override { return true; }

 private:
  struct Row {
    std::string number;
    std::string name;   // UTF-8
    std::string value;  // what choosing the row sets the text to
  };
  void BuildRows();
  bool HasHeader() const;
  bool IsWildcardTable() const;
  std::string CellText(int row, int column) const;
  void SelectCell(int row, int column);
  std::optional<int> Finish();
  int VisibleRows() const;
  int Count() const;
  bool Scrolls() const;

  DialogTexts texts_;
  const DesignModel& model_;
  Colour selection_;
  Colour field_background_;
  LineEdit field_;
  std::vector<Row> rows_;
  Rect area_;
  int scroll_ = 0;
  int chosen_row_ = -1;
  bool swatch_ = false;
  Colour swatch_colour_ = 0;
  Size client_;
};

}  // namespace rivo
