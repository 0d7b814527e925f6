/*
 * Lets a script name a window part instead of giving pixels and turns that name into a point to
 * act on. Add builds each "KIND:NAME" and numbers repeats, Find turns a name into the centre of
 * its rectangle or, for "canvas:X,Y", asks the canvas map set with SetCanvas, and Scaled makes a
 * copy in device pixels. Targets stay in the order they were listed, so the first of a repeated
 * name keeps it bare.
 */
#include "platform/targets.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace rivo {
namespace {

// from_chars accepts no leading space or '+', so "12", "-3" and "0" pass, while "", " 7", "7x" and
// a value beyond int32_t fail.
bool ReadNumber(std::string_view text, int32_t& value) {
  const char* end = text.data() + text.size();
  const auto [stop, fault] = std::from_chars(text.data(), end, value);
  return fault == std::errc() && stop == end && !text.empty();
}

// "X,Y" as a point.
std::optional<Point> ReadPoint(std::string_view text) {
  // Only the first comma splits, so "4,5,6" fails because "5,6" is not a whole number.
  const size_t comma = text.find(',');
  Point point;
  if (comma == std::string_view::npos || !ReadNumber(text.substr(0, comma), point.x) ||
      !ReadNumber(text.substr(comma + 1), point.y))
    return std::nullopt;
  return point;
}

int32_t ScaledBy(int32_t value, double scale) {
  // lround rounds halves away from zero: 3 at scale 1.5 gives 4.5, then 5.
  return static_cast<int32_t>(std::lround(value * scale));
}

}  // namespace

void TargetList::Add(std::string_view kind, std::string_view name, const Rect& rect) {
  if (rect.Empty()) return;
  std::string full = std::string(kind) + ":" + std::string(name);
  // The targets listed by this name: it, then it with "#2", "#3"...
  const auto same = [&full](const Target& t) {
    if (!t.name.starts_with(full)) return false;
    const std::string_view rest = std::string_view(t.name).substr(full.size());
    return rest.empty() ||
           (rest.size() > 1 && rest[0] == '#' &&
            std::ranges::all_of(rest.substr(1), [](char c) { return c >= '0' && c <= '9'; }));
  };
  // The first "row:Width" finds none and stays bare; the second finds one and becomes
  // "row:Width#2", the third "row:Width#3".
  if (const auto listed = std::ranges::count_if(targets_, same))
    full += "#" + std::to_string(listed + 1);
  targets_.push_back(Target{std::move(full), rect});
}

std::optional<Point> TargetList::Find(std::string_view name) const {
  constexpr std::string_view kCanvas = "canvas:";
  if (name.starts_with(kCanvas)) {
    const std::optional<Point> design = ReadPoint(name.substr(kCanvas.size()));
    // Without a canvas map, or with a malformed point, the name finds nothing rather than a target
    // literally called "canvas:…".
    return design && canvas_ ? canvas_(*design) : std::nullopt;
  }
  const auto found = std::ranges::find(targets_, name, &Target::name);
  if (found == targets_.end()) return std::nullopt;
  const Rect& r = found->rect;
  // Half of Width() and Height() are truncated by integer division, so an odd size gives a centre
  // one pixel toward the top-left.
  return Point{r.left + r.Width() / 2, r.top + r.Height() / 2};
}

TargetList TargetList::Scaled(double scale) const {
  TargetList scaled;
  for (const Target& target : targets_) {
    const Rect& r = target.rect;
    scaled.targets_.push_back(
        Target{target.name, Rect{ScaledBy(r.left, scale), ScaledBy(r.top, scale),
                                 ScaledBy(r.right, scale), ScaledBy(r.bottom, scale)}});
  }
  if (canvas_) {
    // The map is captured by copy, so the scaled list works on its own after this list changes or
    // goes; a design point that shows nowhere stays nothing.
    scaled.canvas_ = [map = canvas_, scale](Point design) -> std::optional<Point> {
      const std::optional<Point> at = map(design);
      if (!at) return std::nullopt;
      return Point{ScaledBy(at->x, scale), ScaledBy(at->y, scale)};
    };
  }
  return scaled;
}

}  // namespace rivo
