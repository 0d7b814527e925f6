/*
 * Empties a button's linked layers: each drawn entry it linked has its control's parts switched on
 * and is shown again, then the link set and its count are cleared.
 */
#include "editor/property_rules.h"
#include "model/composite.h"

namespace rivo {

void ClearLinkedLayers(DesignModel& model, int32_t page, int32_t slot) {
  ButtonItem& button = model.buttons[static_cast<size_t>(slot)];
  const Page& p = model.pages[static_cast<size_t>(page)];
  for (size_t position = 0; position < p.draw.size(); ++position) {
    if (button.linked_layers[position]) {
      SwitchPartsOn(model, GroupControl{p.draw[position].kind, p.draw[position].slot});
    }
  }
  ShowEntries(model, page, button.linked_layers, true);
  button.linked_layers.reset();
  button.linked_layer_count = 0;
}

}  // namespace rivo
