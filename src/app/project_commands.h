#pragma once

#include <ostream>
#include <string>

namespace rivo {

// `check FILE`: loads a project file and prints what it holds, the pictures
// it names and whether they exist, and what had to be left out.
int RunCheck(const std::string& home, const std::string& file, std::ostream& out,
             std::ostream& err);

// `resave IN OUT`: loads IN and saves it as OUT with the program's own writer.
int RunResave(const std::string& home, const std::string& in, const std::string& out_path,
              std::ostream& out, std::ostream& err);

}  // namespace rivo
