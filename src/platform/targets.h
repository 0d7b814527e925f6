#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace rivo {

// A part of the window that an event script names instead of giving its
// pixels: "tab:KVM Setting", "title:Save", "row:Width#2".
struct Target {
  std::string name;
  Rect rect;
};

// The targets of the window as it stands, in the order they were listed,
// and where the points of the design show while a canvas does.
class TargetList {
 public:
  // Where a point of the design shows, or nothing where no pixel shows it.
  using CanvasMap = std::function<std::optional<Point>(Point design)>;

  // Lists `rect` as "KIND:NAME"; a name listed already gets "#2", "#3" and
  // so on. A part out of sight (an empty rectangle) is not listed.
  void Add(std::string_view kind, std::string_view name, const Rect& rect);
  void SetCanvas(CanvasMap map) { canvas_ = std::move(map); }

  // The point a name stands for: the centre of its target, or for
  // "canvas:X,Y" the pixel showing that point of the design.
  std::optional<Point> Find(std::string_view name) const;
  const std::vector<Target>& targets() const { return targets_; }

  // The same targets `scale` times as large (device pixels of a scaled
  // window).
  TargetList Scaled(double scale) const;

 private:
  std::vector<Target> targets_;
  CanvasMap canvas_;
};

// What shows named targets: the window, or a dialog open over it.
class TargetSource {
 public:
  virtual ~TargetSource() = default;
  virtual void ListTargets(TargetList& list) const = 0;
};

}  // namespace rivo
