#pragma once

namespace rivo::testing {

// Makes the painter use only the fonts the tests were made with, whatever
// else the machine has installed. Call before the first text is painted.
void PinFonts();

}  // namespace rivo::testing
