#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/host.h"
#include "platform/surface.h"

namespace rivo {

// A host without a window. Tests queue events, advance the timers by hand
// and read the last presented frame; NextEvent returns false once the queue
// is empty (and the source, if any, has nothing more), which ends every loop
// as if the window had closed.
class HeadlessHost : public Host {
 public:
  // Gives more events once the queue has run dry: it queues them, or does
  // work of its own at that point of the stream, and returns false when it
  // has nothing left. Called on the waiting loop's thread.
  using Source = std::function<bool(HeadlessHost&)>;

  explicit HeadlessHost(Size client_size);

  Size ClientSize() const override { return size_; }
  void Present(const Surface& frame) override;
  // Copies only `rects` into the frame it keeps, as a window keeps what is
  // not presented again.
  void PresentRects(const Surface& frame, std::span<const Rect> rects) override;
  // The next queued event; with the queue empty, what the source gives.
  bool NextEvent(InputEvent& event) override;
  // Only what is queued already: the source is asked when a loop waits,
  // never while a long job looks in passing, so its events reach whatever
  // waits once the job is done (as a user waits for it).
  bool PollEvent(InputEvent& event) override;
  void StartTimer(int id, int period_ms) override;
  void StopTimer(int id) override;
  void Post(int id) override;
  void PutBack(const InputEvent& event) override;
  void Minimise() override { minimised_ = true; }
  void SetTextInput(bool enabled) override { text_input_ = enabled; }
  // Where the last mouse event taken from the queue happened, as the real
  // pointer is where it last moved or clicked; nothing before the first.
  std::optional<Point> PointerPosition() const override;
  void ShowTargets(const TargetSource& source) override { shown_.push_back(&source); }
  void HideTargets(const TargetSource& source) override;
  // The targets of the loop that waits for events now; none when nothing
  // shows any.
  TargetList Targets() const;

  // Queues an event.
  void Push(const InputEvent& event);
  void SetSource(Source source) { source_ = std::move(source); }
  // Conveniences for the common events.
  void Click(Point at);        // left down and up
  void DoubleClick(Point at);  // left down, up, double-click, up
  void RightClick(Point at);   // right down and up
  void MoveTo(Point at);
  void PressKey(Key key, char character = 0, bool ctrl = false, bool shift = false);
  void Type(const std::string& utf8);
  void RequestClose();      // as the window manager's close
  void RequestTerminate();  // as SIGTERM
  // Moves the clock on by `ms`, queueing the ticks of every running timer
  // that fall due, in time order.
  void AdvanceTime(int ms);

  // The last presented frame, or null before the first one.
  const Surface* last_frame() const { return last_frame_.get(); }
  int frames_presented() const { return frames_; }
  // The device rectangles the last present copied.
  const std::vector<Rect>& last_presented() const { return last_presented_; }
  bool minimised() const { return minimised_; }
  bool text_input() const { return text_input_; }
  bool IsTimerRunning(int id) const;

 private:
  void Show(const Surface& frame, std::span<const Rect> device);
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
  std::vector<Rect> last_presented_;
  bool minimised_ = false;
  bool text_input_ = false;
  std::optional<Point> pointer_;
  std::vector<const TargetSource*> shown_;
  Source source_;
};

}  // namespace rivo
