#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/selection.h"
#include "settings/output_list.h"
#include "settings/settings_screen.h"
#include "ui/side_page_list.h"

namespace rivo {

// "Panel Setting": the walls behind the panels of the design's current page.
// The left list chooses the panel (the design screen's selected panel); the
// work area shows its wall, as a grid of screens each driven by an output
// node, or the positions of one of its docks or of its audio area; the
// information panel edits them; the output list on the right links nodes to
// the grid's cells and lights each node's screen so the installer can find
// it. Its tools beyond the scan exist only while a panel is selected;
// "Back" returns to the design, and the nodes' lit screens stay lit here.
// The page list opens over the panel list, so that the panels of every page
// can be reached.
class PanelScreen : public SettingsScreen {
 public:
  // Dock modes: the grid, user dock 1 to 8 (2 to 9) and the audio area.
  static constexpr int kGridMode = 0;
  static constexpr int kFirstDockMode = 2;
  static constexpr int kAudioMode = 10;

  PanelScreen(ScreenContext& context, Selection& design_selection,
              std::unique_ptr<SidePageList> pages)
      : SettingsScreen(context),
        design_selection_(design_selection),
        pages_(std::move(pages)),
        output_(context) {}

  std::string_view TabCaption() const override { return "Panel Setting"; }
  void Layout(const ScreenFrame& frame) override;
  // The scan and, while a panel is selected, "Add" (a position of the dock
  // shown), the docks, which carry their docks' names, and the audio area;
  // the dock shown is highlighted.
  std::vector<Tool> Tools() override;
  bool OffersBack() const override { return true; }
  bool KeepsScreensLit() const override { return true; }
  void OnLeftDown(Point at) override;
  void EventDone() override;
  void ListTargets(TargetList& list) const override;

  // Where things are, for tests: the screen of cell (row, column) and of
  // position `index` of the dock shown, in window pixels.
  Rect CellRect(int row, int column) const;
  Rect PositionRect(int index) const;
  int dock_mode() const { return dock_mode_; }

 protected:
  void PaintContents(SettingsPainter& painter) const override;
  PropertyRows PanelRows() override;
  void OnClick(Point at) override;
  bool DoubleClick(Point at) override;
  int LeftCount() const override { return static_cast<int>(PanelsOnPage().size()); }
  int RightCount() const override { return output_.Count(); }
  void ForgetSelections() override;
  void KeepSelectionsValid() override;

 private:
  // The panels of the current page, in slot order.
  std::vector<int32_t> PanelsOnPage() const;
  // The panel selected on the design screen's current page, or null.
  PanelItem* SelectedPanel();
  const PanelItem* SelectedPanel() const;
  int32_t SelectedSlot() const;
  // The dock record the dock mode edits, or null in grid mode.
  DockDef* EditedDock();
  const DockDef* EditedDock() const;
  DockPosition* SelectedPosition();
  // The wall's scale and where its origin lies in the work area.
  double WallScale() const;
  Point WallOrigin() const;
  Rect MapToWall(const Rect& design) const;

  // Shows dock mode `mode` afresh, nothing chosen in it.
  void ShowDock(int mode);
  void AddPosition();
  // Another page became current: its panels are listed, none selected.
  void PageChanged();
  void ClickGrid(PanelItem& panel, Point at);
  void ClickDock(DockDef& dock, Point at);
  // The rows of the information panel: the wall's shape and its chosen
  // screen, or the dock's name (the audio area's node), its division and
  // its chosen position; the position/size rows of `rect`, each edge's row
  // (X, Y, width, height: 0 to 3) given what a press does by `act`.
  void AddGridRows(PropertyRows& rows, PanelItem& panel);
  void AddDockRows(PropertyRows& rows, PanelItem& panel, DockDef& dock);
  void AddEdgeRows(PropertyRows& rows, const Rect& rect,
                   const std::function<void(PropertyRow&, int)>& act) const;
  void PaintPanelList(SettingsPainter& painter) const;
  void PaintWall(SettingsPainter& painter, const PanelItem& panel) const;

  Selection& design_selection_;
  std::unique_ptr<SidePageList> pages_;
  OutputList output_;
  int dock_mode_ = kGridMode;
  int cell_row_ = -1;
  int cell_column_ = -1;
  int position_ = -1;
};

}  // namespace rivo
