#include "editor/clocks.h"

namespace rivo {
namespace {

bool IsClock(const TextItem& text) {
  return text.clock_type != kClockNone;
}

bool ShowsClock(const DesignModel& model, const DrawEntry& entry) {
  const size_t slot = static_cast<size_t>(entry.slot);
  if (entry.hidden) return false;
  if (entry.kind == ItemKind::kText) return IsClock(model.texts[slot]);
  if (entry.kind != ItemKind::kButton) return false;
  const ButtonItem& button = model.buttons[slot];
  return button.text_enabled && (IsClock(button.states[0].text) || IsClock(button.states[1].text));
}

}  // namespace

bool CanvasShowsClock(const DesignModel& model) {
  for (const int32_t page : {int32_t{0}, model.current_page}) {
    for (const DrawEntry& entry : model.pages[static_cast<size_t>(page)].draw) {
      if (ShowsClock(model, entry)) return true;
    }
  }
  return false;
}

}  // namespace rivo
