#pragma once

#include <ostream>

#include "app/workspace.h"
#include "platform/host.h"

namespace rivo {

// The application: brings the main window up on a host and runs it.
class CMyRivoDesignerApp {
 public:
  CMyRivoDesignerApp(Workspace& workspace, Host& host) : workspace_(workspace), host_(host) {}

  // The window steps of start-up after the workspace files are read: the
  // bind address dialog (when the machine has addresses; Cancel ends the
  // program without saving anything), the design and the working project,
  // then the main window until it closes. Returns the exit status.
  int Run(std::ostream& err);

  // The bind address dialog, shown when the machine has addresses; false
  // when it was cancelled.
  bool ChooseBindAddress();
  // The main window on the design prepared, until it closes; the start-up
  // notes go to `err` first, and last what the exit procedure could not
  // write and where it kept the design instead. Returns the exit status.
  int RunWindow(std::ostream& err);

 private:
  Workspace& workspace_;
  Host& host_;
};

}  // namespace rivo
