/*
 * Runs the side panel that shows either the property rows or the link rows, with the Setting and
 * Link tabs beside it. Rows are rebuilt from the current state on each call, so painting, target
 * listing, presses and drags each work on a fresh list. view_ holds which panel is shown and the
 * percent drag, while pending_ carries a press that opens an edit dialog until Release. Press
 * routes a click to a tab, the link list or a row, and PressRow runs the row's callback for its
 * type and reports the change to the view.
 */
#include "editor/property_panel.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>

#include "editor/project_settings_panel.h"
#include "editor/property_sections.h"
#include "editor/property_values.h"
#include "ui/theme.h"

namespace rivo {
namespace {

// Each tab is 24 wide and 68 high; with a step of 26 the Link tab sits 2 pixels to the left of the
// Setting tab.
constexpr Size kTabSize{24, 68};
constexpr int kTabStep = 26;
constexpr int kTabRadius = 8;
constexpr Colour kTab = theme::kDisabledText;

}  // namespace

PropertyPanel::PropertyPanel(ScreenContext& context, EditorView& view)
    : context_(context), view_(view), env_{context, view}, link_(context, view) {}

void PropertyPanel::Layout(const Rect& panel, const Rect& list) {
  panel_ = panel;
  link_.Layout(panel, list);
}

Rect SideTabRect(const Rect& panel, SideTab tab) {
  // Side by side in the title band, "Setting" against the panel: nothing
  // of the canvas below lies under them.
  const int right = panel.left - (tab == SideTab::kSetting ? 0 : kTabStep);
  return Rect{right - kTabSize.width, panel.top, right, panel.top + kTabSize.height};
}

Rect PropertyPanel::SettingTab() const {
  return SideTabRect(panel_, SideTab::kSetting);
}

Rect PropertyPanel::LinkTab() const {
  return SideTabRect(panel_, SideTab::kLink);
}

PropertyRows PropertyPanel::Rows() const {
  // The property rows win when both flags are set; with neither, there are no rows.
  if (view_.property_panel_shown) return PropertyPanelRows(env_);
  if (view_.link_panel_shown) return link_.Rows(env_);
  return {};
}

std::vector<LabelledRect> PropertyPanel::LabelledRects() const {
  const PropertyRows rows = Rows();
  // Only the rows that fit the panel's height are listed, matching what Paint shows.
  const size_t shown = std::min(rows.size(), static_cast<size_t>(RowsThatFit(panel_.Height())));
  return rivo::LabelledRects(panel_, std::span(rows).first(shown));
}

void PropertyPanel::PaintTab(Painter& painter, const Rect& tab, std::string_view english) const {
  // Rounded on the left, square where it meets the panel.
  painter.FillRoundRect(tab, kTabRadius, kTab);
  // The extra fill squares off the rounded corners on the panel side.
  painter.FillRect(Rect{tab.right - kTabRadius, tab.top, tab.right, tab.bottom}, kTab);
  const FontStyle font{context_.Face(), 15, 90, false};
  const std::string title = context_.Tr(english);
  const Size size = painter.MeasureText(title, font);
  // Turned a quarter anticlockwise about its left-top corner, it runs up.
  painter.Text(
      title,
      Point{(tab.left + tab.right - size.height) / 2, (tab.top + tab.bottom + size.width) / 2},
      TextAnchor::kLeftTop, font, theme::kText);
}

void PropertyPanel::Paint(Painter& painter) const {
  PaintTab(painter, SettingTab(), "Setting");
  PaintTab(painter, LinkTab(), "Link");
  // The tabs are painted even while both panels are closed.
  if (!view_.property_panel_shown && !view_.link_panel_shown) return;
  painter.FillRect(panel_, context_.settings.list);
  const PropertyRows rows = Rows();
  PaintRows(painter, panel_, rows, context_.Face(), view_.PercentRow());
  if (view_.property_panel_shown && ShowsProjectSettings(env_)) {
    const int shown = std::min(static_cast<int>(rows.size()), RowsThatFit(panel_.Height()));
    // The preview takes everything from the top of the first row not shown down to the panel's
    // bottom.
    const Rect below{panel_.left, RowRect(panel_, shown).top, panel_.right, panel_.bottom};
    PaintLoginPreview(painter, below, context_);
  }
  if (view_.link_panel_shown) link_.PaintList(painter);
  painter.FrameRect(panel_, theme::kText);
}

void PropertyPanel::ListTargets(TargetList& list) const {
  list.Add("side", "Setting", SettingTab());
  list.Add("side", "Link", LinkTab());
  if (!view_.property_panel_shown && !view_.link_panel_shown) return;
  const PropertyRows rows = Rows();
  const int shown = std::min(static_cast<int>(rows.size()), RowsThatFit(panel_.Height()));
  for (int i = 0; i < shown; ++i) {
    const PropertyRow& row = rows[static_cast<size_t>(i)];
    // Rows without an English label are not listed.
    if (!row.english_label.empty()) ListRow(list, row.english_label, row, RowRect(panel_, i));
  }
  if (view_.link_panel_shown) link_.ListTargets(list);
}

bool PropertyPanel::Press(Point at) {
  // A new press drops any press still waiting for its release.
  pending_.reset();
  const bool setting = SettingTab().Contains(at);
  if (setting || LinkTab().Contains(at)) {
    bool& pressed = setting ? view_.property_panel_shown : view_.link_panel_shown;
    bool& other = setting ? view_.link_panel_shown : view_.property_panel_shown;
    // A tab toggles its own panel and closes the other, so at most one panel is open after a tab
    // press; the window then lays itself out again.
    pressed = !pressed;
    other = false;
    context_.window.Relayout();
    return true;
  }
  if (!view_.property_panel_shown && !view_.link_panel_shown) return false;
  // When shown, the link list takes the press before the rows.
  if (view_.link_panel_shown && link_.PressList(at)) return true;
  if (!panel_.Contains(at)) return false;
  PropertyRows rows = Rows();
  // The row index comes from the y offset; a press below the shown rows is consumed without
  // effect.
  const int index = (at.y - panel_.top) / kRowHeight;
  const int shown = std::min(static_cast<int>(rows.size()), RowsThatFit(panel_.Height()));
  if (index >= shown) return true;
  // A dialog opens on the release, so the release of this press is not
  // taken for a click in it.
  if (OpensDialog(rows[static_cast<size_t>(index)], at)) {
    pending_ = Pending{index, at};
  } else {
    PressRow(rows, index, at);
  }
  return true;
}

bool PropertyPanel::OpensDialog(const PropertyRow& row, Point at) const {
  // The row rectangle is worked out from the y offset, as in Press.
  const Rect line = RowRect(panel_, (at.y - panel_.top) / kRowHeight);
  switch (row.type) {
    case RowType::kPercent:
      // A percent row opens its dialog only left of kColourTextX and off the knob; to the right,
      // PressRow sets the value directly.
      return !PercentKnob(line, row.number).Contains(at) && at.x <= panel_.left + kColourTextX;
    case RowType::kText:
    case RowType::kInteger:
    case RowType::kColour:
      return at.x > panel_.left + kValueColumn && (row.on_press || row.on_text);
    default:
      return false;
  }
}

void PropertyPanel::PressRow(PropertyRows& rows, int index, Point at) {
  PropertyRow& row = rows[static_cast<size_t>(index)];
  const Rect line = RowRect(panel_, index);
  const bool value_half = at.x > panel_.left + kValueColumn;
  const PropertyEnv& env = env_;
  // Reports the row's name to the view after a change; notes and folding headers skip it.
  auto changed = [&] { view_.Changed(row.name); };
  switch (row.type) {
    case RowType::kNote:
      return;
    case RowType::kHeader:
      // Folding shows less; it changes nothing in the design.
      if (row.on_press) row.on_press(RowPress{at, line});
      return;
    case RowType::kHalves:
    case RowType::kAllOrNone:
      // The left half of the row passes 0 and the right half 1.
      if (row.on_half) row.on_half(at.x < (line.left + line.right) / 2 ? 0 : 1);
      changed();
      return;
    case RowType::kLeftCheck:
      if (row.on_press) row.on_press(RowPress{at, line});
      changed();
      return;
    case RowType::kCheck:
      // A check responds only on its value half, and not when greyed.
      if (!value_half || row.greyed || !row.on_press) return;
      row.on_press(RowPress{at, line});
      changed();
      return;
    case RowType::kPercent: {
      if (PercentKnob(line, row.number).Contains(at)) {
        // Grabbing the knob starts a drag, which Drag follows until Release.
        view_.gesture = PercentDragGesture{index};
        return;
      }
      // To the right of kColourTextX, the percent jumps to the position pressed.
      if (at.x > panel_.left + kColourTextX) {
        row.on_percent(PercentAt(panel_, at.x));
        changed();
        return;
      }
      // Between the value column and kColourTextX the percent is typed in a dialog; a cancelled
      // dialog changes nothing.
      const auto dialog = env.EditDialog(
          Rect{line.left + kValueColumn + 1, line.top, line.left + kColourTextX, line.bottom});
      dialog->text = row.value;
      if (env.RunEdit(*dialog)) {
        row.on_percent(ParseTypedPercent(dialog->text));
        changed();
      }
      return;
    }
    case RowType::kText:
    case RowType::kInteger:
    case RowType::kColour:
      break;
  }
  // For text, integer and colour rows, the label half runs on_label. The value half runs on_press
  // if set, else opens a text dialog feeding on_text.
  if (!value_half) {
    if (row.on_label) {
      row.on_label();
      changed();
    }
    return;
  }
  if (row.on_press) {
    row.on_press(RowPress{at, line});
    changed();
    return;
  }
  if (!row.on_text) return;
  // A colour row's dialog covers only the part right of kColourTextX.
  const int left = row.type == RowType::kColour ? kColourTextX : kValueColumn + 1;
  const auto dialog = env.EditDialog(Rect{line.left + left, line.top, line.right, line.bottom});
  dialog->text = row.value;
  dialog->number_mode = row.type == RowType::kInteger;
  dialog->picker = row.picker;
  dialog->refused_characters = row.refused;
  dialog->excluded_panel = row.excluded_panel;
  if (env.RunEdit(*dialog)) {
    row.on_text(dialog->text);
    changed();
  }
}

bool PropertyPanel::Drag(Point at) {
  // Acts only during a percent drag. The row is looked up in a fresh list and skipped if it is
  // gone or has no on_percent; the drag is consumed either way.
  const int index = view_.PercentRow();
  if (index < 0) return false;
  PropertyRows rows = Rows();
  if (index < static_cast<int>(rows.size()) && rows[static_cast<size_t>(index)].on_percent) {
    PropertyRow& row = rows[static_cast<size_t>(index)];
    row.on_percent(PercentAt(panel_, at.x));
    view_.Changed(row.name);
  }
  return true;
}

bool PropertyPanel::Release() {
  // std::exchange empties pending_ as it is read, so the press is replayed once; if the rows have
  // shrunk meanwhile, it is dropped.
  if (const std::optional<Pending> pending = std::exchange(pending_, std::nullopt)) {
    PropertyRows rows = Rows();
    if (pending->row < static_cast<int>(rows.size())) PressRow(rows, pending->row, pending->at);
    return true;
  }
  if (view_.PercentRow() < 0) return false;
  // Ending a percent drag returns the view to idle.
  view_.gesture = IdleGesture{};
  return true;
}

}  // namespace rivo
