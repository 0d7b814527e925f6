#include "settings/input_screen.h"

#include <cmath>

#include "net/discovery.h"
#include "ui/theme.h"

namespace rivo {

int InputScreen::ToolIcon(int k) const {
  if (k == 0) return 10;
  return k <= 7 ? 28 + k : -1;
}

std::string InputScreen::ToolCaption(int k) const {
  if (k == 0) return context_.Tr("Scan Input");
  if (k == 1) return context_.Tr("New Group");
  if (k <= 4) return ShapeCaption(1, k, "Group");
  return k <= 7 ? ShapeCaption(2, k - 3, "Group") : "";
}

void InputScreen::OnToolPress(int k) {
  if (k == 0) context_.network.Scan(kInputScan);
}

bool InputScreen::ConfirmClear() { return context_.window.Ask("All groups will be deleted!"); }

void InputScreen::Clear() {
  DesignModel& model = context_.model;
  model.signal_groups.clear();
  model.multi_inputs.clear();
  model.inputs.clear();
  // The inputs that are still there come back with the next answers.
  context_.network.Scan(kInputScan | kOutputScan);
}

void InputScreen::LayoutWorkArea(const ScreenFrame& frame) {
  Rect& area = regions_.work_area;
  area.top = frame.title_box.bottom + 35;
  const double cell_w = (area.Width() - 30) / 2.0;
  const double cell_h = (area.Height() - 50) / 4.0;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 2; ++column) {
      const double left = area.left + 10 + column * (cell_w + 10);
      const double top = area.top + 10 + row * (cell_h + 10);
      cells_[static_cast<size_t>(row * 2 + column)] =
          Rect{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
               static_cast<int>(std::lround(left + cell_w)),
               static_cast<int>(std::lround(top + cell_h))};
    }
  }
}

void InputScreen::PaintContents(SettingsPainter& painter) const {
  for (const Rect& cell : cells_)
    painter.painter().FrameRect(cell, theme::kAccent);
}

}  // namespace rivo
