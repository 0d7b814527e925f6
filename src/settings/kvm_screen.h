#pragma once

#include "settings/output_list.h"
#include "settings/row_range.h"
#include "settings/settings_screen.h"

namespace rivo {

// "KVM Setting": the KVM seats. The tool row adds seats of each shape; the
// left list selects one seat or, with Shift, a range that its remove button
// takes away; the work area shows the selected seat's screens, to which the
// output list on the right links nodes as on the walls; the information
// panel sets the seat's background, shape and 4K flag.
class KvmScreen : public SettingsScreen {
 public:
  KvmScreen(ScreenContext& context) : SettingsScreen(context), output_(context) {}

  std::string_view TabCaption() const override { return "KVM Setting"; }
  // The scan, and a tool for each shape of seat: one row of one to four
  // screens, two rows of one to four.
  std::vector<Tool> Tools() override;
  bool ConfirmClear() override;
  void Clear() override;

  // The screen (row, column) of the selected seat, in window pixels; empty
  // unless exactly one seat is selected.
  Rect ScreenRect(int row, int column) const;

 protected:
  // The seat preview: four cells of 16:9 across, two seats high.
  void LayoutWorkArea(const ScreenFrame& frame) override;
  void PaintContents(SettingsPainter& painter) const override;
  // The selected seat's background, shape and 4K flag.
  PropertyRows PanelRows() override;
  void OnClick(Point at) override;
  bool DoubleClick(Point at) override;
  int LeftCount() const override { return static_cast<int>(context_.model.kvms.size()); }
  int RightCount() const override { return output_.Count(); }
  void ForgetSelections() override;
  void KeepSelectionsValid() override;

 private:
  // The one seat selected, or null.
  KvmDef* SingleSeat() { return RecordAt(context_.model.kvms, seats_.Single()); }
  const KvmDef* SingleSeat() const { return RecordAt(context_.model.kvms, seats_.Single()); }
  void AddSeat(int rows, int columns);
  void ClickList(Point at);
  void ClickScreens(KvmDef& seat, Point at);
  void ChoosePicture(KvmDef& seat);
  void PaintScreens(SettingsPainter& painter, const KvmDef& seat) const;

  OutputList output_;
  RowRange seats_;  // the seats selected
  int screen_row_ = -1;
  int screen_column_ = -1;
  int cell_width_ = 0;  // a screen's width in the preview
};

}  // namespace rivo
