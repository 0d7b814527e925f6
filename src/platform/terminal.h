#pragma once

namespace rivo {

// Whether standard input is a terminal, where a user can answer a question;
// a pipe, a file or /dev/null cannot.
bool StandardInputIsTerminal();

}  // namespace rivo
