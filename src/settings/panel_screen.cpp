/*
 * Runs the panel settings screen for the current page. A side page list picks the page, the left
 * list shows that page's live panels, and the selected panel comes from the shared design
 * selection, valid only while it is live and on the page. The tool row switches between grid mode,
 * where clicks on wall cells link output nodes, and dock modes, where dock positions are added,
 * chosen and removed. In audio mode, which is also a dock, the chosen position takes a node's
 * address from the output list. Wall coordinates are scaled into the work area by WallScale and
 * WallOrigin, which every rectangle and hit test shares.
 */
#include "settings/panel_screen.h"

#include <algorithm>

#include "model/field_rules.h"
#include "model/node_links.h"
#include "model/value_limits.h"
#include "model/wall_grid.h"
#include "net/discovery.h"
#include "net/download_flow.h"

namespace rivo {

void PanelScreen::Layout(const ScreenFrame& frame) {
  // The base Layout runs first because both lists below are placed in the regions_ it computes.
  SettingsScreen::Layout(frame);
  // The page list's tab stands at the top of the list column, and the panel
  // list beside it.
  pages_->Place(regions_.left_list);
  Rect panels = regions_.left_list;
  panels.left += SidePageList::kTabWidth;
  left_.Place(panels);
  // The new row count may leave the scroll past the end, so it is settled.
  left_.Settle(LeftCount());
}

std::vector<Tool> PanelScreen::Tools() {
  constexpr int kAddIcon = 11, kDockIcon = 12, kAudioIcon = 13;
  std::vector<Tool> tools = {ScanTool("Scan Output", [this] {
    // Scanning returns to grid mode with no position chosen.
    dock_mode_ = kGridMode;
    position_ = -1;
    context_.network.Scan(kOutputScan);
  })};
  const PanelItem* panel = SelectedPanel();
  // Without a selected panel, only the scan tool is offered.
  if (!panel) return tools;
  tools.push_back(MakeTool(kAddIcon, "Add", [this] { AddPosition(); }));
  // Dock tools cover modes from kFirstDockMode up to, but not including, kAudioMode. Mode m edits
  // dock m - kFirstDockMode, the same offset EditedDock uses.
  for (int mode = kFirstDockMode; mode < kAudioMode; ++mode) {
    // The docks share one picture; each names its dock on it. A dock
    // without a name goes by its number, as the name row gives it.
    const int number = mode - kFirstDockMode + 1;
    const std::string& name = panel->docks[static_cast<size_t>(number - 1)].name;
    const std::string label = Utf8(name.empty() ? DockNameFor(context_.translation, number) : name);
    tools.push_back(
        Tool{kDockIcon, label, label, mode == dock_mode_, [this, mode] { ShowDock(mode); }, label});
  }
  Tool audio = MakeTool(kAudioIcon, "Audio Follow", [this] { ShowDock(kAudioMode); });
  audio.highlighted = dock_mode_ == kAudioMode;
  tools.push_back(std::move(audio));
  return tools;
}

void PanelScreen::ShowDock(int mode) {
  // Switching mode drops the cell, position and node choices.
  dock_mode_ = mode;
  cell_row_ = cell_column_ = -1;
  position_ = -1;
  output_.Forget();
}

void PanelScreen::AddPosition() {
  PanelItem* panel = SelectedPanel();
  DockDef* dock = EditedDock();
  // Positions can be added only in a dock mode, audio mode included, because only there is
  // EditedDock not null.
  if (!panel || !dock) return;
  const int32_t added = AddDockPosition(*panel, *dock);
  if (added >= 0) {
    position_ = added;
    Changed("Add Position");
  }
}

void PanelScreen::OnLeftDown(Point at) {
  const int32_t page = context_.design_view.current_page;
  // Presses the page list does not take go to the base screen. The page is compared before and
  // after, so a press that changes it resets the selections.
  if (!pages_->Press(at)) return SettingsScreen::OnLeftDown(at);
  if (context_.design_view.current_page != page) PageChanged();
}

void PanelScreen::PageChanged() {
  // The design selection and list scroll refer to the old page's panels, so both are reset.
  design_selection_.Clear();
  cell_row_ = cell_column_ = -1;
  position_ = -1;
  left_.scroll = 0;
  // The panel's tools leave the tool row.
  context_.window.Relayout();
}

void PanelScreen::ListTargets(TargetList& list) const {
  SettingsScreen::ListTargets(list);
  pages_->ListTargets(list);
}

void PanelScreen::EventDone() {
  // The page list learns whether this event changed the design before the base handler finishes
  // the event.
  pages_->EventDone(ChangedNow());
  SettingsScreen::EventDone();
}

void PanelScreen::ForgetSelections() {
  cell_row_ = cell_column_ = -1;
  position_ = -1;
  output_.Forget();
}

void PanelScreen::KeepSelectionsValid() {
  const PanelItem* panel = SelectedPanel();
  // A cell stays chosen only inside the selected panel's shape, and a position only while the
  // edited dock still has it.
  if (!panel || cell_row_ >= panel->rows || cell_column_ >= panel->columns) {
    cell_row_ = cell_column_ = -1;
  }
  const DockDef* dock = EditedDock();
  if (!dock || position_ >= static_cast<int>(dock->positions.size())) position_ = -1;
  if (!output_.SelectedNode()) output_.Forget();
  // The screen was entered or a step undone: the pages' pictures may show
  // what changed meanwhile.
  pages_->DesignChanged();
}

std::vector<int32_t> PanelScreen::PanelsOnPage() const {
  const DesignModel& model = context_.model;
  const Page& page = model.pages[static_cast<size_t>(context_.design_view.current_page)];
  std::vector<int32_t> slots;
  for (size_t s = 0; s < model.panels.size(); ++s) {
    const auto slot = static_cast<int32_t>(s);
    // A slot counts when its panel is live (uuid not -1) and the current page owns it; list row n
    // shows panels[slots[n]].
    if (model.panels[s].uuid != -1 && page.owned.Owns(ItemKind::kPanel, slot))
      slots.push_back(slot);
  }
  return slots;
}

int32_t PanelScreen::SelectedSlot() const {
  const int32_t slot = design_selection_.Of(ItemKind::kPanel);
  const DesignModel& model = context_.model;
  // The selection's slot is accepted only when it is in range, live and owned by the current page.
  // Otherwise the result is -1, and SelectedPanel returns null.
  if (slot < 0 || static_cast<size_t>(slot) >= model.panels.size()) return -1;
  const bool on_page =
      model.panels[static_cast<size_t>(slot)].uuid != -1 &&
      model.pages[static_cast<size_t>(context_.design_view.current_page)].owned.Owns(
          ItemKind::kPanel, slot);
  return on_page ? slot : -1;
}

PanelItem* PanelScreen::SelectedPanel() {
  const int32_t slot = SelectedSlot();
  return slot < 0 ? nullptr : &context_.model.panels[static_cast<size_t>(slot)];
}

const PanelItem* PanelScreen::SelectedPanel() const {
  const int32_t slot = SelectedSlot();
  return slot < 0 ? nullptr : &context_.model.panels[static_cast<size_t>(slot)];
}

DockDef* PanelScreen::EditedDock() {
  PanelItem* panel = SelectedPanel();
  // Grid mode has no dock. Modes from kFirstDockMode on, audio included, map to docks by offset.
  if (!panel || dock_mode_ < kFirstDockMode) return nullptr;
  return &panel->docks[static_cast<size_t>(dock_mode_ - kFirstDockMode)];
}

const DockDef* PanelScreen::EditedDock() const {
  const PanelItem* panel = SelectedPanel();
  if (!panel || dock_mode_ < kFirstDockMode) return nullptr;
  return &panel->docks[static_cast<size_t>(dock_mode_ - kFirstDockMode)];
}

DockPosition* PanelScreen::SelectedPosition() {
  DockDef* dock = EditedDock();
  if (!dock || position_ < 0 || static_cast<size_t>(position_) >= dock->positions.size()) {
    return nullptr;
  }
  return &dock->positions[static_cast<size_t>(position_)];
}

double PanelScreen::WallScale() const {
  const PanelItem* panel = SelectedPanel();
  const Rect& area = regions_.work_area;
  // The scale is 0 when there is no panel or the wall has no positive size.
  if (!panel || panel->wall_width <= 0 || panel->wall_height <= 0) return 0.0;
  // Margins of 60 pixels across and 110 down are kept, and the smaller ratio fits the whole wall.
  // For example, an 800x500 area and a 3840x2160 wall give min(740/3840, 390/2160), about 0.18.
  const double width = std::max(1, area.Width() - 60);
  const double height = std::max(1, area.Height() - 110);
  return std::min(width / panel->wall_width, height / panel->wall_height);
}

Point PanelScreen::WallOrigin() const {
  const PanelItem* panel = SelectedPanel();
  const Rect& area = regions_.work_area;
  const int width = panel ? static_cast<int>(panel->wall_width * WallScale()) : 0;
  // The scaled wall is centred across the area within 30-pixel margins and starts 80 pixels below
  // its top.
  return Point{area.left + 30 + (area.Width() - 60 - width) / 2, area.top + 80};
}

Rect PanelScreen::MapToWall(const Rect& design) const {
  const double scale = WallScale();
  const Point origin = WallOrigin();
  // Each edge is scaled and truncated on its own, so neighbouring cells can differ by a pixel.
  auto x = [&](int32_t v) { return origin.x + static_cast<int>(v * scale); };
  auto y = [&](int32_t v) { return origin.y + static_cast<int>(v * scale); };
  return Rect{x(design.left), y(design.top), x(design.right), y(design.bottom)};
}

Rect PanelScreen::CellRect(int row, int column) const {
  const PanelItem* panel = SelectedPanel();
  if (!panel) return Rect{};
  return MapToWall(panel->cells[static_cast<size_t>(PanelItem::CellIndex(row, column))].rect);
}

Rect PanelScreen::PositionRect(int index) const {
  const DockDef* dock = EditedDock();
  if (!dock || index < 0 || static_cast<size_t>(index) >= dock->positions.size()) return Rect{};
  return MapToWall(dock->positions[static_cast<size_t>(index)].rect);
}

void PanelScreen::OnClick(Point at) {
  const std::vector<int32_t> panels = PanelsOnPage();
  if (const int item = left_.ItemAt(at); item >= 0) {
    // A row past the last panel on the page takes the click without selecting anything.
    if (item < static_cast<int>(panels.size())) {
      // The clicked panel becomes the design selection's panel, and its other entries, groups,
      // count and bounds are cleared.
      design_selection_.Of(ItemKind::kPanel) = panels[static_cast<size_t>(item)];
      design_selection_.last_kind = ItemKind::kPanel;
      design_selection_.entries.reset();
      design_selection_.groups.reset();
      design_selection_.count = 0;
      design_selection_.bounds = Rect{};
      cell_row_ = cell_column_ = -1;
      position_ = -1;
      // The panel's tools come to the tool row.
      context_.window.Relayout();
    }
    return;
  }
  PanelItem* panel = SelectedPanel();
  if (panel && regions_.work_area.Contains(at)) {
    // In a dock mode, clicks go to the positions; in grid mode, they go to the cells.
    if (DockDef* dock = EditedDock()) {
      ClickDock(*dock, at);
    } else {
      ClickGrid(*panel, at);
    }
    return;
  }
  if (right_.ItemAt(at) >= 0) {
    const int32_t node = output_.Click(right_, at);
    // In audio mode, the clicked node's address is stored in the chosen position. Click returns
    // the row whether it selected or let go of the node, and returns -1 for control panels and
    // empty rows, which store nothing.
    DockPosition* position = dock_mode_ == kAudioMode ? SelectedPosition() : nullptr;
    if (node >= 0 && position) {
      position->value = static_cast<int32_t>(context_.nodes[static_cast<size_t>(node)].ip.value());
      Changed("Link Node");
    }
  }
}

void PanelScreen::ClickGrid(PanelItem& panel, Point at) {
  const size_t slot = static_cast<size_t>(SelectedSlot());
  // The chosen cell's remove mark is tested before the cells; the cell stays chosen after
  // unlinking.
  if (cell_row_ >= 0 && RemoveBox(CellRect(cell_row_, cell_column_)).Contains(at)) {
    UnlinkWallCell(context_.model, slot, cell_row_, cell_column_);
    Changed("Unlink Node");
    return;
  }
  // The grid is clamped to the wall limits, the same grid that CellRect is asked for.
  const int rows = std::clamp(panel.rows, 1, kWallMaxRows);
  const int columns = std::clamp(panel.columns, 1, kWallMaxColumns);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      if (!CellRect(row, column).Contains(at)) continue;
      cell_row_ = row;
      cell_column_ = column;
      // As on the KVM screen, a selected node is linked and the selection moves to the next free
      // node.
      if (output_.SelectedNode()) {
        LinkNodeToWallCell(context_.model, context_.nodes, static_cast<size_t>(output_.selected()),
                           slot, row, column);
        Changed("Link Node");
        output_.LinkedSelected(right_);
      }
      return;
    }
  }
}

void PanelScreen::ClickDock(DockDef& dock, Point at) {
  // Positions are tried from last to first, so where they overlap, the later one takes the click.
  // For the chosen position, its remove box is tested before its body.
  for (int i = static_cast<int>(dock.positions.size()) - 1; i >= 0; --i) {
    const Rect rect = PositionRect(i);
    if (i == position_ && RemoveBox(rect).Contains(at)) {
      dock.positions.erase(static_cast<size_t>(i));
      position_ = -1;
      Changed("Remove Position");
      return;
    }
    if (rect.Contains(at)) {
      position_ = i;
      return;
    }
  }
}

bool PanelScreen::DoubleClick(Point at) {
  const int item = right_.ItemAt(at);
  // Only rows that hold a node count.
  if (item < 0 || item >= output_.Count()) return false;
  const NodeInfo& node = context_.nodes[static_cast<size_t>(item)];
  if (!HoldsDesign(node)) return false;
  // The downloaded design replaces this one: it is saved first, as the
  // Download button saves it.
  if (context_.window.SaveWorkingProject()) context_.network.DownloadFrom(node.ip);
  return true;
}

}  // namespace rivo
