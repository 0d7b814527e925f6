/*
 * Builds the PropertyRow values the settings panels list. Each row starts from Labelled, which
 * sets the type and moves in the painted and English labels; the text, number and check rows then
 * add their values and handlers.
 */
#include "settings/information_rows.h"

#include <utility>

namespace rivo {

namespace {

PropertyRow Labelled(RowType type, RowText label) {
  PropertyRow row;
  row.type = type;
  row.label = std::move(label.shown);
  row.english_label = std::move(label.english);
  return row;
}

}  // namespace

PropertyRow HeadingRow(RowText label) {
  return Labelled(RowType::kHeader, std::move(label));
}

PropertyRow NoteRow(RowText label) {
  return Labelled(RowType::kNote, std::move(label));
}

PropertyRow TextRow(RowText label, std::string shown, std::string value,
                    std::function<void(const std::string&)> on_text) {
  PropertyRow row = Labelled(RowType::kText, std::move(label));
  row.shown = std::move(shown);
  row.value = std::move(value);
  row.on_text = std::move(on_text);
  return row;
}

PropertyRow NumberRow(RowText label, int32_t number,
                      std::function<void(const std::string&)> on_text) {
  // The shown text and the edit text are both the decimal form, e.g. 42 gives "42" twice; only the
  // type differs from a text row.
  PropertyRow row =
      TextRow(std::move(label), std::to_string(number), std::to_string(number), std::move(on_text));
  row.type = RowType::kInteger;
  return row;
}

PropertyRow CheckRow(RowText caption, RowText label, bool checked, std::function<void()> on_press) {
  PropertyRow row = Labelled(RowType::kCheck, std::move(label));
  // An empty caption keeps the label's English name, so the row is named by its caption only where
  // one is shown.
  if (!caption.shown.empty()) row.english_label = std::move(caption.english);
  row.caption = std::move(caption.shown);
  row.checked = checked;
  // The RowPress argument is dropped, so every press on the row runs the same handler.
  if (on_press) row.on_press = [on_press = std::move(on_press)](const RowPress&) { on_press(); };
  return row;
}

}  // namespace rivo
