#pragma once

// The designer's window on a headless host (1920 x 1080 unless told, at an
// interface scale), over a program folder of its own in the temporary
// folder that goes with it.

#include <filesystem>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "app/start_up.h"
#include "platform/headless_host.h"
#include "platform/scaled_host.h"

namespace rivo::bench {

class BenchWindow {
 public:
  explicit BenchWindow(const std::string& name, Size device = Size{1920, 1080}, double scale = 1.0)
      : folder(std::filesystem::temp_directory_path() / name), host(device), scaled(host, scale) {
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
  void Open() { window = std::make_unique<CMyRivoDesignerDlg>(*workspace, scaled); }

  std::filesystem::path folder;
  HeadlessHost host;
  ScaledHost scaled;  // what the window sees
  std::unique_ptr<Workspace> workspace;
  std::unique_ptr<CMyRivoDesignerDlg> window;
};

}  // namespace rivo::bench
