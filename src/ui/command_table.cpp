/*
 * Edits copies of the commands one cell at a time and writes them back only on commit. Select
 * moves the single line editor onto a cell, storing the cell it leaves through StoreEditedCell,
 * which parses the text back into the copy. Cells hold code-page text and are shown and edited as
 * UTF-8, converted at each crossing. Commit stores the open cell and copies every edited command
 * back through its pointer, so the real commands stay untouched until then.
 */
#include "ui/command_table.h"

#include <algorithm>
#include <limits>

#include "model/value_text.h"
#include "platform/code_page.h"
#include "ui/theme.h"

namespace rivo {
namespace {

constexpr int kWidth = 1000;
constexpr int kTcpBox = 45;
constexpr int kHexBox = 80;
// Offsets from a row's left edge; each cell runs from its own entry to the next, so the data cell
// spans 405 to 1000.
constexpr int kColumnLeft[] = {115, 245, 305, 405, kWidth};  // address, port, interval, data, end
constexpr int kLargestPort = 65535;
// Intervals are kept in steps of 50 ms, rounded up, as far as they fit.
constexpr int32_t kIntervalStep = 50;
// The largest multiple of 50 that fits in int32, so a rounded interval is always a whole step.
constexpr int32_t kLongestInterval =
    std::numeric_limits<int32_t>::max() / kIntervalStep * kIntervalStep;

int32_t RoundedInterval(int32_t entered) {
  // Negative entries count as 0. The 64-bit sum keeps entries near the int32 limit from
  // overflowing before the cap: 120 becomes 150, 150 stays 150.
  const int64_t ms = std::max(entered, 0);
  const int64_t rounded = (ms + kIntervalStep - 1) / kIntervalStep * kIntervalStep;
  return static_cast<int32_t>(std::min<int64_t>(rounded, kLongestInterval));
}

}  // namespace

CommandTable::CommandTable(std::vector<CmdSpec*> commands, DialogTexts texts, Colour selection,
                           Colour field_background)
    : commands_(std::move(commands)),
      texts_(texts),
      selection_(selection),
      field_background_(field_background),
      rows_(static_cast<int>(commands_.size()), PickerRows::Header::kShown) {
  // The copies are what the table edits and paints.
  for (const CmdSpec* command : commands_)
    edited_.push_back(*command);
}

bool CommandTable::Wildcard() const {
  // True only for a one-command table whose command has a tag other than -1.
  return edited_.size() == 1 && edited_[0].tag != -1;
}

Size CommandTable::SizeWithin(int usable_height) const {
  return Size{kWidth, rows_.HeightWithin(usable_height)};
}

Rect CommandTable::Cell(int row, int column) const {
  const Rect line = rows_.Row(row);
  return Rect{line.left + kColumnLeft[column], line.top, line.left + kColumnLeft[column + 1],
              line.bottom};
}

Rect CommandTable::CheckBox(int row, Flag flag) const {
  const Rect line = rows_.Row(row);
  // Both boxes are 16 pixels square, 45 (TCP) or 80 (HEX) from the row's left. They end before the
  // address column at 115, so they never overlap a cell.
  const int left = line.left + (flag == Flag::kHex ? kHexBox : kTcpBox);
  return Rect{left, line.top + 3, left + 16, line.top + 19};
}

Rect CommandTable::EditorRect() const {
  if (!Editing()) return Rect{};
  const Rect cell = Cell(row_, column_);
  return Rect{cell.left, cell.top + 1, cell.right - 1, cell.top + 21};
}

std::string CommandTable::CellText(int row, int column) const {
  const CmdSpec& command = edited_[static_cast<size_t>(row)];
  switch (column) {
    case kAddress:
      return command.address_text;
    case kPort:
      return std::to_string(command.port);
    case kInterval:
      return Wildcard() ? command.key : std::to_string(command.interval);
    default:
      return command.data;
  }
}

void CommandTable::Select(int row, int column) {
  // An out-of-range request returns before anything is stored, so the cell already being edited
  // stays open.
  if (row < 0 || row >= static_cast<int>(edited_.size()) || column < kAddress || column > kData) {
    return;
  }
  // The cell being left is stored first, so what was typed there is kept.
  if (Editing()) StoreEditedCell();
  row_ = row;
  column_ = column;
  // Five characters are enough for the largest port. The interval takes digits only, except in
  // wildcard mode, where that cell holds free key text.
  editor_.max_characters = column == kPort ? 5 : 1000;
  editor_.digits_only = column == kPort || (column == kInterval && !Wildcard());
  editor_.SetText(texts_.code_page.ToUtf8(CellText(row, column)));
}

std::string CommandTable::StoreEditedCell() {
  const std::string entered = texts_.code_page.FromUtf8(editor_.text());
  CmdSpec& command = edited_[static_cast<size_t>(row_)];
  switch (column_) {
    case kAddress:
      command.address = ParseAddressText(entered);
      command.address_text = entered;
      break;
    case kPort:
      // Ports above 65535 are capped, so 70000 is stored as 65535.
      command.port = std::min(ParseLeadingInt(entered), kLargestPort);
      break;
    case kInterval:
      if (Wildcard()) {
        command.key = entered;
      } else {
        command.interval = RoundedInterval(ParseLeadingInt(entered));
      }
      break;
    default:
      command.data = entered;
      break;
  }
  return entered;
}

void CommandTable::Paint(Painter& painter, const FontStyle& font) const {
  // The third column's caption follows the mode, like the cell it names.
  const char* interval = Wildcard() ? "Wildcard" : "Interval(ms)";
  const std::vector<HeaderCaption> captions = {
      {kTcpBox, texts_.Tr("TCP")},
      {kHexBox, texts_.Tr("HEX")},
      {kColumnLeft[kAddress], texts_.Tr("IP")},
      {kColumnLeft[kPort], texts_.Tr("Port")},
      {kColumnLeft[kInterval], texts_.Tr(interval)},
      {kColumnLeft[kData], texts_.Tr("Command Data")},
  };
  rows_.Paint(painter, font, captions, [&](int row, const Rect& /*line*/) {
    const CmdSpec& command = edited_[static_cast<size_t>(row)];
    for (Flag flag : {Flag::kTcp, Flag::kHex}) {
      const Rect box = CheckBox(row, flag);
      painter.FrameRect(box, theme::kAccent);
      if (flag == Flag::kHex ? command.hex : command.tcp) {
        painter.FillRect(Rect{box.left + 4, box.top + 4, box.right - 4, box.bottom - 4},
                         theme::kCheckMark);
      }
    }
    for (int column = kAddress; column <= kData; ++column) {
      const Rect cell = Cell(row, column);
      // The cell being edited gets the selection colour under its text.
      if (row == row_ && column == column_) painter.FillRect(cell, selection_);
      painter.Text(texts_.code_page.ToUtf8(CellText(row, column)),
                   Point{cell.left + 2, cell.top + 3}, TextAnchor::kLeftTop, font, theme::kText);
    }
  });
  // Drawn after the rows so the editor covers its cell.
  if (Editing()) editor_.Paint(painter, EditorRect(), font, theme::kAccent, field_background_);
}

std::optional<std::string> CommandTable::Click(Point at) {
  const std::optional<int> row = rows_.Click(at);
  // Clicks on no row, such as the header, change nothing.
  if (!row) return std::nullopt;
  CmdSpec& command = edited_[static_cast<size_t>(*row)];
  if (CheckBox(*row, Flag::kTcp).Contains(at)) {
    command.tcp = !command.tcp;
  } else if (CheckBox(*row, Flag::kHex).Contains(at)) {
    command.hex = !command.hex;
  } else {
    for (int column = kAddress; column <= kData; ++column) {
      // A click on the cell already being edited is skipped, so the editor keeps its text instead
      // of reloading it from the copy.
      const bool editing_it = *row == row_ && column == column_;
      if (!editing_it && Cell(*row, column).Contains(at)) Select(*row, column);
    }
  }
  // The table never hands text to the dialog's field from a click.
  return std::nullopt;
}

bool CommandTable::OnKey(const InputEvent& event) {
  if (rows_.OnKey(event)) return true;
  // Typing with no cell chosen goes nowhere: the field is not shown.
  if (Editing()) editor_.OnEvent(event);
  // Always reports the key as taken, so the dialog's own field gets no keys while a table is
  // shown.
  return true;
}

void CommandTable::Commit(std::string& text) {
  // The text receives the last edited cell's code-page text; with no cell open it is left as it
  // was.
  if (Editing()) text = StoreEditedCell();
  for (size_t i = 0; i < commands_.size(); ++i)
    *commands_[i] = edited_[i];
}

}  // namespace rivo
