// The pictures the touch panels show in their own menus and tool bars. They
// are drawn at 64 x 64 and shown down to 32 x 32, so every line is 4 pixels
// (2 at half size) and details stay large. The program draws them over its
// bar and the clear icon over a selection-coloured button, hence light line
// art only.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "icon_canvas.h"

namespace rivo {
namespace {

constexpr Size kSystemSize{64, 64};
constexpr int kLine = 4;

// A point `along` the unit direction at `degrees` and `across` its left
// normal from `origin`, for shapes that lie at an angle.
Point Offset(Point origin, double degrees, double along, double across) {
  const double radians = degrees * std::numbers::pi / 180;
  const double ux = std::cos(radians);
  const double uy = -std::sin(radians);
  return At(origin.x + ux * along + uy * across, origin.y + uy * along - ux * across);
}

void Exit(Painter& p) {
  ArcAround(p, {32, 34}, 21, 125, 290, kIconWhite, kLine);
  p.Line({32, 8}, {32, 30}, kIconWhite, kLine);
}

void Minimise(Painter& p) {
  p.FillRoundRect(Rect{12, 40, 52, 47}, 2, kIconWhite);
}

void User(Painter& p) {
  Person(p, Rect{12, 8, 52, 56}, kIconWhite, Stroke::kOutline, kLine);
}

// A band `length` long and `thickness` thick running from `origin` at
// `degrees`, filled with slanted stripes of white and cyan in turn.
void StripedBand(Painter& p, Point origin, double degrees, double length, double thickness) {
  constexpr double kStripe = 6;
  constexpr double kSlant = 5;
  for (int i = 0; i * kStripe < length + kSlant; ++i) {
    const double low = i * kStripe - kSlant;
    const auto clamp = [&](double along) { return std::clamp(along, 0.0, length); };
    const std::array<Point, 4> stripe{
        Offset(origin, degrees, clamp(low), 0), Offset(origin, degrees, clamp(low + kStripe), 0),
        Offset(origin, degrees, clamp(low + kStripe + kSlant), thickness),
        Offset(origin, degrees, clamp(low + kSlant), thickness)};
    p.FillPolygon(stripe, i % 2 ? kIconCyan : kIconWhite);
  }
}

void Scene(Painter& p) {
  const Rect body{8, 30, 56, 56};
  p.FrameRoundRect(body, 3, kIconWhite, kLine);
  StripedBand(p, Point{8, 40}, 0, 48, 10);
  // The clapper stick, hinged at the body's top-left corner and raised.
  StripedBand(p, Point{8, 27}, 18, 49, 9);
}

// A blade from its root beside the finger ring to its point.
void Blade(Painter& p, Point root, Point point) {
  const double degrees = std::atan2(-(point.y - root.y), point.x - root.x) * 180 / std::numbers::pi;
  const Point blade[] = {Offset(root, degrees, 0, 4), Offset(root, degrees, 0, -4),
                         Offset(point, degrees, 0, -1), Offset(point, degrees, 0, 1)};
  p.FillPolygon(blade, kIconWhite);
}

void Cutline(Painter& p) {
  Ring(p, {17, 47}, 8, kIconWhite, kLine);
  Ring(p, {47, 47}, 8, kIconWhite, kLine);
  Blade(p, {22, 40}, {45, 6});
  Blade(p, {42, 40}, {19, 6});
  Disc(p, {32, 25}, 3, kIconCyan);
}

void Star(Painter& p, Point centre, int outer, int inner, Colour colour) {
  std::array<Point, 10> points;
  for (int i = 0; i < 10; ++i)
    points[i] = OnCircle(centre, i % 2 ? inner : outer, 90 + i * 36);
  p.FillPolygon(points, colour);
}

void Preset(Painter& p) {
  const Point mark[] = {{16, 8}, {48, 8}, {48, 56}, {32, 43}, {16, 56}};
  Outline(p, mark, kIconWhite, kLine);
  Star(p, {32, 26}, 10, 4, kIconCyan);
}

void Publish(Painter& p) {
  const Point tray[] = {{9, 38}, {9, 54}, {55, 54}, {55, 38}};
  p.Polyline(tray, kIconWhite, kLine);
  p.Line({32, 20}, {32, 44}, kIconCyan, kLine);
  ArrowHead(p, {32, 5}, 90, 16, 13, kIconCyan);
}

void Subtitle(Painter& p) {
  p.FrameRoundRect(Rect{5, 9, 59, 55}, 6, kIconWhite, kLine);
  LetterT(p, Rect{22, 16, 42, 35}, 5, kIconCyan);
  p.Line({15, 44}, {32, 44}, kIconWhite, kLine);
  p.Line({38, 44}, {49, 44}, kIconWhite, kLine);
}

// An arc around `centre` ending in an arrow head that carries the turn on:
// the head's base sits on the arc's end, its tip along the tangent there.
void TurningArrow(Painter& p, Point centre, int radius, double start, double sweep) {
  constexpr int kHead = 13;
  ArcAround(p, centre, radius, start, sweep, kIconWhite, kLine);
  const double end = start + sweep;
  const Point base = OnCircle(centre, radius, end);
  ArrowHead(p, Offset(base, end + 90, kHead, 0), end + 90, kHead, 9, kIconWhite);
}

void Refresh(Painter& p) {
  TurningArrow(p, {32, 32}, 20, 105, 120);
  TurningArrow(p, {32, 32}, 20, 285, 120);
}

void Clear(Painter& p) {
  const Point centre{34, 28};
  constexpr double kTilt = 45;
  const auto corner = [&](double along, double across) {
    return Offset(centre, kTilt, along, across);
  };
  const std::array<Point, 4> rubber{corner(-21, 10), corner(-7, 10), corner(-7, -10),
                                    corner(-21, -10)};
  p.FillPolygon(rubber, kIconWhite);
  const std::array<Point, 4> block{corner(-21, 10), corner(21, 10), corner(21, -10),
                                   corner(-21, -10)};
  Outline(p, block, kIconWhite, kLine);
  p.Line({30, 56}, {56, 56}, kIconCyan, kLine);
}

}  // namespace

std::vector<IconJob> SystemIcons() {
  return {
      {"data", "main_menu_exit.png", kSystemSize, Exit},
      {"data", "main_menu_min.png", kSystemSize, Minimise},
      {"data", "main_menu_user.png", kSystemSize, User},
      {"data", "toolbar_scene.png", kSystemSize, Scene},
      {"data", "toolbar_cutline.png", kSystemSize, Cutline},
      {"data", "toolbar_preset.png", kSystemSize, Preset},
      {"data", "toolbar_publish.png", kSystemSize, Publish},
      {"data", "toolbar_subtitle.png", kSystemSize, Subtitle},
      {"data", "toolbar_refresh.png", kSystemSize, Refresh},
      {"data", "toolbar_clear.png", kSystemSize, Clear},
  };
}

}  // namespace rivo
