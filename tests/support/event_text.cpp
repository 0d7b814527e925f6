/*
 * Turns an InputEvent into one line of text for test output. DescribeEvent picks the word for the
 * event type and adds a position, key name, text or id as the type needs, with KeyName supplying
 * the key part. Modifiers are appended as " ctrl" then " shift", and only mouse and key events get
 * them. Any value outside the listed enumerators gives "?".
 */
#include "support/event_text.h"

#include <string>

namespace rivo::testing {
namespace {

std::string KeyName(const InputEvent& e) {
  switch (e.key) {
    case Key::kNone:
      return "none";
    case Key::kEnter:
      return "enter";
    case Key::kEscape:
      return "escape";
    case Key::kShift:
      return "shift";
    case Key::kControl:
      return "control";
    case Key::kDelete:
      return "delete";
    case Key::kBackspace:
      return "backspace";
    case Key::kLeft:
      return "left";
    case Key::kRight:
      return "right";
    case Key::kUp:
      return "up";
    case Key::kDown:
      return "down";
    case Key::kTab:
      return "tab";
    case Key::kHome:
      return "home";
    case Key::kEnd:
      return "end";
    case Key::kPageUp:
      return "pageup";
    case Key::kPageDown:
      return "pagedown";
    case Key::kF1:
    case Key::kF2:
    case Key::kF3:
    case Key::kF4:
    case Key::kF5:
    case Key::kF6:
    case Key::kF7:
    case Key::kF8:
    case Key::kF9:
    case Key::kF10:
    case Key::kF11:
    case Key::kF12:
      // Relies on kF1 through kF12 being consecutive enumerators, so that kF5 gives 5 - 1 + 1 = 5
      // and the text "f5".
      return "f" + std::to_string(static_cast<int>(e.key) - static_cast<int>(Key::kF1) + 1);
    case Key::kCharacter:
      // A character key shows the character alone, for example "A", not a name.
      return std::string(1, e.character);
  }
  return "?";
}

}  // namespace

std::string DescribeEvent(const InputEvent& e) {
  // Ctrl comes before shift, each with a leading space: both give " ctrl shift", and neither gives
  // an empty string.
  auto modifiers = [&e] { return std::string(e.ctrl ? " ctrl" : "") + (e.shift ? " shift" : ""); };
  // Position then modifiers for mouse events: x 1, y 2 with shift gives " 1 2 shift".
  auto at = [&e, &modifiers] {
    return " " + std::to_string(e.position.x) + " " + std::to_string(e.position.y) + modifiers();
  };
  switch (e.type) {
    case EventType::kMouseMove:
      return "move" + at();
    case EventType::kLeftDown:
      return "leftdown" + at();
    case EventType::kLeftUp:
      return "leftup" + at();
    case EventType::kLeftDoubleClick:
      return "doubleclick" + at();
    case EventType::kRightDown:
      return "rightdown" + at();
    case EventType::kRightUp:
      return "rightup" + at();
    case EventType::kKeyDown:
      // Key events carry no position, only the key and the modifiers.
      return "keydown " + KeyName(e) + modifiers();
    case EventType::kKeyUp:
      return "keyup " + KeyName(e) + modifiers();
    case EventType::kText:
      return "text " + e.text;
    case EventType::kTimer:
      return "timer " + std::to_string(e.id);
    case EventType::kPosted:
      return "posted " + std::to_string(e.id);
    case EventType::kClose:
      return "close";
    case EventType::kTerminate:
      return "terminate";
  }
  return "?";
}

}  // namespace rivo::testing
