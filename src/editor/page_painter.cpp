/*
 * Paints the design screen's canvas. PaintCanvas clamps the page and hands it to PaintCanvasPage.
 * PaintCanvasPage lays the black ground, or keeps what a backdrop has already painted, clips to
 * the canvas and calls PaintCanvasContents. That function paints the global page, the current
 * page's draw list through PaintEntries and PaintEntry, the editing aids, the system buttons and
 * the rubber band. PaintEntry chooses each item's painter and applies the sub-item rules of
 * panels, matrices, sliders and get backs. The context's run values separate a test run, which
 * shows only the pages and the system buttons, from design mode, which adds outlines and marks.
 */
#include "editor/page_painter.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "editor/canvas_backdrop.h"
#include "editor/dimension_markers.h"
#include "editor/item_painters.h"
#include "editor/value_caption.h"
#include "model/composite.h"
#include "model/draw_list.h"
#include "model/groups.h"
#include "model/item_fields.h"
#include "model/item_records.h"
#include "ui/theme.h"

namespace rivo {
namespace {

// Yellow is used both for selected outlines and to fill the handle being dragged; unselected
// outlines use kOutline, dotted.
constexpr Colour kSelectedOutline = Rgb(255, 255, 64);
constexpr Colour kOutline = theme::kSecondary;

// The handles in the order they are drawn: the corners and edge middles
// clockwise from the top-left corner.
constexpr std::array<int32_t, 8> kHandlesInOrder = {
    kHandleTopLeft,     kHandleTop,    kHandleTopRight,   kHandleRight,
    kHandleBottomRight, kHandleBottom, kHandleBottomLeft, kHandleLeft};

// The tool bar is the rectangle sub-item of `group`; without one the place keeps its defaults.
// shown needs the rectangle to have a draw position whose entry is not hidden, so a rectangle
// missing from the draw list counts as not shown.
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
void PaintEntry(PaintContext& context, const DesignModel& model, int32_t page,
                const DrawEntry& entry) {
  // The slot indexes the record array of the entry's kind.
  const auto s = static_cast<size_t>(entry.slot);
  switch (entry.kind) {
    case ItemKind::kRectangle: {
      const RectItem& rect = model.rects[s];
      // A rectangle in a panel's or a matrix's group is that control's tool bar; the panel is
      // tested first, so a group holding both is treated as a panel's.
      const int32_t group = rect.fill.group;
      const int32_t panel = ControlOfGroup(model, page, group, ItemKind::kPanel);
      const int32_t matrix = ControlOfGroup(model, page, group, ItemKind::kMatrix);
      if (panel >= 0) {
        const PanelItem& owner = model.panels[static_cast<size_t>(panel)];
        // An owner with its tool bar off hides the rectangle entirely, even though its draw entry
        // is visible.
        if (!owner.features[kFeatureToolBar]) return;
        PaintRect(context, rect);
        PaintPanelToolBar(context, owner, rect);
      } else if (matrix >= 0) {
        const MatrixItem& owner = model.matrices[static_cast<size_t>(matrix)];
        if (!owner.tool_bar_enabled) return;
        PaintRect(context, rect);
        PaintMatrixToolBar(context, owner, rect);
      } else {
        // A rectangle owned by no panel or matrix paints as a plain rectangle.
        PaintRect(context, rect);
      }
      return;
    }
    case ItemKind::kText: {
      const TextItem& text = model.texts[s];
      // A caption belongs to a slider of its group first, else to a get back; owner_kind records
      // which one, so the run value is looked up under the right kind.
      ItemKind owner_kind = ItemKind::kSlider;
      int32_t control = ControlOfGroup(model, page, text.group, owner_kind);
      if (control < 0) {
        owner_kind = ItemKind::kGetBack;
        control = ControlOfGroup(model, page, text.group, owner_kind);
      }
      const ControlItem* owner = nullptr;
      if (control >= 0) {
        owner = owner_kind == ItemKind::kSlider
                    ? static_cast<const ControlItem*>(&model.sliders[static_cast<size_t>(control)])
                    : &model.get_backs[static_cast<size_t>(control)];
      }
      // A caption that its owner has turned off is not painted; a text with no owner always
      // paints.
      if (owner && !owner->caption_enabled) return;
      // In a test run a copy of the text gets the owner's current value, formatted by ValueCaption
      // from the stored text, so the model itself is left unchanged.
      if (owner && context.TestRun()) {
        TextItem shown = text;
        shown.text = ValueCaption(*owner, context.ValueOf(owner_kind, control), text.text);
        PaintText(context, shown);
      } else {
        PaintText(context, text);
      }
      return;
    }
    case ItemKind::kButton: {
      const ButtonItem& button = model.buttons[s];
      // Buttons paint in their default state in both modes.
      PaintButton(context, button, button.default_state);
      return;
    }
    case ItemKind::kSlider:
      // Outside a test run ValueOf returns RunValues::kStartValue, so a slider shows that value
      // while designing.
      PaintSlider(context, model.sliders[s], context.ValueOf(entry.kind, entry.slot));
      return;
    case ItemKind::kGetBack:
      PaintSlider(context, model.get_backs[s], context.ValueOf(entry.kind, entry.slot));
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
    case ItemKind::kMatrix: {
      const MatrixItem& matrix = model.matrices[s];
      // Cells stay empty while designing. In a test run they take the matrix's button sub-item and
      // the run's rows for this matrix slot, unless the group has no button.
      MatrixCells cells;
      if (context.TestRun()) {
        const int32_t button = SubItemOf(model, page, matrix.group, ItemKind::kButton);
        if (button >= 0)
          cells = {&model.buttons[static_cast<size_t>(button)],
                   &context.run_values->RowsOf(entry.slot)};
      }
      PaintMatrix(context, matrix, ToolBarOf(model, page, matrix.group), cells);
      return;
    }
    case ItemKind::kNone:
      return;
  }
}

// The painter of each record type, for an item that is not in the design.
void PaintRecord(PaintContext& context, const RectItem& item) {
  // These overloads paint a bare record rather than a draw entry, so they need no model: controls
  // show their minimum value and panels and matrices get an empty tool bar place.
  PaintRect(context, item);
}
void PaintRecord(PaintContext& context, const TextItem& item) {
  PaintText(context, item);
}
void PaintRecord(PaintContext& context, const ButtonItem& item) {
  PaintButton(context, item, item.default_state);
}
void PaintRecord(PaintContext& context, const ControlItem& item) {
  PaintSlider(context, item, item.minimum);
}
void PaintRecord(PaintContext& context, const PreviewItem& item) {
  PaintSignal(context, item);
}
void PaintRecord(PaintContext& context, const PanelItem& item) {
  PaintPanel(context, item, ToolBarPlace{});
}
void PaintRecord(PaintContext& context, const ListItem& item) {
  PaintList(context, item);
}
void PaintRecord(PaintContext& context, const MatrixItem& item) {
  PaintMatrix(context, item, ToolBarPlace{});
}

// The item a tool or a copy is placing, centred on the mouse, with the
// outline of an unselected item.
void PaintPlacedItem(PaintContext& context, const EditorView& view) {
  WithTemplate(view.tools, view.PlacedKind(), [&](const auto& tool) {
    // The template record is copied by value, so centring its rectangle on the mouse leaves the
    // tool's template unchanged.
    auto item = tool;
    Rect& r = *FieldsOfRecord(item).rect;
    const int32_t w = r.Width();
    const int32_t h = r.Height();
    // The size is kept and the rectangle is centred using integer halves: a 101 x 40 item with the
    // mouse at (500, 300) gets left 450, top 280, right 551, bottom 320.
    r = Rect{view.mouse_design.x - w / 2, view.mouse_design.y - h / 2,
             view.mouse_design.x - w / 2 + w, view.mouse_design.y - h / 2 + h};
    PaintRecord(context, item);
    // The item being placed gets the unselected outline without handles.
    PaintOutline(context, r, false, false, kNoHandle);
  });
}

}  // namespace

void PaintOutline(PaintContext& context, const Rect& design, bool with_handles, bool selected,
                  int32_t drag_handle) {
  Painter& painter = context.painter;
  // The rectangle is mapped to screen pixels before framing, so the handles keep their pixel size
  // at any zoom.
  const Rect r = context.canvas.Map(design);
  const Colour colour = selected ? kSelectedOutline : kOutline;
  painter.FrameRect(r, colour, 1, selected ? LineStyle::kSolid : LineStyle::kDotted);
  if (!with_handles) return;
  const int cx = (r.left + r.right) / 2;
  const int cy = (r.top + r.bottom) / 2;
  // The centres follow the order of kHandlesInOrder, so index i pairs each circle with its handle
  // id.
  const std::array<Point, 8> centres = {
      Point{r.left, r.top},     Point{cx, r.top},    Point{r.right, r.top},   Point{r.right, cy},
      Point{r.right, r.bottom}, Point{cx, r.bottom}, Point{r.left, r.bottom}, Point{r.left, cy}};
  for (size_t i = 0; i < centres.size(); ++i) {
    // Each handle is a 16 x 16 disc centred on its point, so it reaches 8 pixels beyond the
    // rectangle.
    const Rect circle{centres[i].x - 8, centres[i].y - 8, centres[i].x + 8, centres[i].y + 8};
    const bool dragged = kHandlesInOrder[i] == drag_handle;
    // Only the handle equal to drag_handle is filled yellow; the others are filled black.
    painter.Disc(circle, dragged ? kSelectedOutline : Rgb(0, 0, 0), colour);
  }
}

namespace {

// Paints draw positions `from` up to `to` of `page` as PaintPage does.
void PaintEntries(PaintContext& context, const DesignModel& model, int32_t page,
                  const EditorView* view, size_t from, size_t to) {
  const Page& p = model.pages[static_cast<size_t>(page)];
  // Marks (outlines and dimension markers) need a view, and are left out while an item is being
  // placed.
  const bool marks = view && !view->Placing();
  const Rect clip = context.painter.ClipBounds();
  for (size_t position = from; position < std::min(to, p.draw.size()); ++position) {
    const DrawEntry entry = p.draw[position];
    if (entry.hidden) continue;
    // An entry whose screen rectangle, grown by kMarkReach on every side, misses the clip is not
    // painted. With the clip's left edge at 800, an item mapped to left 850 grows to 786 and is
    // painted, while one at left 900 grows to 836 and is skipped.
    const Rect shown = context.canvas.Map(*FieldsOf(model, entry.kind, entry.slot).rect);
    const bool outside = Intersection(Rect{shown.left - kMarkReach, shown.top - kMarkReach,
                                           shown.right + kMarkReach, shown.bottom + kMarkReach},
                                      clip)
                             .Empty();
    if (!outside) PaintEntry(context, model, page, entry);
    // The marks below are still considered for a skipped entry.
    if (!marks) continue;
    const Selection& selection = view->selection;
    // An entry is marked when its position's flag is set or when it is the selected item of its
    // kind.
    const bool marked = selection.entries[position] || selection.Of(entry.kind) == entry.slot;
    if (!marked) continue;
    const ConstItemFields fields = FieldsOf(model, entry.kind, entry.slot);
    // The dimension markers reach across the canvas.
    if (!outside) PaintOutline(context, *fields.rect, true, true, view->DragHandle());
    PaintDimensionMarkers(context, model, page, entry.kind, *fields.rect, *view);
  }
}

// The global page under any other page, dimmed while designing.
void PaintGlobalUnder(PaintContext& context, const DesignModel& model, int32_t page) {
  // Page 0 is the global page and is not painted under itself.
  if (page == 0) return;
  // With no view, the global page never gets outlines or marks.
  PaintPage(context, model, 0, nullptr);
  // While designing, a black fill over the whole canvas dims the global page; in a test run it
  // shows undimmed.
  if (!context.TestRun()) context.painter.FillRect(context.canvas.rect, Rgb(0, 0, 0), 50);
}

}  // namespace

void PaintPage(PaintContext& context, const DesignModel& model, int32_t page,
               const EditorView* view) {
  // An out-of-range page paints nothing.
  if (page < 0 || page >= model.page_count) return;
  PaintEntries(context, model, page, view, 0, model.pages[static_cast<size_t>(page)].draw.size());
}

namespace {

// Everything the canvas shows inside its rectangle: the global page, the
// current page, the editing aids and the panel's system buttons; with
// `kept`, the draw entries below that position are on the canvas already.
void PaintCanvasContents(PaintContext& context, const DesignModel& model, const EditorView& view,
                         int32_t page, std::optional<size_t> kept) {
  Painter& painter = context.painter;
  const Canvas& canvas = context.canvas;
  // With a kept position the global page and the entries below it are already on the canvas, so
  // painting starts at that position. A test run passes no view, so no marks are drawn.
  if (!kept) PaintGlobalUnder(context, model, page);
  PaintEntries(context, model, page, context.TestRun() ? nullptr : &view, kept.value_or(0),
               model.pages[static_cast<size_t>(page)].draw.size());

  if (!context.TestRun()) {
    // Group outlines.
    const Page& p = model.pages[static_cast<size_t>(page)];
    const Selection& selection = view.selection;
    // While placing, or with no single group chosen, every flagged group gets a selected outline
    // with handles. Otherwise only the chosen group is outlined, with handles and selected colour
    // only while no item of a kind is selected inside it, as after a drill-down.
    if (view.Placing() || selection.group < 0) {
      for (size_t g = 0; g < p.groups.size(); ++g) {
        if (selection.groups[g]) {
          PaintOutline(context, GroupBounds(model, page, static_cast<int32_t>(g)), true, true,
                       view.DragHandle());
        }
      }
    } else {
      const bool kind_selected = selection.AnyKind();
      PaintOutline(context, GroupBounds(model, page, selection.group), !kind_selected,
                   !kind_selected, view.DragHandle());
    }
    // The link target.
    if (const LinkGesture* link = view.LinkTarget(); link && !link->highlight.Empty()) {
      // The link highlight is in design units and is mapped to the screen before it is filled and
      // framed.
      const Rect target = canvas.Map(link->highlight);
      painter.FillRect(target, theme::kSuccessText, 40);
      painter.FrameRect(target, theme::kText);
    }
    // This call sits inside the design-mode block, so nothing is placed in a test run.
    PaintPlacedItem(context, view);
    // Guide lines while snapping.
    if (view.snapping) {
      for (const auto& guide : {view.vertical_guide, view.horizontal_guide}) {
        // A guide whose two ends coincide is not drawn.
        if (guide[0] != guide[1]) {
          painter.Line(guide[0], guide[1], Rgb(255, 128, 0), 1, LineStyle::kDotted);
        }
      }
    }
  }

  // The panel's own exit, minimise and login buttons.
  static constexpr int32_t kSystemButtonLeft[3] = {1850, 1800, 1750};
  // Bit b of system_buttons enables button b; a bit with no matching icon is skipped. Positions
  // are in design units, 32 wide from y 10 to 42, scaled onto the canvas: with scale_x 0.5, button
  // 0 spans x 925 to 941 from the canvas left.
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

  if (!context.TestRun()) {
    const RubberBandGesture* rubber_band = view.RubberBand();
    const Rect band = rubber_band ? rubber_band->Band() : Rect{};
    // The band is framed only once it is larger than 8 divided by the canvas scale each way: at
    // scale 0.5 it must exceed 16 in both width and height.
    if (rubber_band && band.Width() > 8 / canvas.scale_x && band.Height() > 8 / canvas.scale_y) {
      painter.FrameRect(band, Rgb(96, 255, 255));
    }
  }
}

}  // namespace

void PaintCanvas(PaintContext& context, const DesignModel& model, const EditorView& view,
                 int32_t page) {
  // A page past the end falls back to the last one: page 7 in a three-page design paints page 2.
  PaintCanvasPage(context, model, view, std::clamp(page, 0, model.page_count - 1));
}

void PaintCanvasPage(PaintContext& context, const DesignModel& model, const EditorView& view,
                     int32_t page) {
  Painter& painter = context.painter;
  const Canvas& canvas = context.canvas;
  // What a drag leaves as it is covers the black ground.
  const std::optional<size_t> kept =
      context.backdrop ? context.backdrop->PaintUnder(painter, page, canvas) : std::nullopt;
  if (!kept) painter.FillRect(canvas.rect, Rgb(0, 0, 0));
  {
    // The saver undoes the clip before the frame is drawn, so the accent frame is not cut by it.
    PainterStateSaver saved(painter);
    painter.ClipTo(canvas.rect);
    PaintCanvasContents(context, model, view, page, kept);
  }
  if (!context.TestRun()) painter.FrameRect(canvas.rect, theme::kAccent);
}

void PaintCanvasUnder(PaintContext& context, const DesignModel& model, const EditorView& view,
                      int32_t page, size_t entries) {
  Painter& painter = context.painter;
  // Matches PaintCanvasPage without a backdrop but stops at position `entries` and leaves out the
  // aids and system buttons. The view is passed even in a test run, so marks of the entries below
  // are drawn.
  painter.FillRect(context.canvas.rect, Rgb(0, 0, 0));
  PainterStateSaver saved(painter);
  painter.ClipTo(context.canvas.rect);
  PaintGlobalUnder(context, model, page);
  PaintEntries(context, model, page, &view, 0, entries);
}

}  // namespace rivo
