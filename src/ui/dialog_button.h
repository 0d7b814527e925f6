#pragma once

#include <string_view>

#include "platform/painter.h"

namespace rivo {

// A dialog's push button: the button gradient, a frame (the accent for the
// action the dialog expects, the secondary grey for the way out) and the
// caption, already translated, centred on it.
void PaintDialogButton(Painter& painter, const Rect& rect, std::string_view caption, Colour frame,
                       const FontStyle& font);

}  // namespace rivo
