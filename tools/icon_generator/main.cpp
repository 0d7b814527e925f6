// Draws the tool-row buttons (pic/) and the pictures the touch panels show
// (data/) into a program folder. The build runs it, so the program's icons
// are made from code in this tree rather than kept as binary files.
//
//   icon_generator OUT_DIR [--sheet FILE]
//
// --sheet also writes one overview picture of the whole set for review.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "contact_sheet.h"
#include "icon_canvas.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "icon_generator: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out_dir;
  std::string sheet_path;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--sheet" && i + 1 < argc) {
      sheet_path = argv[++i];
    } else if (out_dir.empty() && !arg.starts_with("--")) {
      out_dir = arg;
    } else {
      return Fail("usage: icon_generator OUT_DIR");
    }
  }
  if (out_dir.empty()) return Fail("usage: icon_generator OUT_DIR");

  std::vector<rivo::IconJob> jobs;
  for (auto part : {rivo::DesignToolIcons(), rivo::LayoutToolIcons(), rivo::DeviceToolIcons(),
                    rivo::SystemIcons()})
    jobs.insert(jobs.end(), part.begin(), part.end());

  namespace fs = std::filesystem;
  std::vector<rivo::Surface> icons;
  icons.reserve(jobs.size());
  for (const rivo::IconJob& job : jobs) {
    const fs::path folder = fs::path(out_dir) / job.folder;
    std::error_code error;
    fs::create_directories(folder, error);
    const std::string path = (folder / job.name).string();
    icons.push_back(rivo::RenderIcon(job));
    if (!icons.back().SavePng(path)) return Fail("cannot write " + path);
  }
  if (!sheet_path.empty() && !rivo::WriteContactSheet(jobs, icons, sheet_path))
    return Fail("cannot write " + sheet_path);
  return 0;
}
