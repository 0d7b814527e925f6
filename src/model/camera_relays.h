#pragma once

#include <cstddef>
#include <cstdint>

#include "model/design_model.h"

namespace rivo {

// A camera input (type "I") can be relayed by one output node, which
// multicasts the camera's streams under the camera's planned addresses.
// Binding and releasing also rewrite the first data text of the camera's
// input line in every matrix in use that switches something
// (CarryMatrixStream).

bool IsCamera(const InputNode& input);

// Gives camera `camera` the relay `relay`; the matrices get the first address
// of its stream pair.
void BindCamera(DesignModel& model, size_t camera, Ipv4 relay);
// Takes the camera off its relay; the matrices get its own main stream.
void ReleaseCamera(DesignModel& model, size_t camera);
// Releases every camera `relay` relays.
void ReleaseCamerasOf(DesignModel& model, Ipv4 relay);

// Number of cameras relayed by `relay`.
int32_t CountRelayedCameras(const DesignModel& model, Ipv4 relay);

}  // namespace rivo
