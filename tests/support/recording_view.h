/*
 * Test double for TransferView that keeps every title, step, status, question, report and busy
 * change in public vectors for the test to check. Every Ask is answered with the value given at
 * construction.
 */
#pragma once

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "net/transfer_view.h"

namespace rivo::testing {

// A transfer view that answers every question with `answer` and records
// what the job showed.
class RecordingView : public TransferView {
 public:
  explicit RecordingView(bool answer = true) : answer_(answer) {}

  void Progress(std::string_view title, double fraction) override {
    // Only a change of title is recorded, so many progress calls under one title leave one entry;
    // last_fraction keeps just the latest value.
    if (titles.empty() || titles.back() != title) titles.emplace_back(title);
    last_fraction = fraction;
  }
  void Step(std::string_view text) override { steps.emplace_back(text); }
  void Status(std::string_view text) override { statuses.emplace_back(text); }
  // Sleeps for real, so a job's pauses lengthen the test.
  void Pause(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }
  bool Ask(std::string_view question) override {
    questions.emplace_back(question);
    return answer_;
  }
  void Busy(bool busy) override { busy_changes.push_back(busy); }
  void Report(std::string_view message, bool success, std::string_view detail) override {
    reports.emplace_back(message);
    details.emplace_back(detail);
    // Only the success flag of the latest report is kept.
    report_success = success;
  }

  std::vector<std::string> titles;
  std::vector<std::string> steps;
  std::vector<std::string> statuses;
  std::vector<std::string> questions;
  std::vector<std::string> reports;
  std::vector<std::string> details;  // one per report
  std::vector<bool> busy_changes;
  double last_fraction = 0;
  bool report_success = false;

 private:
  bool answer_;
};

}  // namespace rivo::testing
