#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/edit_piece.h"
#include "ui/picker_rows.h"

namespace rivo {

// One row of a list picker.
struct PickerEntry {
  std::string number;  // UTF-8
  std::string name;    // UTF-8
  std::string value;   // what choosing the row answers; bytes of the code page
};

// What a list picker offers: its width, the caption of its header row (a
// list without one has none) and its rows.
struct PickerList {
  int width = 200;
  std::optional<std::string> caption;  // UTF-8
  std::vector<PickerEntry> entries;
};

// A list picker (pages, signal groups, panels, panels and matrices): a
// number and a name on each row. A click on a row chooses it and answers at
// once; the row whose value the edited text holds on entry is highlighted.
class ListPicker : public EditPiece {
 public:
  ListPicker(PickerList list, Colour selection, const std::string& current);

  Size SizeWithin(int usable_height) const override;
  void Place(const Rect& area) override { rows_.Place(area); }
  void Paint(Painter& painter, const FontSpec& font) const override;
  PieceClick Click(Point at) override;
  bool OnKey(const InputEvent& event) override { return rows_.OnKey(event); }
  void Commit(std::string& text) override;

  Rect Row(int row) const { return rows_.Row(row); }
  // The chosen row, or -1.
  int chosen() const { return chosen_; }

 private:
  int NameColumn(Painter& painter, const FontSpec& font) const;

  PickerList list_;
  Colour selection_;
  PickerRows rows_;
  int chosen_ = -1;
};

}  // namespace rivo
