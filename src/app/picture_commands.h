#pragma once

#include <ostream>
#include <string>

namespace rivo {

// A shot of the screen the window starts on ("Panel Setting" when the
// design screen is switched off in "set.txt").
inline constexpr int kStartScreen = -1;

struct ShotOptions {
  std::string home;
  std::string project;  // empty: the working project
  int screen = kStartScreen;
  int page = 0;
  int width = 1920;  // 200 to 8192, as the height
  int height = 1080;
  std::string out;               // a picture name PictureFormatOfName knows, not GIF
  std::string translation_file;  // empty: the one "local.txt" names
};

// `shot`: paints the whole window headless, as the designer shows it. A
// page the design does not have is bad usage (status 2).
int RunShot(const ShotOptions& options, std::ostream& out, std::ostream& err);

// `render FILE`: paints one page of a design as the panel shows it, at
// `scale` (above 0, at most 4) times the design size, into `out_path` (as
// ShotOptions::out). A page the design does not have is bad usage; a
// picture of more than 16384 pixels a side is not made (status 1, saying
// how large it would be).
int RunRender(const std::string& home, const std::string& file, int page, double scale,
              const std::string& out_path, std::ostream& out, std::ostream& err);

}  // namespace rivo
