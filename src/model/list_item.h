#pragma once

#include <array>
#include <cstdint>

#include "model/capped_vector.h"
#include "model/fill.h"
#include "model/signal_item.h"

namespace rivo {

// What separates a row's fields where list rows are stored: a text that
// becomes a row (a page's name in a page-switch list) may not hold them.
inline constexpr const char* kListRowSeparators = ",;";

// Kind 7.
struct ListItem {
  static constexpr size_t kMaxRows = 64;
  static constexpr size_t kColumnCount = 6;

  Rect rect;  // design rectangle
  int32_t item_height = 40;
  int32_t text_height = 20;
  int32_t align = 0;
  Colour selection_colour = Rgb(0, 255, 255);
  Colour selected_text_colour = Rgb(255, 255, 255);
  int32_t selection_transparency = 10;
  Colour colour = Rgb(13, 67, 89);
  Colour text_colour = Rgb(180, 180, 180);
  int32_t transparency = 100;
  Colour edge_colour = Rgb(0, 255, 255);
  int32_t edge_width = 0;
  int32_t item_offset = 4;
  bool check_box_enabled = false;
  bool scroll_bar_enabled = true;
  bool button_enabled = false;
  bool page_switch = false;
  int32_t scroll_width = 8;
  Colour scroll_colour = Rgb(0, 255, 255);
  int32_t scroll_transparency = 0;
  int32_t signal_group = -1;
  CappedVector<ListEntry, kMaxRows> rows;  // size() is the row count
  std::array<ListEntry, kColumnCount> columns;
  int32_t selected_row = -1;
  int32_t page = -1;
  int32_t layer = -1;
  int32_t group = -1;
  int32_t uuid = -1;
  BkRect fill;
  bool operator==(const ListItem&) const = default;
};

// Puts a list's rows back to the two rows `selected` and `unselected` (already
// translated), row 0 selected, and its column numbers to -1, 1, 1, 1, -1, 1.
void ResetListRows(ListItem& list, const std::string& selected, const std::string& unselected);

}  // namespace rivo
