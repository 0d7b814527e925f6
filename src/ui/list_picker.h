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

// A list picker (pages, signal groups, panels, panels and matrices; the
// users before a test run): a number and a name on each row. The row whose
// value the edited text holds on entry is highlighted; a click on a row, Up
// and Down move the highlight (the list scrolls to keep it shown), and only
// the dialog's OK or Enter takes it.
class ListPicker : public EditPiece {
 public:
  ListPicker(PickerList list, Colour selection, const std::string& current);

  Size SizeWithin(int usable_height) const override;
  void Place(const Rect& area) override { rows_.Place(area); }
  void Paint(Painter& painter, const FontStyle& font) const override;
  std::optional<std::string> Click(Point at) override;
  bool OnKey(const InputEvent& event) override;
  bool WantsButtons() const override { return true; }
  void Commit(std::string& text) override;
  // Each row in view by its number and by its name.
  void ListTargets(TargetList& list) const override;

  // Highlights the row under a click (the strip at the bottom of a long
  // list pages instead); true when a row was hit.
  bool Choose(Point at);

  Rect Row(int row) const { return rows_.Row(row); }
  // The chosen row, or -1.
  int chosen() const { return chosen_; }

 private:
  int NameColumn(Painter& painter, const FontStyle& font) const;

  PickerList list_;
  Colour selection_;
  PickerRows rows_;
  int chosen_ = -1;
};

}  // namespace rivo
