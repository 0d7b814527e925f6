#include "settings/panel_screen.h"

#include "net/discovery.h"

namespace rivo {

int PanelScreen::ToolIcon(int k) const {
  if (k == 0) return 10;
  return k <= 10 && SelectedPanel() >= 0 ? 10 + k : -1;
}

std::string PanelScreen::ToolCaption(int k) const {
  if (k == 0) return context_.Tr("Scan Output");
  const int32_t panel = SelectedPanel();
  if (panel < 0) return "";
  if (k == 1) return context_.Tr("Add");
  if (k >= 2 && k <= 9) {
    const std::string& name =
        context_.model.panels[static_cast<size_t>(panel)].docks[static_cast<size_t>(k - 2)].name;
    return name.empty() ? context_.Tr("Dock") + " " + std::to_string(k - 1)
                        : context_.code_page.ToUtf8(name);
  }
  return k == 10 ? context_.Tr("Audio Follow") : "";
}

void PanelScreen::OnToolPress(int k) {
  if (k == 0) context_.network.Scan(kOutputScan);
}

}  // namespace rivo
