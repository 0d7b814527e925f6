// The buttons of the node and user tool rows: scanning, audio follow,
// automatic transmitter assignment, adding a user, and taking a table of
// inputs or users in from a file or out to one.

#include <cmath>
#include <numbers>

#include "icon_canvas.h"

namespace rivo {
namespace {

constexpr Size kToolSize{70, 60};

// A line from `from` ending in an arrow head whose tip touches `to`.
void ArrowTo(Painter& p, Point from, Point to, Colour colour) {
  const double degrees = std::atan2(-(to.y - from.y), to.x - from.x) * 180 / std::numbers::pi;
  constexpr int kHead = 7;
  const Point shaft_end = OnCircle(to, kHead - 1, degrees + 180);
  p.Line(from, shaft_end, colour, 2);
  ArrowHead(p, to, degrees, kHead, 4, colour);
}

void ScanNode(Painter& p) {
  const Point centre{35, 30};
  // Stacked sectors that share the leading edge at 12 o'clock make the
  // sweep brightest there and fade it behind.
  for (int step = 0; step < 4; ++step) {
    PainterStateSaver saved(p);
    const int reach = 25;
    p.ClipToSector(Rect{centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach},
                   step * 20, 90 - step * 20);
    p.FillRect(Rect{0, 0, kToolSize.width, kToolSize.height}, kIconCyan, 62 - step * 12);
  }
  for (int radius : {8, 16, 24})
    Ring(p, centre, radius, kIconSky, 2);
  p.Line(centre, OnCircle(centre, 23, 90), kIconCyan, 2);
  const Point found = OnCircle(centre, 17, 48);
  const Point others[] = {OnCircle(centre, 20, 165), OnCircle(centre, 13, 250),
                          OnCircle(centre, 20, 320)};
  p.Line(others[0], others[1], kIconWhite, 1);
  p.Line(others[1], others[2], kIconWhite, 1);
  p.Line(others[2], found, kIconWhite, 1);
  for (Point node : others)
    Disc(p, node, 3, kIconWhite);
  Ring(p, found, 6, kIconGreen, 2);
  Disc(p, found, 3, kIconGreen);
  Disc(p, centre, 2, kIconCyan);
}

void Speaker(Painter& p, Point centre, Colour colour) {
  p.FillRect(Rect{centre.x - 8, centre.y - 4, centre.x - 2, centre.y + 4}, colour);
  const Point cone[] = {{centre.x - 3, centre.y - 4},
                        {centre.x + 5, centre.y - 11},
                        {centre.x + 5, centre.y + 11},
                        {centre.x - 3, centre.y + 4}};
  p.FillPolygon(cone, colour);
}

void AudioFollow(Painter& p) {
  const Rect screen{6, 8, 64, 46};
  ScreenTile(p, screen, kIconCyan, 2, 3);
  p.Line({35, 46}, {35, 50}, kIconCyan, 4);
  p.Line({24, 52}, {46, 52}, kIconCyan, 4);
  const Point centre{29, 27};
  Speaker(p, centre, kIconWhite);
  ArcAround(p, {centre.x + 5, centre.y}, 7, -50, 100, kIconGreen, 2);
  ArcAround(p, {centre.x + 5, centre.y}, 13, -50, 100, kIconGreen, 2);
}

void AutoAssign(Painter& p) {
  // A film camera: two reels over the body, the lens hood in front.
  Ring(p, {13, 17}, 5, kIconWhite, 2);
  Ring(p, {25, 17}, 5, kIconWhite, 2);
  const Rect body{6, 24, 30, 42};
  p.FillRoundRect(body, 3, kIconTeal);
  p.FrameRoundRect(body, 3, kIconCyan, 2);
  const Point hood[] = {{30, 30}, {38, 25}, {38, 41}, {30, 36}};
  p.FillPolygon(hood, kIconCyan);
  const Point from{42, 33};
  for (int y : {12, 33, 54}) {
    const Rect node{56, y - 5, 66, y + 5};
    p.FillRoundRect(node, 2, kIconGreen);
    ArrowTo(p, from, Point{54, y}, kIconWhite);
  }
}

void UserAdd(Painter& p) {
  Person(p, Rect{14, 8, 48, 52}, kIconWhite, Stroke::kSolid);
  AddBadge(p, {51, 44}, 9);
}

// A sheet of rows with a column line, and an arrow into it or out of it.
void Table(Painter& p, bool into) {
  const Rect sheet{8, 8, 40, 52};
  p.FillRoundRect(sheet, 3, kIconTeal);
  p.FrameRoundRect(sheet, 3, kIconWhite, 2);
  for (int y = 19; y < sheet.bottom - 4; y += 9)
    p.Line(Point{sheet.left + 4, y}, Point{sheet.right - 4, y}, kIconSky, 1);
  p.Line(Point{20, sheet.top + 4}, Point{20, sheet.bottom - 4}, kIconSky, 1);
  if (into) {
    ArrowTo(p, Point{66, 30}, Point{34, 30}, kIconGreen);
  } else {
    ArrowTo(p, Point{30, 30}, Point{66, 30}, kIconCyan);
  }
}

void TableImport(Painter& p) { Table(p, true); }
void TableExport(Painter& p) { Table(p, false); }

}  // namespace

std::vector<IconJob> DeviceToolIcons() {
  return {
      {"pic", "scan_node.png", kToolSize, ScanNode},
      {"pic", "panel_audio_follow.png", kToolSize, AudioFollow},
      {"pic", "transmit_auto_assign.png", kToolSize, AutoAssign},
      {"pic", "user_add.png", kToolSize, UserAdd},
      {"pic", "table_import.png", kToolSize, TableImport},
      {"pic", "table_export.png", kToolSize, TableExport},
  };
}

}  // namespace rivo
