#pragma once

#include <climits>
#include <compare>
#include <cstdint>
#include <string>

namespace rivo {

// a + b held within 32 bits: design values come from files and may be
// anything, so arithmetic on them saturates instead of overflowing.
constexpr int32_t Clamp32(int64_t value) {
  return value > INT32_MAX   ? INT32_MAX
         : value < INT32_MIN ? INT32_MIN
                             : static_cast<int32_t>(value);
}
constexpr int32_t AddClamped(int32_t a, int32_t b) {
  return Clamp32(int64_t{a} + b);
}

struct Point {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const Size&) const = default;
};

// A rectangle of design units or pixels; right and bottom are exclusive.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  int32_t Width() const { return Clamp32(int64_t{right} - left); }
  int32_t Height() const { return Clamp32(int64_t{bottom} - top); }
  bool Empty() const { return right <= left || bottom <= top; }
  bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  bool operator==(const Rect&) const = default;
};

// The smallest rectangle holding both; an empty rectangle adds nothing.
inline Rect Union(const Rect& a, const Rect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return Rect{a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
              a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}

// `r` moved the least that puts it inside `area`, keeping its size; along
// an axis where it is larger than `area` it is cut to `area`.
inline Rect MovedInside(const Rect& r, const Rect& area) {
  auto axis = [](int32_t low, int32_t high, int32_t area_low, int32_t area_high, int32_t* out_low,
                 int32_t* out_high) {
    const int64_t size = int64_t{high} - low;
    if (size > int64_t{area_high} - area_low) {
      *out_low = area_low;
      *out_high = area_high;
      return;
    }
    const int64_t shift = low < area_low     ? int64_t{area_low} - low
                          : high > area_high ? int64_t{area_high} - high
                                             : 0;
    *out_low = static_cast<int32_t>(low + shift);
    *out_high = static_cast<int32_t>(high + shift);
  };
  Rect moved;
  axis(r.left, r.right, area.left, area.right, &moved.left, &moved.right);
  axis(r.top, r.bottom, area.top, area.bottom, &moved.top, &moved.bottom);
  return moved;
}

// The part of `a` inside `b`; empty (not necessarily zero) when they do not
// meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
  return Rect{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
              a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
}

// 24-bit RGB in 32 bits, red in the low byte (0x00BBGGRR).
using Colour = uint32_t;

constexpr Colour Rgb(uint32_t red, uint32_t green, uint32_t blue) {
  return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
}
constexpr uint32_t RedOf(Colour c) {
  return c & 0xFF;
}
constexpr uint32_t GreenOf(Colour c) {
  return c >> 8 & 0xFF;
}
constexpr uint32_t BlueOf(Colour c) {
  return c >> 16 & 0xFF;
}

// An IPv4 address held in host order, so comparisons sort addresses the way
// people read them (10.0.0.5 before 192.168.1.3). Octet 0 is the first number
// of the dotted form.
class Ipv4 {
 public:
  constexpr Ipv4() = default;
  constexpr explicit Ipv4(uint32_t host_order) : value_(host_order) {}
  static constexpr Ipv4 FromOctets(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    return Ipv4((a & 0xFF) << 24 | (b & 0xFF) << 16 | (c & 0xFF) << 8 | (d & 0xFF));
  }
  // 255.255.255.255: what an unreadable address text converts to, and the
  // mark of an empty multi-input cell.
  static constexpr Ipv4 AllOnes() { return Ipv4(0xFFFFFFFFu); }

  constexpr uint32_t value() const { return value_; }
  constexpr uint32_t Octet(int index) const { return value_ >> (24 - 8 * index) & 0xFF; }
  constexpr bool IsZero() const { return value_ == 0; }
  std::string ToText() const;

  constexpr auto operator<=>(const Ipv4&) const = default;

 private:
  uint32_t value_ = 0;
};

}  // namespace rivo
