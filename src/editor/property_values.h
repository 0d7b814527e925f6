#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace rivo {

// How the property rows show values and read what was typed. Texts are
// bytes of the workstation code page.

// A value as a text row shows it: whole below 29 bytes, else its first 24
// bytes followed by "...", taking a 25th where the 24 would end inside a
// double-byte character.
std::string ShownValue(std::string_view bytes);

// A matrix line's text as its row shows it: whole up to 26 characters,
// else the first 23 followed by "...".
std::string ShownLineValue(std::string_view bytes);

// A colour typed as three numbers: the full-width comma of the code page
// and "." are taken as ",", then the numbers are red, green and blue (each
// its low 8 bits).
Colour ParseTypedColour(std::string_view bytes);

// An address typed in dotted form: "," and the full-width full stop of the
// code page are taken as "."; what does not read as an address gives
// 255.255.255.255.
Ipv4 ParseTypedAddress(std::string_view bytes);

// A percent value typed, limited to 0..100.
int32_t ParseTypedPercent(std::string_view bytes);

}  // namespace rivo
