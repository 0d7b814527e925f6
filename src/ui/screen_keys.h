#pragma once

#include "platform/host.h"
#include "ui/screen.h"

namespace rivo {

// Hands a key event to `screen` as the window does for every screen that
// does not cover it: Shift and Ctrl going down are followed in `keys`;
// Ctrl+Z steps the screen's history back, Ctrl+Y and Ctrl+Shift+Z forward;
// any other key is the screen's. Any key going up lets go of both
// modifiers before the screen hears of it.
void HandScreenKey(Screen& screen, Modifiers& keys, const InputEvent& event);

}  // namespace rivo
