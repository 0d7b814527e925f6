#pragma once

#include <array>

#include "settings/row_range.h"
#include "settings/settings_screen.h"

namespace rivo {

// "Input Setting": the inputs (encoder channels found by the input scan and
// cameras added by hand), the multi-inputs and the signal groups. The left
// list holds the groups; the input list on the right ticks which inputs and
// multi-inputs belong to the selected group, adds cameras and removes a
// range of inputs; the work area shows eight multi-inputs a page, filled
// cell by cell from the input list; the information panel edits the
// selected input and multi-input. Inputs whose streams another node's
// share are marked as they are entered.
class InputScreen : public SettingsScreen {
 public:
  static constexpr int kMultiInputsPerPage = 8;

  using SettingsScreen::SettingsScreen;

  std::string_view TabCaption() const override { return "Input Setting"; }
  // The scan, a new group, a tool for each shape of multi-input (one row of
  // two to four cells, two rows of two to four) and the table's import and
  // export.
  std::vector<Tool> Tools() override;
  bool ConfirmClear() override;
  void Clear() override;

  // The preview cells, four rows of two.
  const std::array<Rect, 8>& cells() const { return cells_; }
  // Where things are, for tests: the cell (row, column) of the multi-input
  // shown in preview cell `cell`, the tab of multi-input page `page` (empty
  // while the strip is scrolled past it) and the arrow that scrolls the
  // strip back (-1) or on (1), empty while every tab fits.
  Rect GridCell(int cell, int row, int column) const;
  Rect PageTab(int page) const;
  Rect TabArrow(int direction) const;

 protected:
  void LayoutWorkArea(const ScreenFrame& frame) override;
  void PaintContents(SettingsPainter& painter) const override;
  // The one input selected (its address, name, hot key and streams) and
  // the selected multi-input (its name and shape).
  PropertyRows PanelRows() override;
  void OnClick(Point at) override;
  bool DoubleClick(Point at) override;
  int LeftCount() const override { return static_cast<int>(context_.model.signal_groups.size()); }
  int RightCount() const override;
  void KeepSelectionsValid() override;

 private:
  int InputCount() const { return static_cast<int>(context_.model.inputs.size()); }
  SignalGroup* SelectedGroup() { return RecordAt(context_.model.signal_groups, group_); }
  // The one input selected, or null.
  InputNode* SingleInput() { return RecordAt(context_.model.inputs, rows_.Single()); }
  const InputNode* SingleInput() const { return RecordAt(context_.model.inputs, rows_.Single()); }
  MultiInput* SelectedMultiInput() { return RecordAt(context_.model.multi_inputs, multi_); }
  const MultiInput* SelectedMultiInput() const {
    return RecordAt(context_.model.multi_inputs, multi_);
  }
  // The multi-input shown in preview cell `cell`, or -1.
  int ShownMultiInput(int cell) const;
  // The pages of eight multi-inputs, and how many of their tabs the strip
  // shows at once.
  int PageCount() const;
  int TabsShown() const;
  // Shows the page from multi-input `first` on, its tab in the strip.
  void ShowPage(int first);
  bool IsMember(int row) const;

  void NewGroup();
  void AddGrid(int rows, int columns);
  void ClickGroups(Point at);
  void ClickInputs(Point at);
  void ToggleMember(int row);
  void ClickPreview(Point at);
  // The rows of the information panel for the one input selected, and its
  // hot key row.
  void AddInputRows(PropertyRows& rows, InputNode& input);
  PropertyRow HotkeyRow(InputNode& input);
  void ClearSelections();
  void PaintInputs(SettingsPainter& painter) const;
  void PaintPreview(SettingsPainter& painter) const;

  std::array<Rect, 8> cells_{};
  int group_ = -1;
  RowRange rows_;  // the rows of the input list selected
  int multi_ = -1;
  int cell_row_ = -1;
  int cell_column_ = -1;
  int page_ = 0;       // the first multi-input shown
  int first_tab_ = 0;  // the first page whose tab the strip shows
};

}  // namespace rivo
