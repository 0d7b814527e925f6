#include <algorithm>
#include <array>
#include <utility>

#include "editor/property_rules.h"
#include "model/control_items.h"
#include "model/draw_list.h"
#include "model/groups.h"
#include "model/item_fields.h"

namespace rivo {
namespace {

bool Lying(int32_t angle) {
  return angle == 0 || angle == 180;
}

Point Centre(const Rect& r) {
  return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace

Point OwnerOrigin(const DesignModel& model, int32_t page, ItemKind kind, int32_t slot) {
  if (kind != ItemKind::kText && kind != ItemKind::kButton && kind != ItemKind::kRectangle) {
    return Point{};
  }
  const int32_t group = FieldsOf(model, kind, slot).group;
  static constexpr std::array<ItemKind, 4> kOwners = {ItemKind::kMatrix, ItemKind::kPanel,
                                                      ItemKind::kSlider, ItemKind::kGetBack};
  for (ItemKind owner : kOwners) {
    const int32_t control = ControlOfGroup(model, page, group, owner);
    if (control >= 0) {
      const Rect& r = *FieldsOf(model, owner, control).rect;
      return Point{r.left, r.top};
    }
  }
  return Point{};
}

void RefreshGroupBounds(DesignModel& model, int32_t page) {
  Page& p = model.pages[static_cast<size_t>(page)];
  for (size_t g = 0; g < p.groups.size(); ++g) {
    p.groups[g].bounds = GroupBounds(model, page, static_cast<int32_t>(g));
  }
}

Rect TurnedText(const Rect& r, int32_t from_angle, int32_t to_angle, int32_t width,
                int32_t height) {
  Rect turned = r;
  if (Lying(from_angle) != Lying(to_angle)) {
    const Point c = Centre(r);
    turned.left = c.x - r.Height() / 2;
    turned.right = turned.left + r.Height();
    turned.top = c.y - r.Width() / 2;
    turned.bottom = turned.top + r.Width();
  }
  const int32_t w = turned.Width();
  const int32_t h = turned.Height();
  turned.left = std::max(0, std::min(turned.left, width - w));
  turned.top = std::max(0, std::min(turned.top, height - h));
  turned.right = turned.left + w;
  turned.bottom = turned.top + h;
  return turned;
}

Rect TurnedControl(const Rect& r, int32_t from_mode, int32_t to_mode, int32_t width,
                   int32_t height) {
  const Point c = Centre(r);
  const int32_t w = r.Width();
  const int32_t h = r.Height();
  Rect turned = r;
  if (to_mode == kControlHorizontal && from_mode == kControlVertical && w < h) {
    turned.top = c.y - w / 2;
    turned.bottom = turned.top + w;
    turned.left = std::max(0, c.x - h / 2);
    turned.right = turned.left + h;
    if (turned.right > width) {
      turned.left = width - h;
      turned.right = width;
    }
  } else if (to_mode == kControlVertical && from_mode == kControlHorizontal && h < w) {
    turned.left = c.x - h / 2;
    turned.right = turned.left + h;
    const int32_t n = std::min(height, w);
    turned.top = std::max(0, c.y - n / 2);
    turned.bottom = turned.top + n;
    if (turned.bottom > height) {
      turned.top = height - n;
      turned.bottom = height;
    }
  } else if (to_mode == kControlKnob && from_mode != kControlKnob) {
    const int32_t s = std::min(height, std::max(w, h));
    turned.left = std::min(width - s, std::max(0, c.x - s / 2));
    turned.top = std::min(height - s, std::max(0, c.y - s / 2));
    turned.right = turned.left + s;
    turned.bottom = turned.top + s;
  }
  return turned;
}

Rect DockedToolBar(const Rect& panel, const Rect& tool_bar, int32_t side) {
  int32_t w = tool_bar.Width();
  int32_t h = tool_bar.Height();
  const bool upright = side == 1 || side == 2;
  if (upright ? w > h : h > w) std::swap(w, h);
  switch (side) {
    case 1:
      return Rect{panel.left - w, panel.top, panel.left, panel.bottom};
    case 2:
      return Rect{panel.right, panel.top, panel.right + w, panel.bottom};
    case 3:
      return Rect{panel.left, panel.top - h, panel.right, panel.top};
    case 4:
      return Rect{panel.left, panel.bottom, panel.right, panel.bottom + h};
    default:
      return tool_bar;
  }
}

}  // namespace rivo
