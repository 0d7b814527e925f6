/*
 * Routes one key event to a screen, tracking the held Shift and Ctrl in `keys` and turning Ctrl+Z
 * and Ctrl+Y into history steps.
 */
#include "ui/screen_keys.h"

namespace rivo {

void HandScreenKey(Screen& screen, Modifiers& keys, const InputEvent& event) {
  if (event.type == EventType::kKeyUp) {
    // Releasing any key clears both modifiers before the screen sees the release.
    keys = {};
    screen.OnKeyUp(event);
    return;
  }
  if (event.key == Key::kShift || event.key == Key::kControl) {
    (event.key == Key::kShift ? keys.shift : keys.ctrl) = true;
    return;
  }
  const bool history_key =
      event.key == Key::kCharacter && (event.character == 'Z' || event.character == 'Y');
  // Ctrl counts whether it was tracked from an earlier press or flagged on the event itself.
  if (history_key && (keys.ctrl || event.ctrl)) {
    screen.StepHistory(event.character == 'Y' || keys.shift || event.shift);
    return;
  }
  screen.OnKeyDown(event);
}

}  // namespace rivo
