#pragma once

#include <array>
#include <cstdint>

#include "model/page.h"
#include "platform/geometry.h"

namespace rivo {

// The multi-selection of the current page: flags per draw-list entry and per
// group, their union bounds (design units) and their count.
struct MultiSelection {
  DrawFlags entries;
  GroupFlags groups;
  Rect bounds;
  int32_t count = 0;

  void Clear() { *this = MultiSelection(); }
};

// Handle codes of a resize, in the order the handles are drawn.
enum ResizeHandle {
  kNoHandle = 0,
  kHandleTopLeft,
  kHandleTop,
  kHandleTopRight,
  kHandleRight,
  kHandleBottomRight,
  kHandleBottom,
  kHandleBottomLeft,
  kHandleLeft,
};

// What the design editor shows besides the design itself.
struct EditorState {
  int32_t last_kind = -1;    // kind last picked or being placed
  bool placing = false;      // a toolbox item follows the mouse
  int32_t move_counter = 0;  // mouse moves since the press, 1..10
  bool moving = false;       // the selection is being moved
  int32_t drag_handle = kNoHandle;
  bool snapping = false;
  std::array<Point, 2> vertical_guide{};  // screen pixels
  std::array<Point, 2> horizontal_guide{};
  bool rubber_band_active = false;
  Rect rubber_band;          // screen pixels
  int32_t link_target = -1;  // draw position, -1 none
  Rect link_target_rect;     // design units
  Point mouse_design;        // the mouse in design units
  bool arrange_bar_shown = false;
  bool page_list_shown = false;
  bool layer_list_shown = false;
  bool property_panel_shown = false;
  bool link_panel_shown = false;
  MultiSelection selection;
};

}  // namespace rivo
