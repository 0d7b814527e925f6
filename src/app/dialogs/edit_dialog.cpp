/*
 * A modal edit dialog that pairs a one-line text field with an optional picker beside the right
 * panel: a colour palette, a list of pages, signal groups, panels or panels and matrices, or an
 * editable command table. Place must run first: it sets the field's limits from the mode flags,
 * rebuilds the list rows from the model and computes area_, which every geometry helper and Paint
 * rely on. OnEvent sends keys to paging or the field, and clicks to the palette, the scroll strip,
 * check boxes, cells or list rows. Enter calls Finish, which writes the field back into `text` or
 * into the selected table command.
 */
#include "app/dialogs/edit_dialog.h"

#include <algorithm>
#include <cmath>

#include "model/value_text.h"
#include "platform/code_page.h"
#include "platform/picture.h"

namespace rivo {
namespace {

// Height of one list row, of the header row and of the scroll strip; all vertical hit-testing
// divides by it.
constexpr int kRow = 22;
// Left edges of the table columns, measured from the area's left edge; entry column+1 is the right
// edge of column, so the last value only closes the data column.
constexpr int kTableColumns[] = {115, 245, 305, 405, 1000};  // IP, port, interval, data, end

std::string Number(int64_t value) {
  return std::to_string(value);
}

// The colour picker's palette: hue along x, from full colour at the top to
// black at the bottom, with a grey strip in the last 20 columns.
Colour PaletteColour(int x, int y) {
  // Out-of-range points are clamped, so a click on the area's right edge (x = 300) still gives the
  // colour of column 299.
  x = std::clamp(x, 0, 299);
  y = std::clamp(y, 0, 254);
  // Brightness is 1 at row 0 and 0 at row 254; e.g. y = 127 gives 0.5.
  const double value = 1.0 - y / 254.0;
  // Columns 280..299 are the grey strip: white at y = 0, black at y = 254.
  if (x >= 280) {
    const auto grey = static_cast<uint32_t>(std::lround(255 * value));
    return Rgb(grey, grey, grey);
  }
  // Hue covers six sectors across the first 280 columns; x = 140 gives hue 3.0, sector 3 with f =
  // 0, so pure cyan scaled by brightness.
  const double hue = x / 280.0 * 6.0;
  const int sector = static_cast<int>(hue) % 6;
  const double f = hue - std::floor(hue);
  double r = 0, g = 0, b = 0;
  switch (sector) {
    case 0:
      r = 1, g = f, b = 0;
      break;
    case 1:
      r = 1 - f, g = 1, b = 0;
      break;
    case 2:
      r = 0, g = 1, b = f;
      break;
    case 3:
      r = 0, g = 1 - f, b = 1;
      break;
    case 4:
      r = f, g = 0, b = 1;
      break;
    default:
      r = 1, g = 0, b = 1 - f;
      break;
  }
  // Each channel is scaled by brightness and rounded into 0..255.
  auto channel = [value](double c) { return static_cast<uint32_t>(std::lround(255 * c * value)); };
  return Rgb(channel(r), channel(g), channel(b));
}

}  // namespace

CEditDlg::CEditDlg(DialogTexts texts, const DesignModel& model, Colour selection,
                   Colour field_background)
    : texts_(texts), model_(model), selection_(selection), field_background_(field_background) {}

// Public access to the palette mapping, with the same clamping.
Colour CEditDlg::ColourAt(int x, int y) {
  return PaletteColour(x, y);
}

// List pickers that draw a caption row at the top of the area; the page list and the palette have
// none, so their rows start one kRow higher.
bool CEditDlg::HasHeader() const {
  return picker == Picker::kGroup || picker == Picker::kPanel || picker == Picker::kPanelMatrix ||
         picker == Picker::kTable;
}

// A table with exactly one command whose tag is not -1 shows and edits that command's key in
// column 2 instead of its interval.
bool CEditDlg::IsWildcardTable() const {
  return picker == Picker::kTable && table.size() == 1 && table[0]->tag != -1;
}

// Each row holds the shown number, the name converted from the design's code page to UTF-8, and
// the value text stored when the row is clicked.
void CEditDlg::BuildRows() {
  rows_.clear();
  const CodePage& cp = texts_.code_page;
  switch (picker) {
    case Picker::kPage:
      // Page 0 is skipped; each listed page shows and returns its own index.
      for (int32_t p = 1; p < model_.page_count; ++p) {
        rows_.push_back(
            {Number(p), cp.ToUtf8(model_.pages[static_cast<size_t>(p)].name), Number(p)});
      }
      break;
    case Picker::kGroup:
      // Groups show a 1-based number but return their 0-based index: the first group shows 1 and
      // returns 0.
      for (size_t g = 0; g < model_.signal_groups.size(); ++g) {
        rows_.push_back({Number(static_cast<int64_t>(g + 1)),
                         cp.ToUtf8(model_.signal_groups[g].name), Number(static_cast<int64_t>(g))});
      }
      break;
    case Picker::kPanel: {
      // The current page is clamped into the page array before it is used as an index.
      const int32_t page = std::clamp(model_.current_page, 0, kMaxPages - 1);
      const int32_t selected = model_.pages[static_cast<size_t>(page)]
                                   .selection.slot_of_kind[KindNumber(ItemKind::kPanel) - 1];
      for (size_t p = 0; p < model_.panels.size(); ++p) {
        // Unused panel slots (uuid -1) and the panel already selected on the current page are left
        // out; a row shows the panel's uuid but returns its slot index.
        if (model_.panels[p].uuid == -1 || static_cast<int32_t>(p) == selected) continue;
        rows_.push_back({Number(model_.panels[p].uuid), cp.ToUtf8(model_.panels[p].name),
                         Number(static_cast<int64_t>(p))});
      }
      break;
    }
    case Picker::kPanelMatrix:
      // Panels first, then matrices, both returning their uuid; matrices all show the translated
      // caption Matrix instead of a name.
      for (const PanelItem& panel : model_.panels) {
        if (panel.uuid != -1) {
          rows_.push_back({Number(panel.uuid), cp.ToUtf8(panel.name), Number(panel.uuid)});
        }
      }
      for (const MatrixItem& matrix : model_.matrices) {
        if (matrix.uuid != -1) {
          rows_.push_back({Number(matrix.uuid), texts_.Tr("Matrix"), Number(matrix.uuid)});
        }
      }
      break;
    default:
      break;
  }
}

// The table picker counts commands; every other picker counts the built rows, which is 0 for the
// palette and for no picker.
int CEditDlg::Count() const {
  return picker == Picker::kTable ? static_cast<int>(table.size()) : static_cast<int>(rows_.size());
}

bool CEditDlg::Scrolls() const {
  // True when the rows that fit below the header are fewer than the entries; e.g. a 110-pixel area
  // with a header fits 5 - 1 = 4 rows, so 5 entries scroll.
  return area_.Height() / kRow - (HasHeader() ? 1 : 0) < Count();
}

// Rows shown at once; a list that scrolls gives its last row to the scroll
// strip.
int CEditDlg::VisibleRows() const {
  // Worked: 110 pixels with a header and scrolling give 5 - 1 - 1 = 3 rows; the floor of 1 keeps
  // each paging step at least one row.
  return std::max(1, area_.Height() / kRow - (HasHeader() ? 1 : 0) - (Scrolls() ? 1 : 0));
}

void CEditDlg::Place(Size client) {
  client_ = client;
  // Limits by mode, checked in this order: number mode 5 digits, one-character mode 1, password
  // mode 100, otherwise 1000.
  field_.max_characters = number_mode ? 5 : one_character_mode ? 1 : password_mode ? 100 : 1000;
  field_.digits_only = number_mode;
  field_.masked = password_mode;
  // The field is reset from `text` on every Place, so a second Place drops anything typed since.
  field_.SetText(texts_.code_page.ToUtf8(text));
  BuildRows();
  int width = 0;
  int height = 0;
  // Heights are one kRow per entry, plus one for the header row in the captioned pickers; the
  // palette keeps its fixed 300 by 255.
  switch (picker) {
    case Picker::kColour:
      width = 300, height = 255;
      break;
    case Picker::kPage:
      width = 200, height = kRow * static_cast<int>(rows_.size());
      break;
    case Picker::kGroup:
      width = 200, height = kRow * static_cast<int>(rows_.size() + 1);
      break;
    case Picker::kPanel:
      width = 300, height = kRow * static_cast<int>(rows_.size() + 1);
      break;
    case Picker::kPanelMatrix:
      width = 300, height = kRow * static_cast<int>(rows_.size() + 1);
      break;
    case Picker::kTable:
      width = 1000, height = kRow * static_cast<int>(table.size() + 1);
      break;
    case Picker::kNone:
      break;
  }
  if (picker == Picker::kNone) return;
  // Beside the right panel, centred on the row, kept inside the window; a
  // list taller than the window scrolls.
  const int usable = std::max(kRow * 2, client.height - 50);
  // Rounded down to whole rows: a usable height of 300 becomes 286, that is 13 rows.
  if (picker != Picker::kColour && height > usable) height = usable / kRow * kRow;
  // The area's right edge sits 385 pixels in from the client's right edge.
  const int right = client.width - 385;
  // Centred on the middle of `placement`, then kept at least 30 pixels from the top and 20 from
  // the bottom; when both cannot hold, the top limit of 30 wins.
  int top = (placement.top + placement.bottom) / 2 - height / 2;
  top = std::max(top, 30);
  if (top + height > client.height - 20) top = std::max(30, client.height - 20 - height);
  area_ = Rect{right - width, top, right, top + height};
  // A table with a selected row selects its cell again so the field shows that cell's current
  // text.
  if (picker == Picker::kTable && table_row >= 0) SelectCell(table_row, table_column);
}

Rect CEditDlg::FieldRect() const {
  // With a selected table cell the field sits inside that cell; otherwise it is a 20-pixel line at
  // the top of `placement`.
  if (picker == Picker::kTable && table_row >= 0 && table_column >= 0) {
    const Rect cell = TableCell(table_row, table_column);
    return Rect{cell.left, cell.top + 1, cell.right - 1, cell.top + 21};
  }
  return Rect{placement.left, placement.top, placement.right - 1, placement.top + 20};
}

Rect CEditDlg::PickerRow(int row) const {
  // Positions subtract scroll_, so rows above the scroll position get rectangles above the area;
  // Paint and OnEvent only use visible rows.
  const int top = area_.top + (HasHeader() ? kRow : 0) + (row - scroll_) * kRow;
  return Rect{area_.left, top, area_.right, top + kRow};
}

Rect CEditDlg::TableCell(int row, int column) const {
  const Rect line = PickerRow(row);
  // column must be 0..3, since column + 1 also indexes the edges array.
  return Rect{area_.left + kTableColumns[column], line.top, area_.left + kTableColumns[column + 1],
              line.bottom};
}

Rect CEditDlg::TableCheckBox(int row, bool hex) const {
  const Rect line = PickerRow(row);
  // The TCP box sits 45 pixels in and the HEX box 80, the same offsets as their header captions.
  const int left = area_.left + (hex ? 80 : 45);
  return Rect{left, line.top + 3, left + 16, line.top + 19};
}

std::string CEditDlg::CellText(int row, int column) const {
  const CmdSpec& command = *table[static_cast<size_t>(row)];
  switch (column) {
    case 0:
      return command.address_text;
    case 1:
      return Number(command.port);
    case 2:
      return IsWildcardTable() ? command.key : Number(command.interval);
    default:
      return command.data;
  }
}

void CEditDlg::SelectCell(int row, int column) {
  table_row = row;
  table_column = column;
  field_.max_characters = 1000;
  // Port and, outside a wildcard table, interval take digits only; address, key and data take any
  // text.
  field_.digits_only = column == 1 || (column == 2 && !IsWildcardTable());
  field_.SetText(texts_.code_page.ToUtf8(CellText(row, column)));
}

// Converts the field from UTF-8 back to the design's code page and always closes with OK.
std::optional<int> CEditDlg::Finish() {
  const std::string entered = texts_.code_page.FromUtf8(field_.text());
  if (picker == Picker::kTable) {
    if (table_row >= 0 && table_column >= 0) {
      CmdSpec& command = *table[static_cast<size_t>(table_row)];
      switch (table_column) {
        case 0:
          // Both the parsed address and the typed text are kept; the text is what the cell shows.
          command.address = ParseAddressText(entered);
          command.address_text = entered;
          break;
        case 1:
          command.port = ParseLeadingInt(entered);
          break;
        case 2:
          if (IsWildcardTable()) {
            command.key = entered;
          } else {
            // Intervals are kept in steps of 50 ms, rounded up.
            const int64_t ms = std::max(ParseLeadingInt(entered), 0);
            command.interval = static_cast<int32_t>((ms + 49) / 50 * 50);
          }
          break;
        default:
          command.data = entered;
          break;
      }
    }
    text = entered;
    return kDialogOk;
  }
  // Panel pickers keep the `text` set by clicking a row instead of the field's contents.
  if (picker != Picker::kPanel && picker != Picker::kPanelMatrix) text = entered;
  return kDialogOk;
}

void CEditDlg::Paint(Painter& painter) {
  const FontSpec font{texts_.Face(), 15, 0, false};
  // The field is drawn with no picker, with the palette, or over a selected table cell; list
  // pickers show no field.
  const bool field_shown = picker == Picker::kNone || picker == Picker::kColour ||
                           (picker == Picker::kTable && table_row >= 0);
  if (picker == Picker::kColour) {
    // The palette picture is built on the first paint and kept for the rest of the run, each
    // colour packed as opaque ARGB.
    static const Picture* palette = [] {
      auto* picture = new Picture(Picture::Blank(300, 255));
      for (int y = 0; y < 255; ++y) {
        for (int x = 0; x < 300; ++x) {
          const Colour c = PaletteColour(x, y);
          picture->pixels()[y * 300 + x] =
              0xFF000000u | RedOf(c) << 16 | GreenOf(c) << 8 | BlueOf(c);
        }
      }
      picture->Touch();
      return picture;
    }();
    painter.DrawPicture(*palette, area_);
    if (swatch_) {
      painter.FillRect(
          Rect{placement.left - 35, placement.top + 2, placement.left - 5, placement.top + 17},
          swatch_colour_);
    }
  } else if (picker != Picker::kNone) {
    painter.FillRect(area_, Rgb(33, 78, 107));
    painter.FrameRect(area_, Rgb(0, 255, 255));
    const int count = Count();
    {
      // The clip to the area is undone when the saver leaves scope, so the scroll strip and the
      // field draw unclipped.
      PainterStateSaver saved(painter);
      painter.ClipTo(area_);
      if (HasHeader()) {
        const Rect header{area_.left, area_.top, area_.right, area_.top + kRow};
        painter.FillRect(header, Rgb(13, 67, 89));
        if (picker == Picker::kTable) {
          // Caption offsets: the two check boxes, then the left edges of the four table columns.
          static constexpr int kOffsets[] = {45, 80, 115, 245, 305, 405};
          const char* captions[] = {
              "TCP",         "HEX", "IP", "Port", IsWildcardTable() ? "Wildcard" : "Interval(ms)",
              "Command Data"};
          for (int c = 0; c < 6; ++c) {
            painter.Text(texts_.Tr(captions[c]), Point{area_.left + kOffsets[c], header.top + 3},
                         TextAnchor::kLeftTop, font, Rgb(255, 255, 255));
          }
        } else {
          const std::string caption = picker == Picker::kGroup ? texts_.Tr("Signal Group")
                                      : picker == Picker::kPanel
                                          ? texts_.Tr("Panel")
                                          : texts_.Tr("Panel") + "/" + texts_.Tr("Matrix");
          painter.Text(caption, Point{area_.left + 45, header.top + 3}, TextAnchor::kLeftTop, font,
                       Rgb(255, 255, 255));
        }
      }
      // Only rows from scroll_ up to the visible count are drawn, which leaves the strip row free.
      for (int row = scroll_; row < count && row < scroll_ + VisibleRows(); ++row) {
        const Rect line = PickerRow(row);
        if (picker == Picker::kTable) {
          const CmdSpec& command = *table[static_cast<size_t>(row)];
          for (bool hex : {false, true}) {
            const Rect box = TableCheckBox(row, hex);
            painter.FrameRect(box, Rgb(0, 255, 255));
            if (hex ? command.hex : command.tcp) {
              painter.FillRect(Rect{box.left + 4, box.top + 4, box.right - 4, box.bottom - 4},
                               Rgb(35, 255, 149));
            }
          }
          for (int c = 0; c < 4; ++c) {
            const Rect cell = TableCell(row, c);
            // The selected cell is filled with the selection colour before its text is drawn.
            if (row == table_row && c == table_column) painter.FillRect(cell, selection_);
            painter.Text(texts_.code_page.ToUtf8(CellText(row, c)),
                         Point{cell.left + 2, cell.top + 3}, TextAnchor::kLeftTop, font,
                         Rgb(255, 255, 255));
          }
        } else {
          // chosen_row_ marks the row clicked last.
          if (row == chosen_row_) painter.FillRect(line, selection_);
          const Row& entry = rows_[static_cast<size_t>(row)];
          painter.Text(entry.number, Point{line.left + 5, line.top + 3}, TextAnchor::kLeftTop, font,
                       Rgb(255, 255, 255));
          painter.Text(entry.name, Point{line.left + 45, line.top + 3}, TextAnchor::kLeftTop, font,
                       Rgb(255, 255, 255));
        }
      }
    }
    if (Scrolls()) {
      // The scroll strip: a click on its left half scrolls up, right half down.
      const Rect strip{area_.left, area_.bottom - kRow, area_.right, area_.bottom};
      painter.FillRect(strip, Rgb(13, 67, 89));
      const int mid = (strip.left + strip.right) / 2;
      // Each arrow shows only when scrolling that way can still move.
      painter.Text(scroll_ > 0 ? "\xE2\x96\xB2" : "", Point{(strip.left + mid) / 2, strip.top + 3},
                   TextAnchor::kCentreTop, font, Rgb(0, 255, 255));
      painter.Text(scroll_ + VisibleRows() < count ? "\xE2\x96\xBC" : "",
                   Point{(mid + strip.right) / 2, strip.top + 3}, TextAnchor::kCentreTop, font,
                   Rgb(0, 255, 255));
    }
  }
  if (field_shown) {
    field_.Paint(painter, FieldRect(), font, Rgb(0, 255, 255), field_background_);
  }
}

std::optional<int> CEditDlg::OnEvent(const InputEvent& event) {
  // Enter finishes and Escape cancels in every mode; Up and Down page list pickers by VisibleRows
  // rows, Down stopping where the last page fills the view.
  if (event.type == EventType::kKeyDown) {
    if (event.key == Key::kEnter) return Finish();
    if (event.key == Key::kEscape) return kDialogCancel;
    const int count = Count();
    if (picker != Picker::kNone && picker != Picker::kColour && event.key == Key::kDown) {
      scroll_ = std::min(scroll_ + VisibleRows(), std::max(count - VisibleRows(), 0));
      return std::nullopt;
    }
    if (picker != Picker::kNone && picker != Picker::kColour && event.key == Key::kUp) {
      scroll_ = std::max(scroll_ - VisibleRows(), 0);
      return std::nullopt;
    }
  }
  // Other keys and typed text go to the field.
  if (event.type == EventType::kText || event.type == EventType::kKeyDown) {
    field_.OnEvent(event);
    return std::nullopt;
  }
  if (event.type != EventType::kLeftUp) return std::nullopt;
  const Point at = event.position;
  // Clicks in the field leave the dialog open; a click outside the picker area, or any click with
  // no picker, cancels.
  if (FieldRect().Contains(at)) return std::nullopt;
  if (picker == Picker::kNone || !area_.Contains(at)) return kDialogCancel;
  if (picker == Picker::kColour) {
    // A palette click shows a swatch to the left of the field and writes the formatted colour into
    // it; Enter then stores it in `text`.
    swatch_colour_ = PaletteColour(at.x - area_.left, at.y - area_.top);
    swatch_ = true;
    field_.SetText(FormatColour(swatch_colour_));
    return std::nullopt;
  }
  const int count = Count();
  // A click on the strip's left half pages up, on its right half pages down.
  if (Scrolls() && at.y >= area_.bottom - kRow) {
    if (at.x < (area_.left + area_.right) / 2) {
      scroll_ = std::max(scroll_ - VisibleRows(), 0);
    } else {
      scroll_ = std::min(scroll_ + VisibleRows(), std::max(count - VisibleRows(), 0));
    }
    return std::nullopt;
  }
  if (HasHeader() && at.y < area_.top + kRow) return std::nullopt;
  // Worked: with a header, area top 100 and scroll 2, a click at y = 150 gives 50 / 22 - 1 + 2 =
  // row 3.
  const int row = (at.y - area_.top) / kRow - (HasHeader() ? 1 : 0) + scroll_;
  // Clicks below the visible rows, on the strip or empty space, are ignored.
  if (row >= scroll_ + VisibleRows()) return std::nullopt;
  if (row < 0 || row >= count) return std::nullopt;
  if (picker == Picker::kTable) {
    CmdSpec& command = *table[static_cast<size_t>(row)];
    // Check boxes toggle in place, and a click in a cell selects it for editing; the dialog stays
    // open either way.
    if (TableCheckBox(row, false).Contains(at)) {
      command.tcp = !command.tcp;
    } else if (TableCheckBox(row, true).Contains(at)) {
      command.hex = !command.hex;
    } else {
      for (int c = 0; c < 4; ++c) {
        if (TableCell(row, c).Contains(at)) SelectCell(row, c);
      }
    }
    return std::nullopt;
  }
  // A list row click closes with OK at once, storing the row's value, converted to the design's
  // code page, in `text`.
  chosen_row_ = row;
  text = texts_.code_page.FromUtf8(rows_[static_cast<size_t>(row)].value);
  field_.SetText(rows_[static_cast<size_t>(row)].value);
  return kDialogOk;
}

}  // namespace rivo
