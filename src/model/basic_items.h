#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "model/capped_vector.h"
#include "model/fill.h"
#include "model/item_kind.h"

namespace rivo {

// Kind 1. Its layer, group and UUID are those of its fill.
struct RectItem {
  Rect rect;               // design rectangle
  int32_t link_uuid = -1;  // not -1: a search box serving this signal or list item
  Ipv4 picture_box_address;
  int32_t picture_box_port = 0;  // not 0: a picture box fed from address:port
  BkRect fill;
  bool operator==(const RectItem&) const = default;
};

inline constexpr int32_t kClockNone = 0;
inline constexpr int32_t kClockDate = 1;
inline constexpr int32_t kClockTime = 2;
inline constexpr int32_t kClockWeekday = 3;

// Kind 2; a clock when `clock_type` is not 0.
struct TextItem {
  Rect rect;  // relative to the owner for captions and button-state texts
  std::string font = "Arial";
  int32_t align = 1;  // 0 left, 1 centre, 2 right
  int32_t angle = 0;  // 0, 90, 180, 270
  int32_t text_height = 30;
  Colour colour = Rgb(255, 255, 255);
  std::string text = "Text";
  int32_t clock_type = kClockNone;
  bool free_standing = true;  // false for captions of composites and state texts
  int32_t layer = -1;
  int32_t group = -1;
  int32_t uuid = -1;
  bool operator==(const TextItem&) const = default;
};

// Applies the text-height rule after a text is read: a non-zero height sets
// the box's height (its width when the text stands at 90 or 270 degrees),
// keeping left and top (where 32 bits cannot hold the far edge, the near one
// gives way); a zero height is taken from the box.
void ApplyTextHeightRule(TextItem& text);

struct ButtonState {
  TextItem text;  // rectangle relative to the button
  BkRect fill;    // its rectangle is the button's
  int32_t command_count = 0;
  bool loop = false;
  SparseSlots<CmdSpec, kMaxCommands> commands;
  bool operator==(const ButtonState&) const = default;
};

inline constexpr int32_t kButtonToggle = 0;
inline constexpr int32_t kButtonClick = 1;
inline constexpr int32_t kButtonLeftRight = 2;  // "L<->R"
inline constexpr int32_t kButtonUpDown = 3;     // "U<->D"

// Kind 3.
struct ButtonItem {
  Rect rect;  // design rectangle
  int32_t mode = kButtonToggle;
  int32_t default_state = 0;
  std::array<ButtonState, 2> states;
  int32_t group = -1;
  int32_t page = -1;
  bool text_enabled = false;
  int32_t page_switch = 0;  // page index to switch to; 0 none
  int32_t layer = -1;
  int32_t link = -1;
  int32_t linked_layer_count = 0;
  std::bitset<kMaxDrawEntries> linked_layers;  // by draw position of the page
  int32_t uuid = -1;
  bool operator==(const ButtonItem&) const = default;
};

}  // namespace rivo
