// The rows of a Button: its links, mode, state choice and commands, then
// the text and box of the state chosen for editing.

#include <algorithm>
#include <array>
#include <vector>

#include "editor/property_rules.h"
#include "editor/property_sections.h"
#include "model/composite.h"
#include "model/field_rules.h"
#include "model/links.h"
#include "model/value_text.h"

namespace rivo {
namespace {

// "Normal" and "Push", or the sides an L<->R or U<->D button is pushed to.
std::array<const char*, 2> StateNames(int32_t mode) {
  switch (mode) {
    case kButtonLeftRight:
      return {"Left", "Right"};
    case kButtonUpDown:
      return {"Top", "Bottom"};
    default:
      return {"Normal", "Push"};
  }
}

std::string LinkedLayerList(const ButtonItem& button, size_t draw_count) {
  std::string list;
  for (size_t position = 0; position < draw_count; ++position) {
    if (button.linked_layers[position]) list += "," + std::to_string(position);
  }
  return list;
}

// The sixteen commands of a state, edited on copies so that a cancelled
// table leaves the state's slots as they were.
void EditStateCommands(const PropertyEnv& env, const Rect& row, ButtonState& state) {
  std::array<CmdSpec, kMaxCommands> copies;
  std::vector<CmdSpec*> table;
  for (size_t c = 0; c < copies.size(); ++c) {
    copies[c] = state.commands[c];
    table.push_back(&copies[c]);
  }
  EditCommands(env, row, table);
  for (size_t c = 0; c < copies.size(); ++c) {
    if (!(copies[c] == state.commands[c])) state.commands.Slot(c) = copies[c];
  }
}

void BasicRows(RowBuilder& b, int32_t slot, ButtonItem& button) {
  ButtonItem* k = &button;
  const DesignModel& model = b.env.model();
  const int32_t page = b.env.page();
  DesignModel* m = &b.env.model();
  PropertyRow& page_row =
      b.Text("Page Button", std::to_string(button.page_switch), [k](const std::string& typed) {
        // A page no design can have is refused, as a file would drop it.
        const int32_t to = ParseLeadingInt(typed);
        if (typed.empty() || !IsSwitchablePage(to)) return;
        k->page_switch = to;
        if (k->mode == kButtonLeftRight || k->mode == kButtonUpDown) {
          k->mode = kButtonToggle;
        }
      });
  page_row.picker = CEditDlg::Picker::kPage;
  page_row.on_label = [k] { k->page_switch = 0; };
  b.Text("Group Button", std::to_string(button.link), [k](const std::string& typed) {
     k->link = ParseLeadingInt(typed);
     if (k->link != -1) k->mode = kButtonToggle;
   }).on_label = [k] { k->link = -1; };
  const size_t draw_count = model.pages[static_cast<size_t>(page)].draw.size();
  b.Text("Layer Button", LinkedLayerList(button, draw_count), nullptr).on_label = [m, page, slot] {
    ClearLinkedLayers(*m, page, slot);
  };
  const bool switches_page = button.page_switch != 0;
  auto mode = [k](int32_t to) { return [k, to] { k->mode = to; }; };
  b.Options("Mode", {{"Toggle", button.mode == kButtonToggle, mode(kButtonToggle)},
                     {"Click", button.mode == kButtonClick, mode(kButtonClick)},
                     {"L<->R", button.mode == kButtonLeftRight, mode(kButtonLeftRight),
                      switches_page},
                     {"U<->D", button.mode == kButtonUpDown, mode(kButtonUpDown), switches_page}});
  EditorView* view = &b.env.view;
  b.Check("Text", "Show Text", button.text_enabled, [k, view, slot] {
    k->text_enabled = !k->text_enabled;
    view->folds.Set(SectionKey{ItemKind::kButton, slot, Section::kText}, !k->text_enabled);
  });
}

}  // namespace

void ButtonRows(RowBuilder& b, int32_t slot) {
  DesignModel& model = b.env.model();
  const int32_t page = b.env.page();
  ButtonItem& button = model.buttons[static_cast<size_t>(slot)];
  ButtonItem* k = &button;
  const int state = std::clamp(button.default_state, 0, 1);
  ButtonState& shown = button.states[state];
  // A knob's or a matrix cell's button has its behaviour from its owner.
  const bool owned = IsSliderKnob(model, page, slot) || IsMatrixButton(model, page, slot);
  if (owned) {
    b.KeptCollapsed("Basic Attribute");
  } else if (b.Section("Basic Attribute", SectionKey{ItemKind::kButton, slot, Section::kBasic})) {
    BasicRows(b, slot, button);
    b.Heading("Button");
    const auto names = StateNames(button.mode);
    b.Halves("Button", names[0], names[1], state, [k](int half) { k->default_state = half; });
    const PropertyEnv* env = &b.env;
    b.Opener("Command", "......", [env, &shown](const RowPress& press) {
       EditStateCommands(*env, press.row, shown);
     }).background = kLinkedRow;
  }
  if (button.text_enabled) {
    TextSection(b, SectionKey{ItemKind::kButton, slot, Section::kText}, shown.text);
    StateTextPositionSection(b, shown.text);
  }
  FillSection(b, SectionKey{ItemKind::kButton, slot, Section::kFill}, shown.fill);
}

}  // namespace rivo
