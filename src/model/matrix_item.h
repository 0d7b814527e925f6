#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/fill.h"
#include "model/panel_item.h"

namespace rivo {

struct MatrixLine {
  Ipv4 address;
  int32_t channel = 0;
  std::array<std::string, 5> texts;  // texts[0] is the line's name
  bool operator==(const MatrixLine&) const = default;
};

inline constexpr int32_t kMatrixAudio = 1;
inline constexpr int32_t kMatrixVideo = 2;

// Kind 9: an input x output switching matrix.
struct MatrixItem {
  static constexpr int kMaxInputs = 64;
  static constexpr int kMaxOutputs = 32;

  Rect rect;  // design rectangle
  int32_t input_count = 4;
  int32_t output_count = 4;
  int32_t spacing_x = 10;
  int32_t spacing_y = 10;
  std::array<MatrixLine, kMaxInputs> inputs;
  std::array<MatrixLine, kMaxOutputs> outputs;
  ToolBarSpec tool_bar;  // its mode is always written as 4 (bottom)
  bool full_line = false;
  bool tool_bar_enabled = true;
  int32_t mode = 0;  // kMatrixAudio | kMatrixVideo
  bool scene_enabled = true;
  int32_t text_height = 24;
  Colour text_colour = Rgb(255, 255, 255);
  Colour edge_colour = Rgb(0, 255, 255);
  int32_t edge_width = 1;
  int32_t page = -1;
  int32_t layer = -1;
  int32_t group = -1;
  int32_t uuid = -1;
  BkRect fill;
  bool operator==(const MatrixItem&) const = default;
};

// How many buttons the matrix's tool bar holds: one, and one each for
// scenes and the full line.
int32_t ToolBarButtonCount(const MatrixItem& matrix);

// Where the matrix's button stands: its bottom-right cell, SpaceX / 2 and
// SpaceY / 2 inside the cell's edges. A spacing as wide as a cell keeps the
// button 2 units about the cell's centre on that axis.
Rect MatrixButtonCell(const MatrixItem& matrix);

// The matrix's `button` brought to its last row when the rows in use
// change (its top goes to that row's top) or to its last column when the
// columns change (its left to that column's left); the other edges stay,
// unless the button would turn inside out (then as MatrixButtonCell).
Rect ButtonOnLastRow(const MatrixItem& matrix, Rect button);
Rect ButtonOnLastColumn(const MatrixItem& matrix, Rect button);

}  // namespace rivo
