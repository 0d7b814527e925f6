#include "app/main_window.h"

namespace rivo {
namespace {

// The English names of the title buttons, as event scripts give them;
// "Back" and "Clear then New" share one place.
std::string_view TitleName(int button, bool offers_back) {
  static constexpr std::string_view kNames[kTitleButtonCount] = {
      "Save then Exit", "Hide", "Upload", "Download", "Save", "Open", "", "Run Test"};
  if (button == kButtonBackOrClear) return offers_back ? "Back" : "Clear then New";
  return kNames[button];
}

}  // namespace

void CMyRivoDesignerDlg::ListTargets(TargetList& list) const {
  // A screen that takes the whole window has every press.
  if (!Current().CoversWindow()) {
    for (int s = 0; s < kScreenCount; ++s) {
      if (!TabCaption(s).empty())
        list.Add("tab", screen(s).TabCaption(), layout_.tabs[static_cast<size_t>(s)]);
    }
    for (int b = 0; b < kTitleButtonCount; ++b) {
      if (b == kButtonRunTest && !OffersTestRun()) continue;
      list.Add("title", TitleName(b, Current().OffersBack()),
               layout_.title_buttons[static_cast<size_t>(b)]);
    }
    for (const LabelledRect& tool : ToolTargets())
      list.Add("tool", tool.label, tool.rect);
    list.Add("tool", "More", layout_.tool_scroll);
  }
  Current().ListTargets(list);
}

}  // namespace rivo
