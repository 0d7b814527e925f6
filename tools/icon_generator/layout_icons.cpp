// The buttons of the settings tool rows: panel docks, KVM seats and signal
// groups, each family drawn by one function from its number or grid.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "icon_canvas.h"

namespace rivo {
namespace {

constexpr Size kToolSize{70, 60};

// A touch panel `panel` with a title strip and a docked column; returns the
// free area on its right.
Rect DockLayout(Painter& p, const Rect& panel) {
  p.FillRoundRect(panel, 5, kIconTeal);
  p.FrameRoundRect(panel, 5, kIconCyan, 2);
  p.FillRect(Rect{panel.left + 4, panel.top + 4, panel.right - 4, panel.top + 9}, kIconSky);
  const Rect column{panel.left + 4, panel.top + 12, panel.left + 14, panel.bottom - 4};
  p.FillRect(column, kIconSky, 45);
  p.FrameRect(column, kIconSky, 1);
  return Rect{column.right + 2, column.top, panel.right - 4, column.bottom};
}

// A dock: the panel in the upper part of the picture, since the window
// writes the dock's name in the lower part (from 38 pixels down).
void Dock(Painter& p) {
  DockLayout(p, Rect{17, 2, 53, 34});
}

void DockAdd(Painter& p) {
  const Rect free = DockLayout(p, Rect{10, 6, 60, 54});
  AddBadge(p, Point{(free.left + free.right) / 2, (free.top + free.bottom) / 2}, 10);
}

// The rectangles of a rows x columns grid of screens shaped `aspect_w` to
// `aspect_h`, as large as fits in `area` (up to `max_width` wide), centred.
std::vector<Rect> ScreenGrid(const Rect& area, int rows, int columns, int gap, int aspect_w,
                             int aspect_h, int max_width) {
  int width = std::min(max_width, (area.Width() - gap * (columns - 1)) / columns);
  int height = width * aspect_h / aspect_w;
  const int fit_height = (area.Height() - gap * (rows - 1)) / rows;
  if (height > fit_height) {
    height = fit_height;
    width = height * aspect_w / aspect_h;
  }
  const int grid_width = columns * width + (columns - 1) * gap;
  const int grid_height = rows * height + (rows - 1) * gap;
  const int left = area.left + (area.Width() - grid_width) / 2;
  const int top = area.top + (area.Height() - grid_height) / 2;
  std::vector<Rect> tiles;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      const int x = left + column * (width + gap);
      const int y = top + row * (height + gap);
      tiles.push_back(Rect{x, y, x + width, y + height});
    }
  return tiles;
}

void Keyboard(Painter& p, const Rect& box) {
  p.FillRoundRect(box, 3, kIconTeal);
  p.FrameRoundRect(box, 3, kIconWhite, 2);
  for (int x = box.left + 5; x + 2 <= box.right - 4; x += 4)
    p.FillRect(Rect{x, box.top + 3, x + 2, box.top + 5}, kIconWhite);
  for (int x = box.left + 7; x + 2 <= box.right - 6; x += 4)
    p.FillRect(Rect{x, box.top + 6, x + 2, box.top + 8}, kIconWhite);
  p.FillRect(Rect{box.left + 13, box.top + 9, box.right - 13, box.top + 11}, kIconWhite);
}

void Kvm(Painter& p, int rows, int columns) {
  for (const Rect& tile : ScreenGrid(Rect{8, 4, 62, 38}, rows, columns, 3, 4, 3, 36)) {
    ScreenTile(p, tile, kIconCyan, 2, 1);
    // Large screens get a stand so the single seat reads as a monitor.
    if (rows == 1 && columns <= 2) {
      const int x = (tile.left + tile.right) / 2;
      p.Line({x, tile.bottom}, {x, tile.bottom + 1}, kIconCyan, 2);
    }
  }
  Keyboard(p, Rect{13, 42, 57, 55});
}

void SignalTile(Painter& p, const Rect& tile) {
  ScreenTile(p, tile, kIconSky, 2, 1);
  // A green mark for a live source: in the corner of a tile large enough
  // for a play mark too, filling the glass of a small one.
  if (tile.Width() < 14 || tile.Height() < 12) {
    p.FillRect(Rect{tile.left + 3, tile.top + 3, tile.right - 3, tile.bottom - 3}, kIconGreen, 40);
    return;
  }
  p.FillRect(Rect{tile.left + 3, tile.top + 3, tile.left + 6, tile.top + 6}, kIconGreen);
  const int x = (tile.left + tile.right) / 2 + 1;
  const int y = (tile.top + tile.bottom) / 2 + 1;
  const Point mark[] = {{x - 3, y - 4}, {x - 3, y + 4}, {x + 4, y}};
  p.FillPolygon(mark, kIconWhite);
}

void SignalGroup(Painter& p, int rows, int columns) {
  p.FrameRoundRect(Rect{5, 5, 65, 55}, 4, kIconWhite, 1);
  for (const Rect& tile :
       ScreenGrid(Rect{8, 9, 62, 51}, rows, columns, columns >= 4 ? 2 : 3, 16, 11, 40))
    SignalTile(p, tile);
}

void SignalGroupAdd(Painter& p) {
  for (int i = 0; i < 3; ++i) {
    const int offset = i * 7;
    SignalTile(p, Rect{9 + offset, 7 + offset, 39 + offset, 29 + offset});
  }
  AddBadge(p, Point{53, 45}, 9);
}

}  // namespace

std::vector<IconJob> LayoutToolIcons() {
  std::vector<IconJob> jobs;
  jobs.push_back({"pic", "panel_dock_add.png", kToolSize, DockAdd});
  jobs.push_back({"pic", "panel_dock.png", kToolSize, Dock});
  for (int rows = 1; rows <= 2; ++rows)
    for (int columns = 1; columns <= 4; ++columns)
      jobs.push_back({"pic", "kvm_" + std::to_string(rows) + "x" + std::to_string(columns) + ".png",
                      kToolSize, [rows, columns](Painter& p) { Kvm(p, rows, columns); }});
  jobs.push_back({"pic", "signal_group_add.png", kToolSize, SignalGroupAdd});
  for (const auto& shape : {std::pair{1, 2}, std::pair{1, 3}, std::pair{1, 4}, std::pair{2, 2},
                            std::pair{2, 3}, std::pair{2, 4}}) {
    const int rows = shape.first;
    const int columns = shape.second;
    jobs.push_back({"pic",
                    "signal_group_" + std::to_string(rows) + "x" + std::to_string(columns) + ".png",
                    kToolSize, [rows, columns](Painter& p) { SignalGroup(p, rows, columns); }});
  }
  return jobs;
}

}  // namespace rivo
