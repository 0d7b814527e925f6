#pragma once

#include <string>

#include "platform/file_result.h"
#include "project/item_io.h"

namespace rivo {

// The name of a seat's configuration file in the data folder.
std::string KvmSeatFileName(int32_t seat);

// The configuration a KVM seat's nodes need: the seat's own screens and
// users, the inputs, multi-inputs and signal groups, the walls, every seat,
// and the users with their passwords in clear.
std::string KvmSeatText(const DesignModel& model, const ProjectEnv& env, int32_t seat);

// Writes KvmSeatText to the data folder; a failure says why.
FileResult WriteKvmSeatFile(const DesignModel& model, const ProjectEnv& env, int32_t seat);

}  // namespace rivo
