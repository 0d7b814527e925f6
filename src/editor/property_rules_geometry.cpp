/*
 * Rectangle arithmetic behind the property rows: the origin that position rows count from, group
 * bound refreshes, turning texts and controls, and docking a panel's tool bar. Widths and centres
 * are taken in 64 bits from the 32-bit rectangles and narrowed with Clamp32 only at the end,
 * through Held or HeldInDesign. This keeps far-off rectangles read from a file from overflowing.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "editor/drag.h"
#include "editor/property_rules.h"
#include "model/composite.h"
#include "model/control_items.h"
#include "model/draw_list.h"
#include "model/groups.h"
#include "model/item_fields.h"

namespace rivo {
namespace {

bool Lying(int32_t angle) {
  return angle == 0 || angle == 180;
}

// Rectangles of a file may lie anywhere, so their arithmetic is done in 64
// bits and held within 32 bits only at the end.
struct Span {
  int64_t low = 0;
  int64_t high = 0;
};

// The sum is taken in 64 bits and truncated toward zero; for example 10 and 31 give 20.
int64_t Middle(int32_t low, int32_t high) {
  return (int64_t{low} + high) / 2;
}

Rect Held(Span x, Span y) {
  return Rect{Clamp32(x.low), Clamp32(y.low), Clamp32(x.high), Clamp32(y.high)};
}

}  // namespace

Point OwnerOrigin(const DesignModel& model, int32_t page, ItemKind kind, int32_t slot) {
  if (kind != ItemKind::kText && kind != ItemKind::kButton && kind != ItemKind::kRectangle) {
    return Point{};
  }
  const int32_t group = FieldsOf(model, kind, slot).group;
  static constexpr std::array<ItemKind, 4> kOwners = {ItemKind::kMatrix, ItemKind::kPanel,
                                                      ItemKind::kSlider, ItemKind::kGetBack};
  // The first owner found in kOwners order wins, so a group holding both a Matrix and a Panel
  // counts from the Matrix's corner.
  for (ItemKind owner : kOwners) {
    const int32_t control = ControlOfGroup(model, page, group, owner);
    if (control >= 0) {
      const Rect& r = *FieldsOf(model, owner, control).rect;
      return Point{r.left, r.top};
    }
  }
  return Point{};
}

// Each group's bounds are recomputed from its members, so this must be called after a member moves
// for the group to follow.
void RefreshGroupBounds(DesignModel& model, int32_t page) {
  Page& p = model.pages[static_cast<size_t>(page)];
  for (size_t g = 0; g < p.groups.size(); ++g) {
    p.groups[g].bounds = GroupBounds(model, page, static_cast<int32_t>(g));
  }
}

Rect TurnedText(const Rect& r, int32_t from_angle, int32_t to_angle, int32_t width,
                int32_t height) {
  // When the orientation does not change, for example 0 to 180, the size is kept and the rectangle
  // is only held within the design.
  if (Lying(from_angle) == Lying(to_angle)) return HeldInDesign(r, r.left, r.top, width, height);
  const int64_t w = int64_t{r.right} - r.left;
  const int64_t h = int64_t{r.bottom} - r.top;
  // Example: a 100 x 20 rectangle at (0, 0) becomes 20 x 100 about its centre (50, 10). That puts
  // its top-left at (40, -40) before HeldInDesign shifts it into the design.
  const Rect turned{0, 0, Clamp32(h), Clamp32(w)};
  return HeldInDesign(turned, Middle(r.left, r.right) - h / 2, Middle(r.top, r.bottom) - w / 2,
                      width, height);
}

Rect TurnedControl(const Rect& r, int32_t from_mode, int32_t to_mode, int32_t width,
                   int32_t height) {
  const int64_t cx = Middle(r.left, r.right);
  const int64_t cy = Middle(r.top, r.bottom);
  const int64_t w = int64_t{r.right} - r.left;
  const int64_t h = int64_t{r.bottom} - r.top;
  Span x{r.left, r.right};
  Span y{r.top, r.bottom};
  // The rectangle is laid down only if it really stands (w < h). Example: a 20 x 200 bar centred
  // at (100, 300) becomes y 290 to 310 and x 0 to 200. It is pinned to the right edge if it passes
  // the width.
  if (to_mode == kControlHorizontal && from_mode == kControlVertical && w < h) {
    y.low = cy - w / 2;
    y.high = y.low + w;
    x.low = std::max<int64_t>(0, cx - h / 2);
    x.high = x.low + h;
    if (x.high > width) x = Span{width - h, width};
  } else if (to_mode == kControlVertical && from_mode == kControlHorizontal && h < w) {
    x.low = cx - h / 2;
    x.high = x.low + h;
    // The standing bar's length is limited to the design height, then kept inside it, top or
    // bottom.
    const int64_t n = std::min<int64_t>(height, w);
    y.low = std::max<int64_t>(0, cy - n / 2);
    y.high = y.low + n;
    if (y.high > height) y = Span{height - n, height};
  } else if (to_mode == kControlKnob && from_mode != kControlKnob) {
    // The knob's side is the longer side limited to the height, centred where the bar was and
    // pushed back inside the design on both axes.
    const int64_t side = std::min<int64_t>(height, std::max(w, h));
    x.low = std::min(width - side, std::max<int64_t>(0, cx - side / 2));
    y.low = std::min(height - side, std::max<int64_t>(0, cy - side / 2));
    x.high = x.low + side;
    y.high = y.low + side;
  }
  return Held(x, y);
}

Rect DockedToolBar(const Rect& panel, const Rect& tool_bar, int32_t side) {
  int64_t w = int64_t{tool_bar.right} - tool_bar.left;
  int64_t h = int64_t{tool_bar.bottom} - tool_bar.top;
  // Sides 1 and 2 need a bar taller than wide, and sides 3 and 4 a wider one, so w and h are
  // swapped when the bar lies the wrong way. Only its thickness is kept, since its length becomes
  // the panel's.
  const bool upright = side == 1 || side == 2;
  if (upright ? w > h : h > w) std::swap(w, h);
  const Span across{panel.left, panel.right};
  const Span down{panel.top, panel.bottom};
  switch (side) {
    case 1:
      return Held(Span{panel.left - w, panel.left}, down);
    case 2:
      return Held(Span{panel.right, panel.right + w}, down);
    case 3:
      return Held(across, Span{panel.top - h, panel.top});
    case 4:
      return Held(across, Span{panel.bottom, panel.bottom + h});
    // Any side outside 1 to 4 leaves the tool bar where it was.
    default:
      return tool_bar;
  }
}

}  // namespace rivo
