#pragma once

#include "settings/settings_screen.h"

namespace rivo {

// "Transmit": which nodes send their streams, and camera relaying.
class TransmitScreen : public SettingsScreen {
 public:
  using SettingsScreen::SettingsScreen;

  std::string_view TabCaption() const override { return "Transmit"; }
  int ToolIcon(int k) const override { return k == 0 ? 10 : k == 1 ? 36 : -1; }
  void OnToolPress(int k) override;

 protected:
  std::string_view ToolEnglish(int k) const override {
    return k == 0 ? "Scan Output" : k == 1 ? "Auto Assign" : "";
  }
};

}  // namespace rivo
