/*
 * Runs the edit dialog: a text field over the edited row, plus at most one piece (colour picker,
 * list picker or command table) beside the right panel. Place must run first: it sets up the field
 * from the mode flags and text, makes the piece, and lays out the piece and its optional OK/Cancel
 * strip. Input arrives through OnEvent. Enter and OK call Finish, which keeps the dialog open
 * while the field holds refused characters, otherwise stores the field into text and lets the
 * piece commit. Typed text is filtered on entry, and the message under the field is whatever
 * Refused last set.
 */
#include "ui/edit_dialog.h"

#include <algorithm>
#include <array>

#include "model/translation.h"
#include "model/value_limits.h"
#include "platform/code_page.h"
#include "ui/colour_picker.h"
#include "ui/command_table.h"
#include "ui/dialog_button.h"
#include "ui/list_picker.h"
#include "ui/picker_lists.h"
#include "ui/theme.h"

namespace rivo {
namespace {

constexpr int kFieldHeight = 20;
constexpr int kRightPanelGap = 385;  // from the window's right edge to a piece's
constexpr int kTopMargin = 30;
constexpr int kBottomMargin = 20;
constexpr int kButtonStrip = 40;  // under a list picker: OK and Cancel

// Beside the right panel, centred on the edited row, kept inside the window.
Rect BesideRightPanel(Size client, const Rect& row, Size size) {
  // The piece ends 385 pixels short of the window's right edge, and never starts left of 0.
  const int left = std::max(0, client.width - kRightPanelGap - size.width);
  int top = (row.top + row.bottom) / 2 - size.height / 2;
  top = std::max(top, kTopMargin);
  // Kept 30 from the top and 20 from the bottom; when the piece is taller than that room, the top
  // margin wins. With height 600, a 400-high piece and the row centred at 500: top 300, then 300 +
  // 400 > 580, so top becomes 180.
  if (top + size.height > client.height - kBottomMargin) {
    top = std::max(kTopMargin, client.height - kBottomMargin - size.height);
  }
  return Rect{left, top, left + size.width, top + size.height};
}

}  // namespace

CEditDlg::CEditDlg(DialogTexts texts, const DesignModel& model, Colour selection,
                   Colour field_background)
    : texts_(texts), model_(model), selection_(selection), field_background_(field_background) {}

// Reads the public setup members (picker, placement, text, table and so on) that are set before
// Place.
std::unique_ptr<EditPiece> CEditDlg::MakePiece() const {
  switch (picker) {
    case Picker::kNone:
      return nullptr;
    case Picker::kColour:
      return std::make_unique<ColourPicker>(placement);
    case Picker::kPage:
      return std::make_unique<ListPicker>(PageList(model_, texts_), selection_, text);
    case Picker::kGroup:
      return std::make_unique<ListPicker>(GroupList(model_, texts_), selection_, text);
    case Picker::kPanel:
      return std::make_unique<ListPicker>(PanelList(model_, texts_, excluded_panel), selection_, text);
    case Picker::kPanelMatrix:
      return std::make_unique<ListPicker>(PanelMatrixList(model_, texts_), selection_, text);
    case Picker::kTable: {
      auto piece = std::make_unique<CommandTable>(table, texts_, selection_, field_background_);
      // Opens the table on the requested cell; an out-of-range cell leaves no cell edited.
      piece->Select(table_row, table_column);
      return piece;
    }
  }
  return nullptr;
}

void CEditDlg::Place(Size client) {
  // The length limit follows the first mode set, in this order of precedence.
  field_.max_characters = number_mode          ? kNumberDigits
                          : one_character_mode ? 1
                          : password_mode      ? 100
                                               : 1000;
  field_.digits_only = number_mode;
  field_.masked = password_mode;
  field_.SetText(texts_.code_page.ToUtf8(text));
  piece_ = MakePiece();
  // Cleared, so a dialog without a piece keeps no layout from an earlier placement.
  area_ = buttons_ = Rect{};
  if (!piece_) return;
  const int strip = piece_->WantsButtons() ? kButtonStrip : 0;
  // A list taller than the window scrolls.
  const int usable = std::max(2 * PickerRows::kRowHeight, client.height - 50 - strip);
  const Size size = piece_->SizeWithin(usable);
  // The strip is placed together with the piece so both stay inside the window; the piece then
  // gets the part above the strip.
  const Rect whole = BesideRightPanel(client, placement, Size{size.width, size.height + strip});
  area_ = Rect{whole.left, whole.top, whole.right, whole.bottom - strip};
  if (strip > 0) buttons_ = Rect{whole.left, area_.bottom, whole.right, whole.bottom};
  piece_->Place(area_);
}

Rect CEditDlg::OkButton() const {
  // No strip means no buttons. Otherwise each button is 80 wide, with a 20-pixel gap between them
  // at the strip's centre.
  if (buttons_.Empty()) return Rect{};
  const int centre = (buttons_.left + buttons_.right) / 2;
  return Rect{centre - 90, buttons_.top + 6, centre - 10, buttons_.bottom - 6};
}

Rect CEditDlg::CancelButton() const {
  if (buttons_.Empty()) return Rect{};
  const int centre = (buttons_.left + buttons_.right) / 2;
  return Rect{centre + 10, buttons_.top + 6, centre + 90, buttons_.bottom - 6};
}

void CEditDlg::ListTargets(TargetList& list) const {
  if (piece_) piece_->ListTargets(list);
  list.Add("dialog", "OK", OkButton());
  list.Add("dialog", "Cancel", CancelButton());
}

Rect CEditDlg::FieldRect() const {
  // With a table, the field follows the table's cell editor, which is empty when no cell is being
  // edited.
  if (const auto* commands = dynamic_cast<const CommandTable*>(piece_.get())) {
    return commands->EditorRect();
  }
  // Otherwise the field is 20 pixels high over the edited row.
  return Rect{placement.left, placement.top, placement.right - 1, placement.top + kFieldHeight};
}

Rect CEditDlg::PickerRow(int row) const {
  if (const auto* list = dynamic_cast<const ListPicker*>(piece_.get())) return list->Row(row);
  if (const auto* commands = dynamic_cast<const CommandTable*>(piece_.get())) {
    return commands->Row(row);
  }
  return Rect{};
}

Rect CEditDlg::TableCell(int row, int column) const {
  const auto* commands = dynamic_cast<const CommandTable*>(piece_.get());
  return commands ? commands->Cell(row, column) : Rect{};
}

Rect CEditDlg::TableCheckBox(int row, bool hex) const {
  const auto* commands = dynamic_cast<const CommandTable*>(piece_.get());
  if (!commands) return Rect{};
  return commands->CheckBox(row, hex ? CommandTable::Flag::kHex : CommandTable::Flag::kTcp);
}

std::string CEditDlg::Refused(const std::string& utf8) {
  // Collects each distinct character that is a single-byte refused separator or that the code page
  // cannot take, keeping the two kinds apart. Sets the message and returns both joined, which is
  // empty when every character passes.
  std::string separators;
  std::string unconvertible;
  for (std::string_view character : Utf8Characters(utf8)) {
    const bool separator =
        character.size() == 1 && refused_characters.find(character[0]) != std::string::npos;
    if (!separator && texts_.code_page.FirstUnconvertible(character).empty()) continue;
    std::string& found = separator ? separators : unconvertible;
    // Each offending character is listed once, however often it appears.
    if (found.find(character) == std::string::npos) found += character;
  }
  refusal_ = RefusalMessage(separators, unconvertible);
  return separators + unconvertible;
}

std::string CEditDlg::RefusalMessage(const std::string& separators,
                                     const std::string& unconvertible) const {
  const CodePage& code_page = texts_.code_page;
  std::string message;
  if (!separators.empty()) {
    message = code_page.ToUtf8(texts_.translation.Format("Not allowed here: %s", {separators}));
  }
  if (!unconvertible.empty()) {
    // Translated first and filled in after: the code page has no place for
    // the characters it names.
    const std::string format =
        code_page.ToUtf8(texts_.translation.Translate("The code page %s has no place for %s"));
    const std::array<std::string, 2> values = {code_page.name(), unconvertible};
    // Two spaces separate the two messages when both apply.
    message += (message.empty() ? "" : "  ") + FillMarks(format, values);
  }
  return message;
}

// Characters are kept or dropped whole; a UTF-8 character never holds the
// bytes of another, so finding it among the refused ones is exact.
std::string CEditDlg::WithoutRefused(const std::string& utf8) {
  // This also updates the refusal message, so a character dropped while typing is explained under
  // the field.
  const std::string found = Refused(utf8);
  std::string kept;
  for (std::string_view character : Utf8Characters(utf8)) {
    if (found.find(character) == std::string::npos) kept += character;
  }
  return kept;
}

std::optional<int> CEditDlg::Finish() {
  // With refused text the dialog stays open, and the message set by Refused is shown.
  if (FieldShown() && !Refused(field_.text()).empty()) return std::nullopt;
  if (FieldShown()) text = texts_.code_page.FromUtf8(field_.text());
  // The piece commits last and may overwrite text, as a table does with its open cell.
  if (piece_) piece_->Commit(text);
  return kDialogOk;
}

void CEditDlg::Paint(Painter& painter) {
  const FontStyle font{texts_.Face(), 15, 0, false};
  if (piece_) piece_->Paint(painter, font);
  // Paint order puts the field over the piece and the refusal message over everything.
  PaintButtons(painter, font);
  if (FieldShown()) field_.Paint(painter, FieldRect(), font, theme::kAccent, field_background_);
  if (!refusal_.empty()) {
    const Rect field = FieldRect();
    const Size size = painter.MeasureText(refusal_, font);
    // A box just under the field, padded 4 pixels across and 2 down around the message.
    const Rect back{field.left, field.bottom, field.left + size.width + 8,
                    field.bottom + size.height + 4};
    painter.FillRect(back, theme::kCaptionBackground);
    painter.Text(refusal_, Point{back.left + 4, back.top + 2}, TextAnchor::kLeftTop, font,
                 theme::kFailureText);
  }
}

void CEditDlg::PaintButtons(Painter& painter, const FontStyle& font) const {
  if (buttons_.Empty()) return;
  painter.FillRect(buttons_, theme::kDialogBackground);
  painter.FrameRect(buttons_, theme::kAccent);
  PaintDialogButton(painter, OkButton(), texts_.Tr("OK"), theme::kAccent, font);
  PaintDialogButton(painter, CancelButton(), texts_.Tr("Cancel"), theme::kSecondary, font);
}

std::optional<int> CEditDlg::OnEvent(const InputEvent& event) {
  if (event.type == EventType::kKeyDown && event.key == Key::kEnter) return Finish();
  if (event.type == EventType::kKeyDown && event.key == Key::kEscape) return kDialogCancel;
  InputEvent typed = event;
  // Typed text is filtered first; if every character is dropped, the event falls through unused.
  if (event.type == EventType::kText) typed.text = WithoutRefused(event.text);
  if (event.type == EventType::kKeyDown || !typed.text.empty()) {
    // Key presses and remaining text go to the piece first, and to the field only when the piece
    // does not take them.
    const bool taken = piece_ && piece_->OnKey(typed);
    if (!taken && FieldShown()) field_.OnEvent(typed);
    return std::nullopt;
  }
  if (event.type == EventType::kLeftDown) return OnPress(event.position);
  if (event.type == EventType::kLeftUp) return OnRelease(event.position);
  return std::nullopt;
}

std::optional<int> CEditDlg::OnPress(Point at) {
  const bool inside =
      (FieldShown() && FieldRect().Contains(at)) || area_.Contains(at) || buttons_.Contains(at);
  // A press outside the field, the piece and the buttons counts as OK only in commit-and-act mode;
  // in other modes the release decides.
  if (inside || press_elsewhere != PressElsewhere::kCommitsAndActs) return std::nullopt;
  const std::optional<int> answer = Finish();
  // Hands back only when Finish succeeded.
  if (answer) HandBack();
  return answer;
}

std::optional<int> CEditDlg::OnRelease(Point at) {
  // A release over the field changes nothing, even where it overlaps the piece.
  if (FieldShown() && FieldRect().Contains(at)) return std::nullopt;
  if (OkButton().Contains(at)) return Finish();
  if (CancelButton().Contains(at)) return kDialogCancel;
  if (buttons_.Contains(at)) return std::nullopt;
  if (!area_.Contains(at)) {
    // Where a press outside commits, its release has no more to do.
    if (press_elsewhere == PressElsewhere::kCommitsAndActs) return std::nullopt;
    return kDialogCancel;
  }
  // Inside the area the piece takes the click; any text it returns, such as a colour picker's
  // "red,green,blue", replaces the field.
  if (std::optional<std::string> text = piece_->Click(at)) field_.SetText(*text);
  return std::nullopt;
}

}  // namespace rivo
