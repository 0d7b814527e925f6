#pragma once

#include <ctime>

#include "platform/host.h"

namespace rivo {

struct DesignModel;

// The render timer: the window and its dialogs repaint on its ticks.
inline constexpr int kRenderTimer = 101;

// When a window composes, converts and shows a new frame. The render timer
// ticks every 50 ms, but a frame identical to the one on screen is never
// made: a tick repaints only after an event that may have changed what is
// shown (input, a worker's message, the download timer, a dialog or a long
// job that painted over the window), or when a clock on screen has reached
// the next second.
class RepaintTracker {
 public:
  // The window handled `event`: anything but a render tick may have changed
  // what it shows.
  void Saw(const InputEvent& event) {
    if (event.type != EventType::kTimer || event.id != kRenderTimer) changed_ = true;
  }
  // What is shown moved on by itself: the next render tick repaints.
  void Invalidate() { changed_ = true; }
  // Whether a render tick at `now` repaints.
  bool Due(std::time_t now = std::time(nullptr)) const {
    return changed_ || (clock_shown_ && now != shown_at_);
  }
  // A frame of the state at `now` was shown; `clock_shown`: a clock on it
  // shows the time.
  void Presented(bool clock_shown, std::time_t now = std::time(nullptr)) {
    changed_ = false;
    clock_shown_ = clock_shown;
    shown_at_ = now;
  }

 private:
  bool changed_ = true;
  bool clock_shown_ = false;
  std::time_t shown_at_ = 0;
};

}  // namespace rivo
