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

 private:
  // Shows the bind address dialog; false when it was cancelled.
  bool ChooseBindAddress();

  Workspace& workspace_;
  Host& host_;
};

}  // namespace rivo
