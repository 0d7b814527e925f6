/*
 * Lays out, paints and routes presses for the regions every settings screen shares, leaving the
 * screen's own parts to virtual hooks. Layout fixes the regions from the frame and sizes each list
 * in rows, then lets the screen place its work area before both list panes settle against the
 * current counts. Paint fills the regions, draws the information panel from PanelRows and then
 * PaintContents; ListTargets runs the same painting on a one-pixel surface to learn where texts
 * and check columns land. A left press goes first to the two lists' scroll buttons, then to the
 * panel rows, then to OnClick. Changes noted during an event are committed as one undo step by
 * EventDone.
 */
#include "settings/settings_screen.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "model/field_rules.h"
#include "settings/information_rows.h"
#include "ui/edit_dialog.h"
#include "ui/file_chooser.h"
#include "ui/save_path.h"
#include "ui/theme.h"

namespace rivo {
namespace {

constexpr Colour kWorkArea = theme::kPanelBackground;
// Both the Cancel All end and the Select All end of the header row are this many pixels wide, for
// recording their places and for SelectAllAt's hit test.
constexpr int kSelectAllWidth = 100;  // of either end of the Select All row

}  // namespace

// The right panel runs from the column's top to RightPanelDepth below the title box's top; the
// work area fills the gap between the left list and the right panel, 5 pixels in from each.
void SettingsScreen::Layout(const ScreenFrame& frame) {
  const Rect& column = frame.right_column;
  const Rect& body = frame.body;
  SettingsRegions& r = regions_;
  r.right_panel =
      Rect{column.left, column.top, column.right, frame.title_box.top + RightPanelDepth()};
  r.left_list = Rect{body.left, body.top, body.left + LeftListWidth(frame.window), body.bottom};
  r.right_list = Rect{column.left, frame.right_list_top, column.right, column.bottom};
  r.work_area = Rect{r.left_list.right + 5, body.top, r.right_panel.left - 5, body.bottom};
  // Each row count is the height in whole rows less two; e.g. a 264-pixel-high list with 22-pixel
  // rows gives 12 - 2 = 10 rows.
  r.left_list_rows = r.left_list.Height() / kRowHeight - 2;
  r.right_panel_rows = r.right_panel.Height() / kRowHeight - 2;
  r.right_list_rows = r.right_list.Height() / kRowHeight - 2;
  left_.Place(r.left_list);
  right_.Place(r.right_list);
  // LayoutWorkArea runs before the panes settle, so a pane the screen places again there (as
  // PlaceRightListUnderTitle does) is settled in its final place.
  LayoutWorkArea(frame);
  left_.Settle(LeftCount());
  right_.Settle(RightCount());
}

void SettingsScreen::Paint(Painter& painter) const {
  const UiSettings& settings = context_.settings;
  const SettingsRegions& r = regions_;
  painter.FillRect(r.left_list, settings.list);
  painter.FillRect(r.right_panel, settings.list);
  painter.FillRect(r.right_list, settings.list);
  painter.FillRect(r.work_area, kWorkArea);
  SettingsPainter paint(painter, FontStyle{context_.Face(), 15, 0, false});
  // Building the rows changes nothing; only their actions do, and painting
  // runs none.
  paint.PanelRows(r.right_panel, const_cast<SettingsScreen*>(this)->PanelRows());
  // The screen's own contents are painted last, over the filled regions and the panel rows.
  PaintContents(paint);
}

Tool SettingsScreen::MakeTool(int icon, std::string_view english,
                              std::function<void()> action) const {
  // The translated text goes in caption and the English in name; ShapeTool later prefixes both
  // alike.
  return Tool{icon, context_.Tr(english), "", false, std::move(action), std::string(english)};
}

Tool SettingsScreen::ScanTool(std::string_view english, std::function<void()> action) const {
  Tool tool = MakeTool(kScanIcon, english, std::move(action));
  // The highlight is read when the tool is built, so it shows the scan state as of that call.
  tool.highlighted = context_.network.Scanning();
  return tool;
}

void SettingsScreen::ListTargets(TargetList& list) const {
  // The information panel's rows by their English names.
  const PropertyRows rows = const_cast<SettingsScreen*>(this)->PanelRows();
  // Rows without an English label are skipped; each listed row's rectangle is slot i of the panel,
  // the same slot PressPanelRow maps a press back to.
  for (size_t i = 0; i < rows.size(); ++i) {
    const PropertyRow& row = rows[i];
    if (!row.english_label.empty())
      ListRow(list, row.english_label, row, RowRect(regions_.right_panel, static_cast<int>(i)));
  }
  // The rows of the two lists by any text the screen paints in them;
  // nothing need show.
  Surface nowhere(1, 1);
  PaintCaches caches;
  Painter painter(nowhere, caches);
  std::vector<Target> texts;
  std::vector<Rect> check_columns;
  SettingsPainter paint(painter, FontStyle{context_.Face(), 15, 0, false});
  // The painter records each painted text with its rectangle into texts, and its places into list
  // and check_columns.
  paint.KeepTexts(&texts);
  paint.KeepPlaces(&list, &check_columns);
  PaintContents(paint);
  // A row's check column goes by any text painted in its row.
  for (const Rect& column : check_columns) {
    for (const Target& text : texts) {
      // A check column takes a text's name only when both share the same left and top corner.
      if (!text.name.empty() && text.rect.left == column.left && text.rect.top == column.top)
        list.Add("check", text.name, column);
    }
  }
  for (const Target& text : texts) {
    if (text.name.empty()) continue;
    for (const ListPane* pane : {&left_, &right_}) {
      for (int r = 0; r < pane->rows; ++r) {
        const Rect row = pane->Row(r);
        // A text names a row only when it lies wholly inside it (the intersection equals the
        // text's own rectangle); every visible row of both panes is tried.
        if (Intersection(row, text.rect) == text.rect) list.Add("list", text.name, row);
      }
    }
  }
}

Tool SettingsScreen::ShapeTool(int icon, int rows, int columns, std::string_view word,
                               std::function<void()> action) const {
  char shape[32];
  // For 2 rows and 3 columns the prefix is "2x3 "; 32 bytes hold any two int values with the
  // separator and the terminator.
  std::snprintf(shape, sizeof(shape), "%dx%d ", rows, columns);
  Tool tool = MakeTool(icon, word, std::move(action));
  tool.caption = shape + tool.caption;
  tool.name = shape + tool.name;
  return tool;
}

void SettingsScreen::OnEnter(ScreenEntry how) {
  // Entering by tab scrolls both lists to the top and drops selections; any other entry keeps
  // them. Either way the selections are then checked against the current design.
  if (how == ScreenEntry::kTab) {
    left_.scroll = 0;
    right_.scroll = 0;
    ForgetSelections();
  }
  KeepSelectionsValid();
}

void SettingsScreen::OnLeftDown(Point at) {
  // Order matters: scroll buttons are taken before the panel rows, and both before the screen's
  // OnClick, which never sees those presses.
  if (left_.Scroll(left_.ButtonAt(at), LeftCount())) return;
  if (right_.Scroll(right_.ButtonAt(at), RightCount())) return;
  if (PressPanelRow(at)) return;
  OnClick(at);
}

bool SettingsScreen::PressPanelRow(Point at) {
  const Rect& panel = regions_.right_panel;
  if (!panel.Contains(at)) return false;
  PropertyRows rows = PanelRows();
  // The row is the pixel offset from the panel top divided by the row height; e.g. with 22-pixel
  // rows a press 50 pixels down falls in row 2.
  const auto index = static_cast<size_t>((at.y - panel.top) / kRowHeight);
  // A press below the last row is still taken, so it never reaches OnClick.
  if (index >= rows.size()) return true;
  PropertyRow& row = rows[index];
  const Rect rect = RowRect(panel, static_cast<int>(index));
  // in_value uses the same kValueOffset as ValueArea, so the part that opens an edit is where the
  // edit is placed.
  const bool in_value = at.x >= panel.left + kValueOffset;
  // Left of the value column on_label wins; otherwise on_press takes any press on a non-check row
  // but only value-area presses on a check row; what none of these take falls to the text edit
  // when the row has on_text.
  if (!in_value && row.on_label) {
    row.on_label();
  } else if (row.on_press && (in_value || row.type != RowType::kCheck)) {
    row.on_press(RowPress{at, rect});
  } else if (row.on_text) {
    // An integer row edits as a number, a colour-picker row as a colour, any other as text;
    // on_text runs only when the dialog returns a value.
    const EditKind kind = row.type == RowType::kInteger             ? EditKind::kNumber
                          : row.picker == CEditDlg::Picker::kColour ? EditKind::kColour
                                                                    : EditKind::kText;
    if (const auto text = Edit(ValueArea(rect), row.value, kind, row.refused)) row.on_text(*text);
  }
  return true;
}

void SettingsScreen::StepHistory(bool redo) {
  const HistoryMove move = redo ? context_.history.Redo() : context_.history.Undo();
  // Selections are rechecked only when the history really moved, since the step may have removed
  // the record a selection points at.
  if (move.taken) KeepSelectionsValid();
}

void SettingsScreen::EventDone() {
  // Changes noted during one event are committed together under pending_'s text and then cleared;
  // an event that changed nothing commits no step.
  if (pending_.empty()) return;
  context_.history.Commit(pending_.text());
  pending_.clear();
}

Rect SettingsScreen::ValueArea(const Rect& row) {
  return Rect{row.left + kValueOffset, row.top, row.right, row.bottom};
}

void SettingsScreen::AddShapeRows(PropertyRows& rows, int32_t& shape_rows, int32_t& shape_columns,
                                  Size most, std::function<void()> reshaped) {
  // Rows come first, then columns; each lambda holds a reference to its value, so shape_rows and
  // shape_columns must outlive the rows. The bound is most's height for rows and width for
  // columns, e.g. 40 typed against a height of 16 stores 16.
  for (const bool columns : {false, true}) {
    int32_t& value = columns ? shape_columns : shape_rows;
    const int32_t high = columns ? most.width : most.height;
    const char* label = columns ? "Columes" : "Rows";
    rows.push_back(NumberRow(Label(label), value,
                             [this, &value, high, label, reshaped](const std::string& text) {
                               value = ClampedNumber(text, 1, high);
                               reshaped();
                               Changed(label);
                             }));
  }
}

std::optional<std::string> SettingsScreen::Edit(const Rect& placement, std::string text,
                                                EditKind kind, std::string_view refused) const {
  CEditDlg dialog(DialogTexts{context_.translation, context_.code_page}, context_.model,
                  context_.settings.selection, theme::kPanelBackground);
  dialog.text = std::move(text);
  dialog.placement = placement;
  // Only the number, password and colour modes are switched on by kind; kText leaves the dialog's
  // defaults. Any result other than kDialogOk counts as Cancel.
  dialog.number_mode = kind == EditKind::kNumber;
  dialog.password_mode = kind == EditKind::kPassword;
  if (kind == EditKind::kColour) dialog.picker = CEditDlg::Picker::kColour;
  dialog.refused_characters = std::string(refused);
  if (context_.window.RunModal(dialog) != kDialogOk) return std::nullopt;
  return dialog.text;
}

void SettingsScreen::PlaceRightListUnderTitle() {
  const Rect& list = regions_.right_list;
  // The list's first row becomes its title strip and the pane starts one row lower, so the pane's
  // own header row is the one PaintSelectAllRow fills.
  right_title_ = Rect{list.left, list.top, list.right, list.top + kRowHeight};
  right_.Place(Rect{list.left, list.top + kRowHeight, list.right, list.bottom});
}

// Cancel All is written at the left, Select All at the right beside an always-checked box; both
// ends are recorded as list buttons, the same zones SelectAllAt tests.
void SettingsScreen::PaintSelectAllRow(SettingsPainter& paint) const {
  const Rect row = right_.Header();
  paint.painter().FillRect(row, settings_colours::kHeader);
  paint.Text(row, 8, context_.Tr("Cancel All"));
  paint.TextRight(row, 30, context_.Tr("Select All"));
  paint.CheckBox(CheckBoxAt(row, row.Width() - 22), true);
  paint.KeepPlace("listbutton", "Cancel All",
                  Rect{row.left, row.top, row.left + kSelectAllWidth, row.bottom});
  paint.KeepPlace("listbutton", "Select All",
                  Rect{row.right - kSelectAllWidth, row.top, row.right, row.bottom});
}

std::optional<bool> SettingsScreen::SelectAllAt(Point at) const {
  if (!right_.Header().Contains(at)) return std::nullopt;
  // The right end is tested first; a press in the header's middle means neither.
  if (at.x >= right_.area.right - kSelectAllWidth) return true;
  if (at.x < right_.area.left + kSelectAllWidth) return false;
  return std::nullopt;
}

void SettingsScreen::ImportTable(InstallationTable table) {
  FileChooser chooser(DialogTexts{context_.translation, context_.code_page},
                      FileChooser::Purpose::kOpen, context_.data_folder);
  chooser.AddFilter("CSV", ".csv");
  chooser.AddFilter(context_.translation.Translate("All Types"), "");
  if (context_.window.RunModal(chooser) != kDialogOk) return;
  const FileContent<CsvImport> read =
      ReadTableCsv(chooser.path(), table, context_.model, context_.code_page, BadRows::kRefuseAll);
  // A read error and refused rows are both reported as failure with no change noted; only success
  // rechecks selections, records an undo step and reports the added and updated counts.
  if (!read) {
    context_.window.Report("Import failed!", false, context_.Shown(read.error()));
  } else if (!read->refused.empty()) {
    context_.window.Report("Import failed!", false,
                           DescribeRefusals(read->refused, [this](const Wording& wording) {
                             return Shown(wording, context_.translation, context_.code_page);
                           }));
  } else {
    KeepSelectionsValid();
    Changed("Import CSV");
    context_.window.Report(
        "Import done.", true,
        context_.translation.Format("%s added, %s updated",
                                    {std::to_string(read->added), std::to_string(read->updated)}));
  }
}

void SettingsScreen::ExportTable(InstallationTable table) {
  const std::optional<std::string> path = AskSavePath(context_, "CSV", ".csv");
  // Declining the save path ends without a message; the design is unchanged, so no undo step is
  // noted, and only a failed write is reported.
  if (!path) return;
  if (FileResult written = WriteTableCsv(*path, table, context_.model, context_.code_page);
      !written) {
    context_.window.Report("Save failed!", false, context_.Shown(written.error()));
  }
}

}  // namespace rivo
