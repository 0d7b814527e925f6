#pragma once

#include <memory>
#include <string>

#include "platform/host.h"

namespace rivo {

// The real window: maximised, painted wholly by the program, its events
// turned into InputEvents. Closing it through the window manager arrives as
// EventType::kClose; SIGTERM or SIGINT (how a session ends the programs
// still running at log-out) as EventType::kTerminate. Keys outside Key are
// not reported. A timer's ticks do not pile up while the program is busy:
// one waiting tick stands for all that fell due. SDL is process-wide, so
// there is one SdlHost at a time.
class SdlHost : public Host {
 public:
  // Opens the window titled `title` (UTF-8), or returns null with `error`
  // filled when there is no display. Returns once the window manager has
  // settled the window's size, which ClientSize() keeps from then on. Without
  // a window manager (a bare X server) the window covers the usable screen.
  static std::unique_ptr<SdlHost> Open(const std::string& title, std::string* error);
  ~SdlHost() override;

  Size ClientSize() const override;
  void Present(const Surface& frame) override;
  void PresentRects(const Surface& frame, std::span<const Rect> rects) override;
  bool NextEvent(InputEvent& event) override;
  bool PollEvent(InputEvent& event) override;
  void StartTimer(int id, int period_ms) override;
  void StopTimer(int id) override;
  void Post(int id) override;
  void PutBack(const InputEvent& event) override;
  void Minimise() override;
  void SetTextInput(bool enabled) override;
  std::optional<Point> PointerPosition() const override;

 private:
  SdlHost();
  bool TakePutBack(InputEvent& event);
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace rivo
