#pragma once

#include <string>
#include <string_view>

#include "project/item_io.h"

namespace rivo {

// The installation sections shared by the project file and the KVM seat file.

enum class InputLineName { kWith, kWithout };

// One "InNodes" line of an input: a relayed camera, an RTSP source or a
// multicast encoder channel, with its planned ports and its hotkey.
std::string InputLine(const DesignModel& model, const InputNode& input, const UiSettings& settings,
                      InputLineName name);

// "address-channel", or "address-IPC" for a relayed camera's input.
std::string InputRefText(const DesignModel& model, const InputRef& ref);

void WriteInputsBlock(BlockWriter& out, const DesignModel& model, const UiSettings& settings,
                      InputLineName name);
// Written only when there are multi-inputs.
void WriteMultiInputsBlock(BlockWriter& out, const DesignModel& model);

enum class GroupName { kWith, kWithout };
void WriteSignalGroupBlocks(BlockWriter& out, const DesignModel& model, GroupName name);

enum class PasswordForm { kEncrypted, kClear };
void WriteUserBlocks(BlockWriter& out, const DesignModel& model, PasswordForm form);

void WriteKvmBlocks(BlockWriter& out, const DesignModel& model);
// "Scale" and one "NodeIP" line per screen of a seat.
void WriteKvmScreens(BlockWriter& out, const KvmDef& kvm);

// Readers of the same sections, each reading a block body into the next
// record of its table (records past a table's capacity are dropped and
// reported).
void ReadInputsBody(LineSource& source, DesignModel& model, ReadReport& report);
void ReadMultiInputsBody(LineSource& source, DesignModel& model, ReadReport& report);
void ReadSignalGroupBody(LineSource& source, DesignModel& model, ReadReport& report);
void ReadUserBody(LineSource& source, DesignModel& model, bool encrypted, ReadReport& report);
void ReadKvmBody(LineSource& source, DesignModel& model, ReadReport& report);

// Reads "address", "address-channel" or "address-IPC" (channel 0).
InputRef ReadInputRef(std::string_view text);

}  // namespace rivo
