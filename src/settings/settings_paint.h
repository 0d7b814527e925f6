#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/painter.h"
#include "platform/targets.h"
#include "settings/list_pane.h"
#include "ui/property_rows.h"
#include "ui/theme.h"

namespace rivo {

// How the settings screens paint their lists, rows, check boxes and cells.
namespace settings_colours {
inline constexpr Colour kHeader = theme::kPanelBackground;
inline constexpr Colour kCellFrame = Rgb(96, 255, 255);
inline constexpr Colour kLinkedCell = theme::kPanelBackground;
// A node or input that answered the last scan; a control panel that did.
inline constexpr Colour kAnswered = theme::kSuccessText;
inline constexpr Colour kAnsweredControl = Rgb(255, 255, 64);
// An input whose streams another input's share.
inline constexpr Colour kCollision = theme::kFailureText;
inline constexpr Colour kEnabled = theme::kAccent;
inline constexpr Colour kDisabled = theme::kSecondary;
}  // namespace settings_colours

// The check column at the left of a list's rows.
inline constexpr int kListCheckColumn = 22;

// Where a value starts in a row of the information panel.
inline constexpr int kValueOffset = 160;

// The glyph of one of the two middle buttons under a list.
enum class ListGlyph { kNone, kAdd, kRemove };

class SettingsPainter {
 public:
  SettingsPainter(Painter& painter, FontStyle font) : p_(painter), font_(std::move(font)) {}

  Painter& painter() { return p_; }
  const FontStyle& font() const { return font_; }

  // A header row in the header colour with its text.
  void Header(const Rect& row, std::string_view utf8);
  // A header's text, `offset` pixels into `row`: smaller when it is too
  // long, down to two thirds of its height, before it is cut.
  void HeaderText(const Rect& row, int offset, std::string_view utf8);
  // Text in a row, `offset` pixels from its left edge, centred vertically.
  void Text(const Rect& row, int offset, std::string_view utf8, Colour colour = theme::kText);
  void TextRight(const Rect& row, int offset_from_right, std::string_view utf8,
                 Colour colour = theme::kText);
  void TextCentred(const Rect& box, std::string_view utf8, Colour colour = theme::kText);
  // Captions side by side over columns, all in one size: the text's own
  // when each fits its box, else smaller, down to two thirds of its height,
  // before any is cut.
  struct Caption {
    Rect box;
    std::string text;
  };
  void CaptionRow(std::span<const Caption> captions);
  // A 14 x 14 white-framed box with a 10 x 10 mark when `checked`; framed
  // in grey when `greyed` (nothing to choose there).
  void CheckBox(const Rect& box, bool checked, bool greyed = false);
  // The 10 x 10 box in a cell's top right corner that removes it, crossed;
  // kept as "remove:NAME" (see KeepPlaces).
  void RemoveMark(const Rect& cell, std::string_view name);
  // The four buttons under `pane`: the arrows and two glyphs of the screen.
  void ListButtons(const ListPane& pane, ListGlyph first = ListGlyph::kNone,
                   Colour first_colour = theme::kSecondary, ListGlyph second = ListGlyph::kNone,
                   Colour second_colour = theme::kSecondary);
  // A check column `width` pixels wide at the left of a row: its box,
  // centred, and the line that closes it.
  void CheckColumn(const Rect& row, int width, bool checked, bool greyed = false);

  // The rows of the information panel `panel`, stacked from its top.
  void PanelRows(const Rect& panel, const PropertyRows& rows);
  void Heading(const Rect& row, std::string_view utf8);
  void ValueRow(const Rect& row, std::string_view caption, std::string_view value);
  // A caption and, at the value, a check box followed by `label`.
  void CheckRow(const Rect& row, std::string_view caption, std::string_view label, bool checked);

  // Keeps every text painted from now on, with the row or box it is in,
  // in `texts`.
  void KeepTexts(std::vector<Target>* texts) { texts_ = texts; }
  // Lists the places a press acts on that are painted from now on in
  // `places`: the buttons under the lists by what they do
  // ("listbutton:Scroll Up", "listbutton:Add"; a button that does nothing
  // is not listed), the cells of a grid ("cell:2,3"), the positions of a
  // dock ("position:1"), the marks that remove what they stand in
  // ("remove:u2", "remove:2,3"), the check boxes of a row's columns
  // ("check:ROW TEXT/COLUMN"). The check columns of list rows, which go by
  // the texts of their rows, are kept in `check_columns`.
  void KeepPlaces(TargetList* places, std::vector<Rect>* check_columns) {
    places_ = places;
    check_columns_ = check_columns;
  }
  void KeepPlace(std::string_view kind, std::string_view name, const Rect& rect) {
    if (places_) places_->Add(kind, name, rect);
  }
  // The cell of `row` and `column` (from 0) of a grid, named from 1.
  void KeepCell(int row, int column, const Rect& rect) {
    KeepPlace("cell", CellName(row, column), rect);
  }
  // "ROW,COLUMN" of a grid's cell, from 1.
  static std::string CellName(int row, int column) {
    return std::to_string(row + 1) + "," + std::to_string(column + 1);
  }

 private:
  // The painter's font, made smaller while `fits` says no, down to two
  // thirds of its height.
  FontStyle FontToFit(const std::function<bool(const FontStyle&)>& fits) const;
  void Left(const Rect& row, int offset, std::string_view utf8, const FontStyle& font,
            Colour colour);
  void Centred(const Rect& box, std::string_view utf8, const FontStyle& font, int margin,
               Colour colour);
  void Keep(const Rect& row, std::string_view utf8) {
    if (texts_) texts_->push_back(Target{std::string(utf8), row});
  }

  Painter& p_;
  FontStyle font_;
  std::vector<Target>* texts_ = nullptr;
  TargetList* places_ = nullptr;
  std::vector<Rect>* check_columns_ = nullptr;
};

// The 14 x 14 check box `offset` pixels into a row, centred vertically.
Rect CheckBoxAt(const Rect& row, int offset);
// The remove box of a cell.
Rect RemoveBox(const Rect& cell);

}  // namespace rivo
