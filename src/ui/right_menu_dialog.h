#pragma once

#include <cstdint>

#include "ui/modal_dialog.h"

namespace rivo {

// The context menu of the canvas: 4, 10 or 12 items; disabled items answer 0.
class CRightMenuDlg : public ModalDialog {
 public:
  static constexpr int kItemHeight = 27;
  static constexpr int kWidth = 220;

  explicit CRightMenuDlg(DialogTexts texts) : texts_(texts) {}

  int item_count = 4;        // 4, 10 or 12
  uint32_t mask = 0;         // bit i - 1 enables item i
  bool export_flag = false;  // item 1 is "Export" rather than "Merge"
  Point at;                  // the menu's top-left corner (kept on screen)
  int result = 0;            // the chosen item on OK, 0 for a disabled item or Esc

  Rect MenuRect() const { return menu_; }
  Rect ItemRect(int item) const;
  // The items as "list:" targets by their English names ("list:Set Top").
  void ListTargets(TargetList& list) const override;

 protected:
  void Place(Size client) override;
  void Paint(Painter& painter) override;
  std::optional<int> OnEvent(const InputEvent& event) override;

 private:
  bool Enabled(int item) const { return item >= 1 && (mask >> (item - 1) & 1u); }
  std::optional<int> Choose(int item);
  DialogTexts texts_;
  Rect menu_;
};

}  // namespace rivo
