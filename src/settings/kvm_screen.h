#pragma once

#include "settings/settings_screen.h"

namespace rivo {

// "KVM Setting": the KVM seats and their screen layouts.
class KvmScreen : public SettingsScreen {
 public:
  using SettingsScreen::SettingsScreen;

  std::string_view TabCaption() const override { return "KVM Setting"; }
  int ToolIcon(int k) const override;
  std::string ToolCaption(int k) const override;
  void OnToolPress(int k) override;
  bool ConfirmClear() override;
  void Clear() override;

 protected:
  // The seat preview: four cells of 16:9 across, two seats high.
  void LayoutWorkArea(const ScreenFrame& frame) override;
};

}  // namespace rivo
