#include <algorithm>

#include "app/main_window.h"
#include "platform/painter.h"
#include "platform/picture.h"

namespace rivo {

void CMyRivoDesignerDlg::ComputeLayout() {
  const Size size = host_.ClientSize();
  MainLayout& l = layout_;
  l.window = Rect{0, 0, size.width, size.height};
  damage_.SetBounds(l.window);
  damage_.AddWhole();
  const int L = 0, T = 0, R = size.width, B = size.height;
  for (int i = 0; i < kTitleButtonCount; ++i) {
    l.title_buttons[static_cast<size_t>(i)] = Rect{R - 35 - 60 * i, T + 2, R - 13 - 60 * i, T + 24};
  }

  // The title box leaves room for the right column, unless the screen
  // shows nothing there beside it.
  l.right_column = Rect{R - 395, T + 30, R - 5, B - 5};
  l.title_box =
      Rect{L + 5, T + 30, Current().WideTitleBox() ? R - 5 : l.right_column.left - 5, T + 110};
  l.logo = Rect{};
  if (workspace_.HasLogo()) {
    const int64_t width = int64_t{workspace_.logo->width()} * 160 / workspace_.logo->height() / 3;
    l.title_box.left += static_cast<int32_t>(width) + 5;
    l.logo = Rect{L + 5, T + 43, L + 5 + static_cast<int32_t>(width), T + 43 + 53};
  }

  // Tabs sit on the title box, at least 120 pixels wide and as wide as
  // their captions need; where that would run under the title buttons (a
  // small window) they are only as wide as their captions.
  Surface scratch(1, 1);
  Painter measure(scratch, paint_caches_);
  const FontStyle tab_font{context_->Face(), static_cast<int>(kTabHeight * 0.55), 0, false};
  std::array<int, kScreenCount> needed{};
  int natural = 0;
  for (int s = 0; s < kScreenCount; ++s) {
    needed[static_cast<size_t>(s)] = measure.MeasureText(TabCaption(s), tab_font).width + 10;
    natural += std::max(kMinTabWidth, needed[static_cast<size_t>(s)]) + kTabGap;
  }
  const bool narrow = l.title_box.left + natural > l.title_buttons[kTitleButtonCount - 1].left;
  int x = l.title_box.left;
  for (int s = 0; s < kScreenCount; ++s) {
    const int caption = needed[static_cast<size_t>(s)];
    const int width = narrow ? caption : std::max(kMinTabWidth, caption);
    l.tabs[static_cast<size_t>(s)] =
        Rect{x, l.title_box.top - kTabHeight, x + width, l.title_box.top};
    x += width + kTabGap;
  }

  LayoutToolRow();
  Current().Layout(Frame());
}

ScreenFrame CMyRivoDesignerDlg::Frame() const {
  const MainLayout& l = layout_;
  return ScreenFrame{
      l.window, l.title_box, l.right_column,
      Rect{l.window.left + 5, l.title_box.bottom + 5, l.right_column.right, l.right_column.bottom},
      l.title_box.top + 269};
}

void CMyRivoDesignerDlg::LayoutToolRow() {
  MainLayout& l = layout_;
  const int count = std::min(static_cast<int>(Current().Tools().size()), kToolButtonCount);
  // Tool k stands 100 pixels right of tool k - 1. Tools that would run past
  // the end of the row are reached through a scroll button at that end.
  constexpr int kScrollWidth = 30;
  const int end = std::min(l.title_box.right, Current().ToolRowEnd(Frame()));
  const int room = end - (l.title_box.left + 20);
  int shown = count;
  if (100 * (count - 1) + 100 > room) {
    shown = std::max(1, (room - kScrollWidth) / 100);
    l.tool_scroll = Rect{end - kScrollWidth, l.title_box.top, end, l.title_box.bottom};
  } else {
    l.tool_scroll = Rect{};
    first_tool_ = 0;
  }
  first_tool_ = std::clamp(first_tool_, 0, std::max(0, count - shown));
  l.tool_scroll_back = first_tool_ + shown >= count;
  for (int k = 0; k < kToolButtonCount; ++k) {
    const int slot = k - first_tool_;
    l.tool_buttons[static_cast<size_t>(k)] =
        slot >= 0 && slot < shown ? Rect{l.title_box.left + 20 + 100 * slot, l.title_box.top,
                                         l.title_box.left + 120 + 100 * slot, l.title_box.bottom}
                                  : Rect{};
  }
}

std::vector<LabelledRect> CMyRivoDesignerDlg::ToolTargets() const {
  // Listing the tools changes nothing; only their actions do.
  const std::vector<Tool> tools = const_cast<Screen&>(Current()).Tools();
  std::vector<LabelledRect> targets;
  for (size_t k = 0; k < tools.size() && k < layout_.tool_buttons.size(); ++k) {
    if (!layout_.tool_buttons[k].Empty())
      targets.push_back({tools[k].name, layout_.tool_buttons[k]});
  }
  return targets;
}

void CMyRivoDesignerDlg::ScrollToolRow() {
  const auto shown = std::count_if(layout_.tool_buttons.begin(), layout_.tool_buttons.end(),
                                   [](const Rect& r) { return !r.Empty(); });
  // A page further on, and from the last page back to the start.
  first_tool_ = layout_.tool_scroll_back ? 0 : first_tool_ + static_cast<int>(shown);
  LayoutToolRow();
}

void CMyRivoDesignerDlg::LayoutScreen(int screen) {
  current_screen_ = std::clamp(screen, 0, kScreenCount - 1);
  ComputeLayout();
}

void CMyRivoDesignerDlg::EnterScreen(int screen, ScreenEntry how) {
  current_screen_ = std::clamp(screen, 0, kScreenCount - 1);
  first_tool_ = 0;
  Current().OnEnter(how);
  ComputeLayout();
}

}  // namespace rivo
