#pragma once

#include <algorithm>
#include <cstddef>

namespace rivo {

// The rows of a list a user selected: one row by a click, or with Shift the
// rows from the one clicked before (the anchor) to the one clicked now.
struct RowRange {
  int first = -1;  // inclusive; -1 none
  int last = -1;
  int anchor = -1;

  // The one row selected, or -1.
  int Single() const { return first >= 0 && first == last ? first : -1; }
  bool Contains(int row) const { return first >= 0 && row >= first && row <= last; }
  bool Empty() const { return first < 0; }
  // A plain click: `row` alone, and the anchor of the next Shift click.
  void Select(int row) { first = last = anchor = row; }
  // A Shift click: the rows from the anchor to `row`, in either order; the
  // anchor goes. False, changing nothing, without an anchor.
  bool Extend(int row) {
    if (anchor < 0) return false;
    first = std::min(anchor, row);
    last = std::max(anchor, row);
    anchor = -1;
    return true;
  }
  void Clear() { first = last = anchor = -1; }
  // The list now has `count` rows: a range past its end goes.
  void KeepWithin(int count) {
    if (last >= count) first = last = -1;
    if (anchor >= count) anchor = -1;
  }
};

// Record `index` of `table`, or null when the table has none of that number.
template <class Table>
auto RecordAt(Table& table, int index) -> decltype(&table[0]) {
  if (index < 0 || static_cast<size_t>(index) >= table.size()) return nullptr;
  return &table[static_cast<size_t>(index)];
}

}  // namespace rivo
