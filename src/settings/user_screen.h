#pragma once

#include "settings/settings_screen.h"

namespace rivo {

// "User": who may log in on a panel, with which rights. Its information
// panel is shorter and it has no lower list.
class UserScreen : public SettingsScreen {
 public:
  using SettingsScreen::SettingsScreen;

  std::string_view TabCaption() const override { return "User"; }
  int ToolIcon(int k) const override { return k == 0 ? 37 : -1; }

 protected:
  std::string_view ToolEnglish(int k) const override { return k == 0 ? "New User" : ""; }
  int RightPanelDepth() const override { return 220; }
};

}  // namespace rivo
