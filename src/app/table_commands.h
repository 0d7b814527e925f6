#pragma once

#include <ostream>
#include <string>

#include "project/installation_csv.h"

namespace rivo {

// What `inputs` and `users` are asked to do.
struct TableCommand {
  std::string home;
  InstallationTable table = InstallationTable::kInputs;
  std::string action;  // "export" or "import"
  std::string project;
  std::string csv;
  bool skip_bad = false;
};

// `inputs export PROJECT OUT.csv` writes the project's table; `inputs import
// PROJECT IN.csv` merges the file into the project and saves it, naming
// every refused row by its line; with a refused row nothing is saved unless
// `--skip-bad` takes the good ones. The same for `users`. 0 done, 1 the job
// failed (a file, a refused row), 2 bad usage (also a CSV that is the
// project file itself).
int RunTableCommand(const TableCommand& command, std::ostream& out, std::ostream& err);

}  // namespace rivo
