#pragma once

// The designer's window on a headless 1920 x 1080 host, over a program
// folder of its own in the temporary folder that goes with it.

#include <filesystem>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "app/start_up.h"
#include "platform/headless_host.h"

namespace rivo::bench {

class BenchWindow {
 public:
  explicit BenchWindow(const std::string& name)
      : folder(std::filesystem::temp_directory_path() / name), host(Size{1920, 1080}) {
    std::filesystem::create_directories(folder / "data");
    workspace = std::make_unique<Workspace>(folder.string() + "/");
    PrepareWorkspace(*workspace, 0);
  }
  ~BenchWindow() {
    window.reset();
    std::filesystem::remove_all(folder);
  }
  BenchWindow(const BenchWindow&) = delete;
  BenchWindow& operator=(const BenchWindow&) = delete;

  // Opens the window on the design as it is now.
  void Open() { window = std::make_unique<CMyRivoDesignerDlg>(*workspace, host); }

  std::filesystem::path folder;
  HeadlessHost host;
  std::unique_ptr<Workspace> workspace;
  std::unique_ptr<CMyRivoDesignerDlg> window;
};

}  // namespace rivo::bench
