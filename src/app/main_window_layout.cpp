#include <algorithm>
#include <cmath>

#include "app/main_window.h"
#include "platform/painter.h"
#include "platform/picture.h"

namespace rivo {

void CMyRivoDesignerDlg::ComputeLayout() {
  const Size size = host_.ClientSize();
  MainLayout& l = layout_;
  l.window = Rect{0, 0, size.width, size.height};
  const int L = 0, T = 0, R = size.width, B = size.height;
  for (int i = 0; i < kTitleButtonCount; ++i) {
    l.title_buttons[static_cast<size_t>(i)] = Rect{R - 35 - 60 * i, T + 2, R - 13 - 60 * i, T + 24};
  }

  const bool side_panel = editor_.property_panel_shown || editor_.link_panel_shown;
  l.title_box = Rect{L + 5, T + 30, R - 400, T + 110};
  if (current_screen_ == kScreenDesign && !side_panel) l.title_box.right = R - 5;
  l.logo = Rect{};
  if (workspace_.HasLogo()) {
    const int64_t width = int64_t{workspace_.logo->width()} * 160 / workspace_.logo->height() / 3;
    l.title_box.left += static_cast<int32_t>(width) + 5;
    l.logo = Rect{L + 5, T + 43, L + 5 + static_cast<int32_t>(width), T + 43 + 53};
  }

  // Tabs sit on the title box, as wide as their captions need.
  Surface scratch(1, 1);
  Painter measure(scratch, paint_caches_);
  const FontSpec tab_font{workspace_.code_page->ToUtf8(workspace_.Translate("Arial")),
                          static_cast<int>(kTabHeight * 0.55), 0, false};
  int x = l.title_box.left;
  for (int s = 0; s < kScreenCount; ++s) {
    const int width =
        std::max(kMinTabWidth, measure.MeasureText(TabCaption(s), tab_font).width + 10);
    l.tabs[static_cast<size_t>(s)] =
        Rect{x, l.title_box.top - kTabHeight, x + width, l.title_box.top};
    x += width + 3;
  }

  for (int k = 0; k < kToolButtonCount; ++k) {
    l.tool_buttons[static_cast<size_t>(k)] =
        Rect{l.title_box.left + 20 + 100 * k, l.title_box.top, l.title_box.left + 120 + 100 * k,
             l.title_box.bottom};
  }

  l.right_panel = Rect{R - 395, T + 30, R - 5, B - 5};
  if (current_screen_ >= kScreenPanel && current_screen_ <= kScreenTransmit) {
    l.right_panel.bottom = l.title_box.top + 264;
  } else if (current_screen_ == kScreenUser) {
    l.right_panel.bottom = l.title_box.top + 220;
  }
  l.left_list = Rect{L + 5, l.title_box.bottom + 5, L + 395, B - 5};
  l.right_list = Rect{R - 395, l.title_box.top + 269, R - 5, B - 5};
  // The page list may be dragged wider, but never past what leaves room for
  // the canvas, nor narrower than 150 pixels.
  const int widest = std::max(150, R - L - 400 - 100);
  page_list_width_ = std::clamp(page_list_width_, 150, widest);
  l.page_list = Rect{l.left_list.left, l.left_list.top, l.left_list.left + page_list_width_,
                     l.left_list.bottom};

  l.work_area = Rect{l.left_list.right + 5, l.title_box.bottom + 5, l.right_panel.left - 5, B - 5};
  l.input_cells = {};
  if (current_screen_ == kScreenInput) {
    l.work_area.top = l.title_box.bottom + 35;
    const double cell_w = (l.work_area.Width() - 30) / 2.0;
    const double cell_h = (l.work_area.Height() - 50) / 4.0;
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 2; ++column) {
        const double left = l.work_area.left + 10 + column * (cell_w + 10);
        const double top = l.work_area.top + 10 + row * (cell_h + 10);
        l.input_cells[static_cast<size_t>(row * 2 + column)] =
            Rect{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                 static_cast<int>(std::lround(left + cell_w)),
                 static_cast<int>(std::lround(top + cell_h))};
      }
    }
  } else if (current_screen_ == kScreenKvm) {
    int c = (l.right_list.left - l.left_list.right - 50) / 4;
    const int g = ((l.left_list.Height() - 5) / 2 - 40) / 2;
    if (g * 16 < c * 9) c = g * 16 / 9;
    l.work_area = Rect{l.left_list.right + 5, l.left_list.top, l.right_list.left - 5,
                       l.left_list.top + c * 18 / 16 + 40};
  }
  l.right_panel_rows = l.right_panel.Height() / kRowHeight - 2;
  l.right_list_rows = l.right_list.Height() / kRowHeight - 2;
  l.left_list_rows = l.left_list.Height() / kRowHeight - 2;
  if (current_screen_ == kScreenDesign) FitDesignCanvas();
}

void CMyRivoDesignerDlg::FitDesignCanvas() {
  const MainLayout& l = layout_;
  Rect area;
  area.left =
      (editor_.page_list_shown || editor_.layer_list_shown ? l.page_list.right : l.window.left) +
      30;
  area.top = l.title_box.bottom + 5;
  area.right = editor_.property_panel_shown || editor_.link_panel_shown ? l.right_panel.left - 5
                                                                        : l.window.right - 5;
  area.bottom = l.window.bottom - 5;
  const DesignModel& model = *workspace_.model;
  canvas_ = FitCanvas(area, model.ui.design_width, model.ui.design_height);
  layout_.work_area = canvas_.rect;
}

void CMyRivoDesignerDlg::LayoutScreen(int screen) {
  current_screen_ = std::clamp(screen, 0, kScreenCount - 1);
  ComputeLayout();
}

}  // namespace rivo
