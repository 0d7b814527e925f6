#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace rivo {

// Characters a typed text may not hold because of where it is stored: the
// separators of the field of a file line or a command it ends up in, which
// would cut it in two or open a block. The edit box refuses them, naming
// them, and an imported table refuses a row that holds one.
namespace refused {
// An input's or a multi-input's name is one field of a ","-separated line.
inline constexpr std::string_view kInputName = ",";
// A signal group's name is read back into ","-separated label lists.
inline constexpr std::string_view kGroupName = ",";
// The seats get every hot key in one command, "hotkey&F1#F2".
inline constexpr std::string_view kHotkey = "#&";
// A stream address is a ","-separated field of the input lines, stands at
// the end of a line (where a brace would open or close a block) and goes
// into the ";"-separated texts of the matrix lines.
inline constexpr std::string_view kStreamAddress = ",;{}";
// A picture name is one entry of the "|"-separated picture list.
inline constexpr std::string_view kPictureName = "|";
}  // namespace refused

// The characters of `refused` that `text` holds, each once, in the order of
// `refused`; empty when there are none.
std::string RefusedCharacters(std::string_view text, std::string_view refused);

// A typed number held within [low, high]: read as a decimal integer (no
// digits read as 0), then clamped.
int32_t ClampedNumber(std::string_view text, int32_t low, int32_t high);

// A snapshot address as the input lines hold it: a dotted quad, alone or
// followed by ":PORT" (the multicast plan sets the port whenever the design
// is saved).
bool IsSnapshotAddress(std::string_view text);
// Whether a button may switch to page `page`: one of the pages a design can
// have. A file naming another is read as naming none.
bool IsSwitchablePage(int32_t page);

// An address as a user types it: "," and the ideographic full stop (UTF-8)
// count as "."; nothing unless the rest is a dotted quad.
std::optional<Ipv4> TypedAddress(std::string_view utf8);

}  // namespace rivo
