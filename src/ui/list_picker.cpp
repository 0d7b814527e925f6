/*
 * Keeps chosen_, the highlighted entry index, on top of PickerRows, which does the row layout,
 * header, scrolling and hit testing. Clicks and Up or Down only move chosen_. Commit later writes
 * the chosen entry's value into the dialog's text, and leaves the text as it was when nothing is
 * chosen.
 */
#include "ui/list_picker.h"

#include <algorithm>

#include "ui/theme.h"

namespace rivo {
namespace {

constexpr int kNumberLeft = 5;
constexpr int kNameLeft = 45;
constexpr int kColumnGap = 10;

}  // namespace

ListPicker::ListPicker(PickerList list, Colour selection, const std::string& current)
    : list_(std::move(list)),
      selection_(selection),
      rows_(static_cast<int>(list_.entries.size()),
            list_.caption ? PickerRows::Header::kShown : PickerRows::Header::kNone) {
  // The first entry whose value equals the current text is highlighted; with no match, nothing is.
  const auto named = std::find_if(list_.entries.begin(), list_.entries.end(),
                                  [&](const PickerEntry& entry) { return entry.value == current; });
  if (named != list_.entries.end()) chosen_ = static_cast<int>(named - list_.entries.begin());
}

Size ListPicker::SizeWithin(int usable_height) const {
  return Size{list_.width, rows_.HeightWithin(usable_height)};
}

// Names start at 45 pixels, or further right where a number is wider (the
// UUIDs of panels and matrices), so the two never run together.
int ListPicker::NameColumn(Painter& painter, const FontStyle& font) const {
  int column = kNameLeft;
  for (const PickerEntry& entry : list_.entries) {
    // The name column sits 10 pixels past the widest number: a number 60 pixels wide moves it from
    // 45 to 75.
    column =
        std::max(column, kNumberLeft + painter.MeasureText(entry.number, font).width + kColumnGap);
  }
  return column;
}

void ListPicker::Paint(Painter& painter, const FontStyle& font) const {
  const int name_left = NameColumn(painter, font);
  std::vector<HeaderCaption> captions;
  if (list_.caption) captions.push_back(HeaderCaption{name_left, *list_.caption});
  rows_.Paint(painter, font, captions, [&](int row, const Rect& line) {
    if (row == chosen_) painter.FillRect(line, selection_);
    const PickerEntry& entry = list_.entries[static_cast<size_t>(row)];
    painter.Text(entry.number, Point{line.left + kNumberLeft, line.top + 3}, TextAnchor::kLeftTop,
                 font, theme::kText);
    painter.Text(entry.name, Point{line.left + name_left, line.top + 3}, TextAnchor::kLeftTop, font,
                 theme::kText);
  });
}

bool ListPicker::Choose(Point at) {
  const std::optional<int> row = rows_.Click(at);
  // A click that hits no row keeps the earlier choice.
  if (row) chosen_ = *row;
  return row.has_value();
}

std::optional<std::string> ListPicker::Click(Point at) {
  Choose(at);
  // A click never returns text; the choice is taken only by Commit.
  return std::nullopt;
}

bool ListPicker::OnKey(const InputEvent& event) {
  if (event.type != EventType::kKeyDown) return false;
  if (event.key != Key::kUp && event.key != Key::kDown) return false;
  const int last = static_cast<int>(list_.entries.size()) - 1;
  // On an empty list the key is still taken, and nothing moves.
  if (last < 0) return true;
  // With nothing highlighted either key starts at the first row.
  const int step = chosen_ < 0 ? 0 : event.key == Key::kDown ? 1 : -1;
  // From no choice, either key goes to row 0; Down on the last row stays there.
  chosen_ = std::clamp(std::max(chosen_, 0) + step, 0, last);
  rows_.Show(chosen_);
  return true;
}

void ListPicker::Commit(std::string& text) {
  if (chosen_ >= 0) text = list_.entries[static_cast<size_t>(chosen_)].value;
}

void ListPicker::ListTargets(TargetList& list) const {
  for (size_t i = 0; i < list_.entries.size(); ++i) {
    const int row = static_cast<int>(i);
    if (!rows_.InView(row)) continue;
    for (const std::string* text : {&list_.entries[i].number, &list_.entries[i].name}) {
      // A row shows up as two targets with the same rectangle, one for its number and one for its
      // name; an empty number or name is left out.
      if (!text->empty()) list.Add("list", *text, Row(row));
    }
  }
}

}  // namespace rivo
