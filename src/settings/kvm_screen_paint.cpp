/*
 * Paints the KVM screen: the seat list with each seat's name and "rows x columns", the remove
 * button coloured as enabled only while seats are selected, and the output list through
 * OutputList. For a single selected seat it also paints a preview of its screens. Screen
 * rectangles come from ScreenRect, the same geometry ClickScreens hit-tests, and each one is
 * registered with KeepCell.
 */
#include <algorithm>

#include "settings/kvm_screen.h"

namespace rivo {

void KvmScreen::PaintContents(SettingsPainter& paint) const {
  Painter& painter = paint.painter();
  const DesignModel& model = context_.model;
  paint.Header(left_.Header(), context_.Tr("KVM") + "(" + std::to_string(model.kvms.size()) + ")");
  // Rows are drawn from the scroll position down, stopping at the last seat.
  for (int row = 0; row < left_.rows; ++row) {
    const int item = left_.scroll + row;
    if (item >= LeftCount()) break;
    const KvmDef& seat = model.kvms[static_cast<size_t>(item)];
    const Rect rect = left_.Row(row);
    if (seats_.Contains(item)) painter.FillRect(rect, context_.settings.selection);
    paint.Text(rect, 8, Utf8(seat.name));
    paint.TextRight(rect, 10, std::to_string(seat.rows) + "x" + std::to_string(seat.columns));
  }
  paint.ListButtons(left_, ListGlyph::kNone, theme::kSecondary, ListGlyph::kRemove,
                    !seats_.Empty() ? settings_colours::kEnabled : settings_colours::kDisabled);
  output_.Paint(paint, right_);
  paint.ListButtons(right_);

  if (const KvmDef* seat = SingleSeat()) PaintScreens(paint, *seat);
}

void KvmScreen::PaintScreens(SettingsPainter& paint, const KvmDef& seat) const {
  Painter& painter = paint.painter();
  const int rows = std::clamp(seat.rows, 1, KvmDef::kMaxRows);
  const int columns = std::clamp(seat.columns, 1, KvmDef::kMaxColumns);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Rect rect = ScreenRect(row, column);
      const Ipv4 node = seat.Screen(row, column);
      const bool chosen = row == screen_row_ && column == screen_column_;
      // The chosen screen's selection fill takes precedence over the linked fill.
      if (chosen) {
        painter.FillRect(rect, context_.settings.selection);
      } else if (!node.IsZero()) {
        painter.FillRect(rect, settings_colours::kLinkedCell);
      }
      painter.FrameRect(rect, settings_colours::kCellFrame);
      paint.KeepCell(row, column, rect);
      if (node.IsZero()) continue;
      paint.TextCentred(rect, node.ToText());
      // The remove mark is drawn only on a chosen screen that holds a node, which is the case
      // ClickScreens unlinks.
      if (chosen) paint.RemoveMark(rect, SettingsPainter::CellName(row, column));
    }
  }
}

}  // namespace rivo
