#include "editor/property_rules.h"

namespace rivo {

void ClearLinkedLayers(DesignModel& model, int32_t page, int32_t slot) {
  ButtonItem& button = model.buttons[static_cast<size_t>(slot)];
  Page& p = model.pages[static_cast<size_t>(page)];
  for (size_t position = 0; position < p.draw.size(); ++position) {
    if (!button.linked_layers[position]) continue;
    DrawEntry& entry = p.draw[position];
    entry.hidden = false;
    const auto s = static_cast<size_t>(entry.slot);
    switch (entry.kind) {
      case ItemKind::kSlider:
        model.sliders[s].caption_enabled = true;
        break;
      case ItemKind::kGetBack:
        model.get_backs[s].caption_enabled = true;
        break;
      case ItemKind::kPanel:
        model.panels[s].features[kFeatureToolBar] = true;
        break;
      case ItemKind::kMatrix:
        model.matrices[s].tool_bar_enabled = true;
        break;
      default:
        break;
    }
  }
  button.linked_layers.reset();
  button.linked_layer_count = 0;
}

}  // namespace rivo
