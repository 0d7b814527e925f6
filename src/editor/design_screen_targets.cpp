#include <array>

#include "editor/arrange_bar.h"
#include "editor/design_screen.h"

namespace rivo {
namespace {

// The pixel of `axis` nearest to `near` that a press reads back as
// `design`; `near` itself where the scale leaves no pixel for it.
template <typename ToDesign>
int32_t PixelFor(int32_t design, int32_t near, ToDesign to_design) {
  for (const int32_t offset : {0, -1, 1, -2, 2}) {
    if (to_design(near + offset) == design) return near + offset;
  }
  return near;
}

// Where the points of the design show on `canvas`.
TargetList::CanvasMap PointsOn(const Canvas& canvas) {
  return [canvas](Point design) -> std::optional<Point> {
    return Point{
        PixelFor(design.x, canvas.X(design.x), [&](int32_t x) { return canvas.DesignX(x); }),
        PixelFor(design.y, canvas.Y(design.y), [&](int32_t y) { return canvas.DesignY(y); })};
  };
}

}  // namespace

void DesignScreen::ListTargets(TargetList& list) const {
  // A test run shows the design on its own terms: only its points have
  // names.
  if (test_run_) {
    list.SetCanvas(PointsOn(test_run_->canvas()));
    return;
  }
  left_lists_.ListTargets(list);
  properties_.ListTargets(list);
  if (view_.arrange_bar_shown) {
    const auto buttons = ArrangeBarButtons(view_.canvas);
    for (size_t i = 0; i < buttons.size(); ++i)
      list.Add("arrange", ArrangeCommandName(ArrangeBarCommand(i)), buttons[i]);
  }
  list.SetCanvas(PointsOn(view_.canvas));
}

}  // namespace rivo
