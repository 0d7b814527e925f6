#include "editor/page_painter.h"

#include <algorithm>
#include <array>
#include <string>

#include "editor/item_painters.h"
#include "editor/value_caption.h"
#include "model/draw_list.h"
#include "model/groups.h"
#include "model/item_fields.h"

namespace rivo {
namespace {

constexpr Colour kSelectedOutline = Rgb(255, 255, 64);
constexpr Colour kOutline = Rgb(180, 180, 180);
constexpr Colour kMarker = Rgb(255, 77, 115);

bool DragsLeft(int32_t h) {
  return h == kHandleTopLeft || h == kHandleBottomLeft || h == kHandleLeft;
}
bool DragsRight(int32_t h) {
  return h == kHandleTopRight || h == kHandleRight || h == kHandleBottomRight;
}
bool DragsTop(int32_t h) {
  return h == kHandleTopLeft || h == kHandleTop || h == kHandleTopRight;
}
bool DragsBottom(int32_t h) {
  return h == kHandleBottomRight || h == kHandleBottom || h == kHandleBottomLeft;
}

// A dimension line from `from` to `to` (horizontal or vertical) with an
// arrowhead at each end and `value` written at its middle.
void PaintDimension(PaintContext& context, Point from, Point to, int32_t value) {
  Painter& painter = context.painter;
  const bool horizontal = from.y == to.y;
  const int span = horizontal ? std::abs(to.x - from.x) : std::abs(to.y - from.y);
  const int direction = (horizontal ? to.x - from.x : to.y - from.y) >= 0 ? 1 : -1;
  // Inside the ends when there is room, else outside them.
  const bool inside = span > 21;
  const int reach = inside ? 0 : 12;
  auto shifted = [&](Point p, int d) {
    return horizontal ? Point{p.x + d, p.y} : Point{p.x, p.y + d};
  };
  painter.Line(shifted(from, -direction * reach), shifted(to, direction * reach), kMarker);
  auto arrowhead = [&](Point tip, int points_to) {
    // points_to: +1 towards increasing coordinates.
    const Point back = shifted(tip, -points_to * 8);
    const std::array<Point, 3> head =
        horizontal
            ? std::array<Point, 3>{tip, Point{back.x, back.y - 4}, Point{back.x, back.y + 4}}
            : std::array<Point, 3>{tip, Point{back.x - 4, back.y}, Point{back.x + 4, back.y}};
    painter.FillPolygon(head, kMarker);
  };
  arrowhead(from, inside ? -direction : direction);
  arrowhead(to, inside ? direction : -direction);
  const std::string text = std::to_string(value);
  FontSpec font{context.InterfaceFace(), 15, 0, false};
  const Size size = painter.MeasureText(text, font);
  const Point middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
  const Rect back{middle.x - size.width / 2 - 2, middle.y - size.height / 2,
                  middle.x + size.width / 2 + 2, middle.y + size.height / 2};
  painter.FillRect(back, Rgb(0, 0, 0));
  painter.Text(text, Point{middle.x, back.top}, TextAnchor::kCentreTop, font, Rgb(255, 255, 255));
}

// The rectangle the dimensions of a moved item are measured from: its owner
// when the selected group belongs to a panel, slider, get back or matrix.
Rect DimensionReference(const DesignModel& model, int32_t page, ItemKind kind) {
  const int32_t group = model.pages[static_cast<size_t>(page)].selection.group;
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

void PaintDimensionMarkers(PaintContext& context, const DesignModel& model, int32_t page,
                           ItemKind kind, const Rect& item, const EditorState& editor) {
  const int32_t handle = editor.drag_handle;
  if (!editor.moving && handle == kNoHandle) return;
  const Canvas& canvas = context.canvas;
  const Rect reference = DimensionReference(model, page, kind);
  const int32_t mid_y = (item.top + item.bottom) / 2;
  const int32_t mid_x = (item.left + item.right) / 2;
  if (editor.moving || DragsLeft(handle)) {
    PaintDimension(context, Point{canvas.X(reference.left), canvas.Y(mid_y)},
                   Point{canvas.X(item.left), canvas.Y(mid_y)}, item.left - reference.left);
  }
  if (editor.moving || DragsTop(handle)) {
    PaintDimension(context, Point{canvas.X(mid_x), canvas.Y(reference.top)},
                   Point{canvas.X(mid_x), canvas.Y(item.top)}, item.top - reference.top);
  }
  if (DragsLeft(handle) || DragsRight(handle)) {
    PaintDimension(context, Point{canvas.X(item.left), canvas.Y(mid_y)},
                   Point{canvas.X(item.right), canvas.Y(mid_y)}, item.Width());
  }
  if (DragsTop(handle) || DragsBottom(handle)) {
    PaintDimension(context, Point{canvas.X(mid_x), canvas.Y(item.top)},
                   Point{canvas.X(mid_x), canvas.Y(item.bottom)}, item.Height());
  }
}

ToolBarPlace ToolBarOf(const DesignModel& model, int32_t page, int32_t group) {
  ToolBarPlace place;
  const int32_t rect = SubItemOf(model, page, group, ItemKind::kRectangle);
  if (rect < 0) return place;
  place.exists = true;
  place.design = model.rects[static_cast<size_t>(rect)].rect;
  const int32_t position = DrawIndexOf(model, page, ItemKind::kRectangle, rect);
  place.shown = position >= 0 &&
                !model.pages[static_cast<size_t>(page)].draw[static_cast<size_t>(position)].hidden;
  return place;
}

// Paints one draw entry with the rules for sub-items of composites.
void PaintEntry(PaintContext& context, DesignModel& model, int32_t page, const DrawEntry& entry) {
  const auto s = static_cast<size_t>(entry.slot);
  switch (entry.kind) {
    case ItemKind::kRectangle: {
      RectItem& rect = model.rects[s];
      const int32_t group = rect.fill.group;
      const int32_t panel = ControlOfGroup(model, page, group, ItemKind::kPanel);
      const int32_t matrix = ControlOfGroup(model, page, group, ItemKind::kMatrix);
      if (panel >= 0) {
        const PanelItem& owner = model.panels[static_cast<size_t>(panel)];
        if (!owner.features[kFeatureToolBar]) return;
        PaintRect(context, rect);
        PaintPanelToolBar(context, owner, rect);
      } else if (matrix >= 0) {
        const MatrixItem& owner = model.matrices[static_cast<size_t>(matrix)];
        if (!owner.tool_bar_enabled) return;
        PaintRect(context, rect);
        PaintMatrixToolBar(context, owner, rect);
      } else {
        PaintRect(context, rect);
      }
      return;
    }
    case ItemKind::kText: {
      const TextItem& text = model.texts[s];
      int32_t control = ControlOfGroup(model, page, text.group, ItemKind::kSlider);
      const ControlItem* owner =
          control >= 0 ? &model.sliders[static_cast<size_t>(control)] : nullptr;
      if (!owner) {
        control = ControlOfGroup(model, page, text.group, ItemKind::kGetBack);
        owner = control >= 0 ? &model.get_backs[static_cast<size_t>(control)] : nullptr;
      }
      if (owner && !owner->caption_enabled) return;
      if (owner && context.test_run) {
        TextItem shown = text;
        shown.text = ValueCaption(*owner, text.text);
        PaintText(context, shown);
      } else {
        PaintText(context, text);
      }
      return;
    }
    case ItemKind::kButton: {
      ButtonItem& button = model.buttons[s];
      PaintButton(context, button, button.default_state);
      return;
    }
    case ItemKind::kSlider:
      PaintSlider(context, model.sliders[s]);
      return;
    case ItemKind::kGetBack:
      PaintSlider(context, model.get_backs[s]);
      return;
    case ItemKind::kSignal:
      PaintSignal(context, model.signals[s]);
      return;
    case ItemKind::kPanel:
      PaintPanel(context, model.panels[s], ToolBarOf(model, page, model.panels[s].group));
      return;
    case ItemKind::kList:
      PaintList(context, model.lists[s]);
      return;
    case ItemKind::kMatrix:
      PaintMatrix(context, model.matrices[s], ToolBarOf(model, page, model.matrices[s].group));
      return;
    case ItemKind::kNone:
      return;
  }
}

}  // namespace

void PaintOutline(PaintContext& context, const Rect& design, bool with_handles, bool selected,
                  int32_t drag_handle) {
  Painter& painter = context.painter;
  const Rect r = context.canvas.Map(design);
  const Colour colour = selected ? kSelectedOutline : kOutline;
  painter.FrameRect(r, colour, 1, selected ? LineStyle::kSolid : LineStyle::kDotted);
  if (!with_handles) return;
  const int cx = (r.left + r.right) / 2;
  const int cy = (r.top + r.bottom) / 2;
  const std::array<Point, 8> centres = {
      Point{r.left, r.top},     Point{cx, r.top},    Point{r.right, r.top},   Point{r.right, cy},
      Point{r.right, r.bottom}, Point{cx, r.bottom}, Point{r.left, r.bottom}, Point{r.left, cy}};
  for (size_t i = 0; i < centres.size(); ++i) {
    const Rect circle{centres[i].x - 8, centres[i].y - 8, centres[i].x + 8, centres[i].y + 8};
    const bool dragged = static_cast<int32_t>(i + 1) == drag_handle;
    painter.FillEllipse(circle, dragged ? kSelectedOutline : Rgb(0, 0, 0));
    painter.FrameEllipse(circle, colour);
  }
}

void PaintPage(PaintContext& context, DesignModel& model, int32_t page, const EditorState* editor) {
  if (page < 0 || page >= model.page_count) return;
  const Page& p = model.pages[static_cast<size_t>(page)];
  const bool marks = editor && !editor->placing;
  for (size_t position = 0; position < p.draw.size(); ++position) {
    const DrawEntry entry = p.draw[position];
    if (entry.hidden) continue;
    PaintEntry(context, model, page, entry);
    if (!marks) continue;
    const bool marked =
        editor->selection.entries[position] ||
        p.selection.slot_of_kind[static_cast<size_t>(KindNumber(entry.kind) - 1)] == entry.slot;
    if (!marked) continue;
    const ConstItemFields fields = FieldsOf(std::as_const(model), entry.kind, entry.slot);
    PaintOutline(context, *fields.rect, true, true, editor->drag_handle);
    PaintDimensionMarkers(context, model, page, entry.kind, *fields.rect, *editor);
  }
}

namespace {

// Everything the canvas shows inside its rectangle: the global page, the
// current page, the editing aids and the panel's system buttons.
void PaintCanvasContents(PaintContext& context, DesignModel& model, const EditorState& editor,
                         int32_t page) {
  Painter& painter = context.painter;
  const Canvas& canvas = context.canvas;
  if (page != 0) {
    PaintPage(context, model, 0, nullptr);
    if (!context.test_run) painter.FillRect(canvas.rect, Rgb(0, 0, 0), 50);
  }
  PaintPage(context, model, page, context.test_run ? nullptr : &editor);

  if (!context.test_run) {
    // Group outlines.
    const Page& p = model.pages[static_cast<size_t>(page)];
    const int32_t selected_group = p.selection.group;
    if (editor.placing || selected_group < 0) {
      for (size_t g = 0; g < p.groups.size(); ++g) {
        if (editor.selection.groups[g]) {
          PaintOutline(context, GroupBounds(model, page, static_cast<int32_t>(g)), true, true,
                       editor.drag_handle);
        }
      }
    } else {
      const bool kind_selected =
          std::any_of(p.selection.slot_of_kind.begin(), p.selection.slot_of_kind.end(),
                      [](int32_t slot) { return slot != -1; });
      PaintOutline(context, GroupBounds(model, page, selected_group), !kind_selected,
                   !kind_selected, editor.drag_handle);
    }
    // The link target.
    if (editor.link_target >= 0 && !editor.link_target_rect.Empty()) {
      const Rect target = canvas.Map(editor.link_target_rect);
      painter.FillRect(target, Rgb(35, 255, 149), 40);
      painter.FrameRect(target, Rgb(255, 255, 255));
    }
    // Guide lines while snapping.
    if (editor.snapping) {
      for (const auto& guide : {editor.vertical_guide, editor.horizontal_guide}) {
        if (guide[0] != guide[1]) {
          painter.Line(guide[0], guide[1], Rgb(255, 128, 0), 1, LineStyle::kDotted);
        }
      }
    }
  }

  // The panel's own exit, minimise and login buttons.
  static constexpr int32_t kSystemButtonLeft[3] = {1850, 1800, 1750};
  for (int b = 0; b < 3; ++b) {
    if (!(model.ui.system_buttons & (1 << b)) ||
        static_cast<size_t>(b) >= context.system_icons.size()) {
      continue;
    }
    const Rect screen{
        canvas.rect.left + static_cast<int32_t>(canvas.scale_x * kSystemButtonLeft[b]),
        canvas.rect.top + static_cast<int32_t>(canvas.scale_y * 10),
        canvas.rect.left + static_cast<int32_t>(canvas.scale_x * (kSystemButtonLeft[b] + 32)),
        canvas.rect.top + static_cast<int32_t>(canvas.scale_y * 42)};
    PaintBox(context, context.system_icons[static_cast<size_t>(b)], screen);
  }

  if (!context.test_run) {
    const Rect& band = editor.rubber_band;
    if (editor.rubber_band_active && band.Width() > 8 / canvas.scale_x &&
        band.Height() > 8 / canvas.scale_y) {
      painter.FrameRect(band, Rgb(96, 255, 255));
    }
  }
}

}  // namespace

void PaintCanvas(PaintContext& context, DesignModel& model, const EditorState& editor) {
  Painter& painter = context.painter;
  const Canvas& canvas = context.canvas;
  painter.FillRect(canvas.rect, Rgb(0, 0, 0));
  {
    PainterStateSaver saved(painter);
    painter.ClipTo(canvas.rect);
    PaintCanvasContents(context, model, editor,
                        std::clamp(model.current_page, 0, model.page_count - 1));
  }
  if (!context.test_run) painter.FrameRect(canvas.rect, Rgb(0, 255, 255));
}

}  // namespace rivo
