/*
 * Implements a windowless Host that tests drive by hand. Events are queued through Push and its
 * helpers, and NextEvent drains that queue before asking the optional source for more. AdvanceTime
 * turns timer deadlines into kTimer events in time order. Presents copy device rectangles into a
 * kept surface that tests can read. One mutex guards the queue, timers, clock, pointer and kept
 * frame, so Post and Push can come from another thread.
 */
#include "platform/headless_host.h"

#include <algorithm>
#include <cstring>

namespace rivo {

HeadlessHost::HeadlessHost(Size client_size) : size_(client_size) {}

void HeadlessHost::Present(const Surface& frame) {
  const Rect whole{0, 0, frame.width(), frame.height()};
  // The whole frame goes through Show as well, so frames_ and last_presented_ change the same way
  // as for PresentRects.
  Show(frame, std::span<const Rect>(&whole, 1));
}

void HeadlessHost::PresentRects(const Surface& frame, std::span<const Rect> rects) {
  std::vector<Rect> device;
  // The rects arrive in logical pixels; DeviceRect maps each one to the frame's device pixels
  // before Show copies it.
  for (const Rect& r : rects)
    device.push_back(frame.DeviceRect(r));
  Show(frame, device);
}

void HeadlessHost::Show(const Surface& frame, std::span<const Rect> device) {
  std::lock_guard lock(mutex_);
  // A frame of the same size reuses the copy, so a test holding last_frame()
  // across presents keeps a valid pointer; a new copy starts black, as a
  // window does.
  if (!last_frame_ || last_frame_->width() != frame.width() ||
      last_frame_->height() != frame.height() || last_frame_->scale() != frame.scale())
    last_frame_ = std::make_unique<Surface>(frame.width(), frame.height(), frame.scale());
  // This holds only the latest present's rects: it is replaced, not appended to.
  last_presented_.assign(device.begin(), device.end());
  for (const Rect& r : device)
    last_frame_->CopyFrom(frame, r);
  // This counts every present, even one with no rects.
  ++frames_;
}

bool HeadlessHost::NextEvent(InputEvent& event) {
  while (!PollEvent(event)) {
    // A source call may queue nothing and still return true, so the loop asks again. With no
    // source, or once the source returns false, the queue stays empty and loops end as if the
    // window had closed.
    if (!source_ || !source_(*this)) return false;
  }
  return true;
}

bool HeadlessHost::PollEvent(InputEvent& event) {
  std::lock_guard lock(mutex_);
  if (queue_.empty()) return false;
  event = std::move(queue_.front());
  queue_.pop_front();
  switch (event.type) {
    case EventType::kMouseMove:
    case EventType::kLeftDown:
    case EventType::kLeftUp:
    case EventType::kLeftDoubleClick:
    case EventType::kRightDown:
    case EventType::kRightUp:
      // The pointer moves when a mouse event is taken, not when it is pushed, so PointerPosition
      // follows what the loops have consumed. Key, text, timer and other events leave it as it
      // was.
      pointer_ = event.position;
      break;
    default:
      break;
  }
  return true;
}

std::optional<Point> HeadlessHost::PointerPosition() const {
  std::lock_guard lock(mutex_);
  return pointer_;
}

void HeadlessHost::StartTimer(int id, int period_ms) {
  std::lock_guard lock(mutex_);
  // A zero or negative period would make AdvanceTime loop for ever.
  const int period = std::max(period_ms, 1);
  // Assigning replaces a running timer, so a restart ticks one period from now. For example, at
  // now 100 a period of 0 becomes 1 and the first tick falls at 101.
  timers_[id] = Timer{period, now_ms_ + period};
}

void HeadlessHost::StopTimer(int id) {
  std::lock_guard lock(mutex_);
  timers_.erase(id);
}

bool HeadlessHost::IsTimerRunning(int id) const {
  std::lock_guard lock(mutex_);
  return timers_.contains(id);
}

void HeadlessHost::Post(int id) {
  InputEvent event;
  event.type = EventType::kPosted;
  event.id = id;
  Push(event);
}

void HeadlessHost::PutBack(const InputEvent& event) {
  std::lock_guard lock(mutex_);
  // The event goes to the front, so it comes out before every event already waiting.
  queue_.push_front(event);
}

void HeadlessHost::Push(const InputEvent& event) {
  std::lock_guard lock(mutex_);
  queue_.push_back(event);
}

void HeadlessHost::Click(Point at) {
  Push(MouseEvent(EventType::kLeftDown, at));
  Push(MouseEvent(EventType::kLeftUp, at));
}

void HeadlessHost::DoubleClick(Point at) {
  // The second press arrives as the double-click itself, not as another
  // left down; SdlHost delivers the same sequence.
  Push(MouseEvent(EventType::kLeftDown, at));
  Push(MouseEvent(EventType::kLeftUp, at));
  Push(MouseEvent(EventType::kLeftDoubleClick, at));
  Push(MouseEvent(EventType::kLeftUp, at));
}

void HeadlessHost::RightClick(Point at) {
  Push(MouseEvent(EventType::kRightDown, at));
  Push(MouseEvent(EventType::kRightUp, at));
}

void HeadlessHost::MoveTo(Point at) {
  Push(MouseEvent(EventType::kMouseMove, at));
}

void HeadlessHost::PressKey(Key key, char character, bool ctrl, bool shift) {
  InputEvent event;
  event.key = key;
  event.character = character;
  event.ctrl = ctrl;
  event.shift = shift;
  event.type = EventType::kKeyDown;
  Push(event);
  event.type = EventType::kKeyUp;
  Push(event);
}

void HeadlessHost::Type(const std::string& utf8) {
  InputEvent event;
  event.type = EventType::kText;
  event.text = utf8;
  Push(event);
}

void HeadlessHost::RequestClose() {
  InputEvent event;
  event.type = EventType::kClose;
  Push(event);
}

void HeadlessHost::RequestTerminate() {
  InputEvent event;
  event.type = EventType::kTerminate;
  Push(event);
}

void HeadlessHost::AdvanceTime(int ms) {
  std::lock_guard lock(mutex_);
  // A negative ms counts as zero, so the clock never goes back.
  const int64_t until = now_ms_ + std::max(ms, 0);
  for (;;) {
    // The earliest due tick next; on a tie the lower id goes first, so runs
    // are repeatable.
    auto due = timers_.end();
    // Each tick rescans all timers. The strict < keeps the first match in the map's id order on a
    // tie. For example, id 1 every 50 and id 2 every 25 over 100 ms tick as 2@25, 1@50, 2@50,
    // 2@75, 1@100, 2@100.
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
      if (it->second.next_ms <= until &&
          (due == timers_.end() || it->second.next_ms < due->second.next_ms))
        due = it;
    if (due == timers_.end()) break;
    now_ms_ = due->second.next_ms;
    // The next deadline is set before the scan repeats, so one call can queue several ticks from
    // one timer. A period of 30 over 100 ms ticks at 30, 60 and 90.
    due->second.next_ms += due->second.period_ms;
    InputEvent tick;
    tick.type = EventType::kTimer;
    tick.id = due->first;
    queue_.push_back(tick);
  }
  // The clock ends at `until` even when the last tick was earlier, so later StartTimer calls count
  // from there.
  now_ms_ = until;
}

void HeadlessHost::HideTargets(const TargetSource& source) {
  const auto last = std::find(shown_.rbegin(), shown_.rend(), &source);
  // Only the most recent registration of `source` is removed, so nested shows of the same source
  // unwind innermost first. A source that was never shown is ignored.
  if (last != shown_.rend()) shown_.erase(std::next(last).base());
}

TargetList HeadlessHost::Targets() const {
  TargetList list;
  // Only the most recently shown source is asked.
  if (!shown_.empty()) shown_.back()->ListTargets(list);
  return list;
}

}  // namespace rivo
