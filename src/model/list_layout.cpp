#include "model/list_layout.h"

namespace rivo {

int32_t ListRowsThatFit(const ListItem& list, double scale_y) {
  const double height = list.rect.Height() * scale_y;
  const double offset = list.item_offset * scale_y;
  const double row_height = list.item_height * scale_y;
  const double limit = height - 30.0 * scale_y;
  int32_t rows = 0;
  double top = offset;
  while (rows < static_cast<int32_t>(ListItem::kMaxRows) && top + row_height + offset <= limit) {
    ++rows;
    top += offset + row_height;
  }
  return rows;
}

}  // namespace rivo
