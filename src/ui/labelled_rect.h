#pragma once

#include <string>

#include "platform/geometry.h"

namespace rivo {

// A part of the window by what it shows: its label or caption as painted
// (UTF-8) and its rectangle, for finding a tool or a row by its text.
struct LabelledRect {
  std::string label;
  Rect rect;
};

}  // namespace rivo
