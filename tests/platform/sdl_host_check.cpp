// Opens the real window and reports what reaches the program, one event a
// line on stdout, for sdl_host_test.sh to drive with xdotool under Xvfb.
//
//   sdl_host_check TITLE
//
// The frame shown is kBackground with a kMarker square at kMarkerLeft,
// kMarkerTop, so a screenshot can tell both colour and placement. Text input
// is on, a timer (101) ticks once and a worker thread posts 3043; then input
// events are printed until kClose ("close") or kTerminate ("terminate", as
// SIGTERM arrives), exit 0, or kTimeLimitMs (exit 1).

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/sdl_host.h"
#include "platform/surface.h"
#include "support/event_text.h"

namespace rivo {
namespace {

constexpr uint32_t kBackground = 0xFF129AE5;
constexpr uint32_t kMarker = 0xFFE5401C;
constexpr int kMarkerLeft = 200;
constexpr int kMarkerTop = 100;
constexpr int kMarkerSize = 40;
constexpr int kOnceTimer = 101;
constexpr int kClockTimer = 102;
constexpr int kPostedId = 3043;
constexpr auto kTimeLimit = std::chrono::seconds(20);

void PaintFrame(Surface& frame) {
  for (int y = 0; y < frame.height(); ++y) {
    uint32_t* row = frame.pixels() + static_cast<ptrdiff_t>(y) * (frame.stride() / 4);
    for (int x = 0; x < frame.width(); ++x) {
      const bool marker = x >= kMarkerLeft && x < kMarkerLeft + kMarkerSize && y >= kMarkerTop &&
                          y < kMarkerTop + kMarkerSize;
      row[x] = marker ? kMarker : kBackground;
    }
  }
}

void Report(const std::string& line) {
  // The script reads the output while the program runs.
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

int Run(const std::string& title) {
  std::string error;
  std::unique_ptr<SdlHost> host = SdlHost::Open(title, &error);
  if (!host) {
    std::fprintf(stderr, "sdl_host_check: %s\n", error.c_str());
    return 1;
  }
  const Size size = host->ClientSize();
  Report("size " + std::to_string(size.width) + " " + std::to_string(size.height));
  Surface frame(size.width, size.height);
  PaintFrame(frame);
  host->Present(frame);
  host->SetTextInput(true);
  host->StartTimer(kOnceTimer, 50);
  // The clock timer only wakes the loop to check the time limit.
  host->StartTimer(kClockTimer, 250);
  std::thread poster([&host] { host->Post(kPostedId); });
  poster.join();
  Report("ready");

  const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
  InputEvent event;
  while (std::chrono::steady_clock::now() < deadline && host->NextEvent(event)) {
    if (event.type == EventType::kTimer && event.id == kClockTimer) continue;
    if (event.type == EventType::kTimer && event.id == kOnceTimer) host->StopTimer(kOnceTimer);
    Report(testing::DescribeEvent(event));
    if (event.type == EventType::kRightUp) {
      const std::optional<Point> pointer = host->PointerPosition();
      Report(pointer ? "pointer " + std::to_string(pointer->x) + " " + std::to_string(pointer->y)
                     : "pointer outside");
    }
    if (event.type == EventType::kClose || event.type == EventType::kTerminate) return 0;
  }
  Report("time limit");
  return 1;
}

}  // namespace
}  // namespace rivo

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sdl_host_check TITLE\n");
    return 2;
  }
  return rivo::Run(argv[1]);
}
