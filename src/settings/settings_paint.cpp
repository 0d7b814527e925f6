/*
 * Paints the parts the settings screens share through a Painter: header and row text fitted to
 * their room, captions shrunk together, check boxes, remove marks, the four buttons under a list,
 * and the rows of the information panel. When KeepTexts has set a list, text placed through Left,
 * TextRight or Centred is recorded with its rectangle. When KeepPlaces has set its lists, buttons,
 * remove marks and check columns are recorded by name, so tests can find what was painted. Header
 * and caption fonts shrink to no less than two thirds of the base height; FitText cuts whatever is
 * still too wide.
 */
#include "settings/settings_paint.h"

#include <algorithm>
#include <array>

namespace rivo {
namespace {

constexpr Colour kMark = theme::kCheckMark;
constexpr int kTextMargin = 4;

}  // namespace

Rect CheckBoxAt(const Rect& row, int offset) {
  // The 14-pixel box is centred vertically: a row 30 pixels high puts its top 8 pixels down.
  const int top = row.top + (row.Height() - 14) / 2;
  return Rect{row.left + offset, top, row.left + offset + 14, top + 14};
}

Rect RemoveBox(const Rect& cell) {
  // A 10 x 10 box inset 5 pixels from the cell's top and right edges.
  return Rect{cell.right - 15, cell.top + 5, cell.right - 5, cell.top + 15};
}

void SettingsPainter::Header(const Rect& row, std::string_view utf8) {
  p_.FillRect(row, settings_colours::kHeader);
  HeaderText(row, 8, utf8);
}

void SettingsPainter::HeaderText(const Rect& row, int offset, std::string_view utf8) {
  // The room is the row's width minus the offset and the margin: 200 wide with offset 8 leaves
  // 188.
  const int room = row.Width() - offset - kTextMargin;
  Left(row, offset, utf8,
       FontToFit([&](const FontStyle& font) { return p_.MeasureText(utf8, font).width <= room; }),
       theme::kText);
}

// Texts are cut to what the row or box leaves them, however wide their
// letters.
void SettingsPainter::Text(const Rect& row, int offset, std::string_view utf8, Colour colour) {
  // Always the painter's own font, never shrunk; FitText cuts the text to fit.
  Left(row, offset, utf8, font_, colour);
}

void SettingsPainter::Left(const Rect& row, int offset, std::string_view utf8,
                           const FontStyle& font, Colour colour) {
  // The full text is recorded, not the cut one, so a lookup by text still finds it.
  Keep(row, utf8);
  const int top = row.top + (row.Height() - font.height) / 2;
  p_.Text(p_.FitText(utf8, font, row.Width() - offset - kTextMargin), Point{row.left + offset, top},
          TextAnchor::kLeftTop, font, colour);
}

void SettingsPainter::TextRight(const Rect& row, int offset_from_right, std::string_view utf8,
                                Colour colour) {
  Keep(row, utf8);
  // The anchor is on the right, so the offset is measured in from the row's right edge.
  const int top = row.top + (row.Height() - font_.height) / 2;
  p_.Text(p_.FitText(utf8, font_, row.Width() - offset_from_right - kTextMargin),
          Point{row.right - offset_from_right, top}, TextAnchor::kRightTop, font_, colour);
}

void SettingsPainter::TextCentred(const Rect& box, std::string_view utf8, Colour colour) {
  Centred(box, utf8, font_, kTextMargin, colour);
}

void SettingsPainter::CaptionRow(std::span<const Caption> captions) {
  int margin = kTextMargin;
  auto fit = [&](const FontStyle& font) {
    return std::ranges::all_of(captions, [&](const Caption& caption) {
      // Every caption must fit its box's width minus a margin on each side.
      return p_.MeasureText(caption.text, font).width <= caption.box.Width() - 2 * margin;
    });
  };
  const bool fits = fit(font_);
  // If the base font fails, the margin drops to 1 first; `fit` captures margin by reference, so
  // FontToFit then tests with margin 1, and all captions share the result.
  if (!fits) margin = 1;
  const FontStyle font = fits ? font_ : FontToFit(fit);
  for (const Caption& caption : captions)
    Centred(caption.box, caption.text, font, margin, theme::kText);
}

FontStyle SettingsPainter::FontToFit(const std::function<bool(const FontStyle&)>& fits) const {
  FontStyle font = font_;
  // With a base height of 18 the loop stops at 12 (18 * 2 / 3) and returns 12 even if the text
  // still does not fit.
  while (font.height > font_.height * 2 / 3 && !fits(font))
    --font.height;
  return font;
}

void SettingsPainter::Centred(const Rect& box, std::string_view utf8, const FontStyle& font,
                              int margin, Colour colour) {
  Keep(box, utf8);
  const int top = box.top + (box.Height() - font.height) / 2;
  // Centred horizontally on the box's midpoint, with the margin taken from both sides.
  p_.Text(p_.FitText(utf8, font, box.Width() - 2 * margin), Point{(box.left + box.right) / 2, top},
          TextAnchor::kCentreTop, font, colour);
}

void SettingsPainter::CheckBox(const Rect& box, bool checked, bool greyed) {
  p_.FrameRect(box, greyed ? theme::kDisabledText : theme::kText);
  // Inset by 2 on every side, giving a 10 x 10 mark inside the 14 x 14 box.
  if (checked) p_.FillRect(Rect{box.left + 2, box.top + 2, box.right - 2, box.bottom - 2}, kMark);
}

void SettingsPainter::RemoveMark(const Rect& cell, std::string_view name) {
  const Rect box = RemoveBox(cell);
  // The box is recorded as "remove:NAME" before it is drawn.
  KeepPlace("remove", name, box);
  p_.FrameRect(box, theme::kCloseMark);
  p_.Line(Point{box.left + 2, box.top + 2}, Point{box.right - 3, box.bottom - 3},
          theme::kCloseMark);
  p_.Line(Point{box.right - 3, box.top + 2}, Point{box.left + 2, box.bottom - 3},
          theme::kCloseMark);
}

void SettingsPainter::ListButtons(const ListPane& pane, ListGlyph first, Colour first_colour,
                                  ListGlyph second, Colour second_colour) {
  // Buttons 0 to 3; only 1 and 2 carry glyphs and their own colours, and buttons whose rectangle
  // is empty are skipped.
  for (int b = 0; b < 4; ++b) {
    const Rect button = pane.Button(b);
    if (button.Empty()) continue;
    const ListGlyph glyph = b == 1 ? first : b == 2 ? second : ListGlyph::kNone;
    const Colour colour = b == 1 ? first_colour : b == 2 ? second_colour : theme::kSecondary;
    // A middle button with no glyph gets no name and is not recorded.
    const char* name = b == ListPane::kScrollUp      ? "Scroll Up"
                       : b == ListPane::kScrollDown  ? "Scroll Down"
                       : glyph == ListGlyph::kAdd    ? "Add"
                       : glyph == ListGlyph::kRemove ? "Remove"
                                                     : nullptr;
    if (name) KeepPlace("listbutton", name, button);
    p_.FrameRect(button, colour);
    const int cx = (button.left + button.right) / 2;
    const int cy = (button.top + button.bottom) / 2;
    if (b == ListPane::kScrollUp || b == ListPane::kScrollDown) {
      // The up arrow's tip is 4 pixels below the top with its base 5 above the bottom; the down
      // arrow is the reverse.
      const int tip = b == ListPane::kScrollUp ? button.top + 4 : button.bottom - 5;
      const int base = b == ListPane::kScrollUp ? button.bottom - 5 : button.top + 4;
      const std::array<Point, 3> arrow = {Point{cx - 5, base}, Point{cx, tip}, Point{cx + 5, base}};
      p_.FillPolygon(arrow, colour);
      continue;
    }
    switch (glyph) {
      case ListGlyph::kNone:
        break;
      case ListGlyph::kAdd:
        p_.Line(Point{cx, cy - 5}, Point{cx, cy + 5}, colour, 2);
        // Add draws the vertical stroke, then falls through to the horizontal stroke it shares
        // with Remove, making a plus.
        [[fallthrough]];
      case ListGlyph::kRemove:
        p_.Line(Point{cx - 6, cy}, Point{cx + 6, cy}, colour, 2);
        break;
    }
  }
}

void SettingsPainter::CheckColumn(const Rect& row, int width, bool checked, bool greyed) {
  // The whole column is recorded, not only the box, so a press anywhere in it can be matched.
  if (check_columns_)
    check_columns_->push_back(Rect{row.left, row.top, row.left + width, row.bottom});
  // The box is centred in the column: a column 22 wide puts it 4 pixels in.
  CheckBox(CheckBoxAt(row, (width - 14) / 2), checked, greyed);
  p_.Line(Point{row.left + width, row.top}, Point{row.left + width, row.bottom}, theme::kText);
}

void SettingsPainter::PanelRows(const Rect& panel, const PropertyRows& rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const PropertyRow& r = rows[i];
    // Rows stack by index from the panel's top.
    const Rect row = RowRect(panel, static_cast<int>(i));
    switch (r.type) {
      case RowType::kHeader:
        Heading(row, r.label);
        break;
      case RowType::kNote:
        // A note row with an empty label paints nothing.
        if (!r.label.empty()) Text(row, 10, r.label);
        break;
      case RowType::kText:
      case RowType::kInteger:
        ValueRow(row, r.label, r.shown);
        break;
      case RowType::kCheck:
        CheckRow(row, r.caption, r.label, r.checked);
        break;
      case RowType::kColour:
        Text(row, 10, r.label);
        // A 60-pixel colour swatch at the value offset, inset 4 pixels top and bottom.
        p_.FillRect(Rect{row.left + kValueOffset, row.top + 4, row.left + kValueOffset + 60,
                         row.bottom - 4},
                    r.colour);
        break;
      // The information panels have no rows of these kinds.
      case RowType::kPercent:
      case RowType::kLeftCheck:
      case RowType::kHalves:
      case RowType::kAllOrNone:
        break;
    }
    // Drawn after the row's own painting, so it lies on top of it.
    if (r.paint_value) r.paint_value(p_, font_, row);
  }
}

void SettingsPainter::Heading(const Rect& row, std::string_view utf8) {
  p_.FillRect(row, settings_colours::kHeader);
  Text(row, 8, utf8, theme::kAccent);
}

void SettingsPainter::ValueRow(const Rect& row, std::string_view caption, std::string_view value) {
  Text(row, 10, caption);
  Text(row, kValueOffset, value);
}

void SettingsPainter::CheckRow(const Rect& row, std::string_view caption, std::string_view label,
                               bool checked) {
  Text(row, 10, caption);
  // The label starts 22 pixels past the value offset: the 14-pixel box plus an 8-pixel gap.
  CheckBox(CheckBoxAt(row, kValueOffset), checked);
  Text(row, kValueOffset + 22, label);
}

}  // namespace rivo
