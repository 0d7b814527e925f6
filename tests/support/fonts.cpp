/*
 * Points fontconfig at the tests' font configuration, overriding any earlier setting.
 */
#include "support/fonts.h"

#include <cstdlib>

namespace rivo::testing {

void PinFonts() {
  ::setenv("FONTCONFIG_FILE", RIVO_FONTS_CONF, 1);
}

}  // namespace rivo::testing
