#pragma once

#include <array>

#include "settings/settings_screen.h"

namespace rivo {

// "Input Setting": the input nodes, multi-inputs and signal groups, with a
// grid of eight preview cells in the work area.
class InputScreen : public SettingsScreen {
 public:
  using SettingsScreen::SettingsScreen;

  std::string_view TabCaption() const override { return "Input Setting"; }
  int ToolIcon(int k) const override;
  std::string ToolCaption(int k) const override;
  void OnToolPress(int k) override;
  bool ConfirmClear() override;
  void Clear() override;

  // The preview cells, four rows of two.
  const std::array<Rect, 8>& cells() const { return cells_; }

 protected:
  void LayoutWorkArea(const ScreenFrame& frame) override;
  void PaintContents(SettingsPainter& painter) const override;

 private:
  std::array<Rect, 8> cells_{};
};

}  // namespace rivo
