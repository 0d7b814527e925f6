#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "net/transfer_view.h"
#include "platform/host.h"

namespace rivo {

// The window's face of a network job that runs on the interface thread:
// the progress panel, questions and results in the program's dialogs, and
// pauses that keep the window painted and answering the window manager.
// Clicks and keys during a job are dropped (the job owns the window);
// a close or terminate request and the main window's messages are kept and
// handed back when the job ends.
class WindowTransferView : public TransferView {
 public:
  WindowTransferView(CMyRivoDesignerDlg& window, Host& host) : window_(window), host_(host) {}

  void Progress(std::string_view title, double fraction) override;
  void Step(std::string_view english_text) override;
  void Status(std::string_view text) override;
  void Pause(std::chrono::milliseconds duration) override;
  bool Ask(std::string_view english_question) override;
  void Busy(bool busy) override;
  void Report(std::string_view english_message, bool success, std::string_view detail) override;

  // Hands back what arrived during the job: posts the kept messages again,
  // a close or terminate request as the message a dialog posts for it.
  void TakeDeferred();

 private:
  void KeepAlive();

  CMyRivoDesignerDlg& window_;
  Host& host_;
  ProgressPanel panel_;
  bool showing_progress_ = false;
  std::chrono::steady_clock::time_point last_paint_{};
  std::vector<int> posted_;
};

}  // namespace rivo
