// The rows of a Matrix and a Panel, which share their tool bar rows.

#include <cstdio>

#include "editor/property_rules.h"
#include "editor/property_sections.h"
#include "editor/write_back.h"
#include "model/panel_name.h"
#include "model/value_text.h"

namespace rivo {
namespace {

// "Toolbar Hide" and, while the tool bar shows, the rows `docking` adds,
// "Fix", the button size and spacing and the selection colour.
void ToolBarRows(RowBuilder& b, int32_t group, bool& enabled, ToolBarSpec& spec,
                 const std::function<void()>& docking) {
  // The tool bar rows of a Matrix and a Panel: the "Toolbar Hide" check, then the rows `docking`
  // adds, then "Fix", size, spacing and selection colour, all shown only while `enabled` is true.
  DesignModel* m = &b.env.model();
  const int32_t page = b.env.page();
  // The check's action reads `enabled` through this pointer when pressed, not the value the rows
  // were built with, and passes both it and its negation to SetToolBarShown.
  bool* on = &enabled;
  b.Heading("Toolbar");
  b.Check("Toolbar Hide", "Hidden", !enabled,
          [m, page, group, on] { SetToolBarShown(*m, page, group, *on, !*on); });
  // A hidden tool bar stops the rows here, so neither the docking rows nor "Fix" and the rest are
  // built.
  if (!enabled) return;
  // Runs while the rows are being built, so whatever it adds comes straight after "Toolbar Hide".
  docking();
  ToolBarSpec* t = &spec;
  b.Check("Fix", "Fix", spec.fixed, [t] { t->fixed = !t->fixed; });
  b.Integer("Button Size", spec.button_size, kToolButtonSize,
            [t](int32_t size) { t->button_size = size; });
  b.Integer("Space Width", spec.spacing, kLength, [t](int32_t w) { t->spacing = w; });
  b.ColourRow("Sel Color", spec.selection, [t](Colour c) { t->selection = c; });
}

void MatrixBasicRows(RowBuilder& b, int32_t slot, MatrixItem& matrix) {
  DesignModel* m = &b.env.model();
  const int32_t page = b.env.page();
  const TranslationTable* tr = &b.env.context.translation;
  MatrixItem* x = &matrix;
  // Gives the setter for one side. "Rows" sets the input count and "Columes" the output count,
  // both through SetMatrixLineCount with the translation table.
  auto lines = [m, page, slot, tr](MatrixSide side) {
    return
        [m, page, slot, tr, side](int32_t n) { SetMatrixLineCount(*m, page, slot, side, n, *tr); };
  };
  b.Integer("Rows", matrix.input_count, lines(MatrixSide::kInputs));
  b.Integer("Columes", matrix.output_count, lines(MatrixSide::kOutputs));
  // Each option toggles only its own bit of `mode`, so "Audio" and "Video" can both be on or both
  // off.
  auto signal = [m, page, slot](int32_t bit) {
    return [m, page, slot, bit] { ToggleMatrixSignal(*m, page, slot, bit); };
  };
  b.Options("Mode", {{"Audio", (matrix.mode & kMatrixAudio) != 0, signal(kMatrixAudio)},
                     {"Video", (matrix.mode & kMatrixVideo) != 0, signal(kMatrixVideo)}});
  b.Integer("Text Height", matrix.text_height, kLength, [x](int32_t h) { x->text_height = h; });
  b.ColourRow("Text Color", matrix.text_colour, [x](Colour c) { x->text_colour = c; });
  // The button, the model of a cell, stays in the bottom-right cell.
  b.Integer("Space X", matrix.spacing_x, kLength, [m, page, x](int32_t s) {
    x->spacing_x = s;
    PlaceMatrixButton(*m, page, *x);
  });
  b.Integer("Space Y", matrix.spacing_y, kLength, [m, page, x](int32_t s) {
    x->spacing_y = s;
    PlaceMatrixButton(*m, page, *x);
  });
  b.Integer("Edge Width", matrix.edge_width, kLength, [x](int32_t w) { x->edge_width = w; });
  b.ColourRow("Edge Color", matrix.edge_colour, [x](Colour c) { x->edge_colour = c; });
  // A matrix has no docking rows, so it passes an empty action.
  ToolBarRows(b, matrix.group, matrix.tool_bar_enabled, matrix.tool_bar, [] {});
  // Read after ToolBarRows, still at build time, so "Button Menu" follows the same shown state as
  // the rows above.
  if (!matrix.tool_bar_enabled) return;
  b.Options("Button Menu",
            {{"Scene List", matrix.scene_enabled, [x] { x->scene_enabled = !x->scene_enabled; }},
             {"Select Full Line", matrix.full_line, [x] { x->full_line = !x->full_line; }}});
}

// "%s(%d)": the cloned panel's name and UUID.
std::string CloneText(const DesignModel& model, int32_t uuid) {
  // With no clone the text is empty. A uuid that no panel has gives its number alone, as "(7)" for
  // uuid 7.
  if (uuid == -1) return "";
  for (const PanelItem& panel : model.panels) {
    if (panel.uuid == uuid) return PanelName(model, panel) + "(" + std::to_string(uuid) + ")";
  }
  return "(" + std::to_string(uuid) + ")";
}

// The slot of the first panel with `uuid`, or -1 when there is none or `uuid` is -1.
int32_t SlotOfUuid(const DesignModel& model, int32_t uuid) {
  for (size_t p = 0; p < model.panels.size(); ++p) {
    if (uuid != -1 && model.panels[p].uuid == uuid) return static_cast<int32_t>(p);
  }
  return -1;
}

void PanelBasicRows(RowBuilder& b, int32_t slot, PanelItem& panel) {
  DesignModel* m = &b.env.model();
  const int32_t page = b.env.page();
  PanelItem* p = &panel;
  PropertyRow& clone =
      b.Text("Clone Panel", CloneText(*m, panel.clone), [m, slot](const std::string& typed) {
        // Empty text, or text that reads as -1, leaves the clone as it was.
        if (typed.empty() || ParseLeadingInt(typed) == -1) return;
        SetPanelClone(*m, slot, ParseLeadingInt(typed));
      });
  clone.background = kLinkedRow;
  // Replaces the shown "name(uuid)" text with the clone's slot number, or "-1" when no panel has
  // that uuid.
  clone.value = std::to_string(SlotOfUuid(*m, panel.clone));
  clone.picker = CEditDlg::Picker::kPanel;
  // Holds this panel's own slot alongside the kPanel picker.
  clone.excluded_panel = slot;
  // Pressing the label clears the clone.
  clone.on_label = [p] { p->clone = -1; };
  // A cloned panel shows only the clone row; PanelRows also leaves out its Fill section.
  if (panel.clone != -1) return;
  // Mode 0 counts as checked. A press turns 0 into 1 and any other mode into 0.
  b.Check("Screen Edge", "Screen Edge", panel.mode == 0, [p] { p->mode = p->mode == 0 ? 1 : 0; });
  bool& tool_bar = panel.features[kFeatureToolBar];
  // Called inside ToolBarRows during the build, so capturing `b` by reference is sound. The dock
  // side is read from the panel then: 1 Left, 2 Right, 3 Top, 4 Bottom.
  ToolBarRows(b, panel.group, tool_bar, panel.tool_bar, [&b, m, page, slot, p] {
    auto dock = [m, page, slot](int32_t side) {
      return [m, page, slot, side] { DockPanelToolBar(*m, page, slot, side); };
    };
    const int32_t side = p->tool_bar.mode;
    b.Options("Toolbar Dock", {{"Left", side == 1, dock(1)},
                               {"Right", side == 2, dock(2)},
                               {"Top", side == 3, dock(3)},
                               {"Bottom", side == 4, dock(4)}});
  });
  // `tool_bar` refers into `features`, so this sees the same flag the "Toolbar Hide" check showed.
  if (!tool_bar) return;
  // Gives a toggle for one feature flag.
  auto feature = [p](PanelFeature f) { return [p, f] { p->features[f] = !p->features[f]; }; };
  const auto& on = panel.features;
  b.Options("Button Menu", {{"Scene List", on[kFeatureScene], feature(kFeatureScene)},
                            {"Full Screen", on[kFeatureFull], feature(kFeatureFull)},
                            {"User Dock", on[kFeatureDock], feature(kFeatureDock)},
                            {"Free Window", on[kFeatureFree], feature(kFeatureFree)},
                            {"Pre Draw", on[kFeaturePublish], feature(kFeaturePublish)},
                            {"Click Top", on[kFeatureTop], feature(kFeatureTop)},
                            {"Title OSD", on[kFeatureOsd], feature(kFeatureOsd)},
                            {"Show Dimension", on[kFeatureDim], feature(kFeatureDim)}});
  // Its one check that has two names.
  b.rows[b.rows.size() - 4].label += "/" + b.env.Tr("Publish");
}

}  // namespace

void MatrixRows(RowBuilder& b, int32_t slot) {
  MatrixItem& matrix = b.env.model().matrices[static_cast<size_t>(slot)];
  // The basic rows are built only while their section is open. FillSection checks its own section.
  if (b.Section("Basic Attribute", SectionKey{ItemKind::kMatrix, slot, Section::kBasic})) {
    MatrixBasicRows(b, slot, matrix);
  }
  FillSection(b, SectionKey{ItemKind::kMatrix, slot, Section::kFill}, matrix.fill);
}

void PanelRows(RowBuilder& b, int32_t slot) {
  PanelItem& panel = b.env.model().panels[static_cast<size_t>(slot)];
  if (b.Section("Basic Attribute", SectionKey{ItemKind::kPanel, slot, Section::kBasic})) {
    PanelBasicRows(b, slot, panel);
  }
  // A panel that clones another gets no Fill rows.
  if (panel.clone == -1) {
    FillSection(b, SectionKey{ItemKind::kPanel, slot, Section::kFill}, panel.fill);
  }
}

}  // namespace rivo
