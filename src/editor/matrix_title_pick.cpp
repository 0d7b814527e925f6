/*
 * Hit-tests the title strips of the selected Matrix. Dividing its rectangle by the output and
 * input counts gives the column width and row height. The point's offset from the left or top
 * edge, divided by that size, gives the line.
 */
#include "editor/matrix_title_pick.h"

namespace rivo {

std::optional<MatrixLinePick> PickMatrixTitle(const DesignModel& model, int32_t page,
                                              const Selection& selection, Point point) {
  const int32_t slot = selection.Of(ItemKind::kMatrix);
  const Page& p = model.pages[static_cast<size_t>(page)];
  // Requires a selection group of 0 or more, and a Matrix slot that this page owns.
  if (selection.group < 0 || slot < 0 || !p.owned.Owns(ItemKind::kMatrix, slot)) {
    return std::nullopt;
  }
  const MatrixItem& matrix = model.matrices[static_cast<size_t>(slot)];
  const Rect& r = matrix.rect;
  const int32_t columns = matrix.output_count;
  const int32_t rows = matrix.input_count;
  if (columns <= 0 || rows <= 0) return std::nullopt;
  const int32_t column_width = r.Width() / columns;
  const int32_t row_height = r.Height() / rows;
  // A rectangle smaller than its line count gives a size of 0, which is refused before any
  // division by it.
  if (column_width <= 0 || row_height <= 0) return std::nullopt;
  const Rect column_titles{r.left, r.top - matrix.text_height - 10, r.right, r.top};
  if (column_titles.Contains(point)) {
    const int32_t column = (point.x - r.left) / column_width;
    // Width 400 with 4 columns gives 100 per column, so x = left + 250 picks column 2. The check
    // drops leftover pixels: with width 403, x = left + 401 gives column 4.
    if (column < columns) return MatrixLinePick{column, -1};
  }
  // The row strip is one column wide, left of the matrix.
  const Rect row_titles{r.left - column_width, r.top, r.left, r.bottom};
  if (row_titles.Contains(point)) {
    const int32_t row = (point.y - r.top) / row_height;
    if (row < rows) return MatrixLinePick{-1, row};
  }
  return std::nullopt;
}

}  // namespace rivo
