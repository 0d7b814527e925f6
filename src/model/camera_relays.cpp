#include "model/camera_relays.h"

#include <algorithm>

#include "model/matrix_lines.h"

namespace rivo {

bool IsCamera(const InputNode& input) { return input.type == "I"; }

void BindCamera(DesignModel& model, size_t camera, Ipv4 relay) {
  if (camera >= model.inputs.size()) return;
  InputNode& input = model.inputs[camera];
  input.relay_address = relay;
  const std::string& pair = input.stream_pair;
  SetMatrixInputLineText(model, input.address, pair.substr(0, pair.find(',')));
}

void ReleaseCamera(DesignModel& model, size_t camera) {
  if (camera >= model.inputs.size()) return;
  InputNode& input = model.inputs[camera];
  input.relay_address = Ipv4();
  SetMatrixInputLineText(model, input.address, input.main_stream);
}

void ReleaseCamerasOf(DesignModel& model, Ipv4 relay) {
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
