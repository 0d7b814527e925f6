/*
 * Puts a scale between a device-pixel host and the program. Sizes, event positions and the pointer
 * go down to logical pixels on the way in, while put-back events and target lists go up to device
 * pixels on the way out; everything else passes straight through. Target wrappers live in shown_
 * from ShowTargets until the matching HideTargets.
 */
#include "platform/scaled_host.h"

#include <algorithm>
#include <cmath>

namespace rivo {

Size ScaledHost::ClientSize() const {
  const Size device = host_.ClientSize();
  // This truncates, so a 2561-pixel width at scale 2 gives 1280.
  return Size{static_cast<int32_t>(device.width / scale_),
              static_cast<int32_t>(device.height / scale_)};
}

Point ScaledHost::ToLogical(Point device) const {
  // Flooring rather than truncating keeps a device x of -1 at scale 2 at logical -1, outside the
  // window instead of on column 0.
  return Point{static_cast<int32_t>(std::floor(device.x / scale_)),
               static_cast<int32_t>(std::floor(device.y / scale_))};
}

// The device point that ToLogical takes back to `logical`.
Point ScaledHost::ToDevice(Point logical) const {
  // Rounding up makes the round trip exact: at scale 1.5, logical 3 gives ceil(4.5)=5, and
  // floor(5/1.5) is 3 again.
  return Point{static_cast<int32_t>(std::ceil(logical.x * scale_)),
               static_cast<int32_t>(std::ceil(logical.y * scale_))};
}

void ScaledHost::PutBack(const InputEvent& event) {
  InputEvent device = event;
  // The host below returns this event through NextEvent, which maps it to logical pixels again, so
  // it must go back in device pixels.
  device.position = ToDevice(event.position);
  host_.PutBack(device);
}

bool ScaledHost::NextEvent(InputEvent& event) {
  if (!host_.NextEvent(event)) return false;
  event.position = ToLogical(event.position);
  return true;
}

bool ScaledHost::PollEvent(InputEvent& event) {
  if (!host_.PollEvent(event)) return false;
  event.position = ToLogical(event.position);
  return true;
}

std::optional<Point> ScaledHost::PointerPosition() const {
  const std::optional<Point> device = host_.PointerPosition();
  if (!device) return std::nullopt;
  return ToLogical(*device);
}

void ScaledHost::ScaledTargets::ListTargets(TargetList& list) const {
  TargetList logical;
  source_.ListTargets(logical);
  list = logical.Scaled(scale_);
}

void ScaledHost::ShowTargets(const TargetSource& source) {
  shown_.push_back(std::make_unique<ScaledTargets>(source, scale_));
  host_.ShowTargets(*shown_.back());
}

void ScaledHost::HideTargets(const TargetSource& source) {
  const auto last = std::find_if(shown_.rbegin(), shown_.rend(),
                                 [&source](const auto& s) { return &s->source() == &source; });
  if (last == shown_.rend()) return;
  host_.HideTargets(**last);
  // next(last).base() is the forward iterator to the element that last points at.
  shown_.erase(std::next(last).base());
}

Surface FrameFor(const Host& host) {
  const Size size = host.ClientSize();
  const double scale = host.Scale();
  // At scale 2, a 1280 by 800 logical area gives a 2560 by 1600 frame.
  return Surface(static_cast<int>(std::lround(size.width * scale)),
                 static_cast<int>(std::lround(size.height * scale)), scale);
}

int InterfaceScaleFor(int chosen, int device_width) {
  if (chosen >= 1 && chosen <= 4) return chosen;
  // For example, chosen 0 on a 3840-wide screen gives 2.
  return device_width >= 3200 ? 2 : 1;
}

}  // namespace rivo
