#pragma once

#include <memory>
#include <vector>

#include "platform/host.h"
#include "platform/surface.h"

namespace rivo {

// A host seen at an interface scale: its size, the mouse positions and the
// pointer in logical pixels, `scale` device pixels each. The window is laid
// out and painted in logical pixels on frames of the device's own pixels
// (FrameFor), so at 2 on a dense screen nothing gets tiny and text and lines
// stay sharp.
class ScaledHost : public Host {
 public:
  ScaledHost(Host& host, double scale) : host_(host), scale_(scale > 0 ? scale : 1.0) {}

  Size ClientSize() const override;
  double Scale() const override { return scale_; }
  void Present(const Surface& frame) override { host_.Present(frame); }
  void PresentRects(const Surface& frame, std::span<const Rect> rects) override {
    host_.PresentRects(frame, rects);
  }
  bool NextEvent(InputEvent& event) override;
  bool PollEvent(InputEvent& event) override;
  void StartTimer(int id, int period_ms) override { host_.StartTimer(id, period_ms); }
  void StopTimer(int id) override { host_.StopTimer(id); }
  void Post(int id) override { host_.Post(id); }
  void PutBack(const InputEvent& event) override;
  void Minimise() override { host_.Minimise(); }
  void SetTextInput(bool enabled) override { host_.SetTextInput(enabled); }
  std::optional<Point> PointerPosition() const override;
  // The host below is shown the targets in its own pixels.
  void ShowTargets(const TargetSource& source) override;
  void HideTargets(const TargetSource& source) override;

 private:
  // A source's targets at the host's scale.
  class ScaledTargets : public TargetSource {
   public:
    ScaledTargets(const TargetSource& source, double scale) : source_(source), scale_(scale) {}
    void ListTargets(TargetList& list) const override;
    const TargetSource& source() const { return source_; }

   private:
    const TargetSource& source_;
    double scale_;
  };

  Point ToLogical(Point device) const;
  Point ToDevice(Point logical) const;

  Host& host_;
  double scale_;
  std::vector<std::unique_ptr<ScaledTargets>> shown_;
};

// A frame the size of `host`'s client area, at its scale.
Surface FrameFor(const Host& host);

// The interface scale for a screen `device_width` pixels wide: `chosen` when
// it is 1 to 4, else 2 from 3200 pixels on and 1 below.
int InterfaceScaleFor(int chosen, int device_width);

}  // namespace rivo
