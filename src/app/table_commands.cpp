/*
 * Runs the inputs and users commands. Usage is checked before any file is touched, and each usage
 * fault returns 2. A command-only workspace is then prepared and its data folder moved beside the
 * project. The project is loaded, and the table is either written out as CSV or read from CSV,
 * merged and saved back over the project. Each failure is reported on err with the program's
 * prefix and returns 1.
 */
#include "app/table_commands.h"

#include "app/project_commands.h"
#include "app/start_up.h"
#include "app/workspace.h"
#include "model/value_text.h"
#include "platform/program_paths.h"

namespace rivo {

int RunTableCommand(const TableCommand& command, std::ostream& out, std::ostream& err) {
  // The table's name also serves as the plural noun in every message below.
  const char* what = command.table == InstallationTable::kInputs ? "inputs" : "users";
  const bool import = command.action == "import";
  if (!import && command.action != "export") {
    err << "rivo-designer: " << what << " needs export or import, not '" << command.action
        << "' (try --help)\n";
    return 2;
  }
  if (!import && command.skip_bad) {
    err << "rivo-designer: option '--skip-bad' goes with " << what << " import only (try --help)\n";
    return 2;
  }
  // Through a link or a second name too: an export would write the table
  // over the project.
  if (SameFile(command.project, command.csv)) {
    err << "rivo-designer: " << what << " " << command.action << ": CSV '" << command.csv
        << "' is the file PROJECT names (try --help)\n";
    return 2;
  }
  Workspace workspace(command.home);
  PrepareWorkspaceForCommands(workspace);
  // The project is changed where it lies: its pictures are the ones beside
  // it, and so is the picture list it is saved with.
  const size_t slash = command.project.find_last_of('/');
  // For example "work/a.prj" gives "work/", and a bare "a.prj" gives "./", so that picture names
  // resolve beside the project.
  workspace.paths.data = slash == std::string::npos ? "./" : command.project.substr(0, slash + 1);
  ReadReport report;
  if (!LoadDesignFile(workspace, command.project, report, err)) return 1;
  DesignModel& model = *workspace.model;
  const CodePage& code_page = *workspace.code_page;
  if (!import) {
    if (FileResult written = WriteTableCsv(command.csv, command.table, model, code_page);
        !written) {
      err << "rivo-designer: cannot write " << written.Describe() << "\n";
      return 1;
    }
    const bool inputs = command.table == InstallationTable::kInputs;
    const size_t rows = inputs ? model.inputs.size() : model.users.size();
    out << "Wrote " << Counted(static_cast<int64_t>(rows), inputs ? "input" : "user", what)
        << " to " << command.csv << "\n";
    return 0;
  }
  // Without --skip-bad the read is asked to refuse on any bad row; the refused rows are still
  // listed below before the command gives up.
  const BadRows bad_rows = command.skip_bad ? BadRows::kSkip : BadRows::kRefuseAll;
  const FileContent<CsvImport> read =
      ReadTableCsv(command.csv, command.table, model, code_page, bad_rows);
  if (!read) {
    err << "rivo-designer: cannot read " << DescribeFileError(read.error()) << "\n";
    return 1;
  }
  for (const CsvRefusal& refusal : read->refused) {
    err << "rivo-designer: " << command.csv << ": line " << refusal.line << ": "
        << English(refusal.reason) << "\n";
  }
  // With refusals and no --skip-bad, the project is never saved. With --skip-bad, the refused rows
  // are only reported and the rest are saved.
  if (!read->refused.empty() && !command.skip_bad) {
    err << "rivo-designer: " << command.project << " left as it was (--skip-bad takes the "
        << "other rows)\n";
    return 1;
  }
  // The project is saved over the same path it was loaded from.
  if (!SaveDesignFile(workspace, command.project, command.project, report, err)) return 1;
  out << command.project << ": " << read->added << " added, " << read->updated << " updated";
  // This is reached only with --skip-bad, because any refusal without it has already returned 1.
  if (!read->refused.empty()) out << ", " << read->refused.size() << " left out";
  out << "\n";
  return 0;
}

}  // namespace rivo
