#include "editor/test_run_parts.h"

#include <algorithm>

#include "model/draw_list.h"

namespace rivo {

std::vector<int32_t> ShownPages(const DesignModel& model) {
  if (model.current_page == 0) return {0};
  return {model.current_page, 0};
}

std::optional<MovableToolBar> MovableToolBarOf(const DesignModel& model, int32_t page,
                                               int32_t group) {
  MovableToolBar tool_bar;
  if (const int32_t panel = ControlOfGroup(model, page, group, ItemKind::kPanel); panel >= 0) {
    const PanelItem& owner = model.panels[static_cast<size_t>(panel)];
    if (!owner.features[kFeatureToolBar] || owner.tool_bar.fixed) return std::nullopt;
    tool_bar.side = std::clamp(owner.tool_bar.mode, 1, 4);
  } else if (const int32_t matrix = ControlOfGroup(model, page, group, ItemKind::kMatrix);
             matrix >= 0) {
    const MatrixItem& owner = model.matrices[static_cast<size_t>(matrix)];
    if (!owner.tool_bar_enabled || owner.tool_bar.fixed) return std::nullopt;
  } else {
    return std::nullopt;
  }
  const int32_t rect = SubItemOf(model, page, group, ItemKind::kRectangle);
  tool_bar.position = DrawIndexOf(model, page, ItemKind::kRectangle, rect);
  if (tool_bar.position < 0) return std::nullopt;
  return tool_bar;
}

void SetHidden(DesignModel& model, int32_t page, int32_t position, bool hidden) {
  auto& draw = model.pages[static_cast<size_t>(page)].draw;
  if (position >= 0 && static_cast<size_t>(position) < draw.size()) {
    draw[static_cast<size_t>(position)].hidden = hidden;
  }
}

}  // namespace rivo
