#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/capped_vector.h"
#include "model/fill.h"

namespace rivo {

// One screen of a wall: the output node driving it and its place on the
// wall canvas.
struct PanelCell {
  Ipv4 address;
  Rect rect{0, 0, 1920, 1080};
  bool operator==(const PanelCell&) const = default;
};

struct DockPosition {
  Rect rect;
  // A user dock's position type (0 "Auto Assign", 1 "Main-stream",
  // 2 "Sub-stream"), or the audio area's node address as a number.
  int32_t value = 0;
  bool operator==(const DockPosition&) const = default;
};

struct DockDef {
  static constexpr size_t kMaxPositions = 240;
  std::string name;
  CappedVector<DockPosition, kMaxPositions> positions;
  bool operator==(const DockDef&) const = default;
};

struct OsdSpec {
  Rect rect;
  bool transparent = true;
  int32_t cycle = 0;
  int32_t start_x = 800;
  int32_t text_height = 180;
  bool floating = true;
  int32_t run_direction = 0;
  Colour colour = Rgb(0, 0, 0);
  Colour text_colour = Rgb(255, 77, 115);
  std::string font = "Arial";
  std::string text = "Test Title";
  bool operator==(const OsdSpec&) const = default;
};

// The tool bar of a panel or matrix: where it docks and how its buttons look.
struct ToolBarSpec {
  int32_t mode = 4;          // side it docks on: 1 left, 2 right, 3 top, 4 bottom
  int32_t button_size = 36;  // "Button Size"
  int32_t spacing = 36;      // "Space Width"
  bool fixed = false;
  Colour selection = Rgb(0, 255, 255);
  bool operator==(const ToolBarSpec&) const = default;
};

// Feature flags of a panel, in the order of their keys.
enum PanelFeature {
  kFeatureToolBar,
  kFeatureScene,
  kFeatureFull,
  kFeatureDock,
  kFeatureFree,
  kFeaturePublish,
  kFeatureTop,
  kFeatureOsd,
  kFeatureDim,
  kPanelFeatureCount
};

// Kind 6: a video wall and the controls a panel user gets for it.
struct PanelItem {
  static constexpr int kMaxRows = 12;     // first grid dimension (i)
  static constexpr int kMaxColumns = 20;  // second grid dimension (j)
  static constexpr int kDockCount = 9;    // 8 user docks and the audio area
  static constexpr int kAudioDock = 8;

  static constexpr int CellIndex(int i, int j) { return i * kMaxColumns + j; }

  int32_t layer = -1;
  std::string name = "Panel";
  int32_t columns = 2;  // second dimension
  int32_t rows = 2;     // first dimension
  int32_t wall_width = 3840;
  int32_t wall_height = 2160;
  std::array<PanelCell, kMaxRows * kMaxColumns> cells;
  ToolBarSpec tool_bar;
  std::array<bool, kPanelFeatureCount> features = {true, true, true,  true, true,
                                                   true, true, false, false};
  int32_t stream = 4;
  Rect rect;         // design rectangle
  int32_t mode = 0;  // 0: "Screen Edge" on
  int32_t group = -1;
  int32_t page = -1;
  std::array<DockDef, kDockCount> docks;
  bool osd_shown = false;
  OsdSpec osd;
  int32_t uuid = -1;
  int32_t clone = -1;  // UUID of the panel this one clones
  BkRect fill;
  bool operator==(const PanelItem&) const = default;
};

// How many buttons the panel's tool bar holds: one, and one for each of
// scenes, full screen, docks, free layout and on top, the subtitle, and two
// for publishing. A tool bar is never squeezed below 50 units a button.
int32_t ToolBarButtonCount(const PanelItem& panel);

}  // namespace rivo
