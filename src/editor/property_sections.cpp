/*
 * Builds the rows of the property panel and the actions behind them. RowBuilder::Add makes each
 * row with its untranslated name and translated label. The typed helpers then fill in the value,
 * how it is shown, and a callback that stores an edit. PropertyPanelRows chooses the rows from the
 * selection: an item owned by the current page, else a valid group, else the project settings.
 * ThenAfter wraps the callbacks of rows already built so that a follow-up action runs after each
 * of them.
 */
#include "editor/property_sections.h"

#include <memory>
#include <utility>

#include "editor/project_settings_panel.h"
#include "editor/property_values.h"
#include "model/value_text.h"
#include "ui/modal_dialog.h"

namespace rivo {
namespace {

// `store` taking a typed number held within `range`.
std::function<void(int32_t)> Held(ValueRange range, std::function<void(int32_t)> store) {
  // `store` only ever receives the value that range.Hold returns for the typed number.
  return [range, store = std::move(store)](int32_t typed) { store(range.Hold(typed)); };
}

}  // namespace

bool PropertyEnv::RunEdit(CEditDlg& dialog) const {
  // Only kDialogOk counts as accepted; any other answer reads as cancelled.
  return context.window.RunModal(dialog) == kDialogOk;
}

std::unique_ptr<CEditDlg> PropertyEnv::EditDialog(const Rect& placement) const {
  // The dialog takes its texts, model and selection and list settings from the screen context, and
  // `placement` is set afterwards.
  auto dialog =
      std::make_unique<CEditDlg>(DialogTexts{context.translation, context.code_page}, context.model,
                                 context.settings.selection, context.settings.list);
  dialog->placement = placement;
  return dialog;
}

void EditCommands(const PropertyEnv& env, const Rect& row, std::vector<CmdSpec*> commands) {
  const auto dialog = env.EditDialog(row);
  dialog->picker = CEditDlg::Picker::kTable;
  dialog->table = std::move(commands);
  // The OK or cancel answer is not used here.
  env.RunEdit(*dialog);
}

PropertyRow& RowBuilder::Add(RowType type, std::string_view english) {
  PropertyRow& row = rows.emplace_back();
  row.type = type;
  row.name = english;
  // `name` and `english_label` keep the untranslated text, while `label` holds what is painted.
  row.english_label = english;
  // "X" and "Y" are the same in every language.
  row.label = english == "X" || english == "Y" ? std::string(english) : env.Tr(english);
  return row;
}

void RowBuilder::Heading(std::string_view english) {
  Add(RowType::kHeader, english);
}

bool RowBuilder::Section(std::string_view english, const SectionKey& key) {
  PropertyRow& row = Add(RowType::kHeader, english);
  // The fold state lives in the view and not in the row, so it survives rebuilding the rows.
  const bool collapsed = env.view.folds.Collapsed(key);
  row.fold = collapsed ? Fold::kCollapsed : Fold::kExpanded;
  EditorView& view = env.view;
  // The view is captured by reference and the key by copy, so a press toggles the fold for as long
  // as the view exists.
  row.on_press = [&view, key](const RowPress&) { view.folds.Toggle(key); };
  // Callers add a section's rows only when this returns true.
  return !collapsed;
}

void RowBuilder::KeptCollapsed(std::string_view english) {
  // No press handler is set, so pressing this header changes nothing.
  Add(RowType::kHeader, english).fold = Fold::kKeptCollapsed;
}

PropertyRow& RowBuilder::Text(std::string_view english, std::string bytes,
                              std::function<void(const std::string&)> store) {
  PropertyRow& row = Add(RowType::kText, english);
  // Computed before `bytes` is moved on the next line: 29 or more bytes are cut to whole
  // characters of about 24 bytes plus "...", then converted to UTF-8. `value` keeps the full
  // bytes.
  row.shown = env.context.code_page.ToUtf8(ShownValue(bytes));
  row.value = std::move(bytes);
  row.on_text = std::move(store);
  return row;
}

PropertyRow& RowBuilder::SignedNumber(std::string_view english, int32_t value,
                                      std::function<void(int32_t)> store) {
  return Text(english, std::to_string(value), [store = std::move(store)](const std::string& typed) {
    // The typed text is read with ParseLeadingInt; the row shows the number as decimal text.
    store(ParseLeadingInt(typed));
  });
}

PropertyRow& RowBuilder::SignedNumber(std::string_view english, int32_t value, ValueRange range,
                                      std::function<void(int32_t)> store) {
  return SignedNumber(english, value, Held(range, std::move(store)));
}

PropertyRow& RowBuilder::Integer(std::string_view english, int32_t value,
                                 std::function<void(int32_t)> store) {
  PropertyRow& row = SignedNumber(english, value, std::move(store));
  // Parsing and storing are the same as for SignedNumber; only the row type changes afterwards.
  row.type = RowType::kInteger;
  return row;
}

PropertyRow& RowBuilder::Integer(std::string_view english, int32_t value, ValueRange range,
                                 std::function<void(int32_t)> store) {
  return Integer(english, value, Held(range, std::move(store)));
}

PropertyRow& RowBuilder::ColourRow(std::string_view english, Colour value,
                                   std::function<void(Colour)> store) {
  PropertyRow& row = Add(RowType::kColour, english);
  row.colour = value;
  // The typed text goes through ParseTypedColour, so the code page's full-width comma and "." are
  // also accepted as separators.
  row.value = FormatColour(value);
  row.picker = CEditDlg::Picker::kColour;
  row.on_text = [store = std::move(store)](const std::string& typed) {
    store(ParseTypedColour(typed));
  };
  return row;
}

PropertyRow& RowBuilder::Percent(std::string_view english, int32_t value,
                                 std::function<void(int32_t)> store) {
  PropertyRow& row = Add(RowType::kPercent, english);
  row.number = value;
  row.value = std::to_string(value);
  row.on_percent = std::move(store);
  // The knob to drag, and the track, whose middle is 50 %.
  row.parts = [value](const Rect& line) {
    // The track is kTrackWidth + 1 pixels wide from kTrackX. Both rectangles are recomputed from
    // the line each time, and the knob uses the value captured when the row was built.
    const Rect track{line.left + kTrackX, line.top, line.left + kTrackX + kTrackWidth + 1,
                     line.bottom};
    return std::vector<Target>{{"Knob", PercentKnob(line, value)}, {"Track", track}};
  };
  return row;
}

PropertyRow& RowBuilder::Check(std::string_view caption, std::string_view english, bool checked,
                               std::function<void()> toggle) {
  PropertyRow& row = Add(RowType::kCheck, english);
  // With an empty caption, the row keeps `english` as its name and has no caption.
  if (!caption.empty()) {
    row.name = caption;
    row.caption = env.Tr(caption);
  }
  row.checked = checked;
  row.on_press = [toggle = std::move(toggle)](const RowPress&) { toggle(); };
  return row;
}

void RowBuilder::Options(std::string_view caption, std::initializer_list<RowOption> options) {
  bool first = true;
  for (const RowOption& option : options) {
    PropertyRow& row = Check(caption, option.english, option.chosen, option.choose);
    // Only the first option shows the caption, but every option's name is set to the caption by
    // Check. So all rows of one group share one name.
    if (!first) row.caption.clear();
    row.greyed = option.greyed;
    first = false;
  }
}

PropertyRow& RowBuilder::Halves(std::string_view english, std::string_view left,
                                std::string_view right, int active,
                                std::function<void(int)> choose) {
  PropertyRow& row = Add(RowType::kHalves, english);
  // The labels are translated, but the target names built below use the untranslated texts.
  row.halves = {env.Tr(left), env.Tr(right)};
  row.active_half = active;
  row.on_half = std::move(choose);
  // Split where a press is told apart.
  row.parts = [left = std::string(left), right = std::string(right)](const Rect& line) {
    // Integer division places the split: a line from 0 to 101 gives middle 50, so the halves are
    // 0..50 and 50..101.
    const int middle = (line.left + line.right) / 2;
    return std::vector<Target>{{left, Rect{line.left, line.top, middle, line.bottom}},
                               {right, Rect{middle, line.top, line.right, line.bottom}}};
  };
  return row;
}

PropertyRow& RowBuilder::Opener(std::string_view english, std::string bytes,
                                std::function<void(const RowPress&)> open) {
  // A null store gives the row no typed-text action; a press goes to `open` instead.
  PropertyRow& row = Text(english, std::move(bytes), nullptr);
  row.on_press = std::move(open);
  return row;
}

namespace {

template <class... Args>
void Follow(std::function<void(Args...)>& action, const std::function<void()>& then) {
  // An empty callback stays empty, so `then` is added only to actions a row really has.
  if (!action) return;
  // The old action is moved into the wrapper and runs first, then `then`. Calling ThenAfter twice
  // on a row wraps it twice.
  action = [action = std::move(action), then](Args... args) {
    action(args...);
    then();
  };
}

}  // namespace

void RowBuilder::ThenAfter(size_t first, const std::function<void()>& then) {
  // Rows before `first` are left as they are.
  for (size_t i = first; i < rows.size(); ++i) {
    PropertyRow& row = rows[i];
    Follow(row.on_label, then);
    Follow(row.on_press, then);
    Follow(row.on_half, then);
    Follow(row.on_text, then);
    Follow(row.on_percent, then);
  }
}

namespace {

// The rows of an item after its position, by kind.
void KindRows(RowBuilder& b, ItemKind kind, int32_t slot) {
  // Each case returns the void call of its kind; kNone adds nothing.
  switch (kind) {
    case ItemKind::kRectangle:
      return RectangleRows(b, slot);
    case ItemKind::kText:
      return TextRows(b, slot);
    case ItemKind::kButton:
      return ButtonRows(b, slot);
    case ItemKind::kSlider:
      return SliderRows(b, slot);
    case ItemKind::kSignal:
      return SignalRows(b, slot);
    case ItemKind::kPanel:
      return PanelRows(b, slot);
    case ItemKind::kList:
      return ListRows(b, slot);
    case ItemKind::kGetBack:
      return GetBackRows(b, slot);
    case ItemKind::kMatrix:
      return MatrixRows(b, slot);
    case ItemKind::kNone:
      return;
  }
}

}  // namespace

PropertyRows PropertyPanelRows(const PropertyEnv& env) {
  RowBuilder b(env);
  const DesignModel& model = env.model();
  const Selection& selection = env.view.selection;
  const ItemKind kind = selection.last_kind;
  const int32_t slot = selection.LastSlot();
  const Page& page = model.pages[static_cast<size_t>(env.page())];
  // Owns ensures the slot belongs to the current page. An item takes precedence over the group,
  // and the group over the project settings.
  if (slot >= 0 && page.owned.Owns(kind, slot)) {
    PositionSection(b, kind, slot);
    KindRows(b, kind, slot);
  } else if (selection.group >= 0 && selection.group < static_cast<int32_t>(page.groups.size())) {
    GroupPositionSection(b, selection.group);
  } else if (ShowsProjectSettings(env)) {
    ProjectSettingsRows(b);
  }
  // The rows are moved out of the builder, which is not used after this.
  return std::move(b.rows);
}

}  // namespace rivo
