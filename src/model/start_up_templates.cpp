/*
 * Fills the item templates with the defaults that new items start from. Small helpers in the
 * unnamed namespace each adjust one kind of template, and ApplyStartUpTemplates calls them in turn
 * along with direct field settings. Captions and names come from the translation table. The
 * selection colour comes from the UI settings.
 */
#include "model/start_up_templates.h"

#include <string>

#include "model/wall_grid.h"

namespace rivo {
namespace {

// Only mode, edge width and transparency are set; the fill's colours keep their template values.
void SetFill(BkRect& fill, int32_t mode, int32_t edge_width, int32_t transparency) {
  fill.mode = mode;
  fill.edge_width = edge_width;
  fill.transparency = transparency;
}

// Sliders and get backs: a bar of `box` with a two-colour fill and a grey,
// borderless edge.
void AdjustControl(ControlItem& control, Rect box, int32_t mode, Colour colour, Colour colour2) {
  // The control and its fill share one rectangle, so the fill covers the whole bar.
  control.rect = control.fill.rect = box;
  control.fill.mode = mode;
  control.fill.colour = colour;
  control.fill.colour2 = colour2;
  control.fill.edge_colour = Rgb(127, 127, 127);
  control.fill.edge_width = 0;
}

void AdjustButton(ButtonItem& button, const UiSettings& settings, const TranslationTable& tr) {
  button.rect = Rect{0, 0, 160, 90};
  const char* captions[2] = {"Normal", "Push"};
  // State 0 is captioned "Normal" and state 1 "Push". Both get a solid, borderless fill, but only
  // state 1's colour becomes the selection colour.
  for (int s = 0; s < 2; ++s) {
    ButtonState& state = button.states[s];
    state.text.text = tr.Translate(captions[s]);
    state.text.rect = Rect{0, 30, 160, 60};
    state.text.free_standing = false;
    state.fill.mode = kFillSolid;
    state.fill.edge_width = 0;
  }
  button.states[1].fill.colour = settings.selection;
  // Clearing the links means a new button starts linked to no layers, with a count of zero to
  // match.
  button.linked_layers.reset();
  button.linked_layer_count = 0;
}

void AdjustPanel(PanelItem& panel, const UiSettings& settings, const TranslationTable& tr) {
  panel.rect = Rect{0, 0, 800, 450};
  // The four cells tile a 2 by 2 grid of 1920 by 1080 each, 3840 by 2160 in all, while the panel
  // itself is drawn at 800 by 450.
  panel.cells[PanelItem::CellIndex(0, 0)].rect = Rect{0, 0, 1920, 1080};
  panel.cells[PanelItem::CellIndex(0, 1)].rect = Rect{1920, 0, 3840, 1080};
  panel.cells[PanelItem::CellIndex(1, 0)].rect = Rect{0, 1080, 1920, 2160};
  panel.cells[PanelItem::CellIndex(1, 1)].rect = Rect{1920, 1080, 3840, 2160};
  panel.name = tr.Translate("Panel");
  panel.tool_bar.selection = settings.selection;
  SetFill(panel.fill, kFillVerticalGradient, 2, 20);
  for (size_t d = 0; d < panel.docks.size(); ++d) {
    // Docks are numbered from 1, so dock index 0 is named for number 1.
    panel.docks[d].name = DockNameFor(tr, static_cast<int>(d) + 1);
    panel.docks[d].positions.clear();
  }
}

void AdjustMatrix(MatrixItem& matrix, const UiSettings& settings, const TranslationTable& tr) {
  matrix.rect = Rect{0, 0, 500, 200};
  matrix.tool_bar.selection = settings.selection;
  SetFill(matrix.fill, kFillVerticalGradient, 1, 20);
  const std::string output = tr.Translate("Output");
  const std::string input = tr.Translate("Input");
  // Labels are the translated word directly followed by a 1-based number; output index 0 gets the
  // word for "Output" followed by "1".
  for (size_t i = 0; i < matrix.outputs.size(); ++i) {
    matrix.outputs[i].texts[0] = output + std::to_string(i + 1);
  }
  for (size_t i = 0; i < matrix.inputs.size(); ++i) {
    matrix.inputs[i].texts[0] = input + std::to_string(i + 1);
  }
}

}  // namespace

void ApplyStartUpTemplates(ItemTemplates& t, const UiSettings& settings,
                           const TranslationTable& tr) {
  // Each caption is translated once and reused for the signal labels and the list rows.
  const std::string selected = tr.Translate("Selected");
  const std::string unselected = tr.Translate("Unselected");

  t.page.name = tr.Translate("Page");
  t.ui.font = tr.Translate("Arial");
  t.signal_group.name = tr.Translate("Signal Group");

  t.rect.rect = Rect{0, 0, 350, 200};
  t.rect.fill.mode = kFillVerticalGradient;
  t.rect.fill.transparency = 20;

  t.text.rect = Rect{0, 0, 50, 30};
  t.text.text = tr.Translate("Text");

  AdjustButton(t.button, settings, tr);

  AdjustControl(t.slider, Rect{0, 0, 8, 100}, kFillSolid, Rgb(0, 255, 255), Rgb(0, 255, 0));

  t.signal.rect = Rect{0, 0, 800, 160};
  t.signal.mode = 0;
  t.signal.label.cell_width = 50;
  t.signal.label.cell_height = 30;
  t.signal.label.selected_text_colour = settings.selection;
  // These are the same two placeholder labels RebuildSignalLabels gives an item that shows no
  // signal groups.
  t.signal.label.entries.clear();
  t.signal.label.entries.push_back(ListEntry{selected, {}});
  t.signal.label.entries.push_back(ListEntry{unselected, {}});
  t.signal.label.selected = 0;
  t.signal.signal_groups.reset();

  AdjustPanel(t.panel, settings, tr);

  t.list.rect = Rect{0, 0, 300, 600};
  t.list.item_height = 50;
  t.list.text_height = 20;
  t.list.selection_colour = settings.selection;
  ResetListRows(t.list, selected, unselected);
  SetFill(t.list.fill, kFillHorizontalGradient, 1, 20);
  t.list.fill.colour2 = Rgb(16, 16, 32);

  AdjustControl(t.get_back, Rect{0, 0, 20, 100}, kFillVerticalGradient, Rgb(255, 0, 0),
                Rgb(0, 255, 0));
  t.get_back.commands[0].tag = -1;
  t.get_back.commands[1].address = Ipv4();
  t.get_back.commands[1].address_text = "0.0.0.0";
  t.get_back.commands[1].port = 60001;
  t.get_back.commands[1].tag = 100;

  AdjustMatrix(t.matrix, settings, tr);
}

}  // namespace rivo
