/*
 * Draws the input screen: the signal group list, the input list, and the preview's tabs, arrows
 * and grid cells. The group list shows its selection and remove mark. The input list shows
 * membership ticks, answer colours and stream collision marks, with the multi-inputs after the
 * inputs. It reads the same selection fields and geometry helpers (PageTab, TabArrow, GridCell,
 * ShownMultiInput) as the click handlers, so what is drawn lines up with what a click hits.
 */
#include <algorithm>

#include "model/design_model.h"
#include "model/input_edits.h"
#include "net/multicast_plan.h"
#include "settings/input_screen.h"

namespace rivo {
namespace {

std::string Counted(const std::string& caption, size_t count) {
  // Appends the count in parentheses, e.g. "Input List(5)".
  return caption + "(" + std::to_string(count) + ")";
}

// A grid cell's input: its name when the table holds it, else its address
// and channel.
std::string CellText(const DesignModel& model, const InputRef& cell, const CodePage& code_page) {
  const int32_t input = FindInput(model, cell.address, cell.channel);
  if (input >= 0) return code_page.ToUtf8(model.inputs[static_cast<size_t>(input)].name);
  // A cell naming no input in the table shows the address text, a dash and the channel, e.g.
  // ending in -2 for channel 2.
  return cell.address.ToText() + "-" + std::to_string(cell.channel);
}

}  // namespace

void InputScreen::PaintContents(SettingsPainter& paint) const {
  Painter& painter = paint.painter();
  const DesignModel& model = context_.model;
  paint.Header(left_.Header(), Counted(context_.Tr("Signal Group"), model.signal_groups.size()));
  for (int row = 0; row < left_.rows; ++row) {
    const int item = left_.scroll + row;
    if (item >= LeftCount()) break;
    const Rect rect = left_.Row(row);
    const std::string name = Utf8(model.signal_groups[static_cast<size_t>(item)].name);
    // Only the selected group gets the fill and the remove mark; ClickGroups deletes on a click in
    // that row's remove zone.
    if (item == group_) {
      painter.FillRect(rect, context_.settings.selection);
      paint.RemoveMark(rect, name);
    }
    paint.Text(rect, 8, name);
  }
  paint.ListButtons(left_);
  PaintInputs(paint);
  PaintPreview(paint);
}

void InputScreen::PaintInputs(SettingsPainter& paint) const {
  Painter& painter = paint.painter();
  const DesignModel& model = context_.model;
  paint.Header(right_title_, Counted(context_.Tr("Input List"), model.inputs.size()) + "/" +
                                 Counted(context_.Tr("Group"), model.multi_inputs.size()));
  PaintSelectAllRow(paint);

  // The inputs whose streams another node's share, as the publish names them.
  std::vector<bool> colliding(model.inputs.size());
  for (const StreamCollision& collision : FindCollidingInputs(model)) {
    // Each collision names two input indices, and both get marked.
    colliding[collision.first] = colliding[collision.second] = true;
  }
  for (int row = 0; row < right_.rows; ++row) {
    const int item = right_.scroll + row;
    if (item >= RightCount()) break;
    const Rect rect = right_.Row(row);
    if (rows_.Contains(item)) painter.FillRect(rect, context_.settings.selection);
    paint.CheckColumn(rect, kListCheckColumn, IsMember(item));
    if (item < InputCount()) {
      const InputNode& input = model.inputs[static_cast<size_t>(item)];
      paint.Text(rect, 30, input.address.ToText(),
                 input.present ? settings_colours::kAnswered : theme::kText);
      paint.Text(rect, 160, Utf8(input.name));
      if (colliding[static_cast<size_t>(item)]) {
        // A narrow bar at the row's right edge marks a collision.
        painter.FillRect(Rect{rect.right - 8, rect.top + 3, rect.right - 3, rect.bottom - 3},
                         settings_colours::kCollision);
      }
    } else {
      const MultiInput& grid = model.multi_inputs[static_cast<size_t>(item - InputCount())];
      paint.Text(rect, 30, Utf8(grid.name));
      // Multi-input rows show their name and their shape as rows x columns, e.g. 2x3.
      paint.TextRight(rect, 10, std::to_string(grid.rows) + "x" + std::to_string(grid.columns));
    }
  }
  const bool room = !model.inputs.full();
  // Remove is greyed unless the selection starts at an input, the same test ClickInputs makes
  // before removing. Add is greyed when the input table is full.
  paint.ListButtons(right_, ListGlyph::kAdd,
                    room ? settings_colours::kEnabled : settings_colours::kDisabled,
                    ListGlyph::kRemove,
                    !rows_.Empty() && rows_.first < InputCount() ? settings_colours::kEnabled
                                                                 : settings_colours::kDisabled);
}

void InputScreen::PaintPreview(SettingsPainter& paint) const {
  Painter& painter = paint.painter();
  const DesignModel& model = context_.model;
  for (int page = 0; page < PageCount(); ++page) {
    const Rect tab = PageTab(page);
    if (tab.Empty()) continue;
    // page_ is a multi-input index, so tab p is the shown one when p*8 equals it.
    const bool shown = page * kMultiInputsPerPage == page_;
    painter.FillRect(tab, shown ? context_.settings.selection : theme::kPanelBackground);
    // Tab captions count from one, so page 1 reads "Multi-Inputs9-16" in English.
    const int first = page * kMultiInputsPerPage + 1;
    paint.TextCentred(tab, context_.Tr("Multi-Inputs") + std::to_string(first) + "-" +
                               std::to_string(first + kMultiInputsPerPage - 1));
  }
  for (int direction : {-1, 1}) {
    const Rect arrow = TabArrow(direction);
    if (arrow.Empty()) continue;
    painter.FillRect(arrow, theme::kPanelBackground);
    const int cx = (arrow.left + arrow.right) / 2;
    const int cy = (arrow.top + arrow.bottom) / 2;
    // For -1 the base is at cx+4 and the tip at cx-4, so the triangle points left; 1 mirrors it.
    const std::array<Point, 3> glyph = {Point{cx - 4 * direction, cy - 7},
                                        Point{cx - 4 * direction, cy + 7},
                                        Point{cx + 4 * direction, cy}};
    painter.FillPolygon(glyph, theme::kText);
  }
  for (int cell = 0; cell < kMultiInputsPerPage; ++cell) {
    const Rect& box = cells_[static_cast<size_t>(cell)];
    const int index = ShownMultiInput(cell);
    painter.FrameRect(box,
                      index == multi_ && index >= 0 ? context_.settings.selection : theme::kAccent);
    if (index < 0) continue;
    const MultiInput& grid = model.multi_inputs[static_cast<size_t>(index)];
    paint.Text(Rect{box.left, box.top + 2, box.right, box.top + 24}, 8, Utf8(grid.name));
    const int rows = std::clamp(grid.rows, 1, MultiInput::kMaxRows);
    const int columns = std::clamp(grid.columns, 1, MultiInput::kMaxColumns);
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const Rect rect = GridCell(cell, row, column);
        // The chosen cell is filled and given a remove mark; ClickPreview empties that cell on a
        // click in its RemoveBox.
        const bool chosen = index == multi_ && row == cell_row_ && column == cell_column_;
        if (chosen) painter.FillRect(rect, context_.settings.selection);
        painter.FrameRect(rect, settings_colours::kCellFrame);
        paint.KeepCell(row, column, rect);
        paint.TextCentred(rect, CellText(model, grid.Cell(row, column), context_.code_page));
        if (chosen) paint.RemoveMark(rect, SettingsPainter::CellName(row, column));
      }
    }
    // The selected multi-input's box gets a remove mark; ClickPreview deletes the multi-input on a
    // click in that box's RemoveBox.
    if (index == multi_) paint.RemoveMark(box, Utf8(grid.name));
  }
}

}  // namespace rivo
