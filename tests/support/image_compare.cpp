/*
 * Checks paintings in tests. MatchesReference crops the region, compares it channel by channel
 * with a PNG loaded through Picture, and counts the pixels whose worst channel difference exceeds
 * the tolerance. PixelsOf flattens a surface so that two paintings can be compared exactly. On
 * failure, the crop and a red difference image are saved in the working folder.
 */
#include "support/image_compare.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/picture.h"
#include "platform/surface.h"

namespace rivo::testing {
namespace {

int Channel(uint32_t pixel, int shift) {
  return static_cast<int>(pixel >> shift & 0xFF);
}

Surface Crop(const Surface& source, const Rect& region) {
  Surface out(region.Width(), region.Height());
  for (int y = 0; y < region.Height(); ++y) {
    for (int x = 0; x < region.Width(); ++x) {
      // stride() is in bytes, so dividing it by 4 gives the row length in 32-bit pixels.
      out.pixels()[y * out.stride() / 4 + x] = source.PixelAt(region.left + x, region.top + y);
    }
  }
  return out;
}

}  // namespace

std::vector<uint32_t> PixelsOf(const Surface& surface) {
  std::vector<uint32_t> pixels;
  pixels.reserve(static_cast<size_t>(surface.width()) * static_cast<size_t>(surface.height()));
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x)
      pixels.push_back(surface.PixelAt(x, y));
  return pixels;
}

::testing::AssertionResult MatchesReference(const Surface& actual, const Rect& region,
                                            const std::string& reference_path, int tolerance,
                                            double allowed_share) {
  Surface cropped = Crop(actual, region);
  // The crop is written before the reference is loaded, so an update run compares the crop with
  // itself and passes.
  if (const char* update = std::getenv("RIVO_UPDATE_REFERENCE"); update && *update == '1') {
    cropped.SavePng(reference_path);
  }
  auto reference = Picture::Load(reference_path);
  if (!reference) return ::testing::AssertionFailure() << "no reference picture " << reference_path;
  if (reference->width() != region.Width() || reference->height() != region.Height()) {
    return ::testing::AssertionFailure()
           << reference_path << " is " << reference->width() << "x" << reference->height()
           << ", the region " << region.Width() << "x" << region.Height();
  }
  Surface diff(region.Width(), region.Height());
  int64_t different = 0;
  for (int y = 0; y < region.Height(); ++y) {
    for (int x = 0; x < region.Width(); ++x) {
      const uint32_t a = cropped.PixelAt(x, y);
      const uint32_t b = reference->PixelAt(x, y);
      int worst = 0;
      // Only shifts 0, 8 and 16 are compared, so the top byte (alpha) never counts.
      for (int shift : {0, 8, 16})
        worst = std::max(worst, std::abs(Channel(a, shift) - Channel(b, shift)));
      if (worst > tolerance) ++different;
      // Differences are scaled by 4 into the red channel of an opaque pixel and capped at 255: a
      // worst difference of 10 gives level 40, and one of 64 or more gives full red.
      const uint32_t level = static_cast<uint32_t>(std::min(255, worst * 4));
      diff.pixels()[y * diff.stride() / 4 + x] = 0xFF000000u | level << 16;
    }
  }
  // With the default share of 0.01, a 100 x 100 region passes with up to 100 differing pixels; 101
  // pixels give 1.01% and fail.
  const double share =
      static_cast<double>(different) / (static_cast<double>(region.Width()) * region.Height());
  if (share <= allowed_share) return ::testing::AssertionSuccess();
  const std::string stem = std::filesystem::path(reference_path).stem().string();
  const std::string folder = std::filesystem::current_path().string() + "/";
  cropped.SavePng(folder + stem + ".actual.png");
  diff.SavePng(folder + stem + ".diff.png");
  std::ostringstream message;
  message << different << " pixels (" << share * 100 << "%) differ from " << reference_path
          << "; see " << folder << stem << ".actual.png and .diff.png";
  return ::testing::AssertionFailure() << message.str();
}

}  // namespace rivo::testing
