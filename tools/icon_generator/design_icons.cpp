// The buttons of the design tool row: one new item of each kind.

#include <array>

#include "icon_canvas.h"

namespace rivo {
namespace {

// Every tool button in this file is 70 by 60 pixels.
constexpr Size kToolSize{70, 60};

// The sheet is a five-point polygon with its top right corner cut off. That corner is filled
// lighter as a folded triangle, and the fold's edges are stroked over the outline. The add badge
// overlaps the lower right corner.
void NewPage(Painter& p) {
  const Point sheet[] = {{18, 6}, {42, 6}, {52, 16}, {52, 54}, {18, 54}};
  p.FillPolygon(sheet, kIconTeal);
  const Point fold[] = {{42, 6}, {52, 16}, {42, 16}};
  p.FillPolygon(fold, kIconSky);
  Outline(p, sheet, kIconWhite, 2);
  const Point fold_edge[] = {{42, 6}, {42, 16}, {52, 16}};
  p.Polyline(fold_edge, kIconWhite, 2);
  p.Line({25, 25}, {44, 25}, kIconSky, 2);
  p.Line({25, 32}, {44, 32}, kIconSky, 2);
  p.Line({25, 39}, {35, 39}, kIconSky, 2);
  AddBadge(p, {52, 46}, 9);
}

void SelectionHandle(Painter& p, Point centre) {
  // A 6x6 white square centred on `centre`.
  const Rect handle{centre.x - 3, centre.y - 3, centre.x + 3, centre.y + 3};
  p.FillRect(handle, kIconWhite);
}

void NewRect(Painter& p) {
  const Rect box{14, 12, 56, 48};
  p.FillRect(box, kIconTeal);
  p.FrameRect(box, kIconCyan, 2);
  // Handles go at the corners and edge midpoints, one pixel inside the box's 14..56 and 12..48
  // edges. The (35, 30) centre is skipped, which leaves eight handles.
  for (int x : {15, 35, 55})
    for (int y : {13, 30, 47})
      if (x != 35 || y != 30) SelectionHandle(p, {x, y});
}

void NewText(Painter& p) {
  // The T is 26 pixels wide with a 6-pixel stem. The first line beside it is cyan and the rest are
  // sky.
  LetterT(p, Rect{10, 10, 36, 50}, 6, kIconWhite);
  p.Line({42, 22}, {58, 22}, kIconCyan, 2);
  p.Line({42, 30}, {56, 30}, kIconSky, 2);
  p.Line({42, 38}, {58, 38}, kIconSky, 2);
  p.Line({42, 46}, {52, 46}, kIconSky, 2);
}

// The arrow a mouse shows, its tip at `tip`, with a dark rim so it stands
// clear of what it points at.
void MousePointer(Painter& p, Point tip) {
  // The seven points are offsets from the tip, giving an arrow 17 pixels wide and 26 tall.
  const std::array<Point, 7> offsets{
      {{0, 0}, {0, 23}, {6, 17}, {10, 26}, {14, 24}, {10, 16}, {17, 16}}};
  std::array<Point, 7> shape;
  for (size_t i = 0; i < offsets.size(); ++i)
    shape[i] = Point{tip.x + offsets[i].x, tip.y + offsets[i].y};
  // The 4-wide outline is drawn first. The fill then covers its inner half, leaving a dark rim of
  // about 2 pixels outside the white.
  Outline(p, shape, kIconTeal, 4);
  p.FillPolygon(shape, kIconWhite);
}

void NewButton(Painter& p) {
  const Rect button{8, 10, 58, 40};
  p.FillRoundRect(button, 10, kIconTeal);
  p.FrameRoundRect(button, 10, kIconCyan, 2);
  p.Line({19, 25}, {35, 25}, kIconWhite, 4);
  // The tip sits inside the button, right of the 19..35 label bar.
  MousePointer(p, {40, 27});
}

void NewSlider(Painter& p) {
  p.FillRoundRect(Rect{8, 26, 62, 34}, 4, kIconTeal);
  // The cyan part fills the track up to x 40, which lies under the knob spanning 31..45.
  p.FillRoundRect(Rect{8, 26, 40, 34}, 4, kIconCyan);
  p.FrameRoundRect(Rect{8, 26, 62, 34}, 4, kIconSky, 1);
  const Rect knob{31, 14, 45, 46};
  p.FillRoundRect(knob, 4, kIconWhite);
  for (int y : {25, 30, 35})
    p.Line({34, y}, {41, y}, kIconTeal, 2);
  // There are six ticks, at 10, 20 and so on up to 60. The two end ticks are 5 long and the inner
  // ones 3.
  for (int x = 10; x <= 60; x += 10) {
    const int length = x == 10 || x == 60 ? 5 : 3;
    p.Line({x, 50}, {x, 50 + length}, kIconSky, 2);
  }
}

void PlayMark(Painter& p, Point centre, int size) {
  // With size 8 the corners are (x-4, y-4), (x-4, y+4) and (x+4, y), because 8*3/5 is 4 in integer
  // division.
  const Point mark[] = {{centre.x - size / 2, centre.y - size * 3 / 5},
                        {centre.x - size / 2, centre.y + size * 3 / 5},
                        {centre.x + size * 3 / 5, centre.y}};
  p.FillPolygon(mark, kIconWhite);
}

void NewSignal(Painter& p) {
  for (int i = 0; i < 3; ++i) {
    // The tiles are 18 wide and start at 5, 26 and 47, leaving gaps of 3. Only the first tile's
    // underline is green.
    const int left = 5 + i * 21;
    ScreenTile(p, Rect{left, 16, left + 18, 36}, kIconCyan, 2);
    PlayMark(p, {left + 9, 26}, 8);
    p.Line({left + 2, 42}, {left + 15, 42}, i == 0 ? kIconGreen : kIconSky, 2);
  }
}

void NewPanel(Painter& p) {
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 2; ++column) {
      // The tiles are 21 by 16 with steps of 23 and 18, so 2 pixels separate neighbours.
      const int left = 13 + column * 23;
      const int top = 6 + row * 18;
      ScreenTile(p, Rect{left, top, left + 21, top + 16}, kIconSky, 2, 1);
    }
  // One picture across the four screens is what makes it a wall.
  const Point hills[] = {{16, 36}, {26, 25}, {32, 31}, {44, 17}, {54, 30}};
  p.Polyline(hills, kIconCyan, 2);
  Disc(p, {24, 14}, 3, kIconWhite);
  // A 4-wide stand and foot under the wall.
  p.Line({35, 42}, {35, 48}, kIconSky, 4);
  p.Line({25, 50}, {45, 50}, kIconSky, 4);
}

void NewList(Painter& p) {
  const Rect frame{10, 7, 60, 53};
  p.FillRoundRect(frame, 4, kIconTeal);
  p.FrameRoundRect(frame, 4, kIconSky, 2);
  for (int i = 0; i < 4; ++i) {
    // Four rows 10 apart. Row 1 is highlighted, drawn with teal marks, and the text bars alternate
    // in length.
    const int top = 11 + i * 10;
    const bool chosen = i == 1;
    if (chosen) p.FillRect(Rect{13, top, 51, top + 9}, kIconSky);
    p.FillRect(Rect{16, top + 3, 20, top + 7}, chosen ? kIconTeal : kIconCyan);
    p.Line({24, top + 5}, {i % 2 ? 46 : 40, top + 5}, chosen ? kIconTeal : kIconWhite, 2);
  }
  // A thin scroll track on the right with its thumb at the top.
  p.Line({55, 12}, {55, 48}, kIconSky, 1);
  p.FillRoundRect(Rect{53, 12, 58, 26}, 2, kIconWhite);
}

void NewGetBack(Painter& p) {
  for (int i = 0; i < 8; ++i) {
    const int bottom = 51 - i * 5;
    // The eight segments, 5 pixels apart, rise from y 51: four green, then two orange, then two
    // teal.
    const Colour colour = i < 4 ? kIconGreen : i < 6 ? kIconOrange : kIconTeal;
    p.FillRect(Rect{12, bottom - 4, 24, bottom}, colour);
  }
  p.FrameRect(Rect{10, 9, 26, 53}, kIconSky, 1);
  // The level travels back from the output to the meter.
  p.Line({38, 21}, {46, 21}, kIconCyan, 4);
  // Starting at 90 degrees and sweeping -180 goes clockwise around the right side. With centre
  // (46, 32) and radius 11, the arc meets the lines at y 21 and y 43.
  ArcAround(p, {46, 32}, 11, 90, -180, kIconCyan, 4);
  p.Line({46, 43}, {38, 43}, kIconCyan, 4);
  // The head points left with its tip at 29. A length of 10 puts its base at 39, over the end of
  // the line at 38.
  ArrowHead(p, {29, 43}, 180, 10, 7, kIconCyan);
}

void NewMatrix(Painter& p) {
  for (int i = 0; i < 4; ++i) {
    // Four inputs and four outputs, 8 pixels apart. The heads point right at the left ends and
    // down at the bottom ends (270 degrees).
    const int y = 18 + i * 8;
    const int x = 28 + i * 8;
    p.Line({22, y}, {58, y}, kIconSky, 2);
    p.Line({x, 10}, {x, 46}, kIconSky, 2);
    ArrowHead(p, {19, y}, 0, 6, 4, kIconWhite);
    ArrowHead(p, {x, 54}, 270, 6, 4, kIconWhite);
  }
  // Each dot sits where a row and a column line cross, for example (28, 26) is column 0 on row 1.
  for (Point crosspoint : {Point{28, 26}, Point{36, 18}, Point{44, 42}, Point{52, 34}})
    Disc(p, crosspoint, 4, kIconGreen);
}

}  // namespace

// Every tool button goes into the "pic" folder at 70 by 60.
std::vector<IconJob> DesignToolIcons() {
  return {
      {"pic", "design_new_page.png", kToolSize, NewPage},
      {"pic", "design_new_rect.png", kToolSize, NewRect},
      {"pic", "design_new_text.png", kToolSize, NewText},
      {"pic", "design_new_button.png", kToolSize, NewButton},
      {"pic", "design_new_slider.png", kToolSize, NewSlider},
      {"pic", "design_new_signal.png", kToolSize, NewSignal},
      {"pic", "design_new_panel.png", kToolSize, NewPanel},
      {"pic", "design_new_list.png", kToolSize, NewList},
      {"pic", "design_new_get_back.png", kToolSize, NewGetBack},
      {"pic", "design_new_matrix.png", kToolSize, NewMatrix},
  };
}

}  // namespace rivo
