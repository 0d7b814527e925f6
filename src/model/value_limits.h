#pragma once

#include <algorithm>
#include <cstdint>

namespace rivo {

// The ranges the numbers of the design's items are held within: the
// property panel holds a typed number to its range, and the readers hold a
// number read from a file (a hand-made design, one downloaded from a panel)
// to the same range, so no file gives an item a value the panel could not.
// Painting and hit tests then take a few steps per item and stay far inside
// 32 bits.
struct ValueRange {
  int32_t low = 0;
  int32_t high = 0;

  constexpr int32_t Hold(int32_t value) const { return std::clamp(value, low, high); }
};

// The edit box takes a number in at most five digits (its number mode), so
// the largest size, spacing or count the property panel stores is 99999.
inline constexpr int kNumberDigits = 5;
inline constexpr int32_t kLargestTypedNumber = 99'999;

// How far design coordinates reach from the origin, typed as text or read:
// ten times the largest design, and far enough inside 32 bits that sums and
// small multiples of design values never overflow.
inline constexpr int32_t kDesignReach = 1 << 20;

// Every number of a position: x, y, width and height.
inline constexpr ValueRange kCoordinate{-kDesignReach, kDesignReach};
// A text's shift from where it would stand.
inline constexpr ValueRange kOffset{-kDesignReach, kDesignReach};
// Sizes, heights of texts, spacings, paddings, edge and scroll bar widths.
inline constexpr ValueRange kLength{0, kLargestTypedNumber};
// Transparencies.
inline constexpr ValueRange kPercent{0, 100};
// A Signal's windows per page; 0 switches dragging off.
inline constexpr ValueRange kWindowsPerPage{0, 16};
// A knob's start and sweep angles, in degrees.
inline constexpr ValueRange kKnobAngle{0, 359};
// The buttons of a Panel's or Matrix's tool bar.
inline constexpr ValueRange kToolButtonSize{20, kLargestTypedNumber};
// A Panel's wall, by which its screens and docks are laid out: never 0, and
// as wide as twenty screens of the largest size.
inline constexpr ValueRange kWallSide{1, kDesignReach};
// The channel of an audio-mix Slider; -1 mixes the node's output.
inline constexpr ValueRange kAudioChannel{-1, 7};

}  // namespace rivo
