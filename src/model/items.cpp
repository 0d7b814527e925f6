#include <algorithm>
#include <cstdio>

#include "model/basic_items.h"
#include "model/list_item.h"
#include "model/matrix_item.h"

namespace rivo {

void ApplyTextHeightRule(TextItem& text) {
  const bool upright = text.angle == 0 || text.angle == 180;
  int32_t& low = upright ? text.rect.top : text.rect.left;
  int32_t& high = upright ? text.rect.bottom : text.rect.right;
  if (text.text_height != 0) {
    // Where 32 bits cannot hold the far edge, the near one gives way, so
    // the box keeps the text's height.
    low = Clamp32(std::min<int64_t>(low, int64_t{INT32_MAX} - text.text_height));
    high = Clamp32(int64_t{low} + text.text_height);
  } else {
    text.text_height = Clamp32(int64_t{high} - low);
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

namespace {

int32_t MatrixRows(const MatrixItem& matrix) {
  return std::clamp(matrix.input_count, 1, MatrixItem::kMaxInputs);
}
int32_t MatrixColumns(const MatrixItem& matrix) {
  return std::clamp(matrix.output_count, 1, MatrixItem::kMaxOutputs);
}

// Where the last of `count` cells of the matrix's side `low`..`high` begins.
int64_t LastCell(int32_t low, int32_t high, int32_t count) {
  return int64_t{high} - (int64_t{high} - low) / count;
}

// One side of the button, `from`..`to`, on the last of `count` cells of
// `low`..`high`: one that would turn inside out keeps 2 units about the
// cell's centre instead.
void KeepOpen(int32_t& from, int32_t& to, int32_t low, int32_t high, int32_t count) {
  if (int64_t{to} - from >= 2) return;
  from = Clamp32(int64_t{high} - (int64_t{high} - low) / count / 2 - 1);
  to = AddClamped(from, 2);
}

}  // namespace

Rect MatrixButtonCell(const MatrixItem& matrix) {
  const Rect& r = matrix.rect;
  const int32_t columns = MatrixColumns(matrix);
  const int32_t rows = MatrixRows(matrix);
  Rect cell{Clamp32(LastCell(r.left, r.right, columns) + matrix.spacing_x / 2),
            Clamp32(LastCell(r.top, r.bottom, rows) + matrix.spacing_y / 2),
            AddClamped(r.right, -(matrix.spacing_x / 2)),
            AddClamped(r.bottom, -(matrix.spacing_y / 2))};
  // A spacing as wide as a cell would turn the button inside out.
  KeepOpen(cell.left, cell.right, r.left, r.right, columns);
  KeepOpen(cell.top, cell.bottom, r.top, r.bottom, rows);
  return cell;
}

Rect ButtonOnLastRow(const MatrixItem& matrix, Rect button) {
  const Rect& r = matrix.rect;
  button.top = Clamp32(LastCell(r.top, r.bottom, MatrixRows(matrix)));
  KeepOpen(button.top, button.bottom, r.top, r.bottom, MatrixRows(matrix));
  return button;
}

Rect ButtonOnLastColumn(const MatrixItem& matrix, Rect button) {
  const Rect& r = matrix.rect;
  button.left = Clamp32(LastCell(r.left, r.right, MatrixColumns(matrix)));
  KeepOpen(button.left, button.right, r.left, r.right, MatrixColumns(matrix));
  return button;
}

}  // namespace rivo
