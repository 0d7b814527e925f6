#include "support/event_text.h"

#include <string>

namespace rivo::testing {

std::string DescribeEvent(const InputEvent& e) {
  auto modifiers = [&e] { return std::string(e.ctrl ? " ctrl" : "") + (e.shift ? " shift" : ""); };
  auto at = [&e, &modifiers] {
    return " " + std::to_string(e.position.x) + "," + std::to_string(e.position.y) + modifiers();
  };
  auto key = [&e, &modifiers] {
    return " key" + std::to_string(static_cast<int>(e.key)) +
           (e.character ? std::string(" ") + e.character : "") + modifiers();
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
      return "keydown" + key();
    case EventType::kKeyUp:
      return "keyup" + key();
    case EventType::kText:
      return "text " + e.text;
    case EventType::kTimer:
      return "timer " + std::to_string(e.id);
    case EventType::kPosted:
      return "posted " + std::to_string(e.id);
    case EventType::kClose:
      return "close";
  }
  return "?";
}

}  // namespace rivo::testing
