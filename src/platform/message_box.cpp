/*
 * Shows an information box through SDL only when DISPLAY or WAYLAND_DISPLAY is set and non-empty.
 * A nonzero return from SDL also gives false.
 */
#include "platform/message_box.h"

#include <SDL.h>

#include <cstdlib>

namespace rivo {

bool ShowSystemMessageBox(const std::string& title, const std::string& utf8_text) {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && (!wayland || !*wayland)) return false;
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), utf8_text.c_str(),
                                  nullptr) == 0;
}

}  // namespace rivo
