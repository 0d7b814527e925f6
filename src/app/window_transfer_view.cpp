/*
 * Keeps the window alive while a network job runs on the interface thread. Each progress, step and
 * status call updates the panel and then drains pending events, repainting at most every 50 ms.
 * Events are not handled here: end requests and posted messages collect in posted_, and
 * TakeDeferred must run after the job to post them again. showing_progress_ picks the progress
 * panel or the plain window to paint, and the calls that show dialogs clear it.
 */
#include "app/window_transfer_view.h"

#include <thread>

#include "app/main_window.h"
#include "ui/modal_dialog.h"

namespace rivo {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPaintInterval = std::chrono::milliseconds(50);
constexpr auto kPollSlice = std::chrono::milliseconds(10);

}  // namespace

void WindowTransferView::KeepAlive() {
  InputEvent event;
  // Every pending event leaves the queue here. Any event that is neither an end request nor a
  // posted message is lost.
  while (host_.PollEvent(event)) {
    if (const std::optional<int> end = EndRequestMessage(event)) posted_.push_back(*end);
    if (event.type == EventType::kPosted) posted_.push_back(event.id);
  }
  const auto now = Clock::now();
  // With a 50 ms interval, calls arriving every 20 ms paint about once in three.
  if (now - last_paint_ < kPaintInterval) return;
  last_paint_ = now;
  if (showing_progress_) {
    window_.PaintProgress(panel_);
  } else {
    window_.PaintWindow();
  }
}

void WindowTransferView::Progress(std::string_view title, double fraction) {
  // A changed title marks a new file, so the previous file's status line is dropped.
  if (title != panel_.title) panel_.status.clear();  // a new file
  panel_.title = std::string(title);
  panel_.fraction = fraction;
  showing_progress_ = true;
  KeepAlive();
}

void WindowTransferView::Step(std::string_view english_text) {
  panel_ = ProgressPanel{std::string(english_text), {}, 0, {}};
  showing_progress_ = true;
  KeepAlive();
}

void WindowTransferView::Status(std::string_view text) {
  panel_.status = std::string(text);
  showing_progress_ = true;
  KeepAlive();
}

void WindowTransferView::Pause(std::chrono::milliseconds duration) {
  const auto end = Clock::now() + duration;
  for (auto now = Clock::now(); now < end; now = Clock::now()) {
    KeepAlive();
    // Sleeps in slices of at most 10 ms so events keep draining. A 25 ms pause sleeps about 10, 10
    // and then 5.
    std::this_thread::sleep_for(std::min<Clock::duration>(kPollSlice, end - now));
  }
  // The final drain runs even for a zero pause, whose loop body never runs.
  KeepAlive();
}

bool WindowTransferView::Ask(std::string_view english_question) {
  showing_progress_ = false;
  return window_.Ask(std::string(english_question));
}

void WindowTransferView::Busy(bool busy) {
  window_.SetTitleButtonActive(kButtonUpload, busy);
  showing_progress_ = false;
  window_.PaintWindow();
}

void WindowTransferView::Report(std::string_view english_message, bool success,
                                std::string_view detail) {
  showing_progress_ = false;
  window_.Report(std::string(english_message), success, std::string(detail));
}

void WindowTransferView::TakeDeferred() {
  for (int id : posted_)
    host_.Post(id);
  posted_.clear();
}

}  // namespace rivo
