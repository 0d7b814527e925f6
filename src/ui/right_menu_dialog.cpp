/*
 * Lays out, paints and answers the canvas context menu: 4, 10 or 12 rows of kItemHeight stacked
 * under a corner kept inside the client area. Place must run first, since ItemRect, Paint,
 * ListTargets and OnEvent all read the menu_ it sets. Each row's command comes from
 * MenuItemCommand(item, export_flag), so the caption and the target name always agree. A click or
 * accelerator letter ends with kDialogOk and `result` set to the item, or to 0 when that item is
 * disabled; a click outside or Esc cancels with `result` 0.
 */
#include "ui/right_menu_dialog.h"

#include <algorithm>
#include <cctype>

#include "model/arrange.h"
#include "ui/theme.h"

namespace rivo {
namespace {

// The letters shown after the captions of items 1 to 12 (Merge's; Export
// shows "(E)").
constexpr const char* kAccelerators[12] = {"(G)", "(U)", "(R)", "(K)", "(L)", "(C)",
                                           "(R)", "(T)", "(M)", "(B)", "(H)", "(V)"};

}  // namespace

void CRightMenuDlg::Place(Size client) {
  // Any other count is rounded down to a size the menu knows: 11 becomes 10, and 7 becomes 4.
  item_count = item_count >= 12 ? 12 : item_count >= 10 ? 10 : 4;
  const int height = item_count * kItemHeight;
  // The corner is clamped so the menu stays inside the client area; in a client narrower than the
  // menu it sits at 0. For example, width 800 and at.x 700 give a left edge of 580.
  const int left = std::clamp(at.x, 0, std::max(client.width - kWidth, 0));
  const int top = std::clamp(at.y, 0, std::max(client.height - height, 0));
  menu_ = Rect{left, top, left + kWidth, top + height};
}

Rect CRightMenuDlg::ItemRect(int item) const {
  const int top = menu_.top + (item - 1) * kItemHeight;
  return Rect{menu_.left, top, menu_.right, top + kItemHeight};
}

void CRightMenuDlg::ListTargets(TargetList& list) const {
  for (int item = 1; item <= item_count; ++item)
    list.Add("list", ArrangeCommandName(MenuItemCommand(item, export_flag)), ItemRect(item));
}

void CRightMenuDlg::Paint(Painter& painter) {
  painter.FillRect(menu_, theme::kDialogBackground);
  // The menu's own face, as the panels' menus use it.
  const FontStyle font{"\xE9\xBB\x91\xE4\xBD\x93", 16, 0, false};
  for (int item = 1; item <= item_count; ++item) {
    const Rect rect = ItemRect(item);
    // Only item 1 changes with export_flag, so only item 1 takes the "(E)" accelerator in place of
    // its table entry.
    const bool export_item = item == 1 && export_flag;
    const std::string caption = texts_.Tr(ArrangeCommandName(MenuItemCommand(item, export_flag))) +
                                (export_item ? "(E)" : kAccelerators[item - 1]);
    painter.FillRect(Rect{rect.left + 8, rect.top + 9, rect.left + 18, rect.top + 19},
                     theme::kMenuIcon);
    painter.Text(caption, Point{rect.left + 28, rect.top + (kItemHeight - 16) / 2},
                 TextAnchor::kLeftTop, font, Enabled(item) ? theme::kText : theme::kDisabledText);
  }
}

std::optional<int> CRightMenuDlg::Choose(int item) {
  // A disabled item still closes the menu with OK; the caller tells the cases apart by `result` 0.
  result = Enabled(item) ? item : 0;
  return kDialogOk;
}

std::optional<int> CRightMenuDlg::OnEvent(const InputEvent& event) {
  if (event.type == EventType::kLeftUp) {
    if (!menu_.Contains(event.position)) {
      result = 0;
      return kDialogCancel;
    }
    // The row comes from the offset below the top. For example, a click 60 px down gives 60 / 27 +
    // 1 = item 3.
    return Choose((event.position.y - menu_.top) / kItemHeight + 1);
  }
  if (event.type == EventType::kKeyDown && event.key == Key::kEscape) {
    result = 0;
    return kDialogCancel;
  }
  if (event.type != EventType::kKeyDown || event.key != Key::kCharacter) return std::nullopt;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(event.character)));
  // A disabled item 1 or 2 ignores its letter and leaves the menu open, while R and K below close
  // it even when the item is disabled.
  if (letter == (export_flag ? 'E' : 'G') && Enabled(1)) return Choose(1);
  if (letter == 'U' && Enabled(2)) return Choose(2);
  if (letter == 'R') return Choose(3);
  if (letter == 'K') return Choose(4);
  if (item_count >= 10) {
    // '?' holds item 7's place, so each letter's index maps to its item: 'T' at index 3 gives item
    // 8.
    const std::string letters = "LC?TMB";  // items 5..10; 7 shares R with 3
    size_t at_letter = letters.find(letter);
    if (at_letter != std::string::npos && letter != '?')
      return Choose(5 + static_cast<int>(at_letter));
  }
  if (item_count >= 12) {
    if (letter == 'H') return Choose(11);
    if (letter == 'V') return Choose(12);
  }
  return std::nullopt;
}

}  // namespace rivo
