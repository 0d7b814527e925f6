#include "model/panel_name.h"

#include "model/composite.h"
#include "model/draw_list.h"

namespace rivo {
namespace {

// The slot of the panel's title: the lowest text of its group, as the
// design file writes it; -1 without one.
int32_t TitleOf(const DesignModel& model, const PanelItem& panel) {
  return CaptionOf(model, panel.page, panel.group);
}

}  // namespace

std::string PanelName(const DesignModel& model, const PanelItem& panel) {
  const int32_t title = TitleOf(model, panel);
  return title >= 0 ? model.texts[static_cast<size_t>(title)].text : panel.name;
}

void RenamePanel(DesignModel& model, const PanelItem& panel, const std::string& name) {
  const int32_t title = TitleOf(model, panel);
  if (title >= 0) model.texts[static_cast<size_t>(title)].text = name;
}

}  // namespace rivo
