/*
 * Holds helpers that the run's painting and press handling share: the order of pages to visit and
 * the lookup of an owner's movable tool bar. MovableToolBarOf finds the panel or matrix through
 * ToolBarOwner, rejects a bar that is off or fixed, then finds its rectangle's draw position,
 * which press handling compares with entry positions.
 */
#include "editor/test_run_parts.h"

#include <algorithm>

#include "model/composite.h"
#include "model/draw_list.h"

namespace rivo {

std::vector<int32_t> ShownPages(int32_t page) {
  // The global page is listed once when it is itself the page shown.
  if (page == 0) return {0};
  return {page, 0};
}

std::optional<MovableToolBar> MovableToolBarOf(const DesignModel& model, int32_t page,
                                               int32_t group) {
  const GroupControl owner = ToolBarOwner(model, page, group);
  if (!owner) return std::nullopt;
  MovableToolBar tool_bar;
  const auto s = static_cast<size_t>(owner.slot);
  if (owner.kind == ItemKind::kPanel) {
    const PanelItem& panel = model.panels[s];
    if (!panel.features[kFeatureToolBar] || panel.tool_bar.fixed) return std::nullopt;
    // Out-of-range modes fall back to a side in 1..4; a matrix keeps the default 4.
    tool_bar.side = std::clamp(panel.tool_bar.mode, 1, 4);
  } else {
    const MatrixItem& matrix = model.matrices[s];
    if (!matrix.tool_bar_enabled || matrix.tool_bar.fixed) return std::nullopt;
  }
  const int32_t rect = ToolBarRectOf(model, page, group);
  tool_bar.position = DrawIndexOf(model, page, ItemKind::kRectangle, rect);
  // A rectangle with no draw entry on the page counts as no tool bar.
  if (tool_bar.position < 0) return std::nullopt;
  return tool_bar;
}

}  // namespace rivo
