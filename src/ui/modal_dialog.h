#pragma once

#include <optional>
#include <string>

#include "ui/repaint_tracker.h"
#include "platform/host.h"
#include "platform/painter.h"
#include "platform/surface.h"

namespace rivo {

class CodePage;
class TranslationTable;

// Message ids that a dialog posts when the window was asked to close
// (kClose) or the program to end (kTerminate) while it was open: the dialog
// answers Cancel and the main window then runs its exit procedure.
inline constexpr int kPostedCloseRequest = 0x0BE4;
inline constexpr int kPostedTerminateRequest = 0x0BE5;

// The message that hands a close or terminate request on to the main
// window, or nothing for any other event.
std::optional<int> EndRequestMessage(const InputEvent& event);

enum DialogResult { kDialogOk = 1, kDialogCancel = 2 };

// A modal window painted by the program over a picture of the main window,
// running its own loop over the same host. Closing or escaping a dialog is
// Cancel; only an explicit OK consents. Like the main window it repaints on
// the render timer's ticks, and only after an event it handled.
class ModalDialog : public TargetSource {
 public:
  // Runs the dialog until it answers; returns kDialogOk or kDialogCancel.
  int DoModal(Host& host, const Surface& background);
  // Its buttons and rows as event scripts name them ("dialog:OK"); a
  // dialog without any names none, and nothing under it can be named.
  void ListTargets(TargetList& /*list*/) const override {}

 protected:
  // Paints the dialog over the background.
  virtual void Paint(Painter& painter) = 0;
  // Handles an event; returns the answer when the dialog is done.
  virtual std::optional<int> OnEvent(const InputEvent& event) = 0;
  // Called once before the first paint with the client size.
  virtual void Place(Size /*client*/) {}
  virtual bool WantsTextInput() const { return false; }
  // Called by OnEvent as it answers: the event that ended the dialog goes
  // back to the window under it, which then acts on it as on any other.
  void HandBack() { hand_back_ = true; }

  // Kept from one frame of the dialog to the next, and for its measuring.
  PaintCaches paint_caches_;

 private:
  bool hand_back_ = false;
};

// The texts of the dialogs: translated, as UTF-8 for the painter.
struct DialogTexts {
  const TranslationTable& translation;
  const CodePage& code_page;
  std::string Tr(std::string_view english) const;
  std::string Face() const { return Tr("Arial"); }
};

}  // namespace rivo
