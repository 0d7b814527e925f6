#pragma once

#include <chrono>
#include <string_view>

namespace rivo {

// What a long network job (publish, upload, download) shows while it runs
// and how it asks the user. The window paints the progress panel and stays
// alive during pauses; the command line prints lines and answers questions
// from its options.
class TransferView {
 public:
  virtual ~TransferView() = default;
  // The progress panel: a title and the share done, 0 to 1. Called for every
  // packet; a view repaints only as often as it likes.
  virtual void Progress(std::string_view title, double fraction) = 0;
  // A step of the publish sequence begins (an English text, translated by
  // the view when it shows it).
  virtual void Step(std::string_view english_text) = 0;
  // What the transfer under way waits for, under its progress bar
  // (translated: "127.0.0.14: attempt 2 of 3"); empty when nothing.
  virtual void Status(std::string_view text) = 0;
  // Waits `duration`; the window keeps painting meanwhile.
  virtual void Pause(std::chrono::milliseconds duration) = 0;
  // A question; true only for an explicit OK.
  virtual bool Ask(std::string_view english_question) = 0;
  // A publication is under way (the Upload button shows it active).
  virtual void Busy(bool busy) = 0;
  // The final message of a job, and what it found or why it failed
  // (`detail`, already translated: "127.0.0.41 refused config_host.cfg";
  // may be empty).
  virtual void Report(std::string_view english_message, bool success, std::string_view detail) = 0;
};

}  // namespace rivo
