#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "platform/geometry.h"

namespace rivo {

struct ReplayOptions {
  std::string home;
  std::string script;
  std::string project;  // empty: the working project
  int width = 1920;     // 200 to 8192, as the height
  int height = 1080;
  // The address the bind address dialog offers; none: no network at all.
  std::optional<Ipv4> bind;
  std::string translation_file;  // empty: the one "local.txt" names
};

// `replay SCRIPT`: runs the designer's window headless on the program
// folder and hands it the script's events whenever a loop of it (the
// window's, a dialog's) waits for input. Nothing is written but what the
// script's own events save, its shots and its saves; the exit procedure
// runs only when the script asks for it ("Save then Exit"), and a dialog
// still open at the end is answered Cancel. Returns 2 for a script line
// that cannot be read (before anything runs), 1 when the script or the
// design cannot be read or a file cannot be written, else 0.
int RunReplay(const ReplayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace rivo
