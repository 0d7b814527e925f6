/*
 * Records which output node relays each camera input, and after every bind or release passes the
 * camera's input record to CarryMatrixStream so the matrices follow the change. Release stores a
 * default `Ipv4()`; `ReleaseCamerasOf` and `CountRelayedCameras` match cameras by type and relay
 * address.
 */
#include "model/camera_relays.h"

#include <algorithm>

#include "model/matrix_lines.h"

namespace rivo {

bool IsCamera(const InputNode& input) { return input.type == "I"; }

void BindCamera(DesignModel& model, size_t camera, Ipv4 relay) {
  if (camera >= model.inputs.size()) return;
  model.inputs[camera].relay_address = relay;
  CarryMatrixStream(model, model.inputs[camera]);
}

void ReleaseCamera(DesignModel& model, size_t camera) {
  if (camera >= model.inputs.size()) return;
  model.inputs[camera].relay_address = Ipv4();
  CarryMatrixStream(model, model.inputs[camera]);
}

void ReleaseCamerasOf(DesignModel& model, Ipv4 relay) {
  // A zero relay would match every camera that has no relay and rewrite each one's matrix lines,
  // so it is refused.
  if (relay.IsZero()) return;
  for (size_t i = 0; i < model.inputs.size(); ++i) {
    const InputNode& input = model.inputs[i];
    if (IsCamera(input) && input.relay_address == relay) ReleaseCamera(model, i);
  }
}

int32_t CountRelayedCameras(const DesignModel& model, Ipv4 relay) {
  return static_cast<int32_t>(std::count_if(
      model.inputs.begin(), model.inputs.end(),
      [relay](const InputNode& input) { return IsCamera(input) && input.relay_address == relay; }));
}

}  // namespace rivo
