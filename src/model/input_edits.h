#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/design_model.h"

namespace rivo {

// Edits of the input table that other records follow.

// Gives input `index` a new address. Its stream texts follow: the old
// address becomes the new one, the multicast groups named for the old
// address's last two octets ("224.168.c.d", "224.169.c.d") those of the new
// one, and the multicast streams take the ports of the plan for it. So do
// the signal group members, multi-input cells and matrix input lines that
// named the input (address and channel), and the first such line of every
// switching matrix carries its stream as renamed (CarryMatrixStream).
void SetInputAddress(DesignModel& model, size_t index, Ipv4 address);

// Sets the main stream of input `index`; the first input line of every
// switching matrix that names the input gets it as its first data text.
void SetInputMainStream(DesignModel& model, size_t index, const std::string& text);

// A switch hot key as kept: trimmed, one key after "ctrl+" or "alt+", or a
// key alone as design files may hold it ("F5"; the seats take those too);
// otherwise empty. A key is one character from "!" to "~" other than "+"
// and the characters refused::kHotkey names, or F1 to F12.
std::string KeptHotkey(std::string_view text);
// The key of a hot key: the text after its last "+".
std::string_view HotkeyKey(std::string_view hotkey);
// Gives input `index` the hot key (as KeptHotkey keeps it); another input
// that had the same one loses it, so hot keys stay unique.
void SetInputHotkey(DesignModel& model, size_t index, std::string_view hotkey);

// Makes the input a member of the group when it is not, else takes it out
// (later members move down).
void ToggleGroupMember(SignalGroup& group, InputRef input);
// "Select All": every input of the table a member, in table order, and every
// multi-input in the group.
void IncludeEverything(const DesignModel& model, SignalGroup& group);
// "Cancel All": no member and no multi-input.
void IncludeNothing(SignalGroup& group);

// Puts `input` into cell `cell` of `grid`; other cells of the grid that held
// it become empty (address 0).
void PutInputInCell(MultiInput& grid, size_t cell, InputRef input);

}  // namespace rivo
