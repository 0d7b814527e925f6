// "Text" of a text (a Text item or a button state's caption) and "Label"
// of a Signal.

#include <algorithm>

#include "editor/clocks.h"
#include "editor/property_rules.h"
#include "editor/property_sections.h"

namespace rivo {
namespace {

// Only 90 and 270 count as standing; every other angle, including values that are not multiples of
// 90, is treated as lying.
bool Standing(int32_t angle) {
  return angle == 90 || angle == 270;
}

// The box follows the text height: its depth across the text, by the rule
// a file is read with.
void ApplyTextHeight(TextItem& text, int32_t height) {
  // Heights below 2 are raised to 2 before the box rule runs; for example 0 and -5 both become 2.
  text.text_height = std::max(height, 2);
  ApplyTextHeightRule(text);
}

// A clock type option: the one in force switches the clock off and leaves
// the text; another shows what the clock shows now.
void ChooseClock(TextItem& text, int32_t type, const TranslationTable& translation) {
  // Picking the type already in force turns the clock off and leaves the current text as it is.
  if (text.clock_type == type) {
    text.clock_type = kClockNone;
    return;
  }
  text.clock_type = type;
  // Picking another type also replaces the content with the text ClockText returns for it.
  text.text = ClockText(type, 0, translation);
}

}  // namespace

void TextSection(RowBuilder& b, const SectionKey& key, TextItem& text) {
  if (!b.Section("Text", key)) return;
  const DesignModel& model = b.env.model();
  const TranslationTable& translation = b.env.context.translation;
  TextItem* t = &text;
  b.Text("Content", text.text, [t](const std::string& typed) { t->text = typed; });
  b.Integer("Text Height", text.text_height, kLength, [t](int32_t h) { ApplyTextHeight(*t, h); });
  b.ColourRow("Text Color", text.colour, [t](Colour c) { t->colour = c; });
  b.Text("Font", text.font, [t](const std::string& typed) { t->font = typed; });
  // For standing text, options 0 and 2 are relabelled Top and Bottom, while the stored align
  // values stay 0 to 2.
  const bool standing = Standing(text.angle);
  auto align = [t](int32_t a) { return [t, a] { t->align = a; }; };
  b.Options("Align", {{standing ? "Top Align" : "Left Align", text.align == 0, align(0)},
                      {"Center Align", text.align == 1, align(1)},
                      {standing ? "Bottom Align" : "Right Align", text.align == 2, align(2)}});
  // The design size is copied into the angle callbacks, so they turn the text against the size at
  // the time the rows were built.
  const int32_t width = model.ui.design_width;
  const int32_t height = model.ui.design_height;
  auto angle = [t, width, height](int32_t a) {
    return [t, a, width, height] {
      // TurnedText reads the old angle, so the rectangle must be turned before t->angle is
      // overwritten.
      t->rect = TurnedText(t->rect, t->angle, a, width, height);
      t->angle = a;
    };
  };
  b.Options("Angle", {{"0", text.angle == 0, angle(0)},
                      {"90", text.angle == 90, angle(90)},
                      {"180", text.angle == 180, angle(180)},
                      {"270", text.angle == 270, angle(270)}});
  // Clock options appear only when free_standing is set; otherwise the section ends after the
  // angle rows.
  if (!text.free_standing) return;
  // The translation table is captured by reference, so a callback reads the table as it stands
  // when it runs.
  auto clock = [t, &translation](int32_t type) {
    return [t, type, &translation] { ChooseClock(*t, type, translation); };
  };
  b.Options("System Time", {{"Date", text.clock_type == kClockDate, clock(kClockDate)},
                            {"Time", text.clock_type == kClockTime, clock(kClockTime)},
                            {"Week", text.clock_type == kClockWeekday, clock(kClockWeekday)}});
}

void TextRows(RowBuilder& b, int32_t slot) {
  TextSection(b, SectionKey{ItemKind::kText, slot, Section::kText},
              b.env.model().texts[static_cast<size_t>(slot)]);
}

// The label section edits the size of the label's cell and its two text colours; its fill is
// edited elsewhere.
void LabelSection(RowBuilder& b, const SectionKey& key, LabelSpec& label) {
  if (!b.Section("Label", key)) return;
  LabelSpec* l = &label;
  b.Integer("Width", label.cell_width, kLength, [l](int32_t w) { l->cell_width = w; });
  b.Integer("Height", label.cell_height, kLength, [l](int32_t h) { l->cell_height = h; });
  b.ColourRow("Text Color", label.text_colour, [l](Colour c) { l->text_colour = c; });
  b.ColourRow("Sel Text Color", label.selected_text_colour,
              [l](Colour c) { l->selected_text_colour = c; });
}

}  // namespace rivo
