#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/host.h"
#include "platform/surface.h"

namespace rivo {

// A host without a window. Tests queue events, advance the timers by hand
// and read the last presented frame; NextEvent returns false once the queue
// is empty, which ends every loop as if the window had closed.
class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(Size client_size);

  Size ClientSize() const override { return size_; }
  void Present(const Surface& frame) override;
  bool NextEvent(InputEvent& event) override;
  bool PollEvent(InputEvent& event) override { return NextEvent(event); }
  void StartTimer(int id, int period_ms) override;
  void StopTimer(int id) override;
  void Post(int id) override;
  void Minimise() override { minimised_ = true; }
  void SetTextInput(bool enabled) override { text_input_ = enabled; }
  // Where the last mouse event taken from the queue happened, as the real
  // pointer is where it last moved or clicked; nothing before the first.
  std::optional<Point> PointerPosition() const override;

  // Queues an event.
  void Push(const InputEvent& event);
  // Conveniences for the common events.
  void Click(Point at);        // left down and up
  void DoubleClick(Point at);  // left down, up, double-click, up
  void RightClick(Point at);   // right up
  void MoveTo(Point at);
  void PressKey(Key key, char character = 0, bool ctrl = false, bool shift = false);
  void Type(const std::string& utf8);
  void RequestClose();
  // Moves the clock on by `ms`, queueing the ticks of every running timer
  // that fall due, in time order.
  void AdvanceTime(int ms);

  // The last presented frame, or null before the first one.
  const Surface* last_frame() const { return last_frame_.get(); }
  int frames_presented() const { return frames_; }
  bool minimised() const { return minimised_; }
  bool text_input() const { return text_input_; }
  bool IsTimerRunning(int id) const;

 private:
  struct Timer {
    int period_ms;
    int64_t next_ms;
  };
  Size size_;
  mutable std::mutex mutex_;
  std::deque<InputEvent> queue_;
  std::map<int, Timer> timers_;
  int64_t now_ms_ = 0;
  std::unique_ptr<Surface> last_frame_;
  int frames_ = 0;
  bool minimised_ = false;
  bool text_input_ = false;
  std::optional<Point> pointer_;
};

}  // namespace rivo
