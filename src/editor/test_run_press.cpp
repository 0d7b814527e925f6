// What the items of a running design do with a press, as a panel does.

#include <algorithm>

#include "editor/item_painters.h"
#include "editor/test_run.h"
#include "editor/test_run_parts.h"
#include "model/composite.h"
#include "model/draw_list.h"
#include "model/links.h"

namespace rivo {

void TestRun::Press(Point at) {
  // Set before any item is tried, so Release knows this press began in the run even when nothing
  // takes it.
  held_down_ = true;
  const Point design = canvas_.ToDesign(at);
  for (const int32_t page : ShownPages(page_)) {
    const auto& draw = run_.pages[static_cast<size_t>(page)].draw;
    // Counting down from the end visits the topmost drawn item first; position-- > 0 stops after 0
    // without unsigned wrap.
    for (size_t position = draw.size(); position-- > 0;) {
      // The first taker ends the search, so an item on the shown page keeps the press from the
      // global page beneath.
      if (!draw[position].hidden && TakePress(page, position, at, design)) return;
    }
  }
}

bool TestRun::TakePress(int32_t page, size_t position, Point screen, Point design) {
  const DrawEntry entry = run_.pages[static_cast<size_t>(page)].draw[position];
  const auto s = static_cast<size_t>(entry.slot);
  switch (entry.kind) {
    case ItemKind::kRectangle:
      // A rectangle reacts only as an open tool bar's chevron.
      return PressToolBar(page, position, screen);
    case ItemKind::kPanel: {
      const PanelItem& panel = run_.panels[s];
      // Mapped to screen units, because chevron boxes are tested against the screen point.
      const Rect owner = canvas_.Map(panel.rect);
      if (!audience_.UsesPanel(run_, entry.slot)) {
        // A locked panel keeps everything under it, its chevron included.
        const auto tool_bar = MovableToolBarOf(run_, page, panel.group);
        // Returning true swallows the press, so nothing under a locked panel, on either page,
        // reacts.
        return owner.Contains(screen) ||
               (tool_bar && ToolBarChevronBox(owner, tool_bar->side).Contains(screen));
      }
      // A usable panel takes only a press on its closed tool bar's chevron; other presses fall
      // through to items below.
      return PressOwnerChevron(page, panel.group, owner, screen);
    }
    case ItemKind::kButton:
      if (!run_.buttons[s].rect.Contains(design)) return false;
      PressButton(page, entry.slot, design);
      return true;
    case ItemKind::kList: {
      ListItem& list = run_.lists[s];
      if (!list.page_switch || !list.rect.Contains(design)) return false;
      PressPageList(list, design);
      return true;
    }
    case ItemKind::kMatrix: {
      const MatrixItem& matrix = run_.matrices[s];
      // The chevron is tried before the cells.
      if (PressOwnerChevron(page, matrix.group, canvas_.Map(matrix.rect), screen)) return true;
      const int32_t columns = std::clamp(matrix.output_count, 1, MatrixItem::kMaxOutputs);
      Rect cells = matrix.rect;
      // Widened left by one column's width for the row titles: width 300, 3 columns widens it by
      // 100.
      cells.left -= matrix.rect.Width() / columns;  // the row titles
      if (!cells.Contains(design)) return false;
      PressMatrix(entry.slot, design);
      return true;
    }
    case ItemKind::kNone:
    case ItemKind::kText:
    case ItemKind::kSlider:
    case ItemKind::kSignal:
    case ItemKind::kGetBack:
      break;
  }
  return false;
}

bool TestRun::PressToolBar(int32_t page, size_t position, Point screen) {
  const DrawEntry& entry = run_.pages[static_cast<size_t>(page)].draw[position];
  const RectItem& rect = run_.rects[static_cast<size_t>(entry.slot)];
  const auto tool_bar = MovableToolBarOf(run_, page, rect.fill.group);
  // Only the owner's own bar rectangle, at this very draw position, reacts.
  if (!tool_bar || tool_bar->position != static_cast<int32_t>(position)) return false;
  if (!ToolBarChevronBox(canvas_.Map(rect.rect), tool_bar->side).Contains(screen)) return false;
  // Pressing an open bar's chevron hides it; PressOwnerChevron shows it again.
  ShowEntry(run_, page, tool_bar->position, false);
  return true;
}

bool TestRun::PressOwnerChevron(int32_t page, int32_t group, const Rect& owner, Point screen) {
  const auto tool_bar = MovableToolBarOf(run_, page, group);
  if (!tool_bar) return false;
  const DrawEntry& entry =
      run_.pages[static_cast<size_t>(page)].draw[static_cast<size_t>(tool_bar->position)];
  // Only a hidden bar opens here; an open one is closed through its rectangle in PressToolBar.
  if (!entry.hidden || !ToolBarChevronBox(owner, tool_bar->side).Contains(screen)) return false;
  ShowEntry(run_, page, tool_bar->position, true);
  return true;
}

void TestRun::PressButton(int32_t page, int32_t slot, Point design) {
  ButtonItem& button = run_.buttons[static_cast<size_t>(slot)];
  button.default_state = StateAfterPress(button, design, PressRules::kPanel);
  ApplyButtonState(run_, page, slot);
  // Recorded so Release puts a Click button back even after it switched pages.
  pressed_ = ButtonPress{page, slot};
  // A knob button starts a drag; Move finds the knob on dragged_page_.
  if (IsSliderKnob(run_, page, slot)) {
    dragged_ = ControlOfGroup(run_, page, button.group, ItemKind::kSlider);
    dragged_page_ = page;
  }
  // A page-switch target comes before any command; SwitchTo ignores pages the audience may not
  // see.
  if (button.page_switch >= 1) {
    SwitchTo(button.page_switch);
    return;
  }
  // The first command of the state now in effect: state 1 reads the second state, any other the
  // first.
  const std::string& data = button.states[button.default_state == 1 ? 1 : 0].commands[0].data;
  if (data.find("{InlineSwitchPage;-1}") != std::string::npos) {
    SwitchBy(-1);
  } else if (data.find("{InlineSwitchPage;1}") != std::string::npos) {
    SwitchBy(1);
  }
}

void TestRun::PressPageList(ListItem& list, Point design) {
  const int64_t step = int64_t{list.item_height} + list.item_offset;
  for (size_t row = 0; row < seen_pages_.size(); ++row) {
    // Picks the first row whose bottom lies below y: top 100, height 20, offset 5 gives step 25,
    // and y = 130 picks row 1; a press below the last seen page does nothing.
    if (design.y >= list.rect.top + static_cast<int64_t>(row + 1) * step) continue;
    list.selected_row = static_cast<int32_t>(row);
    SwitchTo(seen_pages_[row]);
    return;
  }
}

void TestRun::PressMatrix(int32_t slot, Point design) {
  const MatrixItem& matrix = run_.matrices[static_cast<size_t>(slot)];
  const int32_t columns = std::clamp(matrix.output_count, 1, MatrixItem::kMaxOutputs);
  const int32_t rows = std::clamp(matrix.input_count, 1, MatrixItem::kMaxInputs);
  const Rect& r = matrix.rect;
  const int32_t titles = r.Width() / columns;
  const int64_t width = int64_t{r.Width()} + titles;
  if (width <= 0 || r.Height() <= 0) return;
  const auto column =
      static_cast<int32_t>((int64_t{design.x} - (r.left - titles)) * (columns + 1) / width);
  const auto row = static_cast<int32_t>((int64_t{design.y} - r.top) * rows / r.Height());
  RunValues::MatrixRows& chosen = values_.matrix_rows[static_cast<size_t>(slot)];
  if (column >= 1) {
    int32_t& cell = chosen[static_cast<size_t>(std::min(column, columns) - 1)];
    // Pressing the chosen cell again clears the column to -1.
    cell = cell == row ? -1 : row;
  } else if (matrix.full_line) {
    // A press on a row title with full_line chooses that row in every output column.
    std::fill(chosen.begin(), chosen.begin() + columns, row);
  }
}

}  // namespace rivo
