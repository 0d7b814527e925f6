/*
 * Runs the designer in its window. It first asks for a bind address when the machine has any, then
 * prepares the design, runs the main window and turns its exit report into stderr messages and an
 * exit status. Run keeps that order; RunWindow prints the notes gathered in the workspace,
 * including the one ChooseBindAddress adds when local.txt cannot be written.
 */
#include "app/designer_app.h"

#include "app/local_file.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "platform/scaled_host.h"
#include "platform/surface.h"
#include "ui/login_dialog.h"

namespace rivo {

bool CMyRivoDesignerApp::ChooseBindAddress() {
  // With no local address there is nothing to choose, so the dialog is skipped and the design
  // runs.
  if (workspace_.local_addresses.empty()) return true;
  const LocalFile local = ReadLocalFile(workspace_.paths.ProgramFile("local.txt"));
  CLoginDlg dialog(DialogTexts{workspace_.translation, *workspace_.code_page},
                   workspace_.local_addresses, workspace_.settings.selection,
                   workspace_.version_label);
  // The name the workspace went with: what "local.txt" names, or what
  // --language chose for this run, which the dialog then remembers.
  dialog.Start(local.bind_address, workspace_.translation_file);
  Surface background = FrameFor(host_);
  background.Fill(workspace_.settings.background);
  // Cancel ends the program: Run returns 0 without preparing the design or saving anything.
  if (dialog.DoModal(host_, background) != kDialogOk) return false;
  workspace_.bind_address = dialog.chosen();
  // A failed write is only noted; the chosen address is still used for this run.
  if (FileResult written =
          WriteLocalFile(workspace_.paths.ProgramFile("local.txt"),
                         workspace_.bind_address.ToText(), dialog.translation_file());
      !written) {
    workspace_.notes.push_back("the bind address is not remembered: cannot write " +
                               written.Describe());
  }
  return true;
}

int CMyRivoDesignerApp::Run(std::ostream& err) {
  if (!ChooseBindAddress()) return 0;
  PrepareDesign(workspace_);
  return RunWindow(err);
}

int CMyRivoDesignerApp::RunWindow(std::ostream& err) {
  for (const std::string& note : workspace_.notes) {
    err << "rivo-designer: " << workspace_.code_page->ToUtf8(note) << "\n";
  }
  CMyRivoDesignerDlg window(workspace_, host_);
  window.StartNetwork();
  window.Run();
  const ExitReport& report = window.exit_report();
  for (const std::string& failure : report.failures) {
    err << "rivo-designer: cannot write " << failure << "\n";
  }
  if (!report.kept_as.empty()) {
    err << "rivo-designer: the design that could not be saved is kept as " << report.kept_as
        << "\n";
  }
  // Status 1 when any file could not be written at exit, else 0.
  return report.failures.empty() ? 0 : 1;
}

}  // namespace rivo
