#include <algorithm>
#include <cstdio>

#include "model/basic_items.h"
#include "model/list_item.h"
#include "model/matrix_item.h"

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

int32_t ToolBarButtonCount(const PanelItem& panel) {
  const auto& f = panel.features;
  return 1 + f[kFeatureScene] + f[kFeatureFull] + f[kFeatureDock] + f[kFeatureFree] +
         2 * f[kFeaturePublish] + f[kFeatureTop] + f[kFeatureOsd];
}

int32_t ToolBarButtonCount(const MatrixItem& matrix) {
  return 1 + matrix.scene_enabled + matrix.full_line;
}

Rect MatrixButtonCell(const MatrixItem& matrix) {
  const Rect& r = matrix.rect;
  const int32_t columns = std::clamp(matrix.output_count, 1, MatrixItem::kMaxOutputs);
  const int32_t rows = std::clamp(matrix.input_count, 1, MatrixItem::kMaxInputs);
  Rect cell{r.right - r.Width() / columns + matrix.spacing_x / 2,
            r.bottom - r.Height() / rows + matrix.spacing_y / 2, r.right - matrix.spacing_x / 2,
            r.bottom - matrix.spacing_y / 2};
  // A spacing as wide as a cell would turn the button inside out: it keeps
  // 2 units about the cell's centre instead.
  if (cell.Width() < 2) {
    cell.left = r.right - r.Width() / columns / 2 - 1;
    cell.right = cell.left + 2;
  }
  if (cell.Height() < 2) {
    cell.top = r.bottom - r.Height() / rows / 2 - 1;
    cell.bottom = cell.top + 2;
  }
  return cell;
}

}  // namespace rivo
