#pragma once

// What a screen or panel asks of the network and of the window, recorded
// for tests: scans and lights asked for, questions answered from a queue
// the test fills, results and relayouts counted, dialogs run on the
// headless host.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless_host.h"
#include "platform/surface.h"
#include "ui/modal_dialog.h"
#include "ui/screen.h"

namespace rivo {

// What the screens ask of the network, recorded.
class FakeNetwork : public NetworkActions {
 public:
  void Scan(int flags) override { scans.push_back(flags); }
  bool Scanning() const override { return scanning; }
  void LightenOff() override { ++lights_off; }
  void Lighten(const NodeInfo& node, bool on) override { lit.emplace_back(node.ip, on); }
  void DownloadFrom(Ipv4 node) override { downloads.push_back(node); }

  bool scanning = false;
  std::vector<int> scans;
  int lights_off = 0;
  std::vector<std::pair<Ipv4, bool>> lit;
  std::vector<Ipv4> downloads;
};

// What the screens ask of the window: questions answered from `answers`
// (a question nobody expected fails the test and is answered Cancel),
// results and relayouts recorded, dialogs run on the host.
class FakeWindow : public WindowActions {
 public:
  explicit FakeWindow(HeadlessHost& host)
      : host_(host), frame_(host.ClientSize().width, host.ClientSize().height) {}

  bool Ask(const std::string& english_message, const std::string& /*detail*/) override {
    questions.push_back(english_message);
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << english_message;
      return false;
    }
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void Report(const std::string& english_message, bool /*success*/,
              const std::string& detail) override {
    reports.push_back(english_message);
    details.push_back(detail);
  }
  void Relayout() override { ++relayouts; }
  bool SaveWorkingProject() override {
    ++saves;
    return save_succeeds;
  }
  int RunModal(ModalDialog& dialog) override {
    ++dialogs;
    return dialog.DoModal(host_, frame_);
  }
  void DesignReplaced() override { ++replaced; }

  std::deque<bool> answers;
  std::vector<std::string> questions;
  std::vector<std::string> reports;
  std::vector<std::string> details;
  int relayouts = 0;
  int saves = 0;
  bool save_succeeds = true;
  int dialogs = 0;
  int replaced = 0;

 private:
  HeadlessHost& host_;
  Surface frame_;
};

}  // namespace rivo
