/*
 * Asks which user a test run is for and answers what that user may see. ChooseRunUser skips the
 * question when the design has only the administrator; otherwise it builds a RunUserDialog, runs
 * it modally and returns the chosen user, or nothing on cancel. The dialog fills a ListPicker with
 * one row per user, centres it in Place, paints it framed and turns keys and clicks into an answer
 * in OnEvent. RunAudience then answers per page and per panel slot from that user's rights in the
 * model.
 */
#include "editor/test_run_user.h"

#include <algorithm>
#include <string>

#include "model/installation.h"
#include "platform/code_page.h"
#include "ui/theme.h"

namespace rivo {
namespace {

// Each row uses the user's index both as its key and as its last field, and the name is converted
// from the design's code page to UTF-8.
PickerList UserRows(const DesignModel& model, const DialogTexts& texts) {
  PickerList list{260, texts.Tr("Run Test"), {}};
  for (size_t u = 0; u < model.users.size(); ++u) {
    list.entries.push_back(PickerEntry{std::to_string(u),
                                       texts.code_page.ToUtf8(model.users[u].name),
                                       std::to_string(u)});
  }
  return list;
}

}  // namespace

bool RunAudience::SeesPage(const DesignModel& model, int32_t page) const {
  if (page < 0 || page >= model.page_count) return false;
  // Pages outside 0..page_count-1 were already refused, even for the administrator; the
  // administrator, a negative or unknown user, and page 0 always pass.
  if (user <= 0 || page == 0 || static_cast<size_t>(user) >= model.users.size()) return true;
  return model.users[static_cast<size_t>(user)].pages[static_cast<size_t>(page)];
}

bool RunAudience::UsesPanel(const DesignModel& model, int32_t slot) const {
  // This check comes before the slot check, so the administrator or an unknown user may use any
  // slot, even one outside 0..kMaxPanels.
  if (user <= 0 || static_cast<size_t>(user) >= model.users.size()) return true;
  if (slot < 0 || slot >= kMaxPanels) return false;
  // Bit 16 only says the value came from a file; no other bit, no access.
  return (model.users[static_cast<size_t>(user)].panel_rights[static_cast<size_t>(slot)] &
          0xFFFFu) != 0;
}

RunUserDialog::RunUserDialog(DialogTexts texts, const DesignModel& model, Colour selection)
    : texts_(texts), picker_(UserRows(model, texts), selection, "0") {}

void RunUserDialog::Place(Size client) {
  // The picker gets the client height less 100, but never less than two rows, so a small window
  // still shows two rows.
  const Size size = picker_.SizeWithin(std::max(client.height - 100, 2 * PickerRows::kRowHeight));
  // The offsets turn negative when the picker is larger than the client area.
  const int left = (client.width - size.width) / 2;
  const int top = (client.height - size.height) / 2;
  area_ = Rect{left, top, left + size.width, top + size.height};
  picker_.Place(area_);
}

void RunUserDialog::Paint(Painter& painter) {
  // The background and the frame both reach 4 pixels beyond area_, so the margin lies outside the
  // picker's rectangle; the frame is drawn last so that it sits on top.
  painter.FillRect(Rect{area_.left - 4, area_.top - 4, area_.right + 4, area_.bottom + 4},
                   theme::kDialogBackground);
  picker_.Paint(painter, FontStyle{texts_.Face(), 15, 0, false});
  painter.FrameRect(Rect{area_.left - 4, area_.top - 4, area_.right + 4, area_.bottom + 4},
                    theme::kAccent);
}

std::optional<int> RunUserDialog::OnEvent(const InputEvent& event) {
  if (event.type == EventType::kKeyDown) {
    if (event.key == Key::kEnter) return kDialogOk;
    if (event.key == Key::kEscape) return kDialogCancel;
    // Any other key, such as Up or Down, goes to the picker and leaves the dialog open.
    picker_.OnKey(event);
    return std::nullopt;
  }
  // A press elsewhere cancels; the release of the press on "Run Test" that
  // opened the dialog is no answer.
  const bool inside = area_.Contains(event.position);
  if (event.type == EventType::kLeftDown && !inside) return kDialogCancel;
  // Only a left release inside the area can answer; a release that misses every row keeps the
  // dialog open.
  if (event.type != EventType::kLeftUp || !inside) return std::nullopt;
  if (picker_.Choose(event.position)) return kDialogOk;
  return std::nullopt;
}

std::optional<int32_t> ChooseRunUser(ScreenContext& context) {
  const DesignModel& model = context.model;
  // With at most one user, the answer is the administrator and no dialog is shown.
  if (model.users.size() <= 1) return 0;
  RunUserDialog dialog(DialogTexts{context.translation, context.code_page}, model,
                       context.settings.selection);
  if (context.window.RunModal(dialog) != kDialogOk) return std::nullopt;
  // user() turns "no row chosen" (a negative value) into 0.
  return dialog.user();
}

}  // namespace rivo
