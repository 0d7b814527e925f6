#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "project/installation_csv.h"
#include "settings/list_pane.h"
#include "settings/settings_paint.h"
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

// The tool icons that take a table in from a file and out to one.
inline constexpr int kImportTableIcon = 31;
inline constexpr int kExportTableIcon = 32;

// How a value is typed into the text entry dialog.
enum class EditKind { kText, kNumber, kPassword, kColour };

// What the five settings screens have in common: their regions and the two
// lists in them, the scan tool, the information panel's rows, editing a
// value in the text entry dialog, and the undo steps: a handler that changed
// the design calls Changed("Label") and the change becomes one step, named
// by the first label, when the event is done; Ctrl+Z and Ctrl+Y take steps back and forth.
class SettingsScreen : public Screen {
 public:
  explicit SettingsScreen(ScreenContext& context) : context_(context) {}

  void Layout(const ScreenFrame& frame) override;
  Rect WorkArea() const override { return regions_.work_area; }
  void Paint(Painter& painter) const override;
  std::string ToolCaption(int k) const override;
  std::string ToolName(int k) const override;
  // The rows of the two lists ("list:" by any text they show) and of the
  // information panel ("row:" by the English of the caption it shows), as
  // painted.
  void ListTargets(TargetList& list) const override;
  // The scan tool shows while a scan runs.
  bool ToolHighlighted(int k) const override { return k == 0 && context_.network.Scanning(); }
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
  bool OnKeyDown(const InputEvent& event) override;
  void OnKeyUp(const InputEvent& event) override;
  void EventDone() override;

  const SettingsRegions& regions() const { return regions_; }
  const ListPane& left_pane() const { return left_; }
  const ListPane& right_pane() const { return right_; }
  // Row `row` (0 at the top) of the information panel.
  Rect PanelRow(int row) const;

 protected:
  // The English caption of tool `k`, "" for none; screens with formatted
  // captions override ToolCaption instead.
  virtual std::string_view ToolEnglish(int /*k*/) const { return ""; }
  // How far below the title box's top the information panel ends.
  virtual int RightPanelDepth() const { return 264; }
  // How wide the left list is in `window`.
  virtual int LeftListWidth(const Rect& /*window*/) const { return 390; }
  // Screens with a work area of their own shape lay it out here.
  virtual void LayoutWorkArea(const ScreenFrame& /*frame*/) {}
  // The screen's own painting over the regions.
  virtual void PaintContents(SettingsPainter& /*painter*/) const {}
  // The screen's own click handling, in its order; the scroll buttons of
  // the two lists have been handled when they were hit.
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

  // "%dx%d " and the translated `word`: the captions of the shape tools.
  std::string ShapeCaption(int rows, int columns, std::string_view word) const;
  // Text of the design (code page) as UTF-8 for the painter, and back.
  std::string Utf8(std::string_view bytes) const { return context_.code_page.ToUtf8(bytes); }

  // Edits `text` (code page bytes) in the text entry dialog over `placement`;
  // the new text on OK, nothing on Cancel. `refused` are the characters the
  // field cannot hold.
  std::optional<std::string> Edit(const Rect& placement, std::string text,
                                  EditKind kind = EditKind::kText,
                                  std::string_view refused = {}) const;
  // The value area of information panel row `row`: where its edit opens.
  Rect ValueArea(int row) const;
  // The information panel row under `at`, or -1; `in_value` tells whether
  // it is in the value area.
  int PanelRowAt(Point at, bool* in_value = nullptr) const;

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

  bool shift_held() const { return shift_held_; }

  ScreenContext& context_;
  SettingsRegions regions_;
  ListPane left_;
  ListPane right_;
  Rect right_title_;  // over the right list, where it has a title row of its own

 private:
  StepLabel pending_;
  bool shift_held_ = false;
  bool ctrl_held_ = false;
};

}  // namespace rivo
