#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "model/capped_vector.h"
#include "model/fill.h"
#include "model/item_kind.h"

namespace rivo {

// One row of a label table or a list: a text and five numbers.
struct ListEntry {
  std::string text;
  std::array<int32_t, 5> values{};
  bool operator==(const ListEntry&) const = default;
};

// The label strip of a signal item.
struct LabelSpec {
  static constexpr size_t kMaxEntries = 256;
  int32_t cell_width = 0;
  int32_t cell_height = 0;
  Colour selected_text_colour = Rgb(0, 255, 255);
  Colour text_colour = Rgb(180, 180, 180);
  CappedVector<ListEntry, kMaxEntries> entries;  // size() is the entry count
  int32_t selected = 0;
  BkRect fill;
  bool operator==(const LabelSpec&) const = default;
};

// Kind 5, "Signal": a row of live signal windows.
struct PreviewItem {
  Rect rect;         // design rectangle, taken from the label table's fill
  int32_t mode = 0;  // 0 horizontal, 1 vertical
  int32_t windows_per_page = 6;
  int32_t window_spacing = 10;
  int32_t text_height = 15;
  int32_t text_offset_x = 0;
  int32_t text_offset = 5;
  Colour text_colour = Rgb(255, 255, 255);
  bool drag_enabled = true;
  bool scroll_bar_enabled = true;
  int32_t scroll_width = 8;
  Colour scroll_colour = Rgb(0, 255, 255);
  int32_t scroll_transparency = 0;
  std::array<int32_t, 4> padding{};  // left, top, right, bottom
  LabelSpec label;
  std::bitset<kMaxSignalGroups> signal_groups;
  int32_t page = 0;
  int32_t layer = -1;
  int32_t group = -1;
  int32_t scene_panel = -1;
  int32_t scene_matrix = -1;
  int32_t uuid = -1;
  bool operator==(const PreviewItem&) const = default;
};

}  // namespace rivo
