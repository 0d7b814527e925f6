#include "settings/settings_screen.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "ui/theme.h"

namespace rivo {
namespace {

constexpr Colour kWorkArea = theme::kPanelBackground;
constexpr Colour kListButton = theme::kSecondary;

// The four buttons under a list: scroll up, two of the screen's own, scroll
// down; they lie in the strip under the list's last visible row.
void PaintListButtons(Painter& painter, const Rect& list, int rows) {
  const int top = list.top + (rows + 1) * kRowHeight;
  for (int b = 0; b < 4; ++b) {
    const int left = list.left + 20 + 50 * b;
    const Rect button{left, top + 3, left + 25, std::min(top + 19, list.bottom - 2)};
    painter.FrameRect(button, kListButton);
    if (b == 0 || b == 3) {
      const int cx = (button.left + button.right) / 2;
      const int tip = b == 0 ? button.top + 4 : button.bottom - 5;
      const int base = b == 0 ? button.bottom - 5 : button.top + 4;
      const std::array<Point, 3> arrow = {Point{cx - 5, base}, Point{cx, tip}, Point{cx + 5, base}};
      painter.FillPolygon(arrow, kListButton);
    }
  }
}

}  // namespace

void SettingsScreen::Layout(const ScreenFrame& frame) {
  const Rect& w = frame.window;
  const Rect& title = frame.title_box;
  SettingsRegions& r = regions_;
  r.right_panel = Rect{w.right - 395, w.top + 30, w.right - 5, title.top + RightPanelDepth()};
  r.left_list = Rect{w.left + 5, title.bottom + 5, w.left + 395, w.bottom - 5};
  r.right_list = HasRightList() ? Rect{w.right - 395, title.top + 269, w.right - 5, w.bottom - 5}
                                : Rect{};
  r.work_area = Rect{r.left_list.right + 5, title.bottom + 5, r.right_panel.left - 5, w.bottom - 5};
  r.left_list_rows = r.left_list.Height() / kRowHeight - 2;
  r.right_panel_rows = r.right_panel.Height() / kRowHeight - 2;
  r.right_list_rows = r.right_list.Height() / kRowHeight - 2;
  LayoutWorkArea(frame);
}

void SettingsScreen::Paint(Painter& painter) const {
  const UiSettings& settings = context_.settings;
  const SettingsRegions& r = regions_;
  painter.FillRect(r.left_list, settings.list);
  painter.FillRect(r.right_panel, settings.list);
  if (HasRightList()) painter.FillRect(r.right_list, settings.list);
  painter.FillRect(r.work_area, kWorkArea);
  PaintListButtons(painter, r.left_list, r.left_list_rows);
  if (HasRightList()) PaintListButtons(painter, r.right_list, r.right_list_rows);
  PaintContents(painter);
}

std::string SettingsScreen::ToolCaption(int k) const {
  const std::string_view english = ToolEnglish(k);
  return english.empty() ? std::string() : context_.Tr(english);
}

std::string SettingsScreen::ShapeCaption(int rows, int columns, std::string_view word) const {
  char shape[32];
  std::snprintf(shape, sizeof(shape), "%dx%d ", rows, columns);
  return shape + context_.Tr(word);
}

}  // namespace rivo
