#include <cstdio>

#include "model/basic_items.h"
#include "model/list_item.h"

namespace rivo {

const char* KindName(ItemKind kind) {
  static constexpr const char* kNames[] = {"",       "Rectangle", "Text", "Button",   "Slider",
                                           "Signal", "Panel",     "List", "Get Back", "Matrix"};
  int32_t number = KindNumber(kind);
  return IsItemKind(number) ? kNames[number] : "";
}

void ApplyTextHeightRule(TextItem& text) {
  const bool upright = text.angle == 0 || text.angle == 180;
  if (text.text_height != 0) {
    if (upright) {
      text.rect.bottom = AddClamped(text.rect.top, text.text_height);
    } else {
      text.rect.right = AddClamped(text.rect.left, text.text_height);
    }
  } else {
    text.text_height = upright ? Clamp32(int64_t{text.rect.bottom} - text.rect.top)
                               : Clamp32(int64_t{text.rect.right} - text.rect.left);
  }
}

void ResetListRows(ListItem& list, const std::string& selected, const std::string& unselected) {
  list.rows.clear();
  list.rows.push_back(ListEntry{selected, {}});
  list.rows.push_back(ListEntry{unselected, {}});
  list.selected_row = 0;
  static constexpr int32_t kColumnNumbers[ListItem::kColumnCount] = {-1, 1, 1, 1, -1, 1};
  for (size_t i = 0; i < ListItem::kColumnCount; ++i)
    list.columns[i].values[0] = kColumnNumbers[i];
}

}  // namespace rivo
