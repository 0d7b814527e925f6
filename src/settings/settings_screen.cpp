#include "settings/settings_screen.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "ui/edit_dialog.h"
#include "ui/file_chooser.h"
#include "ui/save_path.h"
#include "ui/theme.h"

namespace rivo {
namespace {

constexpr Colour kWorkArea = theme::kPanelBackground;

}  // namespace

void SettingsScreen::Layout(const ScreenFrame& frame) {
  const Rect& w = frame.window;
  const Rect& title = frame.title_box;
  SettingsRegions& r = regions_;
  r.right_panel = Rect{w.right - 395, w.top + 30, w.right - 5, title.top + RightPanelDepth()};
  r.left_list = Rect{w.left + 5, title.bottom + 5, w.left + 5 + LeftListWidth(w), w.bottom - 5};
  r.right_list = Rect{w.right - 395, title.top + 269, w.right - 5, w.bottom - 5};
  r.work_area = Rect{r.left_list.right + 5, title.bottom + 5, r.right_panel.left - 5, w.bottom - 5};
  r.left_list_rows = r.left_list.Height() / kRowHeight - 2;
  r.right_panel_rows = r.right_panel.Height() / kRowHeight - 2;
  r.right_list_rows = r.right_list.Height() / kRowHeight - 2;
  left_.Place(r.left_list);
  right_.Place(r.right_list);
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
  PaintContents(paint);
}

std::string SettingsScreen::ToolCaption(int k) const {
  const std::string_view english = ToolEnglish(k);
  return english.empty() ? std::string() : context_.Tr(english);
}

std::string SettingsScreen::ToolName(int k) const {
  if (const std::string_view english = ToolEnglish(k); !english.empty()) return std::string(english);
  // A shape tool's caption is "2x3 " and a translated word.
  const std::string caption = ToolCaption(k);
  const size_t blank = caption.find(' ');
  const bool shape = blank == 3 && caption[1] == 'x';
  return shape ? caption.substr(0, 4) + context_.English(caption.substr(4))
               : context_.English(caption);
}

void SettingsScreen::ListTargets(TargetList& list) const {
  // What the screen paints names its rows; nothing need show.
  Surface nowhere(1, 1);
  PaintCaches caches;
  Painter painter(nowhere, caches);
  std::vector<Target> texts;
  SettingsPainter paint(painter, FontStyle{context_.Face(), 15, 0, false});
  paint.KeepTexts(&texts);
  PaintContents(paint);
  std::vector<Rect> captioned;
  for (const Target& text : texts) {
    if (text.name.empty()) continue;
    for (const ListPane* pane : {&left_, &right_}) {
      for (int r = 0; r < pane->rows; ++r) {
        const Rect row = pane->Row(r);
        if (Intersection(row, text.rect) == text.rect) list.Add("list", text.name, row);
      }
    }
    const Rect& panel = regions_.right_panel;
    const bool panel_row = text.rect.top >= panel.top && text.rect.bottom <= panel.bottom &&
                           text.rect == PanelRow((text.rect.top - panel.top) / kRowHeight);
    // A row's first text is its caption; its value follows.
    if (panel_row && std::ranges::find(captioned, text.rect) == captioned.end()) {
      captioned.push_back(text.rect);
      list.Add("row", context_.English(text.name), text.rect);
    }
  }
}

std::string SettingsScreen::ShapeCaption(int rows, int columns, std::string_view word) const {
  char shape[32];
  std::snprintf(shape, sizeof(shape), "%dx%d ", rows, columns);
  return shape + context_.Tr(word);
}

void SettingsScreen::OnEnter(ScreenEntry how) {
  if (how == ScreenEntry::kTab) {
    left_.scroll = 0;
    right_.scroll = 0;
    ForgetSelections();
  }
  KeepSelectionsValid();
}

void SettingsScreen::OnLeftDown(Point at) {
  if (left_.Scroll(left_.ButtonAt(at), LeftCount())) return;
  if (right_.Scroll(right_.ButtonAt(at), RightCount())) return;
  OnClick(at);
}

bool SettingsScreen::OnKeyDown(const InputEvent& event) {
  if (event.key == Key::kShift) shift_held_ = true;
  if (event.key == Key::kControl) ctrl_held_ = true;
  if (event.key != Key::kCharacter || !(ctrl_held_ || event.ctrl)) return false;
  HistoryMove move;
  if (event.character == 'Z' && !(shift_held_ || event.shift)) {
    move = context_.history.Undo();
  } else if (event.character == 'Y' || event.character == 'Z') {
    move = context_.history.Redo();
  } else {
    return false;
  }
  if (move.taken) KeepSelectionsValid();
  return true;
}

void SettingsScreen::OnKeyUp(const InputEvent& /*event*/) {
  shift_held_ = false;
  ctrl_held_ = false;
}

void SettingsScreen::EventDone() {
  if (pending_.empty()) return;
  context_.history.Commit(pending_.text());
  pending_.clear();
}

Rect SettingsScreen::PanelRow(int row) const {
  const Rect& panel = regions_.right_panel;
  const int top = panel.top + kRowHeight * row;
  return Rect{panel.left, top, panel.right, top + kRowHeight};
}

Rect SettingsScreen::ValueArea(int row) const {
  Rect area = PanelRow(row);
  area.left += kValueOffset;
  return area;
}

int SettingsScreen::PanelRowAt(Point at, bool* in_value) const {
  const Rect& panel = regions_.right_panel;
  if (!panel.Contains(at)) return -1;
  if (in_value) *in_value = at.x >= panel.left + kValueOffset;
  return (at.y - panel.top) / kRowHeight;
}

std::optional<std::string> SettingsScreen::Edit(const Rect& placement, std::string text,
                                                EditKind kind, std::string_view refused) const {
  CEditDlg dialog(DialogTexts{context_.translation, context_.code_page}, context_.model,
                  context_.settings.selection, theme::kPanelBackground);
  dialog.text = std::move(text);
  dialog.placement = placement;
  dialog.number_mode = kind == EditKind::kNumber;
  dialog.password_mode = kind == EditKind::kPassword;
  if (kind == EditKind::kColour) dialog.picker = CEditDlg::Picker::kColour;
  dialog.refused_characters = std::string(refused);
  if (context_.window.RunModal(dialog) != kDialogOk) return std::nullopt;
  return dialog.text;
}

void SettingsScreen::PlaceRightListUnderTitle() {
  const Rect& list = regions_.right_list;
  right_title_ = Rect{list.left, list.top, list.right, list.top + kRowHeight};
  right_.Place(Rect{list.left, list.top + kRowHeight, list.right, list.bottom});
}

void SettingsScreen::PaintSelectAllRow(SettingsPainter& paint) const {
  const Rect row = right_.Header();
  paint.painter().FillRect(row, settings_colours::kHeader);
  paint.Text(row, 8, context_.Tr("Cancel All"));
  paint.TextRight(row, 30, context_.Tr("Select All"));
  paint.CheckBox(CheckBoxAt(row, row.Width() - 22), true);
}

std::optional<bool> SettingsScreen::SelectAllAt(Point at) const {
  constexpr int kWidth = 100;  // of either end of the row
  if (!right_.Header().Contains(at)) return std::nullopt;
  if (at.x >= right_.area.right - kWidth) return true;
  if (at.x < right_.area.left + kWidth) return false;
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
  if (!read) {
    context_.window.Report("Import failed!", false, context_.Shown(read.error()));
  } else if (!read->refused.empty()) {
    context_.window.Report(
        "Import failed!", false, DescribeRefusals(read->refused, [this](const Wording& wording) {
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
  if (!path) return;
  if (FileResult written = WriteTableCsv(*path, table, context_.model, context_.code_page);
      !written) {
    context_.window.Report("Save failed!", false, context_.Shown(written.error()));
  }
}

}  // namespace rivo
