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
  int ToolIcon(int k) const override { return k == 0 ? 10 : k == 1 ? 29 : -1; }
  void OnToolPress(int k) override;

 protected:
  std::string_view ToolEnglish(int k) const override {
    return k == 0 ? "Scan Output" : k == 1 ? "Auto Assign" : "";
  }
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
