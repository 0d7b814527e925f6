#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "project/installation_csv.h"
#include "settings/information_rows.h"
#include "settings/list_pane.h"
#include "settings/settings_paint.h"
#include "ui/property_rows.h"
#include "ui/screen.h"

namespace rivo {

// The regions the settings screens share: the list column on the left, the
// information panel and the lower list on the right, the work area between
// them, and how many 22-pixel rows each list shows.
struct SettingsRegions {
  Rect left_list;
  Rect right_panel;
  Rect right_list;
  Rect work_area;
  int left_list_rows = 0;
  int right_panel_rows = 0;
  int right_list_rows = 0;
};

// The tool icons that scan, and that take a table in from a file and out
// to one.
inline constexpr int kScanIcon = 10;
inline constexpr int kImportTableIcon = 31;
inline constexpr int kExportTableIcon = 32;

// How a value is typed into the text entry dialog.
enum class EditKind { kText, kNumber, kPassword, kColour };

// What the five settings screens have in common: their regions and the two
// lists in them, the scan tool, the information panel's rows, editing a
// value in the text entry dialog, and the undo steps: a handler that changed
// the design calls Changed("Label") and the change becomes one step, named
// by the first label, when the event is done; the history keys take steps back
// and forth.
class SettingsScreen : public Screen {
 public:
  explicit SettingsScreen(ScreenContext& context) : context_(context) {}

  void Layout(const ScreenFrame& frame) override;
  Rect WorkArea() const override { return regions_.work_area; }
  void Paint(Painter& painter) const override;
  // The rows of the two lists ("list:" by any text they show) and of the
  // information panel ("row:" by the English of the caption it shows), as
  // painted.
  void ListTargets(TargetList& list) const override;
  void OnEnter(ScreenEntry how) override;
  void OnDesignReplaced() override { ForgetSelections(); }
  void OnLeftDown(Point at) override;
  // Nothing on these screens follows the pointer.
  void MoveDamage(DamageList& /*damage*/) const override {}
  // The second press of a double click: what the screen makes of it, or
  // else a click like the first.
  void OnDoubleClick(Point at) override {
    if (!DoubleClick(at)) OnLeftDown(at);
  }
  void StepHistory(bool redo) override;
  void EventDone() override;

  const SettingsRegions& regions() const { return regions_; }
  const ListPane& left_pane() const { return left_; }
  const ListPane& right_pane() const { return right_; }
  // The rows of the information panel as they stand now, with where each
  // is.
  std::vector<LabelledRect> PanelLabelledRects() {
    return LabelledRects(regions_.right_panel, PanelRows());
  }

 protected:
  // How far below the title box's top the information panel ends.
  virtual int RightPanelDepth() const { return 264; }
  // How wide the left list is in `window`.
  virtual int LeftListWidth(const Rect& /*window*/) const { return 390; }
  // Screens with a work area of their own shape lay it out here.
  virtual void LayoutWorkArea(const ScreenFrame& /*frame*/) {}
  // The screen's own painting over the regions.
  virtual void PaintContents(SettingsPainter& /*painter*/) const {}
  // The rows of the information panel, from its top. They are painted and
  // pressed from the same list: a press on a value, a text or number row
  // opens its edit over the value area (on_text) unless the row acts by
  // itself (on_press); a press left of the value column runs on_label where
  // the row has one; a check takes presses on its box's side.
  virtual PropertyRows PanelRows() { return {}; }
  // The screen's own click handling, in its order; the scroll buttons of
  // the two lists and the information panel have had the presses that hit
  // them.
  virtual void OnClick(Point /*at*/) {}
  // A double click with a meaning of its own (a rename, a download); false
  // where it is only a second click.
  virtual bool DoubleClick(Point /*at*/) { return false; }
  // The counts of the two lists, for scrolling.
  virtual int LeftCount() const { return 0; }
  virtual int RightCount() const { return 0; }
  // The selections and scroll positions start afresh (a tab, a design
  // replaced); undo and redo only make sure they point at records.
  virtual void ForgetSelections() {}
  virtual void KeepSelectionsValid() {}

  // A tool with the translated `english` caption.
  Tool MakeTool(int icon, std::string_view english, std::function<void()> action) const;
  // The scan tool, first in the row: it shows highlighted while a scan runs.
  Tool ScanTool(std::string_view english, std::function<void()> action) const;
  // A tool that adds a shape of `rows` x `columns`: "2x3 " and `word`.
  Tool ShapeTool(int icon, int rows, int columns, std::string_view word,
                 std::function<void()> action) const;
  // Text of the design (code page) as UTF-8 for the painter, and back.
  std::string Utf8(std::string_view bytes) const { return context_.code_page.ToUtf8(bytes); }
  // A row's label: translated, and in English for event scripts.
  RowText Label(std::string_view english) const {
    return RowText{context_.Tr(english), std::string(english)};
  }

  // Edits `text` (code page bytes) in the text entry dialog over `placement`;
  // the new text on OK, nothing on Cancel. `refused` are the characters the
  // field cannot hold.
  std::optional<std::string> Edit(const Rect& placement, std::string text,
                                  EditKind kind = EditKind::kText,
                                  std::string_view refused = {}) const;
  // The value area of a row of the information panel: where its edit opens.
  static Rect ValueArea(const Rect& row);
  // The "Rows" and "Columes" rows of a grid of `shape_rows` x
  // `shape_columns`: a typed number is held between 1 and `most`, then
  // `reshaped` runs and the change is one step named for the row.
  void AddShapeRows(PropertyRows& rows, int32_t& shape_rows, int32_t& shape_columns, Size most,
                    std::function<void()> reshaped);

  // The right list of a screen whose first row, under the list's title,
  // holds "Cancel All" and "Select All": laid out, painted, and a click in
  // that row (true for "Select All", false for "Cancel All", nothing
  // between them).
  void PlaceRightListUnderTitle();
  void PaintSelectAllRow(SettingsPainter& painter) const;
  std::optional<bool> SelectAllAt(Point at) const;

  // The table tools: "Import CSV" merges a file the user chooses into the
  // table (every row keeping its rules, or nothing changes and the refused
  // rows are named); "Export CSV" writes the table to a file.
  void ImportTable(InstallationTable table);
  void ExportTable(InstallationTable table);

  // The design changed: one undo step named `label` once the event is done.
  void Changed(std::string_view label) { pending_.Note(label); }
  // Whether the event under way changed the design (until EventDone).
  bool ChangedNow() const { return !pending_.empty(); }

  bool shift_held() const { return context_.keys.shift; }

  ScreenContext& context_;
  SettingsRegions regions_;
  ListPane left_;
  ListPane right_;
  Rect right_title_;  // over the right list, where it has a title row of its own

 private:
  // A press at `at` in the information panel; false elsewhere.
  bool PressPanelRow(Point at);

  StepLabel pending_;
};

}  // namespace rivo
