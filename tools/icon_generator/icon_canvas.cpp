/*
 * Renders an IconJob onto a fully transparent surface and supplies the small drawing pieces the
 * icon files share: doubles rounded to pixel points, points on a circle with y pointing up, rings
 * and arcs whose line is centred on the given radius, closed outlines, arrow heads, add badges,
 * screen tiles, a person and a letter T. Each piece draws only through the Painter it is passed,
 * and none of them keeps any state between calls. The solid person sets a clip inside a
 * PainterStateSaver, so the clip ends when the call returns.
 */
#include "icon_canvas.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace rivo {

Surface RenderIcon(const IconJob& job) {
  Surface surface(job.size.width, job.size.height);
  // A new surface is opaque black; the icons are shown over tool bars of
  // any colour, so everything they do not paint must stay see-through.
  auto* bytes = reinterpret_cast<unsigned char*>(surface.pixels());
  // Clearing stride times height bytes also covers any padding at the ends of rows. A surface with
  // no pixel memory is left as it is.
  if (bytes) std::memset(bytes, 0, static_cast<size_t>(surface.stride()) * surface.height());
  {
    Painter painter(surface);
    job.draw(painter);
  }
  return surface;
}

Point At(double x, double y) {
  // lround rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
  return Point{static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y))};
}

Point OnCircle(Point centre, double radius, double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  // Y is subtracted because screen y grows downward. For example, centre (35, 30) with radius 23
  // at 90 degrees gives (35, 7), straight up.
  return At(centre.x + radius * std::cos(radians), centre.y - radius * std::sin(radians));
}

namespace {

// The painter lays a ring's line inside its bounds, so the bounds reach half
// a line beyond the radius.
Rect RingBounds(Point centre, int radius, int width) {
  // For radius 8 and width 2, reach is 9 and extra is 0, so a centre at x 35 gives bounds from 26
  // to 44. An odd width such as 3 adds one pixel on the right and bottom.
  const int reach = radius + width / 2;
  const int extra = width % 2;
  return Rect{centre.x - reach, centre.y - reach, centre.x + reach + extra,
              centre.y + reach + extra};
}

}  // namespace

void Ring(Painter& painter, Point centre, int radius, Colour colour, int width) {
  painter.FrameEllipse(RingBounds(centre, radius, width), colour, width);
}

void Disc(Painter& painter, Point centre, int radius, Colour colour) {
  // The bounds are exactly two radii across, with no line width to allow for.
  painter.FillEllipse(
      Rect{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}, colour);
}

void ArcAround(Painter& painter, Point centre, int radius, double start_degrees,
               double sweep_degrees, Colour colour, int width) {
  painter.Arc(RingBounds(centre, radius, width), start_degrees, sweep_degrees, colour, width);
}

void Outline(Painter& painter, std::span<const Point> points, Colour colour, int width) {
  if (points.empty()) return;
  // Going round past the first corner again gives that corner a proper
  // join instead of two overlapping square caps.
  std::vector<Point> closed(points.begin(), points.end());
  // A triangle A, B, C is drawn as A, B, C, A, B.
  closed.push_back(points[0]);
  // A single point is drawn as that point twice.
  if (points.size() > 1) closed.push_back(points[1]);
  painter.Polyline(closed, colour, width);
}

void ArrowHead(Painter& painter, Point tip, double degrees, int length, int half_width,
               Colour colour) {
  const double radians = degrees * std::numbers::pi / 180;
  // (dx, dy) is the unit direction in screen coordinates. The base lies `length` behind the tip,
  // and the two back corners sit half_width to either side of it. For 0 degrees with the tip at
  // (19, y), length 6 and half_width 4, the corners are (13, y+4) and (13, y-4).
  const double dx = std::cos(radians);
  const double dy = -std::sin(radians);
  const double base_x = tip.x - dx * length;
  const double base_y = tip.y - dy * length;
  const Point corners[] = {tip, At(base_x - dy * half_width, base_y + dx * half_width),
                           At(base_x + dy * half_width, base_y - dx * half_width)};
  painter.FillPolygon(corners, colour);
}

void AddBadge(Painter& painter, Point centre, int radius) {
  // A dark rim keeps the badge apart from whatever it overlaps.
  Disc(painter, centre, radius + 2, kIconTeal);
  Disc(painter, centre, radius, kIconGreen);
  // At radius 9 the bars are 4 wide and each arm is 9*3/5 - 2 = 3. At radius 8 they are 2 wide and
  // each arm is 4 - 1 = 3.
  const int width = radius >= 9 ? 4 : 2;
  const int arm = radius * 3 / 5 - width / 2;
  painter.Line(Point{centre.x - arm, centre.y}, Point{centre.x + arm, centre.y}, kIconTeal, width);
  painter.Line(Point{centre.x, centre.y - arm}, Point{centre.x, centre.y + arm}, kIconTeal, width);
}

void ScreenTile(Painter& painter, const Rect& rect, Colour frame, int width, int radius) {
  painter.FillRoundRect(rect, radius, kIconTeal);
  painter.FrameRoundRect(rect, radius, frame, width);
}

void Person(Painter& painter, const Rect& box, Colour colour, Stroke stroke, int width) {
  // For box {14, 8, 48, 52} the height is 44, so the head is 19 and centre_x is 31. That puts the
  // head in 22..41 by 8..27 and shoulders_top at 30. The shoulders ellipse then reaches down to
  // 74, so only its upper half falls inside the box.
  const int head = box.Height() * 9 / 20;
  const int centre_x = (box.left + box.right) / 2;
  const Rect head_box{centre_x - head / 2, box.top, centre_x - head / 2 + head, box.top + head};
  const int shoulders_top = box.top + head + std::max(2, box.Height() / 14);
  const Rect shoulders{box.left, shoulders_top, box.right,
                       box.bottom + (box.bottom - shoulders_top)};
  if (stroke == Stroke::kSolid) {
    painter.FillEllipse(head_box, colour);
    // The saver puts the painter's clip back when this block returns, so later drawing is not
    // clipped.
    PainterStateSaver saved(painter);
    painter.ClipTo(Rect{box.left, shoulders_top, box.right, box.bottom});
    painter.FillEllipse(shoulders, colour);
    return;
  }
  painter.FrameEllipse(head_box, colour, width);
  // The outlined form draws only the upper half of the shoulders ellipse and closes it with a base
  // line.
  painter.Arc(shoulders, 0, 180, colour, width);
  const int y = box.bottom - width / 2;
  // Half the width is kept in from each side, and one more pixel on the right for odd widths, so
  // the line's square ends stay inside the box.
  painter.Line(Point{box.left + width / 2, y}, Point{box.right - width / 2 - width % 2, y}, colour,
               width);
}

void LetterT(Painter& painter, const Rect& box, int stem, Colour colour) {
  painter.FillRect(Rect{box.left, box.top, box.right, box.top + stem}, colour);
  // The stem is centred in the box. For box 10..36 with a stem of 6, left is 20 and the stem spans
  // 20..26.
  const int left = (box.left + box.right - stem) / 2;
  painter.FillRect(Rect{left, box.top, left + stem, box.bottom}, colour);
}

}  // namespace rivo
