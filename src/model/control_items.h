#pragma once

#include <array>
#include <cstdint>

#include "model/fill.h"

namespace rivo {

inline constexpr int32_t kControlHorizontal = 0;
inline constexpr int32_t kControlVertical = 1;
inline constexpr int32_t kControlKnob = 2;

// What a slider (kind 4) and a get back (kind 8) share: a bar or knob whose
// knob and caption are sub-items in the control's group.
struct ControlItem {
  Rect rect;  // design rectangle
  int32_t mode = kControlVertical;
  float minimum = 0.0f;
  float maximum = 100.0f;
  bool fractional = false;
  int32_t start_angle = 225;
  int32_t total_angle = 270;
  bool caption_enabled = false;
  Ipv4 address;
  int32_t page = -1;
  int32_t layer = -1;
  int32_t group = -1;
  int32_t uuid = -1;
  BkRect fill;
  bool operator==(const ControlItem&) const = default;
};

// Kind 4.
struct SliderItem : ControlItem {
  int32_t steps = 0;
  int32_t channel = -1;
  CmdSpec command;  // its tag is the slider's slot
  bool operator==(const SliderItem&) const = default;
};

// Kind 8, "Get Back": the same control fed by a value read back from a node.
struct ListenItem : ControlItem {
  static constexpr int kMaxCommands = 2;
  std::array<CmdSpec, kMaxCommands> commands;  // tags -1 and 100
  int32_t command_count = 0;
  bool operator==(const ListenItem&) const = default;
};

}  // namespace rivo
