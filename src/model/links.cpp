#include "model/links.h"

#include "model/draw_list.h"
#include "model/groups.h"

namespace rivo {

void LinkLayers(DesignModel& model, int32_t page, int32_t button, int32_t target) {
  if (page < 0 || page >= model.page_count) return;
  const Page& p = model.pages[static_cast<size_t>(page)];
  if (target < 0 || target >= static_cast<int32_t>(p.draw.size())) return;
  DrawFlags added;
  const int32_t group = TopmostGroupOf(p, static_cast<size_t>(target));
  if (group >= 0) {
    added = p.groups[static_cast<size_t>(group)].members;
  } else {
    added.set(static_cast<size_t>(target));
  }
  const int32_t own = DrawIndexOf(model, page, ItemKind::kButton, button);
  if (own >= 0) added.reset(static_cast<size_t>(own));
  ButtonItem& b = model.buttons[static_cast<size_t>(button)];
  b.linked_layers |= added;
  b.linked_layer_count = static_cast<int32_t>(b.linked_layers.count());
}

void LinkSearchBox(DesignModel& model, int32_t rect, int32_t uuid) {
  RectItem& r = model.rects[static_cast<size_t>(rect)];
  r.link_uuid = uuid;
  r.picture_box_port = 0;
}

bool IsSliderKnob(const DesignModel& model, int32_t page, int32_t slot) {
  const int32_t group = model.buttons[static_cast<size_t>(slot)].group;
  return ControlOfGroup(model, page, group, ItemKind::kSlider) >= 0 &&
         SubItemOf(model, page, group, ItemKind::kButton) == slot;
}

}  // namespace rivo
