#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "model/capped_vector.h"
#include "model/fill.h"
#include "model/item_kind.h"

namespace rivo {

// One input source: a channel of an encoder node or an IP camera.
struct InputNode {
  Ipv4 address;
  int32_t channel = 0;
  std::string name;
  std::string main_stream;  // "udp://224.168.c.d:port" or a camera's RTSP address
  std::string sub_stream;
  std::string snapshot_stream;  // "224.169.c.d:port"
  std::string hotkey;           // switch hotkey of KVM seats
  std::string type = "I";       // "S" encoder channel, "I" camera, "D..." sending output node
  std::string stream_pair;      // main + "," + sub, or a camera's relayed addresses
  Ipv4 relay_address;           // node relaying this camera; 0 for encoders
  bool present = false;         // answered the last scan; never stored
  bool in_use = false;          // in a signal group or a grid of one; never stored
  bool operator==(const InputNode&) const = default;
};

// A cell of a multi-input grid, and a member of a signal group.
struct InputRef {
  Ipv4 address;
  int32_t channel = 0;
  bool operator==(const InputRef&) const = default;
};

// A grid of up to 2 x 4 inputs used together as one source.
struct MultiInput {
  static constexpr int kMaxRows = 2;
  static constexpr int kMaxColumns = 4;
  // An empty cell has every bit set.
  static constexpr InputRef kEmptyCell{Ipv4::AllOnes(), -1};

  static constexpr std::array<InputRef, kMaxRows * kMaxColumns> EmptyCells() {
    std::array<InputRef, kMaxRows * kMaxColumns> cells;
    cells.fill(kEmptyCell);
    return cells;
  }

  std::string name;
  int32_t columns = 0;
  int32_t rows = 0;
  std::array<InputRef, kMaxRows * kMaxColumns> cells = EmptyCells();  // row-major, 4 per row

  InputRef& Cell(int row, int column) {
    return cells[static_cast<size_t>(row * kMaxColumns + column)];
  }
  const InputRef& Cell(int row, int column) const {
    return cells[static_cast<size_t>(row * kMaxColumns + column)];
  }
  bool operator==(const MultiInput&) const = default;
};

// A named set of inputs and multi-inputs offered together.
struct SignalGroup {
  std::string name = "Signal Group";
  CappedVector<InputRef, kMaxInputs> members;  // size() is the member count
  std::bitset<kMaxMultiInputs> multi_inputs;
  bool operator==(const SignalGroup&) const = default;
};

// Panel rights: access and the panel functions in the low 16 bits; bit 16
// marks a value read from a file.
inline constexpr uint32_t kPanelAccess = 0x8000;
inline constexpr uint32_t kPanelRightsFromFile = 0x10000;
inline constexpr int32_t kAdministratorLevel = 255;

struct UserDef {
  std::string name;
  std::string password;  // clear text in memory, encrypted in the project file
  int32_t level = 1;
  std::bitset<kMaxSignalGroups> signal_groups;
  bool mark = false;
  bool share = true;
  std::array<uint32_t, kMaxPanels> panel_rights{};  // by panel slot
  std::bitset<kMaxKvms> kvms;                       // seats the user may push to
  std::bitset<kMaxPages> pages;
  bool operator==(const UserDef&) const = default;
};

// A KVM seat: screens worked with one keyboard and mouse.
struct KvmDef {
  static constexpr int kMaxRows = 2;
  static constexpr int kMaxColumns = 4;

  std::string name = "KVM";
  int32_t columns = 2;
  int32_t rows = 1;
  std::array<Ipv4, kMaxRows * kMaxColumns> screens{};  // row-major, 4 per row
  int32_t background_mode = 0;                         // 0 "Single Screen", 1 "Full"
  Colour background_colour = Rgb(0, 0, 0);
  std::string picture;
  std::shared_ptr<const Picture> image;  // never stored
  std::bitset<kMaxUsers> users;          // users who may log in here, by user index
  bool skipped = false;                  // set while publishing; never stored
  bool uhd = false;                      // screens run at 3840 x 2160

  Ipv4& Screen(int row, int column) {
    return screens[static_cast<size_t>(row * kMaxColumns + column)];
  }
  Ipv4 Screen(int row, int column) const {
    return screens[static_cast<size_t>(row * kMaxColumns + column)];
  }
  bool operator==(const KvmDef&) const = default;
};

inline constexpr int32_t kSysExitButton = 1;
inline constexpr int32_t kSysMinimiseButton = 2;
inline constexpr int32_t kSysLoginButton = 4;

struct ProjectUiSettings {
  int32_t design_width = 1920;
  int32_t design_height = 1080;
  std::string font = "Arial";
  int32_t system_buttons = 0;
  bool operator==(const ProjectUiSettings&) const = default;
};

struct LoginDlgSettings {
  BkRect fill;
  std::string background_picture;
  std::shared_ptr<const Picture> background;  // never stored
  bool operator==(const LoginDlgSettings&) const = default;
};

}  // namespace rivo
