/*
 * Starts the designer on one program folder: creates the folder, takes the single-instance lock,
 * opens the SDL window, seeds and prepares the workspace, and hands a scaled host to the
 * application. Each failure before the application runs writes one line to `err` and returns 1.
 * The lock object lives until the function returns, so it is held for the whole run.
 */
#include "app/designer_run.h"

#include "app/designer_app.h"
#include "app/program_folders.h"
#include "app/start_up.h"
#include "app/workspace.h"
#include "app/workspace_seed.h"
#include "platform/instance_lock.h"
#include "platform/local_addresses.h"
#include "platform/message_box.h"
#include "platform/program_paths.h"
#include "platform/scaled_host.h"
#include "platform/sdl_host.h"
#include "platform/text_file.h"

namespace rivo {

int RunDesigner(const std::string& home, const std::string& translation_file, std::ostream& /*out*/,
                std::ostream& err) {
  if (!MakeDirectories(home)) {
    err << "rivo-designer: cannot create the program folder " << home << "\n";
    return 1;
  }
  InstanceLock lock(home);
  if (!lock.held()) {
    // A lock held by another running copy also gets a system message box, so the message shows
    // outside the console too.
    if (lock.held_elsewhere()) {
      err << kSecondInstanceMessage << "\n";
      ShowSystemMessageBox("Rivo Designer", kSecondInstanceMessage);
    } else {
      err << "rivo-designer: cannot create a lock file in " << home << "\n";
    }
    return 1;
  }
  std::string error;
  auto host = SdlHost::Open("Rivo Designer", &error);
  if (!host) {
    err << "rivo-designer: cannot open the window: " << error << "\n";
    return 1;
  }
  SeedWorkspace(home, LocateProgramFolders().shipped);
  Workspace workspace(home);
  // The executable's modification time, or 0 when it cannot be read, goes to the preparation step
  // with the chosen translation file.
  PrepareWorkspaceFiles(workspace, FileModificationTime(ExecutablePath()).value_or(0),
                        translation_file);
  workspace.local_addresses = LocalAddresses();
  // Laid out in logical pixels: on a dense screen each is two or more of the
  // screen's own, so the window is neither tiny nor blurred.
  ScaledHost scaled(
      *host, InterfaceScaleFor(workspace.settings.interface_scale, host->ClientSize().width));
  return CMyRivoDesignerApp(workspace, scaled).Run(err);
}

}  // namespace rivo
