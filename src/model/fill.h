#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/geometry.h"

namespace rivo {

class Picture;

// Fill modes of a BkRect.
inline constexpr int32_t kFillSolid = 0;
inline constexpr int32_t kFillVerticalGradient = 1;
inline constexpr int32_t kFillHorizontalGradient = 2;
inline constexpr int32_t kFillPicture = 3;

// The fill record of every item. In a file `rect` is the owner's design
// rectangle; in memory the painters keep the owner's screen rectangle here.
struct BkRect {
  Rect rect;
  int32_t mode = kFillSolid;
  std::string picture;  // file in the data folder; kept only in picture mode
  Colour colour = Rgb(13, 67, 89);
  Colour colour2 = Rgb(0, 0, 0);
  Colour edge_colour = Rgb(0, 255, 255);
  int32_t edge_width = 0;
  int32_t transparency = 0;  // 0 opaque .. 100 invisible
  int32_t layer = -1;
  int32_t group = -1;
  int32_t uuid = -1;
  std::shared_ptr<const Picture> image;  // loaded picture; never stored
  // A loaded picture compares by identity: the same picture, not equal pixels.
  bool operator==(const BkRect&) const = default;
};

// A command that an item sends at run time. Empty data marks a free slot.
struct CmdSpec {
  Ipv4 address = Ipv4::FromOctets(127, 0, 0, 1);
  int32_t port = 41234;
  bool tcp = false;
  bool hex = false;
  int32_t interval = 0;  // milliseconds
  std::string address_text = "127.0.0.1";
  std::string key;
  std::string data;
  int32_t tag = -1;  // owning slider slot, or -1 / 100 for a get back; never stored

  bool IsFree() const { return data.empty(); }
  bool operator==(const CmdSpec&) const = default;
};

}  // namespace rivo
