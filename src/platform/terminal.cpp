/*
 * Reports whether standard input's descriptor is a terminal.
 */
#include "platform/terminal.h"

#include <unistd.h>

namespace rivo {

bool StandardInputIsTerminal() {
  return isatty(STDIN_FILENO) == 1;
}

}  // namespace rivo
