#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/painter.h"
#include "platform/surface.h"

namespace rivo {

// The program's own palette. The icons keep to it so they sit with the rest
// of the window whatever tool bar they are shown on.
inline constexpr Colour kIconWhite = Rgb(255, 255, 255);
inline constexpr Colour kIconCyan = Rgb(0, 255, 255);
inline constexpr Colour kIconSky = Rgb(96, 192, 255);
inline constexpr Colour kIconGreen = Rgb(35, 255, 149);
inline constexpr Colour kIconOrange = Rgb(255, 128, 0);
inline constexpr Colour kIconTeal = Rgb(13, 67, 89);

// One picture the generator writes: <out>/<folder>/<name>, `size` pixels,
// painted by `draw` onto a fully transparent surface.
struct IconJob {
  std::string folder;
  std::string name;
  Size size;
  std::function<void(Painter&)> draw;
};

// The buttons of the design, settings and node tool rows (70 x 60).
std::vector<IconJob> DesignToolIcons();
std::vector<IconJob> LayoutToolIcons();
std::vector<IconJob> DeviceToolIcons();
// The pictures the touch panels show themselves (64 x 64).
std::vector<IconJob> SystemIcons();

// A transparent surface of the job's size with the icon painted on it.
Surface RenderIcon(const IconJob& job);

// ---- Shared drawing motifs ----

// The nearest pixel point to (x, y), for geometry worked out in doubles.
Point At(double x, double y);
// The point `radius` from `centre` at `degrees`, anticlockwise from 3 o'clock.
Point OnCircle(Point centre, double radius, double degrees);

// Circles given by centre and radius of the line's middle, so rings and arcs
// line up with Line and Polyline of the same even width.
void Ring(Painter& painter, Point centre, int radius, Colour colour, int width);
void Disc(Painter& painter, Point centre, int radius, Colour colour);
void ArcAround(Painter& painter, Point centre, int radius, double start_degrees,
               double sweep_degrees, Colour colour, int width);

// A closed outline through `points` (Polyline leaves the last side open).
void Outline(Painter& painter, std::span<const Point> points, Colour colour, int width);

// A filled arrow head with its tip at `tip`, pointing along `degrees`.
void ArrowHead(Painter& painter, Point tip, double degrees, int length, int half_width,
               Colour colour);

// The green disc with a plus that every "add" button carries.
void AddBadge(Painter& painter, Point centre, int radius);

// A small screen: dark teal glass inside a frame.
void ScreenTile(Painter& painter, const Rect& rect, Colour frame, int width, int radius = 2);

enum class Stroke { kOutline, kSolid };
// Head and shoulders inside `box`.
void Person(Painter& painter, const Rect& box, Colour colour, Stroke stroke, int width = 2);

// A letter T as two bars, `stem` pixels thick, in `box`.
void LetterT(Painter& painter, const Rect& box, int stem, Colour colour);

}  // namespace rivo
