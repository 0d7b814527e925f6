#pragma once

#include <istream>
#include <ostream>
#include <string>

namespace rivo {

// Each command makes its program folder when it is missing, as the designer
// does, since transfers stage their files in its data folder.
struct NetworkCommand {
  std::string home;
  std::string bind;  // dotted address; the sockets bind to it
  bool yes = false;  // publish: answer every question with OK
  // Without --yes a question is read from `answers`, and only when standard
  // input is a terminal; with no terminal it counts as Cancel unasked.
  std::istream* answers = nullptr;
  bool terminal = false;
};

// `discover`: runs a scan (inputs, outputs or both) and prints the
// discovered nodes and the input entries, one per line.
int RunDiscover(const NetworkCommand& command, bool inputs, bool outputs, std::ostream& out,
                std::ostream& err);

// `publish FILE`: loads the design, scans for nodes and publishes it, one
// line per step. Exit status 0 only when the publication succeeded.
int RunPublish(const NetworkCommand& command, const std::string& file, std::ostream& out,
               std::ostream& err);

// `download`: fetches the design a panel runs (the first that answers, or
// `node`, which must answer the scan as a node that runs a design) with its
// pictures; the design is written to `out_file` and the pictures beside it.
int RunDownload(const NetworkCommand& command, const std::string& node,
                const std::string& out_file, std::ostream& out, std::ostream& err);

}  // namespace rivo
