#include <gtest/gtest.h>

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace rivo {
class Surface;
}

namespace rivo::testing {

// Compares `region` of `actual` with the reference PNG `reference_path`
// (the reference holds just that region). Pixels may differ by up to
// `tolerance` in each channel, and up to `allowed_share` of the pixels may
// differ by more (fonts differ slightly between machines). On a mismatch
// the actual region and a difference image are written next to the test's
// output as NAME.actual.png and NAME.diff.png, and the message says where.
// With RIVO_UPDATE_REFERENCE=1 the reference is written instead.
// Every pixel of `surface`, row by row, to compare two paintings exactly.
std::vector<uint32_t> PixelsOf(const Surface& surface);

::testing::AssertionResult MatchesReference(const Surface& actual, const Rect& region,
                                            const std::string& reference_path, int tolerance = 24,
                                            double allowed_share = 0.01);

}  // namespace rivo::testing
