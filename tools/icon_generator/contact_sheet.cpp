/*
 * Lays a set of rendered icons out on one dark grey PNG. Each icon is drawn at twice its size in a
 * framed cell with its job's name beneath, eight cells to a row. A final strip repeats the "data"
 * icons at 64 and 32 pixels over a blue rounded button. Jobs and icons are paired by index, and
 * only as many as the shorter list holds are drawn. The result is whatever SavePng returns.
 */
#include "contact_sheet.h"

#include <algorithm>

#include "platform/painter.h"

namespace rivo {
namespace {

// A 64x64 icon takes 130 pixels with its frame, and its label starts at 132 and ends at 144, all
// within the 150-pixel cell.
constexpr int kColumns = 8;
constexpr int kCellWidth = 150;
constexpr int kCellHeight = 150;
constexpr int kMargin = 10;
constexpr int kLabelHeight = 12;
// The last row shows the system icons at 64 and 32 pixels, over the bar's
// dark ground and over a selection-coloured button as the clear icon is.
constexpr int kSmallRowHeight = 2 * 64 + 3 * kMargin;

}  // namespace

bool WriteContactSheet(const std::vector<IconJob>& jobs, const std::vector<Surface>& icons,
                       const std::string& path) {
  const int count = static_cast<int>(std::min(jobs.size(), icons.size()));
  // This rounds up: 17 icons need 3 rows. With no icons there are 0 rows, but the margins and the
  // bottom strip remain.
  const int rows = (count + kColumns - 1) / kColumns;
  Surface sheet(2 * kMargin + kColumns * kCellWidth,
                2 * kMargin + rows * kCellHeight + kSmallRowHeight);
  sheet.Fill(Rgb(64, 64, 64));
  Painter painter(sheet);
  const FontStyle label_font{"Arial", kLabelHeight, 0, false};
  int small_x = kMargin;
  const int small_y = kMargin + rows * kCellHeight;
  for (int i = 0; i < count; ++i) {
    const Surface& icon = icons[i];
    const Rect source{0, 0, icon.width(), icon.height()};
    // Icon 9 lands in column 1, row 1, at (160, 160).
    const int x = kMargin + i % kColumns * kCellWidth;
    const int y = kMargin + i / kColumns * kCellHeight;
    painter.FrameRect(Rect{x, y, x + 2 * icon.width() + 2, y + 2 * icon.height() + 2},
                      Rgb(90, 90, 90));
    painter.DrawSurface(icon, source,
                        Rect{x + 1, y + 1, x + 1 + 2 * icon.width(), y + 1 + 2 * icon.height()});
    painter.Text(jobs[i].name, Point{x, y + 2 * icon.height() + 4}, TextAnchor::kLeftTop,
                 label_font, Rgb(200, 200, 200));
    if (jobs[i].folder != "data") continue;
    // The button reaches 4 pixels beyond the 64-pixel copy on every side.
    const Rect button{small_x - 4, small_y - 4, small_x + 68, small_y + 68};
    painter.FillRoundRect(button, 8, Rgb(0, 120, 215));
    painter.DrawSurface(icon, source, Rect{small_x, small_y, small_x + 64, small_y + 64});
    // The 32-pixel copy sits 16 pixels in, so it is centred under the larger copy and 12 pixels
    // below it.
    painter.DrawSurface(icon, source,
                        Rect{small_x + 16, small_y + 76, small_x + 48, small_y + 108});
    // Each "data" icon moves the strip 84 pixels to the right.
    small_x += 64 + 2 * kMargin;
  }
  return sheet.SavePng(path);
}

}  // namespace rivo
