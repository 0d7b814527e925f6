#pragma once

#include <functional>
#include <string>
#include <string_view>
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
//
// A file is read as spreadsheets write it (csv_text.h: a byte-order mark,
// CR LF, quoted fields). Its header line finds the columns by their names
// in any case and order; an input's address and channel and a user's name
// are required, and a column left out leaves that field of every record
// as it was. A file without a header line has every column in the order
// above.
enum class InstallationTable { kInputs, kUsers };

// What importing a table did, or would have done.
struct CsvRefusal {
  int line = 0;  // from 1, the header being line 1
  Wording reason;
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

// Merges the text of a file into the design: a row names an input by its
// address and channel, a user by its name; a row that matches updates that
// record, any other adds one. Texts are cleaned as the design file's writer
// cleans them before they are matched, so a second import of the same file
// changes nothing. A row that breaks a rule (an address that is none, a
// channel beyond 3, a character its field cannot hold: a separator, a line
// break or another control character, one the code page has no place for;
// a hot key that is no key, a snapshot address that is none, a level beyond
// 1 to 254, a page, group, panel or seat the design does not have, a record
// named twice, a full table) is refused with its line number and why, and
// so is a header that names no column or lacks a required one. With any
// row refused and kRefuseAll, nothing changes. The administrator's row is
// passed over: it keeps every right.
CsvImport ImportTableCsv(InstallationTable table, DesignModel& model, std::string_view text,
                         const CodePage& code_page, BadRows bad_rows);

// The same through files.
FileResult WriteTableCsv(const std::string& path, InstallationTable table,
                         const DesignModel& model, const CodePage& code_page);
FileContent<CsvImport> ReadTableCsv(const std::string& path, InstallationTable table,
                                    DesignModel& model, const CodePage& code_page,
                                    BadRows bad_rows);

// "line 3: reason; line 7: reason", the first `shown` of them and how many
// more, each worded by `words` (`English` for the command line, the
// translation for the window).
std::string DescribeRefusals(const std::vector<CsvRefusal>& refused,
                             const std::function<std::string(const Wording&)>& words,
                             size_t shown = 5);

}  // namespace rivo
