#pragma once

#include <ostream>
#include <string>

#include "app/workspace.h"
#include "project/item_io.h"

namespace rivo {

// Reads the project file a command was given into the workspace's design,
// leaving every file as it is. False, with one line on `err`, when the file
// cannot be read or holds nothing of a design ("not a project file"): a
// command never works on such a file as on an empty design.
bool LoadDesignFile(Workspace& workspace, const std::string& file, ReadReport& report,
                    std::ostream& err);

// The workspace set up for a command, with `file` read into its design.
bool LoadForCommand(Workspace& workspace, const std::string& file, ReadReport& report,
                    std::ostream& err);

// Saves the design read from `in` as `out_path` as the designer saves a
// project; says on `err` what the design lost on the way (pictures not in
// the data folder, records beyond the tables, translations of another
// program folder). False, with one line, when it cannot be written.
bool SaveDesignFile(Workspace& workspace, const std::string& in, const std::string& out_path,
                    const ReadReport& report, std::ostream& err);

// Whether `check` fails a file that was not read as it stands.
enum class CheckMode { kReport, kStrict };

// `check FILE`: loads a project file and prints what it holds, the pictures
// it names and whether they exist, what had to be left out and the lines
// that were ignored. With kStrict anything left out or ignored fails it.
int RunCheck(const std::string& home, const std::string& file, CheckMode mode, std::ostream& out,
             std::ostream& err);

// `resave IN OUT`: loads IN and saves it as OUT with the program's own writer.
int RunResave(const std::string& home, const std::string& in, const std::string& out_path,
              std::ostream& out, std::ostream& err);

}  // namespace rivo
