/*
 * Draws each kind of design item onto the editor canvas through a Painter, turning design units
 * into pixels with the canvas scale. PaintBox is the shared fill-and-edge step that the item
 * painters call for backgrounds, cells, rows and windows. PaintText places text by its alignment
 * and angle. The slider, signal, panel, list and matrix painters lay out their parts from the
 * item's fields, and test-run values decide the slider fill, the knob arc and the chosen matrix
 * cells. Coordinates pass through OnScreen, Px and AddClamped, and percentages, counts and sides
 * are clamped before they are used.
 */
#include "editor/item_painters.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "editor/clocks.h"
#include "model/value_limits.h"
#include "platform/picture.h"

namespace rivo {
namespace {

// Fixed colours for chevrons, padding frames, check boxes and list button symbols. Grey marks a
// list button whose state is -1.
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kCyan = Rgb(0, 255, 255);
constexpr Colour kGrey = Rgb(180, 180, 180);

// Design units as pixels, held within reach like every mapped coordinate,
// so that sums of them stay inside 32 bits whatever a record holds.
int Px(double units, double scale) {
  return OnScreen(units * scale);
}

// A line width in pixels: one beyond the reach would show no more.
int LineWidth(int32_t width) {
  return std::min(width, kScreenReach);
}

// An angle in whole degrees from 0 to 359, its fraction cut off first; any
// angle a record or a test run's value gives.
int Degrees(double angle) {
  // A non-finite angle gives 0. fmod keeps the sign, so -90.7 truncates to -90 and becomes 270,
  // and 725 becomes 5.
  if (!std::isfinite(angle)) return 0;
  const double turn = std::fmod(std::trunc(angle), 360.0);
  return static_cast<int>(turn < 0 ? turn + 360.0 : turn);
}

std::string ClockText(const TextItem& text, const PaintContext& context) {
  // Only clock types from kClockDate through kClockWeekday replace the item's own text with the
  // formatted clock_time.
  if (text.clock_type < kClockDate || text.clock_type > kClockWeekday) {
    return context.Utf8(text.text);
  }
  // The call is qualified so that it reaches the namespace-level clock formatter rather than this
  // two-argument helper.
  return context.Utf8(rivo::ClockText(text.clock_type, context.clock_time, context.translation));
}

// The chevron that a panel user presses to show or hide a tool bar: two
// 8-pixel strokes centred along `side` of `rect`, pointing inwards.
void PaintChevron(PaintContext& context, const Rect& rect, int side) {
  Painter& painter = context.painter;
  const int cx = (rect.left + rect.right) / 2;
  const int cy = (rect.top + rect.bottom) / 2;
  std::array<Point, 3> points;
  // Each case spans from 13 to 5 pixels outside its side, with the tip nearer the rectangle. The
  // whole mark therefore lies inside the 16-pixel box that ToolBarChevronBox gives for the same
  // side.
  switch (side) {
    case 1:  // left side, pointing right
      points = {Point{rect.left - 13, cy - 8}, Point{rect.left - 5, cy},
                Point{rect.left - 13, cy + 8}};
      break;
    case 2:  // right side, pointing left
      points = {Point{rect.right + 13, cy - 8}, Point{rect.right + 5, cy},
                Point{rect.right + 13, cy + 8}};
      break;
    case 3:  // top side, pointing down
      points = {Point{cx - 8, rect.top - 13}, Point{cx, rect.top - 5},
                Point{cx + 8, rect.top - 13}};
      break;
    // Side 4 and any other value fall here.
    default:  // bottom side, pointing up
      points = {Point{cx - 8, rect.bottom + 13}, Point{cx, rect.bottom + 5},
                Point{cx + 8, rect.bottom + 13}};
      break;
  }
  painter.Polyline(points, kWhite, 2);
}

// The chevron of a panel or matrix with a movable tool bar: outside the tool
// bar's outer side while it shows, else outside the owner on the dock side.
void PaintToolBarChevron(PaintContext& context, const Rect& owner, const ToolBarPlace& tool_bar,
                         int side) {
  // The tool bar's design rectangle must be mapped first; the owner is already in screen pixels.
  if (tool_bar.exists && tool_bar.shown) {
    PaintChevron(context, context.canvas.Map(tool_bar.design), side);
  } else {
    PaintChevron(context, owner, side);
  }
}

// A tool bar preview: `places` holds, for places 0..5 in order, the system
// icon shown there, -1 for a place left empty, -2 for a place not present.
void PaintToolBar(PaintContext& context, const Rect& screen, const std::array<int, 6>& places,
                  bool refresh, int32_t button_size, int32_t spacing, Colour selection) {
  // A zero or negative button size gives no places to draw.
  if (button_size <= 0) return;
  Painter& painter = context.painter;
  const double sx = context.canvas.scale_x;
  const double sy = context.canvas.scale_y;
  const int w = Px(button_size, sx);
  const int h = Px(button_size, sy);
  // A strip wider than it is tall lays places left to right, otherwise top to bottom. m is the
  // margin that centres buttons across the strip and is also kept at its start: a height of 40
  // with buttons 30 high gives m = 5.
  const bool row = screen.Width() > screen.Height();
  const double pitch = static_cast<double>(button_size) + spacing;
  // One button plus spacing along the strip: a size of 30 and spacing of 4 at scale 1 step 34
  // pixels.
  const int step = row ? Px(pitch, sx) : Px(pitch, sy);
  const int m = row ? (screen.Height() - h) / 2 : (screen.Width() - w) / 2;
  auto place_rect = [&](int along) {
    return row ? Rect{screen.left + m + along, screen.top + m, screen.left + m + along + w,
                      screen.top + m + h}
               : Rect{screen.left + m, screen.top + m + along, screen.left + m + w,
                      screen.top + m + along + h};
  };
  auto draw_icon = [&](int icon, const Rect& at) {
    // Icons out of range, and pictures without an image, draw nothing, which is how an empty place
    // (-1) keeps its step blank.
    if (icon < 0 || static_cast<size_t>(icon) >= context.system_icons.size()) return;
    const BkRect& picture = context.system_icons[static_cast<size_t>(icon)];
    if (picture.image && !picture.image->empty()) painter.DrawPicture(*picture.image, at);
  };
  int along = 0;
  for (int icon : places) {
    // Absent places take no step, so the later icons close up.
    if (icon == -2) continue;
    draw_icon(icon, place_rect(along));
    along += step;
  }
  // The clear symbol at the far end, the refresh symbol one step before it.
  const Rect clear =
      row ? Rect{screen.right - m - w, screen.top + m, screen.right - m, screen.top + m + h}
          : Rect{screen.left + m, screen.bottom - m - h, screen.left + m + w, screen.bottom - m};
  painter.FillRoundRect(clear, Px(3, sx), selection);
  draw_icon(kIconClear, clear);
  if (refresh) {
    // The refresh place sits one step back from the clear place, on the same line.
    const Rect at = row ? Rect{clear.left - step, clear.top, clear.right - step, clear.bottom}
                        : Rect{clear.left, clear.top - step, clear.right, clear.bottom - step};
    draw_icon(kIconRefresh, at);
  }
}

}  // namespace

void PaintBox(PaintContext& context, const BkRect& box, const Rect& pixels) {
  // The emptiness test is made on the clipped rectangle, so a rectangle that OnScreen collapses
  // also draws nothing.
  const Rect screen = OnScreen(pixels);
  if (screen.left == screen.right || screen.top == screen.bottom) return;
  Painter& painter = context.painter;
  const int transparency = std::clamp(box.transparency, 0, 100);
  // At transparency 100 the fill is skipped but the edge is still drawn; the slider relies on this
  // to draw only an edge.
  if (transparency < 100) {
    if (box.mode == kFillPicture && box.image && !box.image->empty()) {
      painter.DrawPicture(*box.image, screen, transparency);
    } else if (box.mode != kFillSolid) {
      painter.FillGradient(
          screen, box.colour, box.colour2,
          box.mode % 2 == 1 ? GradientDirection::kTopToBottom : GradientDirection::kLeftToRight,
          transparency);
    } else {
      painter.FillRect(screen, box.colour, transparency);
    }
  }
  if (box.edge_width > 0) {
    const Rect r = screen;
    // Right and bottom are exclusive, so the closed outline runs through the last pixel column and
    // row inside the box.
    const std::array<Point, 5> edge = {Point{r.left, r.top}, Point{r.left, r.bottom - 1},
                                       Point{r.right - 1, r.bottom - 1}, Point{r.right - 1, r.top},
                                       Point{r.left, r.top}};
    painter.Polyline(edge, box.edge_colour, LineWidth(box.edge_width));
  }
}

void PaintBoxAt(PaintContext& context, const BkRect& box, const Rect& design) {
  PaintBox(context, box, context.canvas.Map(design));
}

void PaintText(PaintContext& context, const TextItem& text, Point offset) {
  if (text.text.empty()) return;
  const Canvas& canvas = context.canvas;
  const int angle = text.angle;
  // For 90 and 270 the glyph height lies along x, so scale_x sizes the font.
  const bool upright = angle == 0 || angle == 180;
  FontStyle font;
  font.face = context.Utf8(text.font);
  font.height = Px(text.text_height, upright ? canvas.scale_y : canvas.scale_x);
  // AddClamped keeps the offset sum inside 32 bits, and the midpoints are averaged in 64 bits for
  // the same reason.
  const int32_t l = AddClamped(text.rect.left, offset.x);
  const int32_t t = AddClamped(text.rect.top, offset.y);
  const int32_t r = AddClamped(text.rect.right, offset.x);
  const int32_t b = AddClamped(text.rect.bottom, offset.y);
  const int32_t mx = static_cast<int32_t>((int64_t{l} + r) / 2);
  const int32_t my = static_cast<int32_t>((int64_t{t} + b) / 2);
  Point at;
  TextAnchor anchor = TextAnchor::kCentreTop;
  int shown_angle = angle;
  // Centred text keeps kCentreTop at the middle of the side where the text's top lies. Any angle
  // other than 0, 90 or 180 is drawn at 270 from the right side's middle.
  if (text.align == 1) {
    switch (angle) {
      case 0:
        at = {mx, t};
        break;
      case 90:
        at = {l, my};
        break;
      case 180:
        at = {mx, b};
        break;
      default:
        at = {r, my};
        shown_angle = 270;
        break;
    }
  } else if (text.align == 0 || text.align == 2) {
    // Align 0 pins the text to one corner and align 2 to another, each with an anchor that depends
    // on the angle. Angles other than the four right angles draw nothing.
    const bool left = text.align == 0;
    switch (angle) {
      case 0:
        at = left ? Point{l, t} : Point{r, t};
        anchor = left ? TextAnchor::kLeftTop : TextAnchor::kRightTop;
        break;
      case 90:
        at = left ? Point{l, t} : Point{l, b};
        anchor = left ? TextAnchor::kRightTop : TextAnchor::kLeftTop;
        break;
      case 180:
        at = left ? Point{l, b} : Point{r, b};
        anchor = left ? TextAnchor::kRightTop : TextAnchor::kLeftTop;
        break;
      case 270:
        at = left ? Point{r, t} : Point{r, b};
        anchor = left ? TextAnchor::kLeftTop : TextAnchor::kRightTop;
        break;
      default:
        return;
    }
  } else {
    // Align values other than 0, 1 and 2 draw nothing.
    return;
  }
  font.angle = shown_angle;
  context.painter.Text(ClockText(text, context), canvas.MapPoint(at.x, at.y), anchor, font,
                       text.colour);
}

void PaintRect(PaintContext& context, const RectItem& rect) {
  PaintBoxAt(context, rect.fill, rect.rect);
}

void PaintButton(PaintContext& context, const ButtonItem& button, int state) {
  // Any state other than 1 shows state 0.
  const ButtonState& shown = button.states[state == 1 ? 1 : 0];
  PaintBox(context, shown.fill, context.canvas.Map(button.rect));
  if (button.text_enabled) {
    // The text rectangle is shifted by the button's top-left corner.
    PaintText(context, shown.text, Point{button.rect.left, button.rect.top});
  }
}

void PaintSlider(PaintContext& context, const ControlItem& control, float value) {
  Painter& painter = context.painter;
  const Rect screen = context.canvas.Map(control.rect);
  const BkRect& fill = control.fill;
  const double range = static_cast<double>(control.maximum) - control.minimum;

  if (control.mode != kControlKnob) {
    // Outside a test run a bar slider is drawn as its whole box.
    if (!context.TestRun()) {
      PaintBox(context, fill, screen);
      return;
    }
    BkRect body = fill;
    // The edge is removed from the clipped body so that no partial edge shows; the full edge is
    // drawn separately afterwards.
    body.edge_width = 0;
    if (range <= 0) {
      PaintBox(context, body, screen);
      return;
    }
    // The fill covers the part up to the current value.
    const double share = std::clamp((value - control.minimum) / range, 0.0, 1.0);
    Rect covered = screen;
    if (control.mode == kControlHorizontal) {
      covered.right = screen.left + static_cast<int>(std::trunc(screen.Width() * share));
    } else {
      covered.top = screen.bottom - static_cast<int>(std::trunc(screen.Height() * share));
    }
    {
      // The saver restores the clip at the end of this block, so the edge pass below is not
      // clipped.
      PainterStateSaver saved(painter);
      painter.ClipTo(covered);
      PaintBox(context, body, screen);
    }
    if (fill.edge_width > 0) {
      BkRect edge = fill;
      // Transparency 100 skips the fill, so this pass draws only the edge over the whole box.
      edge.transparency = 100;
      PaintBox(context, edge, screen);
    }
    return;
  }

  // A knob: an arc from the value's angle round to the start angle.
  const double start = control.start_angle;
  // With start 225 and total 270, the default arc has a0 = 315 and sweep 270. In a test run with
  // range 0..100 and value 50, a0 = 90 and sweep = 135.
  int a0 = Degrees(start - control.total_angle);
  if (context.TestRun() && range > 0) {
    a0 = Degrees(start - (value - control.minimum) * control.total_angle / range);
  }
  const int sweep = Degrees(start - a0);
  // The radius comes from the width alone, and the circle is centred in the mapped rectangle.
  const int radius = screen.Width() / 2;
  const int cx = (screen.left + screen.right) / 2;
  const int cy = (screen.top + screen.bottom) / 2;
  const Rect circle{cx - radius, cy - radius, cx + radius, cy + radius};
  if (fill.mode == kFillPicture && fill.image && !fill.image->empty()) {
    // At the minimum value, a0 comes back to the start angle when start is a whole number from 0
    // to 359, and the empty sector is then skipped.
    if (range > 0 && a0 != start) {
      PainterStateSaver saved(painter);
      painter.ClipToSector(circle, a0, sweep);
      painter.DrawPicture(*fill.image, screen, std::clamp(fill.transparency, 0, 100));
    }
  } else if (fill.edge_width > 0) {
    painter.Arc(circle, a0, sweep, fill.edge_colour, LineWidth(fill.edge_width));
  }
}

void PaintSignal(PaintContext& context, const PreviewItem& signal) {
  Painter& painter = context.painter;
  const Canvas& canvas = context.canvas;
  const Rect screen = canvas.Map(signal.rect);
  const LabelSpec& label = signal.label;
  int strip_bottom = screen.top;
  // The label strip is drawn only when both cell sizes are non-zero; otherwise the windows start
  // at the top.
  if (label.cell_width != 0 && label.cell_height != 0) {
    const int cell_w = Px(label.cell_width, canvas.scale_x);
    const int cell_h = Px(label.cell_height, canvas.scale_y);
    // The label font is 55 percent of the cell height.
    FontStyle font{context.InterfaceFace(), static_cast<int>(0.55 * cell_h), 0, false};
    int x = screen.left;
    // At most 256 labels are drawn. Each cell is at least cell_w wide, or as wide as its text plus
    // 10, with 3 pixels between cells. Drawing stops at the first cell that would pass the right
    // edge, and the sum is taken in 64 bits.
    for (size_t i = 0; i < label.entries.size() && i < 256; ++i) {
      const std::string text = context.Utf8(label.entries[i].text);
      const int width = std::max(cell_w, painter.MeasureText(text, font).width + 10);
      if (int64_t{x} + width > screen.right) break;
      const Rect cell{x, screen.top, x + width, screen.top + cell_h};
      PaintBox(context, label.fill, cell);
      const Colour colour = static_cast<int32_t>(i) == label.selected ? label.selected_text_colour
                                                                      : label.text_colour;
      painter.Text(text, Point{(cell.left + cell.right) / 2, cell.top + (cell_h - font.height) / 2},
                   TextAnchor::kCentreTop, font, colour);
      x += width + 3;
    }
    strip_bottom = screen.top + cell_h;
  }

  // The windows below the strip, in a row or a column.
  const bool row = signal.mode == 0;
  // The count is at least 1, so the division below cannot be by zero.
  const int count = std::clamp(signal.windows_per_page, 1, kWindowsPerPage.high);
  Rect area{screen.left, strip_bottom, screen.right, screen.bottom};
  if (signal.scroll_bar_enabled) {
    const int bar =
        row ? Px(signal.scroll_width, canvas.scale_y) : Px(signal.scroll_width, canvas.scale_x);
    const Rect bar_rect = row ? Rect{area.left, area.bottom - bar, area.right, area.bottom}
                              : Rect{area.right - bar, area.top, area.right, area.bottom};
    painter.FillRect(bar_rect, signal.scroll_colour,
                     std::clamp(signal.scroll_transparency, 0, 100));
    if (row) {
      area.bottom -= bar;
    } else {
      area.right -= bar;
    }
  }
  const double gap = signal.window_spacing * (row ? canvas.scale_x : canvas.scale_y);
  const double length = row ? area.Width() : area.Height();
  // A length of 300, a gap of 10 and 2 windows give windows 135 long, at 10..145 and 155..290.
  const double window = (length - gap * (count + 1)) / count;
  const double across_gap = signal.window_spacing * (row ? canvas.scale_y : canvas.scale_x);
  // The cyan padding frame is drawn only when some padding is non-zero, inset by left, top, right
  // and bottom in that order.
  const bool padded =
      std::any_of(signal.padding.begin(), signal.padding.end(), [](int32_t p) { return p != 0; });
  // The caption shows only when the signal has neither a scene panel nor a scene matrix.
  const bool caption = signal.scene_panel == -1 && signal.scene_matrix == -1;
  const std::string word = context.Tr("Signal");
  FontStyle font{context.InterfaceFace(), Px(signal.text_height, canvas.scale_y), 0, false};
  for (int i = 0; i < count; ++i) {
    const int start = OnScreen(gap + i * (window + gap));
    const int end = OnScreen(gap + i * (window + gap) + window);
    Rect win = row ? Rect{area.left + start, OnScreen(area.top + across_gap), area.left + end,
                          OnScreen(area.bottom - across_gap)}
                   : Rect{OnScreen(area.left + across_gap), area.top + start,
                          OnScreen(area.right - across_gap), area.top + end};
    PaintBox(context, label.fill, win);
    if (padded) {
      const Rect inset{win.left + Px(signal.padding[0], canvas.scale_x),
                       win.top + Px(signal.padding[1], canvas.scale_y),
                       win.right - Px(signal.padding[2], canvas.scale_x),
                       win.bottom - Px(signal.padding[3], canvas.scale_y)};
      painter.FrameRect(inset, kCyan);
    }
    if (caption) {
      painter.Text(word,
                   Point{Clamp32((int64_t{win.left} + win.right) / 2 +
                                 Px(signal.text_offset_x, canvas.scale_x)),
                         AddClamped(win.top, Px(signal.text_offset, canvas.scale_y))},
                   TextAnchor::kCentreTop, font, signal.text_colour);
    }
  }
}

void PaintPanel(PaintContext& context, const PanelItem& panel, const ToolBarPlace& tool_bar) {
  Painter& painter = context.painter;
  const Rect screen = context.canvas.Map(panel.rect);
  PaintBox(context, panel.fill, screen);
  // The counts are clamped to the item's limits. Grid lines are drawn only in mode 0, at k times
  // the size divided by the count, using integer division.
  const int rows = std::clamp(panel.rows, 0, PanelItem::kMaxRows);
  const int columns = std::clamp(panel.columns, 0, PanelItem::kMaxColumns);
  if (panel.mode == 0 && rows > 0 && columns > 0) {
    for (int k = 1; k < rows; ++k) {
      const int y = screen.top + k * screen.Height() / rows;
      painter.Line(Point{screen.left, y}, Point{screen.right - 1, y}, panel.fill.edge_colour);
    }
    for (int k = 1; k < columns; ++k) {
      const int x = screen.left + k * screen.Width() / columns;
      painter.Line(Point{x, screen.top}, Point{x, screen.bottom - 1}, panel.fill.edge_colour);
    }
  }
  if (panel.features[kFeatureToolBar] && !panel.tool_bar.fixed) {
    // The dock side is clamped to 1..4 so that it names a side of the chevron.
    PaintToolBarChevron(context, screen, tool_bar, std::clamp(panel.tool_bar.mode, 1, 4));
  }
}

void PaintList(PaintContext& context, const ListItem& list) {
  Painter& painter = context.painter;
  const Canvas& canvas = context.canvas;
  const Rect screen = canvas.Map(list.rect);
  PaintBox(context, list.fill, screen);
  const double sy = canvas.scale_y;
  const int offset = Px(list.item_offset, sy);
  const int row_height = Px(list.item_height, sy);
  const int scroll = Px(list.scroll_width, canvas.scale_x);
  const int left = screen.left + offset;
  const int right = screen.right - offset - scroll;
  // A 30-unit strip is kept free at the bottom for the list buttons.
  const int limit = screen.bottom - Px(30, sy);
  FontStyle font{context.InterfaceFace(), Px(list.text_height, sy), 0, false};
  int top = screen.top + offset;
  int laid_out = 0;
  // The loop stops at kMaxRows or at the first row that would cross the limit. Slots beyond the
  // rows held only advance top.
  for (; laid_out < static_cast<int>(ListItem::kMaxRows); ++laid_out) {
    if (top + row_height + offset > limit) break;
    if (static_cast<size_t>(laid_out) < list.rows.size()) {
      const bool selected = laid_out == list.selected_row;
      // Without a scroll bar, a row also covers the scroll width.
      Rect row{left, top, list.scroll_bar_enabled ? right : right + scroll, top + row_height};
      if (list.check_box_enabled) row.left += 25;
      painter.FillRect(
          row, selected ? list.selection_colour : list.colour,
          std::clamp(selected ? list.selection_transparency : list.transparency, 0, 100));
      if (list.edge_width > 0) {
        const int edge = LineWidth(list.edge_width);
        // The row edge lines stop 10 pixels short of the text area's right end.
        painter.Line(Point{left, top}, Point{right - 10, top}, list.edge_colour, edge);
        painter.Line(Point{left, top + row_height}, Point{right - 10, top + row_height},
                     list.edge_colour, edge);
      }
      const std::string text = context.Utf8(list.rows[static_cast<size_t>(laid_out)].text);
      const Colour colour = selected ? list.selected_text_colour : list.text_colour;
      // Centres the font height in the row.
      const int text_top = (top + top + row_height - font.height) / 2;
      if (list.align == 1) {
        painter.Text(text, Point{(left + right) / 2, text_top}, TextAnchor::kCentreTop, font,
                     colour);
      } else if (list.align == 2) {
        painter.Text(text, Point{right - font.height - 10, text_top}, TextAnchor::kRightTop, font,
                     colour);
      } else {
        painter.Text(text, Point{left + font.height + 10, text_top}, TextAnchor::kLeftTop, font,
                     colour);
      }
      if (list.check_box_enabled) {
        const int cy = top + row_height / 2;
        painter.FrameRect(Rect{left + 4, cy - 6, left + 16, cy + 6}, kCyan);
        // A non-zero first value fills the check box.
        if (list.rows[static_cast<size_t>(laid_out)].values[0] != 0) {
          painter.FillRect(Rect{left + 7, cy - 3, left + 13, cy + 3}, Rgb(35, 255, 149));
        }
      }
    }
    top += offset + row_height;
  }
  if (list.scroll_bar_enabled) {
    // The scroll bar is drawn as a fixed bar over the upper half of the right side.
    painter.FillRect(
        Rect{screen.right - scroll, screen.top, screen.right, screen.top + screen.Height() / 2},
        list.scroll_colour, std::clamp(list.scroll_transparency, 0, 100));
  }
  if (list.button_enabled) {
    const int size = Px(30, sy);
    const int symbol = Px(16, sy);
    for (size_t b = 0; b < ListItem::kColumnCount; ++b) {
      // State 0 hides the button. -1 draws grey ink and 1 draws white ink, both without a square;
      // any other state adds a cyan square under white ink.
      const int state = list.columns[b].values[0];
      if (state == 0) continue;
      // Each column index owns a 30-unit square along the bottom, from the left.
      const Rect place{screen.left + static_cast<int>(b) * size, screen.bottom - size,
                       screen.left + static_cast<int>(b + 1) * size, screen.bottom};
      const int cx = (place.left + place.right) / 2;
      const int cy = (place.top + place.bottom) / 2;
      const Rect sq{cx - symbol / 2, cy - symbol / 2, cx + symbol / 2, cy + symbol / 2};
      if (state != -1 && state != 1) painter.FillRect(sq, kCyan);
      const Colour ink = state == -1 ? kGrey : kWhite;
      // Index 0 draws an up triangle, 1 a plus, 2 a minus, 3 an open frame with a diagonal stroke,
      // 4 a down triangle, and any later index a cross.
      switch (b) {
        case 0: {
          const std::array<Point, 3> up = {Point{sq.left, sq.bottom}, Point{cx, sq.top},
                                           Point{sq.right, sq.bottom}};
          painter.FillPolygon(up, ink);
          break;
        }
        case 1:
          painter.Line(Point{sq.left, cy}, Point{sq.right, cy}, ink, 2);
          painter.Line(Point{cx, sq.top}, Point{cx, sq.bottom}, ink, 2);
          break;
        case 2:
          painter.Line(Point{sq.left, cy}, Point{sq.right, cy}, ink, 2);
          break;
        case 3: {
          const std::array<Point, 4> open = {Point{cx, sq.top}, Point{sq.left, sq.top},
                                             Point{sq.left, sq.bottom}, Point{sq.right, sq.bottom}};
          painter.Polyline(open, ink, 1);
          painter.Line(Point{sq.right, sq.top}, Point{cx, cy}, ink, 2);
          break;
        }
        case 4: {
          const std::array<Point, 3> down = {Point{sq.left, sq.top}, Point{cx, sq.bottom},
                                             Point{sq.right, sq.top}};
          painter.FillPolygon(down, ink);
          break;
        }
        default:
          painter.Line(Point{sq.left, sq.top}, Point{sq.right, sq.bottom}, ink, 2);
          painter.Line(Point{sq.right, sq.top}, Point{sq.left, sq.bottom}, ink, 2);
          break;
      }
    }
  }
}

Rect ToolBarChevronBox(const Rect& pixels, int side) {
  // The rectangle is clipped the same way PaintBox clips it, so the box matches the drawn chevron.
  const Rect screen = OnScreen(pixels);
  const int cx = (screen.left + screen.right) / 2;
  const int cy = (screen.top + screen.bottom) / 2;
  switch (side) {
    case 1:
      return Rect{screen.left - 16, cy - 8, screen.left, cy + 8};
    case 2:
      return Rect{screen.right, cy - 8, screen.right + 16, cy + 8};
    case 3:
      return Rect{cx - 8, screen.top - 16, cx + 8, screen.top};
    default:
      return Rect{cx - 8, screen.bottom, cx + 8, screen.bottom + 16};
  }
}

void PaintMatrix(PaintContext& context, const MatrixItem& matrix, const ToolBarPlace& tool_bar,
                 const MatrixCells& cells) {
  Painter& painter = context.painter;
  const Canvas& canvas = context.canvas;
  const Rect screen = canvas.Map(matrix.rect);
  PaintBox(context, matrix.fill, screen);
  // At least one column and one row are kept, so the cell divisions below cannot be by zero.
  const int columns = std::clamp(matrix.output_count, 1, MatrixItem::kMaxOutputs);
  const int rows = std::clamp(matrix.input_count, 1, MatrixItem::kMaxInputs);
  // Cell buttons appear only when both pointers are set. Each button box is centred in its cell
  // and uses the pushed box when that column's chosen row is r.
  if (cells.button && cells.rows) {
    const Rect button = canvas.Map(cells.button->rect);
    for (int c = 0; c < columns; ++c) {
      const int left = screen.left + c * screen.Width() / columns;
      const int cell_width = screen.Width() / columns;
      for (int r = 0; r < rows; ++r) {
        const int top = screen.top + r * screen.Height() / rows;
        const int cell_height = screen.Height() / rows;
        const int x = left + (cell_width - button.Width()) / 2;
        const int y = top + (cell_height - button.Height()) / 2;
        const bool chosen = (*cells.rows)[static_cast<size_t>(c)] == r;
        PaintBox(context, cells.button->states[chosen ? 1 : 0].fill,
                 Rect{x, y, x + button.Width(), y + button.Height()});
      }
    }
  }
  FontStyle font{context.InterfaceFace(), Px(matrix.text_height, canvas.scale_y), 0, false};
  const int width = screen.Width();
  const int height = screen.Height();
  for (int k = 0; k < columns; ++k) {
    const int x = screen.left + k * width / columns + width / columns / 2;
    // Output labels sit above the matrix, text height plus 5 units up, centred on their columns.
    const int y = screen.top - Px(static_cast<double>(matrix.text_height) + 5, canvas.scale_y);
    painter.Text(context.Utf8(matrix.outputs[static_cast<size_t>(k)].texts[0]), Point{x, y},
                 TextAnchor::kCentreTop, font, matrix.text_colour);
  }
  for (int k = 0; k < rows; ++k) {
    // Input labels end 5 units left of the matrix and are centred on their rows.
    const int y = screen.top + k * height / rows + height / rows / 2 - font.height / 2;
    painter.Text(context.Utf8(matrix.inputs[static_cast<size_t>(k)].texts[0]),
                 Point{screen.left - Px(5, canvas.scale_x), y}, TextAnchor::kRightTop, font,
                 matrix.text_colour);
  }
  // Dotted dividers are drawn only when there is an edge width.
  if (matrix.edge_width > 0) {
    for (int k = 1; k < rows; ++k) {
      const int y = screen.top + k * height / rows;
      painter.Line(Point{screen.left, y}, Point{screen.right - 1, y}, matrix.edge_colour,
                   LineWidth(matrix.edge_width), LineStyle::kDotted);
    }
    for (int k = 1; k < columns; ++k) {
      const int x = screen.left + k * width / columns;
      painter.Line(Point{x, screen.top}, Point{x, screen.bottom - 1}, matrix.edge_colour,
                   LineWidth(matrix.edge_width), LineStyle::kDotted);
    }
  }
  if (matrix.tool_bar_enabled && !matrix.tool_bar.fixed) {
    // A matrix chevron is always drawn on the bottom side.
    PaintToolBarChevron(context, screen, tool_bar, 4);
  }
}

void PaintPanelToolBar(PaintContext& context, const PanelItem& panel, const RectItem& tool_bar) {
  // -2 marks a place that is not present, so it takes no step. The cut-line icon is always shown.
  const std::array<int, 6> places = {
      panel.features[kFeatureScene] ? kIconScene : -2,
      kIconCutline,
      panel.features[kFeaturePublish] ? kIconPreset : -2,
      panel.features[kFeaturePublish] ? kIconPublish : -2,
      panel.features[kFeatureOsd] ? kIconSubtitle : -2,
      -2,
  };
  // A panel tool bar also shows the refresh symbol.
  PaintToolBar(context, context.canvas.Map(tool_bar.rect), places, true, panel.tool_bar.button_size,
               panel.tool_bar.spacing, panel.tool_bar.selection);
}

void PaintMatrixToolBar(PaintContext& context, const MatrixItem& matrix, const RectItem& tool_bar) {
  const std::array<int, 6> places = {
      matrix.scene_enabled ? kIconScene : -2, -2, -2, -2, -2, matrix.full_line ? -1 : -2};
  PaintToolBar(context, context.canvas.Map(tool_bar.rect), places, false,
               matrix.tool_bar.button_size, matrix.tool_bar.spacing, matrix.tool_bar.selection);
}

}  // namespace rivo
