#pragma once

#include <string>
#include <vector>

#include "model/design_model.h"
#include "platform/code_page.h"
#include "platform/file_result.h"

namespace rivo {

// The installation's input table and user table as comma-separated files
// (UTF-8, a header line first), for installers who keep hundreds of
// encoders or users in a spreadsheet.
//
// Inputs: address, channel, name, main stream, sub stream, snapshot
// address, hot key. Users: name, level, mark, share, pages, signal groups,
// panels, push seats, login seats; the lists are numbers joined by "|"
// (pages from 1, groups and seats from 0, panels as "UUID_rights" as the
// project file writes them). Passwords are never written to such a file:
// a user new to the design starts without one, as "New User" makes it.
enum class InstallationTable { kInputs, kUsers };

// What importing a table did, or would have done.
struct CsvRefusal {
  int line = 0;  // from 1, the header being line 1
  std::string reason;
};
struct CsvImport {
  std::vector<CsvRefusal> refused;
  int added = 0;
  int updated = 0;
  bool changed = false;  // the design was changed
};

// Whether an import with refused rows takes the good ones (kSkip) or
// changes nothing (kRefuseAll).
enum class BadRows { kRefuseAll, kSkip };

// The table as lines of the file.
std::vector<std::string> ExportTableCsv(InstallationTable table, const DesignModel& model,
                                        const CodePage& code_page);

// Merges the lines of a file into the design: a row names an input by its
// address and channel, a user by its name; a row that matches updates that
// record, any other adds one. A row that breaks a rule (an address that is
// none, a channel beyond 3, a character its field cannot hold, a hot key
// that is not "ctrl+KEY" or "alt+KEY", a level beyond 1 to 254, a page,
// group, panel or seat the design does not have, a record named twice, a
// full table) is refused with its line number and why. With any row refused
// and kRefuseAll, nothing changes. The administrator's row is passed over:
// it keeps every right.
CsvImport ImportTableCsv(InstallationTable table, DesignModel& model,
                         const std::vector<std::string>& lines, const CodePage& code_page,
                         BadRows bad_rows);

// The same through files.
FileResult WriteTableCsv(const std::string& path, InstallationTable table,
                         const DesignModel& model, const CodePage& code_page);
FileContent<CsvImport> ReadTableCsv(const std::string& path, InstallationTable table,
                                    DesignModel& model, const CodePage& code_page,
                                    BadRows bad_rows);

// "line 3: reason; line 7: reason" (English), the first `shown` of them and
// how many more.
std::string DescribeRefusals(const std::vector<CsvRefusal>& refused, size_t shown = 5);

}  // namespace rivo
