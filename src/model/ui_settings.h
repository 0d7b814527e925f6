#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace rivo {

// The interface settings of "set.txt".
struct UiSettings {
  Colour background = Rgb(32, 32, 32);   // CLR_UI_BK
  Colour title = Rgb(64, 64, 64);        // CLR_UI_TITLE
  Colour list = Rgb(96, 96, 96);         // CLR_UI_LIST
  Colour selection = Rgb(96, 192, 255);  // CLR_UI_SEL
  bool design_enabled = true;            // DESIGN_EN
  int32_t page_list_width = 300;         // PAGE_LIST_W
  bool transmit_sub_only = false;        // TRANSMIT_SUB_ONLY
  int32_t interface_scale = 0;           // UI_SCALE: 1 to 4, else by the screen
};

}  // namespace rivo
