/*
 * Works out how many rows fit in a list's box, and refills the rows of lists that take them from
 * the design's pages or from a signal group's inputs. FitListRows calls ListRowsThatFit at scale
 * 1, so the fit is in design units.
 */
#include "model/list_layout.h"

#include "model/design_model.h"

namespace rivo {

int32_t ListRowsThatFit(const ListItem& list, double scale_y) {
  const double height = list.rect.Height() * scale_y;
  const double offset = list.item_offset * scale_y;
  const double row_height = list.item_height * scale_y;
  // Example at scale 1: height 200, offset 4 and row height 40 give a limit of 170; the tests 48,
  // 92 and 136 pass and 180 fails, so 3 rows fit.
  const double limit = height - 30.0 * scale_y;
  int32_t rows = 0;
  double top = offset;
  while (rows < static_cast<int32_t>(ListItem::kMaxRows) && top + row_height + offset <= limit) {
    ++rows;
    top += offset + row_height;
  }
  return rows;
}

void FitListRows(const DesignModel& model, ListItem& list) {
  const auto fit = static_cast<size_t>(ListRowsThatFit(list));
  const bool by_group =
      list.signal_group >= 0 && static_cast<size_t>(list.signal_group) < model.signal_groups.size();
  if (!list.page_switch && !by_group) return;
  list.rows.clear();
  if (list.page_switch) {
    // Page 0 never becomes a row; rows start at page 1.
    for (int32_t p = 1; p < model.page_count && list.rows.size() < fit; ++p) {
      list.rows.push_back(ListEntry{model.pages[static_cast<size_t>(p)].name, {}});
    }
  } else {
    const SignalGroup& group = model.signal_groups[static_cast<size_t>(list.signal_group)];
    ForEachGroupInput(model, group, [&](const InputRef& ref) {
      if (list.rows.size() >= fit) return;
      const int32_t input = FindInput(model, ref.address, ref.channel);
      list.rows.push_back(
          ListEntry{input >= 0 ? model.inputs[static_cast<size_t>(input)].name : "", {}});
    });
  }
  // A selection past the new last row falls back to row 0, or to -1 when no rows remain.
  if (list.selected_row >= static_cast<int32_t>(list.rows.size())) {
    list.selected_row = list.rows.empty() ? -1 : 0;
  }
}

}  // namespace rivo
