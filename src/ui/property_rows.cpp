/*
 * Paints the property rows and gives the geometry that presses and event scripts use. RowRect
 * stacks rows kRow apart from the panel's top, and RowsThatFit limits how many PaintRows paints.
 * PercentKnob and PercentAt map a percent to the track and back through the same kTrackX offset.
 * PaintRow draws each row by its RowType, then adds the separators.
 */
#include "ui/property_rows.h"

#include <algorithm>

#include "model/value_text.h"
#include "ui/theme.h"

namespace rivo {
namespace {

constexpr int kRow = 22;
constexpr int kTextDrop = 3;     // from a row's top to its text's
constexpr int kValueMargin = 4;  // between a value and the panel's edge

void PaintTriangle(Painter& painter, const Rect& row, Fold fold, Colour colour) {
  // The triangle sits 20 pixels in from the row's right edge; it points down when expanded and
  // left for both collapsed folds.
  const int cx = row.right - 20;
  const int cy = (row.top + row.bottom) / 2;
  if (fold == Fold::kExpanded) {
    const std::array<Point, 3> down = {Point{cx - 5, cy - 3}, Point{cx + 5, cy - 3},
                                       Point{cx, cy + 3}};
    painter.FillPolygon(down, colour);
  } else {
    const std::array<Point, 3> left = {Point{cx + 3, cy - 5}, Point{cx + 3, cy + 5},
                                       Point{cx - 3, cy}};
    painter.FillPolygon(left, colour);
  }
}

void PaintBox(Painter& painter, Point at, bool checked) {
  const Rect box{at.x, at.y, at.x + 14, at.y + 14};
  painter.FrameRect(box, theme::kText);
  // The mark is inset 2 pixels inside the 14-pixel frame.
  if (checked) painter.FillRect(Rect{at.x + 2, at.y + 2, at.x + 12, at.y + 12}, theme::kCheckMark);
}

void PaintHalves(Painter& painter, const Rect& row, const PropertyRow& r, const FontStyle& font) {
  const int middle = (row.left + row.right) / 2;
  for (int half = 0; half < 2; ++half) {
    const Rect part = half == 0 ? Rect{row.left, row.top, middle, row.bottom}
                                : Rect{middle, row.top, row.right, row.bottom};
    // The active half is drawn on the panel background with normal text; the other is drawn in the
    // caption colour with disabled text.
    const bool active = half == r.active_half;
    painter.FillRect(part, active ? theme::kPanelBackground : theme::kCaptionBackground);
    painter.Text(r.halves[static_cast<size_t>(half)],
                 Point{(part.left + part.right) / 2, part.top + kTextDrop}, TextAnchor::kCentreTop,
                 font, active ? theme::kText : theme::kDisabledText);
  }
}

void PaintRow(Painter& painter, const Rect& panel, const Rect& row, const PropertyRow& r,
              const FontStyle& font, bool dragged) {
  const int x = panel.left;
  const int text_y = row.top + kTextDrop;
  // Header and kAllOrNone rows then fill the row with kPanelBackground, covering this background.
  if (r.background) painter.FillRect(row, *r.background);
  switch (r.type) {
    case RowType::kHeader: {
      painter.FillRect(row, theme::kPanelBackground);
      const bool collapsed = r.fold == Fold::kCollapsed || r.fold == Fold::kKeptCollapsed;
      const Colour colour = collapsed ? theme::kAccent : theme::kText;
      painter.Text(r.label, Point{(row.left + row.right) / 2, text_y}, TextAnchor::kCentreTop, font,
                   colour);
      if (r.fold != Fold::kFixed) PaintTriangle(painter, row, r.fold, colour);
      break;
    }
    case RowType::kHalves:
      PaintHalves(painter, row, r, font);
      break;
    case RowType::kAllOrNone:
      painter.FillRect(row, theme::kPanelBackground);
      painter.Text(r.label, Point{(row.left + row.right) / 2, text_y}, TextAnchor::kCentreTop, font,
                   theme::kText);
      // halves[0] sits at the left edge; halves[1] is right-aligned to end just before the box,
      // which starts 20 pixels from the right.
      painter.Text(r.halves[0], Point{x + 5, text_y}, TextAnchor::kLeftTop, font, theme::kText);
      painter.Text(r.halves[1], Point{row.right - 25, text_y}, TextAnchor::kRightTop, font,
                   theme::kText);
      PaintBox(painter, Point{row.right - 20, row.top + 4}, r.checked);
      break;
    case RowType::kLeftCheck:
      PaintBox(painter, Point{x + 5, row.top + 4}, r.checked);
      painter.Text(r.label, Point{x + 25, text_y}, TextAnchor::kLeftTop, font, theme::kText);
      break;
    case RowType::kCheck:
      painter.Text(r.caption, Point{x + kLabelX, text_y}, TextAnchor::kLeftTop, font, theme::kText);
      PaintBox(painter, Point{x + kValueX, row.top + 4}, r.checked);
      painter.Text(r.label, Point{x + kCheckLabelX, text_y}, TextAnchor::kLeftTop, font,
                   r.greyed ? theme::kDisabledText : theme::kText);
      break;
    case RowType::kColour: {
      painter.Text(r.label, Point{x + kLabelX, text_y}, TextAnchor::kLeftTop, font, theme::kText);
      const Rect swatch{x + kValueX, row.top + 4, x + kValueX + 30, row.top + 19};
      painter.FillRect(swatch, r.colour);
      painter.FrameRect(swatch, theme::kText);
      painter.Text(FormatColour(r.colour), Point{x + kColourTextX, text_y}, TextAnchor::kLeftTop,
                   font, theme::kText);
      break;
    }
    case RowType::kPercent: {
      painter.Text(r.label, Point{x + kLabelX, text_y}, TextAnchor::kLeftTop, font, theme::kText);
      painter.Text(std::to_string(r.number) + "%", Point{x + kValueX, text_y}, TextAnchor::kLeftTop,
                   font, theme::kText);
      const int cy = (row.top + row.bottom) / 2;
      painter.FillRect(Rect{x + kTrackX, cy - 2, x + kTrackX + kTrackWidth, cy + 2},
                       theme::kPanelBackground);
      // The knob turns to the accent colour while this row is the one being dragged.
      painter.FillRect(PercentKnob(row, r.number), dragged ? theme::kAccent : theme::kText);
      break;
    }
    case RowType::kNote:
      painter.Text(r.label, Point{x + kLabelX, text_y}, TextAnchor::kLeftTop, font, theme::kText);
      break;
    case RowType::kText:
    case RowType::kInteger:
      painter.Text(r.label, Point{x + kLabelX, text_y}, TextAnchor::kLeftTop, font, theme::kText);
      // Cut to the value column, however wide its letters.
      painter.Text(painter.FitText(r.shown, font, row.right - kValueMargin - (x + kValueX)),
                   Point{x + kValueX, text_y}, TextAnchor::kLeftTop, font, theme::kText);
      break;
  }
  // Only text, integer, colour, percent and check rows split at kValueColumn, so only they get the
  // column separator.
  const bool columns = r.type != RowType::kHeader && r.type != RowType::kHalves &&
                       r.type != RowType::kAllOrNone && r.type != RowType::kLeftCheck &&
                       r.type != RowType::kNote;
  if (columns) {
    painter.Line(Point{x + kValueColumn, row.top}, Point{x + kValueColumn, row.bottom - 1},
                 theme::kSeparator);
  }
  // Every row ends with a line on its last pixel row, which parts stacked rows without overlap.
  painter.Line(Point{row.left, row.bottom - 1}, Point{row.right - 1, row.bottom - 1},
               theme::kSeparator);
}

}  // namespace

int RowsThatFit(int height) {
  // One row's height is held back from the panel: a height of 100 fits (100 - 22) / 22 = 3 rows,
  // and anything under 44 fits none. std::max keeps a negative height from giving a negative
  // count.
  return std::max(0, (height - kRow) / kRow);
}

Rect RowRect(const Rect& panel, int index) {
  const int top = panel.top + kRow * index;
  return Rect{panel.left, top, panel.right, top + kRow};
}

Rect PercentKnob(const Rect& row, int32_t value) {
  // The knob is 6 wide and centred on its track position. A value of 0 puts its left edge at
  // kTrackX - 3, and 100 puts it at kTrackX + 97. Values outside 0..100 are clamped, and one value
  // takes one pixel, matching kTrackWidth.
  const int left = row.left + kTrackX - 3 + std::clamp(value, 0, 100);
  const int cy = (row.top + row.bottom) / 2;
  return Rect{left, cy - 5, left + 6, cy + 5};
}

int32_t PercentAt(const Rect& panel, int x) {
  // The inverse of the knob's place, measured from the panel's left: a press at panel.left + 295
  // gives 50, and any press left of the track gives 0.
  return std::clamp(x - panel.left - kTrackX, 0, 100);
}

void ListRow(TargetList& list, std::string_view english, const PropertyRow& row, const Rect& rect) {
  list.Add("row", english, rect);
  // Without a parts function, only the row itself is listed.
  if (!row.parts) return;
  for (const Target& part : row.parts(rect))
    list.Add("row", std::string(english) + "/" + part.name, part.rect);
}

std::vector<LabelledRect> LabelledRects(const Rect& panel, std::span<const PropertyRow> rows) {
  std::vector<LabelledRect> targets;
  // Lists every row, including those below what RowsThatFit lets PaintRows paint.
  for (size_t i = 0; i < rows.size(); ++i) {
    targets.push_back(LabelledRect{rows[i].label, RowRect(panel, static_cast<int>(i))});
  }
  return targets;
}

void PaintRows(Painter& painter, const Rect& panel, const PropertyRows& rows,
               const std::string& face, int dragged) {
  const FontStyle font{face, 15, 0, false};
  // Rows past what fits are not painted, and a dragged of -1 matches no index.
  const int count = std::min(static_cast<int>(rows.size()), RowsThatFit(panel.Height()));
  for (int i = 0; i < count; ++i) {
    PaintRow(painter, panel, RowRect(panel, i), rows[static_cast<size_t>(i)], font, i == dragged);
  }
}

}  // namespace rivo
