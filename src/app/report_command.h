#pragma once

#include <ostream>
#include <string>

namespace rivo {

// `report PROJECT --out FILE.pdf`: the installation's documentation as a PDF
// file: a title page with the design's counts and the date, every page of
// the design as the panel shows it, each video wall's grid and docks, the
// KVM seats, inputs, signal groups, multi-inputs, users (never a password)
// and pictures. Captions in the language of `translation_file` (empty: the
// one the program folder names). 0 written, 1 a file could not be read or
// written.
int RunReport(const std::string& home, const std::string& project, const std::string& out_path,
              const std::string& translation_file, std::ostream& out, std::ostream& err);

}  // namespace rivo
