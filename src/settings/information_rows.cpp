#include "settings/information_rows.h"

#include <utility>

namespace rivo {

PropertyRow HeadingRow(std::string label) {
  PropertyRow row;
  row.type = RowType::kHeader;
  row.label = std::move(label);
  return row;
}

PropertyRow NoteRow(std::string label) {
  PropertyRow row;
  row.type = RowType::kNote;
  row.label = std::move(label);
  return row;
}

PropertyRow TextRow(std::string label, std::string shown, std::string value,
                    std::function<void(const std::string&)> on_text) {
  PropertyRow row;
  row.type = RowType::kText;
  row.label = std::move(label);
  row.shown = std::move(shown);
  row.value = std::move(value);
  row.on_text = std::move(on_text);
  return row;
}

PropertyRow NumberRow(std::string label, int32_t number,
                      std::function<void(const std::string&)> on_text) {
  PropertyRow row =
      TextRow(std::move(label), std::to_string(number), std::to_string(number), std::move(on_text));
  row.type = RowType::kInteger;
  return row;
}

PropertyRow CheckRow(std::string caption, std::string label, bool checked,
                     std::function<void()> on_press) {
  PropertyRow row;
  row.type = RowType::kCheck;
  row.caption = std::move(caption);
  row.label = std::move(label);
  row.checked = checked;
  if (on_press) row.on_press = [on_press = std::move(on_press)](const RowPress&) { on_press(); };
  return row;
}

}  // namespace rivo
