#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/geometry.h"
#include "platform/targets.h"

namespace rivo {

class Surface;

enum class EventType {
  kMouseMove,
  kLeftDown,
  kLeftUp,
  kLeftDoubleClick,  // a second left press close in time and place; it comes
                     // instead of that press's kLeftDown, then kLeftUp follows
  kRightDown,
  kRightUp,
  kKeyDown,
  kKeyUp,
  kText,       // text typed, UTF-8 (after the key events)
  kTimer,      // a tick of a timer started with StartTimer
  kPosted,     // a message posted with Post, possibly from another thread
  kClose,      // the window manager's close: the user asks the program to end
  kTerminate,  // SIGTERM, SIGINT or the end of the session: the program ends
               // now, with nobody there to answer a question
};

enum class Key {
  kNone,
  kEnter,
  kEscape,
  kShift,
  kControl,
  kDelete,
  kBackspace,
  kLeft,
  kRight,
  kUp,
  kDown,
  kTab,
  kHome,
  kEnd,
  kPageUp,
  kPageDown,
  kF1,  // the function keys follow in order: kF1 + n is F(n + 1)
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kCharacter,  // a letter or digit key; `character` holds it in upper case
};

struct InputEvent {
  EventType type = EventType::kMouseMove;
  Point position;        // mouse events: client pixels
  Key key = Key::kNone;  // key events
  char character = 0;    // Key::kCharacter: 'A'..'Z', '0'..'9'
  bool shift = false;    // modifier state with key and mouse events
  bool ctrl = false;
  std::string text;  // kText
  int id = 0;        // kTimer: timer id; kPosted: message id
};

// A mouse event at `position`.
inline InputEvent MouseEvent(EventType type, Point position) {
  InputEvent event;
  event.type = type;
  event.position = position;
  return event;
}

// The window and its event loop. The real host is an SDL window; the
// headless host has no window and is fed by tests. Modal dialogs run nested
// loops over the same host, so tests drive them the same way.
class Host {
 public:
  virtual ~Host() = default;

  // Size of the client area; fixed for the run (the window is maximised once).
  virtual Size ClientSize() const = 0;
  // Device pixels per pixel of ClientSize(): the frames it shows are made
  // at this scale (see FrameFor).
  virtual double Scale() const { return 1.0; }

  // Shows a composed frame of ClientSize().
  virtual void Present(const Surface& frame) = 0;
  // Shows the parts `rects` (logical pixels) of a composed frame; the rest
  // of the window keeps what the frames before put there.
  virtual void PresentRects(const Surface& frame, std::span<const Rect> rects) {
    static_cast<void>(rects);
    Present(frame);
  }

  // Waits for the next event. False when no event will ever come again (the
  // headless host ran out of events); loops then end as if closed.
  virtual bool NextEvent(InputEvent& event) = 0;
  // Takes the next event if one is waiting, without waiting for one. Long
  // jobs on the interface thread call it to keep the window alive.
  virtual bool PollEvent(InputEvent& event) = 0;

  // A timer posts kTimer events with `id` every `period_ms`; starting a
  // running timer restarts it.
  virtual void StartTimer(int id, int period_ms) = 0;
  virtual void StopTimer(int id) = 0;

  // Queues a kPosted event with `id`; safe from any thread.
  virtual void Post(int id) = 0;
  // Puts `event` before every event waiting, so that the next NextEvent or
  // PollEvent gives it again: a dialog that a click outside it closed hands
  // that click to the window under it.
  virtual void PutBack(const InputEvent& event) = 0;

  virtual void Minimise() = 0;

  // Whether keyboard text (kText) is delivered; edit fields switch it on.
  virtual void SetTextInput(bool enabled) = 0;

  // Where the pointer is now, in client pixels; nothing while it is outside
  // the window. A loop that did not see the moves (a modal dialog's, a long
  // job's) asks this to catch up with the pointer.
  virtual std::optional<Point> PointerPosition() const = 0;

  // The window, and a dialog while it is open over it, show their targets
  // here for event scripts to name; the one shown last is asked until it
  // is hidden again. A real window has no use for them.
  virtual void ShowTargets(const TargetSource& /*source*/) {}
  virtual void HideTargets(const TargetSource& /*source*/) {}
};

// Shows a loop's targets while it runs.
class ShownTargets {
 public:
  ShownTargets(Host& host, const TargetSource& source) : host_(host), source_(source) {
    host_.ShowTargets(source_);
  }
  ~ShownTargets() { host_.HideTargets(source_); }
  ShownTargets(const ShownTargets&) = delete;
  ShownTargets& operator=(const ShownTargets&) = delete;

 private:
  Host& host_;
  const TargetSource& source_;
};

}  // namespace rivo
