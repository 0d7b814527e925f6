#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/painter.h"
#include "platform/targets.h"
#include "ui/edit_dialog.h"
#include "ui/labelled_rect.h"

namespace rivo {

// The rows of the design screen's property panel, link panel and project
// settings, and of the settings screens' information panels: 22-pixel rows
// stacked from the panel's top, a label column and, 160 pixels right of the
// panel's left edge, a value column. Every paint and every press builds the
// rows afresh from the design, so what is shown and what a press acts on
// can never disagree. The design screen paints them here; the settings
// screens in their own look (settings/settings_paint.h).

enum class RowType {
  kHeader,     // a section's title; a collapsible one folds its rows away
  kText,       // a text edited in place
  kInteger,    // a number edited in the dialog's number mode
  kColour,     // a swatch and "r,g,b", edited with the colour picker
  kPercent,    // "n%" and a track with a knob
  kCheck,      // a box and its label in the value column: a check or an option
  kLeftCheck,  // a box before the label, across the row
  kHalves,     // two halves to choose between (states, tabs)
  kAllOrNone,  // a header whose left half clears and right half sets every check below
  kNote,       // a text across the row, such as what is missing; a blank row when empty
};

// How a header folds.
enum class Fold { kFixed, kExpanded, kCollapsed, kKeptCollapsed };

// Where a press landed, for the rows that open something of their own.
struct RowPress {
  Point at;
  Rect row;
};

struct PropertyRow {
  RowType type = RowType::kText;
  // English: the name of the undo step an edit of the row makes.
  std::string name;
  // UTF-8 as painted: the label (a header's title, a check's own label).
  std::string label;
  // English: the label, as event scripts name the row.
  std::string english_label;
  // Bytes of the code page: what the dialog of a text or integer row
  // starts with.
  std::string value;
  // UTF-8: what a text or integer row shows.
  std::string shown;
  // UTF-8: a check row's caption in the label column (the first row of a
  // group of options shows it).
  std::string caption;
  Colour colour = 0;
  int32_t number = 0;  // a percent
  bool checked = false;
  bool greyed = false;                // an option that cannot be chosen now
  std::array<std::string, 2> halves;  // UTF-8
  int active_half = 0;
  std::optional<Colour> background;
  Fold fold = Fold::kFixed;

  // How the value is edited in the dialog.
  CEditDlg::Picker picker = CEditDlg::Picker::kNone;
  std::string refused;  // the separators of the field the text is stored in
  int32_t excluded_panel = -1;

  // A press left of the value column.
  std::function<void()> on_label;
  // A press on a header, a check, or a value that opens something else
  // than the edit box.
  std::function<void(const RowPress&)> on_press;
  // A press on one half.
  std::function<void(int half)> on_half;
  // The dialog answered OK with this text (code-page bytes).
  std::function<void(const std::string&)> on_text;
  // A percent row's new value, 0..100.
  std::function<void(int32_t)> on_percent;
  // Paints what the row shows right of its label, for a row of parts of its
  // own (the settings screens' look only).
  std::function<void(Painter&, const FontStyle&, const Rect& row)> paint_value;

  // The parts of the row that a press tells apart, by their English names
  // and where they lie in `row`: the halves of a two-half row, the boxes
  // and the field of a row of parts of its own. Event scripts name them
  // "row:LABEL/PART".
  std::function<std::vector<Target>(const Rect& row)> parts;

  // Whether a press on the value column does something.
  bool Editable() const { return on_press || on_text || on_percent; }
};

using PropertyRows = std::vector<PropertyRow>;

// The background of rows that link the item to another (search box,
// clone, command).
inline constexpr Colour kLinkedRow = Rgb(192, 0, 0);

// Column offsets from the panel's left edge.
inline constexpr int kLabelX = 20;
inline constexpr int kValueColumn = 160;  // the separator; the value half lies right of it
inline constexpr int kValueX = 165;
inline constexpr int kColourTextX = 200;
inline constexpr int kCheckLabelX = 180;
inline constexpr int kTrackX = 245;
inline constexpr int kTrackWidth = 100;

// The rows that fit into a panel of height `height`: a row must end 22
// pixels above the panel's bottom.
int RowsThatFit(int height);
// Row `index` of a panel.
Rect RowRect(const Rect& panel, int index);
// The knob of a percent row showing `value`.
Rect PercentKnob(const Rect& row, int32_t value);
// A percent value a press at `x` on the track of a panel gives.
int32_t PercentAt(const Rect& panel, int x);

// Lists a row standing at `rect` as "row:ENGLISH" and its parts as
// "row:ENGLISH/PART".
void ListRow(TargetList& list, std::string_view english, const PropertyRow& row, const Rect& rect);

// Where `rows`, stacked from the top of `panel`, stand, by their labels.
std::vector<LabelledRect> LabelledRects(const Rect& panel, std::span<const PropertyRow> rows);

// Paints `rows` (as many as fit) over the panel; `dragged` is the percent
// row being dragged, or -1.
void PaintRows(Painter& painter, const Rect& panel, const PropertyRows& rows,
               const std::string& face, int dragged);

}  // namespace rivo
