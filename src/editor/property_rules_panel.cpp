/*
 * Three edits of a design model: choosing the panel a panel clones, showing or hiding a group's
 * tool bar, and docking a panel's tool bar to a side. A clone is stored as the other panel's uuid,
 * with -1 meaning none. After any clone change, every user's rights to every panel that clones
 * another are set to 0. The tool bar edits find the group's tool bar rectangle through
 * ToolBarRectOf and stop when there is none.
 */
#include "editor/property_rules.h"
#include "model/composite.h"
#include "model/draw_list.h"

namespace rivo {

void SetPanelClone(DesignModel& model, int32_t slot, int32_t picked) {
  PanelItem& panel = model.panels[static_cast<size_t>(slot)];
  // A `picked` outside -1..size-1 leaves the model untouched.
  if (picked < -1 || picked >= static_cast<int32_t>(model.panels.size())) return;
  // A panel whose uuid is -1 cannot be cloned.
  if (picked >= 0 && model.panels[static_cast<size_t>(picked)].uuid == -1) return;
  // Choosing -1 or the panel itself clears the clone.
  if (picked == -1 || picked == slot) {
    panel.clone = -1;
  } else {
    PanelItem& original = model.panels[static_cast<size_t>(picked)];
    panel.clone = original.uuid;
    // Two panels never clone each other.
    if (original.clone == panel.uuid) original.clone = -1;
  }
  // A clone shows another wall: nobody has rights to it of its own.
  for (size_t p = 0; p < model.panels.size(); ++p) {
    if (model.panels[p].clone == -1) continue;
    for (UserDef& user : model.users)
      user.panel_rights[p] = 0;
  }
}

void SetToolBarShown(DesignModel& model, int32_t page, int32_t group, bool& enabled, bool shown) {
  // The flag follows `shown` even when no tool bar rectangle or draw entry is found below.
  enabled = shown;
  const int32_t tool_bar = ToolBarRectOf(model, page, group);
  const int32_t position = DrawIndexOf(model, page, ItemKind::kRectangle, tool_bar);
  if (tool_bar < 0 || position < 0) return;
  ShowEntry(model, page, position, shown);
}

void DockPanelToolBar(DesignModel& model, int32_t page, int32_t slot, int32_t side) {
  PanelItem& panel = model.panels[static_cast<size_t>(slot)];
  // The mode is kept even when the group has no tool bar rectangle to move.
  panel.tool_bar.mode = side;
  const int32_t tool_bar = ToolBarRectOf(model, page, panel.group);
  if (tool_bar < 0) return;
  Rect& r = model.rects[static_cast<size_t>(tool_bar)].rect;
  r = DockedToolBar(panel.rect, r, side);
  // The tool bar rectangle has moved, so the group bounds on the page are recomputed from it.
  RefreshGroupBounds(model, page);
}

}  // namespace rivo
