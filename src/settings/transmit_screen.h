#pragma once

#include <vector>

#include "settings/settings_screen.h"

namespace rivo {

// "Transmit": which output nodes relay the cameras added by hand. The node
// list on the right holds the nodes that drive nothing in the design; its
// check boxes make a node a relay or stop it relaying, and a row selects
// it. The camera list on the left binds a camera to the selected node or
// releases it; "Auto Assign" spreads every camera over the relays.
class TransmitScreen : public SettingsScreen {
 public:
  using SettingsScreen::SettingsScreen;

  std::string_view TabCaption() const override { return "Transmit"; }
  std::vector<Tool> Tools() override;

 protected:
  void LayoutWorkArea(const ScreenFrame& frame) override;
  void PaintContents(SettingsPainter& painter) const override;
  void OnClick(Point at) override;
  int LeftCount() const override { return static_cast<int>(Cameras().size()); }
  int RightCount() const override { return static_cast<int>(Relays().size()); }
  void ForgetSelections() override { node_ = -1; }
  void KeepSelectionsValid() override;

 private:
  // The inputs that are cameras, and the nodes that may relay them (node
  // table indices), in table order.
  std::vector<size_t> Cameras() const;
  std::vector<int32_t> Relays() const;
  const NodeInfo* SelectedNode() const;

  int32_t node_ = -1;  // the selected node, an index of the node table
};

}  // namespace rivo
