#pragma once

#include "model/selection.h"
#include "settings/settings_screen.h"

namespace rivo {

// "Panel Setting": the walls of the panel selected on the design screen.
// Its tools beyond the scan exist only while a panel is selected; "Back"
// returns to the design, and the nodes' lit screens stay lit here, so the
// installer can find them on the wall.
class PanelScreen : public SettingsScreen {
 public:
  PanelScreen(ScreenContext& context, const Selection& design_selection)
      : SettingsScreen(context), design_selection_(design_selection) {}

  std::string_view TabCaption() const override { return "Panel Setting"; }
  int ToolIcon(int k) const override;
  std::string ToolCaption(int k) const override;
  void OnToolPress(int k) override;
  bool OffersBack() const override { return true; }
  bool KeepsScreensLit() const override { return true; }

 private:
  // The panel item selected on the design screen's current page, or -1.
  int32_t SelectedPanel() const { return design_selection_.Of(ItemKind::kPanel); }

  const Selection& design_selection_;
};

}  // namespace rivo
