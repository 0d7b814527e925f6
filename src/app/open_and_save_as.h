#pragma once

#include <functional>

#include "ui/screen.h"

namespace rivo {

class ModalDialog;

// "Save as...": asks where (AskSavePath, which asks before a file is
// replaced) and saves the design there, a project it replaces kept as
// "NAME.bak" as the working project's previous one is; the pictures of the
// data folder, packed into "pic.dat", go beside it. A failure is reported.
void SaveDesignAs(ScreenContext& context);

// "Open": the working project is saved first, so nothing is lost; then the
// file chooser, run by `run_chooser` over the window as it stands, names a
// file. A project replaces the design (a history of its own begins; a file
// that does not load leaves the design as it is), a page or item file is
// imported into the current page as one step. Failures, pictures that did
// not load and the lines the reader passed over are reported.
void OpenDesignFile(ScreenContext& context, const std::function<int(ModalDialog&)>& run_chooser);

}  // namespace rivo
