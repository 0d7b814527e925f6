#pragma once

#include <optional>

#include "editor/editor_view.h"
#include "editor/link_panel.h"
#include "editor/property_sections.h"
#include "platform/painter.h"
#include "ui/property_rows.h"
#include "ui/screen.h"

namespace rivo {

// The side tabs of the right panel `panel`: "Setting" against its left
// edge, "Link" beside it, both in the title band.
enum class SideTab { kSetting, kLink };
Rect SideTabRect(const Rect& panel, SideTab tab);

// The right column of the design screen: the side tabs "Setting" and
// "Link", the property panel (the selected item's rows, a group's
// position, or the project's settings) and the link panel. Both are
// painted and pressed from rows built afresh each time.
class PropertyPanel {
 public:
  PropertyPanel(ScreenContext& context, EditorView& view);

  // `panel` is the right panel; `list` the list below its middle, where the
  // link panel shows nodes and inputs.
  void Layout(const Rect& panel, const Rect& list);

  // The side tabs.
  Rect SettingTab() const;
  Rect LinkTab() const;
  const Rect& panel() const { return panel_; }

  // The tabs, and the panel that is open.
  void Paint(Painter& painter) const;
  // A press on a tab or in the open panel; true when it was theirs.
  bool Press(Point at);
  // The mouse moved; true while a percent knob is dragged.
  bool Drag(Point at);
  // The button went up; true when it ended a percent drag or opened the
  // dialog its press asked for.
  bool Release();

  // The rows the open panel shows now (for tests and benchmarks), and
  // where those that fit stand.
  PropertyRows Rows() const;
  std::vector<LabelledRect> LabelledRects() const;
  // The side tabs ("side:Setting", "side:Link"), the rows shown ("row:"
  // by their English labels) and the link panel's list.
  void ListTargets(TargetList& list) const;

 private:
  // A press on row `index` of `rows`.
  void PressRow(PropertyRows& rows, int index, Point at);
  // Whether a press at `at` on `row` opens a dialog.
  bool OpensDialog(const PropertyRow& row, Point at) const;
  void PaintTab(Painter& painter, const Rect& tab, std::string_view english) const;

  ScreenContext& context_;
  EditorView& view_;
  // What the rows act through; it outlives every row built from it.
  const PropertyEnv env_;
  LinkPanel link_;
  Rect panel_;
  // A press whose dialog opens on the release.
  struct Pending {
    int row = -1;
    Point at;
  };
  std::optional<Pending> pending_;
};

}  // namespace rivo
