#include "editor/dimension_markers.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "model/composite.h"
#include "model/draw_list.h"
#include "model/item_fields.h"
#include "ui/theme.h"

namespace rivo {
namespace {

constexpr Colour kMarker = theme::kFailureText;
constexpr int kCaptionHeight = 15;
// Between a caption and one it gave way to.
constexpr int kCaptionGap = 2;

bool Drags(int32_t handle, ResizeHandle edge) {
  return (handle & edge) != 0;
}

// One dimension: a horizontal or vertical line in screen pixels and its
// value.
struct Dimension {
  Point from;
  Point to;
  int32_t value = 0;
};

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The line with an arrowhead at each end: inside the ends when there is
// room, else outside them.
void PaintLine(Painter& painter, const Dimension& d) {
  const bool horizontal = d.from.y == d.to.y;
  const int span = horizontal ? std::abs(d.to.x - d.from.x) : std::abs(d.to.y - d.from.y);
  const int direction = (horizontal ? d.to.x - d.from.x : d.to.y - d.from.y) >= 0 ? 1 : -1;
  const bool inside = span > 21;
  const int reach = inside ? 0 : 12;
  auto shifted = [&](Point p, int by) {
    return horizontal ? Point{p.x + by, p.y} : Point{p.x, p.y + by};
  };
  painter.Line(shifted(d.from, -direction * reach), shifted(d.to, direction * reach), kMarker);
  auto arrowhead = [&](Point tip, int points_to) {
    // points_to: +1 towards increasing coordinates.
    const Point back = shifted(tip, -points_to * 8);
    const std::array<Point, 3> head =
        horizontal
            ? std::array<Point, 3>{tip, Point{back.x, back.y - 4}, Point{back.x, back.y + 4}}
            : std::array<Point, 3>{tip, Point{back.x - 4, back.y}, Point{back.x + 4, back.y}};
    painter.FillPolygon(head, kMarker);
  };
  arrowhead(d.from, inside ? -direction : direction);
  arrowhead(d.to, inside ? direction : -direction);
}

// The caption of `d` centred on its line's middle.
Rect CentredCaption(Painter& painter, const FontStyle& font, const Dimension& d) {
  const Size size = painter.MeasureText(std::to_string(d.value), font);
  const Point middle{(d.from.x + d.to.x) / 2, (d.from.y + d.to.y) / 2};
  return Rect{middle.x - size.width / 2 - 2, middle.y - size.height / 2,
              middle.x + size.width / 2 + 2, middle.y + size.height / 2};
}

// The rectangle the dimensions of a moved item are measured from: its owner
// when the selected group belongs to a panel, slider, get back or matrix.
Rect MeasuredFrom(const DesignModel& model, int32_t page, int32_t group, ItemKind kind) {
  auto owner = [&](ItemKind control) -> const Rect* {
    const int32_t slot = ControlOfGroup(model, page, group, control);
    return slot >= 0 ? FieldsOf(model, control, slot).rect : nullptr;
  };
  const bool rect_text_list =
      kind == ItemKind::kRectangle || kind == ItemKind::kText || kind == ItemKind::kList;
  if (rect_text_list) {
    if (const Rect* r = owner(ItemKind::kPanel)) return *r;
  }
  if (kind == ItemKind::kButton || kind == ItemKind::kText) {
    if (const Rect* r = owner(ItemKind::kSlider)) return *r;
  }
  if (kind == ItemKind::kText) {
    if (const Rect* r = owner(ItemKind::kGetBack)) return *r;
  }
  if (kind == ItemKind::kRectangle || kind == ItemKind::kList) {
    if (const Rect* r = owner(ItemKind::kMatrix)) return *r;
  }
  return Rect{};
}

// The dimensions the drag shows: the distances of the moved or dragged
// left and top edges, then the width and height of a dragged side.
std::vector<Dimension> DimensionsOf(const Canvas& canvas, const Rect& item, const Rect& base,
                                    int32_t handle, bool moving) {
  const int32_t mid_y = canvas.Y((int64_t{item.top} + item.bottom) / 2);
  const int32_t mid_x = canvas.X((int64_t{item.left} + item.right) / 2);
  std::vector<Dimension> dimensions;
  if (moving || Drags(handle, kHandleLeft)) {
    dimensions.push_back({Point{canvas.X(base.left), mid_y}, Point{canvas.X(item.left), mid_y},
                          Clamp32(int64_t{item.left} - base.left)});
  }
  if (moving || Drags(handle, kHandleTop)) {
    dimensions.push_back({Point{mid_x, canvas.Y(base.top)}, Point{mid_x, canvas.Y(item.top)},
                          Clamp32(int64_t{item.top} - base.top)});
  }
  if (Drags(handle, kHandleLeft) || Drags(handle, kHandleRight)) {
    dimensions.push_back(
        {Point{canvas.X(item.left), mid_y}, Point{canvas.X(item.right), mid_y}, item.Width()});
  }
  if (Drags(handle, kHandleTop) || Drags(handle, kHandleBottom)) {
    dimensions.push_back(
        {Point{mid_x, canvas.Y(item.top)}, Point{mid_x, canvas.Y(item.bottom)}, item.Height()});
  }
  return dimensions;
}

// The widest a caption of a 32-bit value gets (eleven characters and its
// margins), and how far captions that give way to each other reach down
// below the line's middle: past the three others at most.
constexpr int kCaptionHalfWidth = 60;
constexpr int kCaptionsDown = 4 * (kCaptionHeight + kCaptionGap);

}  // namespace

std::vector<Rect> DimensionMarkerRects(const Canvas& canvas, const DesignModel& model, int32_t page,
                                       ItemKind kind, const Rect& item, const EditorView& view) {
  const int32_t handle = view.DragHandle();
  const bool moving = view.Moving();
  if (!moving && handle == kNoHandle) return {};
  const Rect base = MeasuredFrom(model, page, view.selection.group, kind);
  std::vector<Rect> rects;
  for (const Dimension& d : DimensionsOf(canvas, item, base, handle, moving)) {
    // The arrowheads stand up to 12 pixels beyond the ends and 4 across.
    const Point middle{(d.from.x + d.to.x) / 2, (d.from.y + d.to.y) / 2};
    const Rect line{std::min(d.from.x, d.to.x) - 14, std::min(d.from.y, d.to.y) - 6,
                    std::max(d.from.x, d.to.x) + 15, std::max(d.from.y, d.to.y) + 7};
    const Rect caption{middle.x - kCaptionHalfWidth, middle.y - kCaptionHeight,
                       middle.x + kCaptionHalfWidth, middle.y + kCaptionsDown};
    rects.push_back(line);
    rects.push_back(caption);
  }
  return rects;
}

std::vector<Rect> PlaceCaptions(const std::vector<Rect>& centred) {
  std::vector<Rect> placed;
  placed.reserve(centred.size());
  for (Rect caption : centred) {
    // Moving only down past a caption it covers, a caption meets each one
    // at most once.
    for (bool moved = true; moved;) {
      moved = false;
      for (const Rect& other : placed) {
        if (!Overlap(caption, other)) continue;
        const int32_t by = other.bottom + kCaptionGap - caption.top;
        caption.top += by;
        caption.bottom += by;
        moved = true;
      }
    }
    placed.push_back(caption);
  }
  return placed;
}

void PaintDimensionMarkers(PaintContext& context, const DesignModel& model, int32_t page,
                           ItemKind kind, const Rect& item, const EditorView& view) {
  const int32_t handle = view.DragHandle();
  const bool moving = view.Moving();
  if (!moving && handle == kNoHandle) return;
  const Rect base = MeasuredFrom(model, page, view.selection.group, kind);
  const std::vector<Dimension> dimensions =
      DimensionsOf(context.canvas, item, base, handle, moving);
  Painter& painter = context.painter;
  const FontStyle font{context.InterfaceFace(), kCaptionHeight, 0, false};
  std::vector<Rect> centred;
  for (const Dimension& d : dimensions) {
    PaintLine(painter, d);
    centred.push_back(CentredCaption(painter, font, d));
  }
  const std::vector<Rect> captions = PlaceCaptions(centred);
  for (size_t i = 0; i < dimensions.size(); ++i) {
    const Rect& back = captions[i];
    painter.FillRect(back, theme::kCaptionBackground);
    painter.Text(std::to_string(dimensions[i].value), Point{(back.left + back.right) / 2, back.top},
                 TextAnchor::kCentreTop, font, theme::kText);
  }
}

}  // namespace rivo
