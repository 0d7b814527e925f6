#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor_view.h"
#include "editor/section_folds.h"
#include "model/design_model.h"
#include "model/value_limits.h"
#include "ui/property_rows.h"
#include "ui/screen.h"

namespace rivo {

// What the sections of the panels build their rows from and act on.
struct PropertyEnv {
  ScreenContext& context;
  EditorView& view;

  DesignModel& model() const { return context.model; }
  int32_t page() const { return context.design_view.current_page; }
  // Translated, as UTF-8 for the painter.
  std::string Tr(std::string_view english) const { return context.Tr(english); }
  // Translated, as bytes of the code page (a design text).
  std::string Bytes(std::string_view english) const {
    return context.translation.Translate(english);
  }
  // The text entry dialog placed over `placement`, and running it: true
  // when it answered OK.
  std::unique_ptr<CEditDlg> EditDialog(const Rect& placement) const;
  bool RunEdit(CEditDlg& dialog) const;
};

// One choice of a group of options.
struct RowOption {
  std::string_view english;
  bool chosen = false;
  std::function<void()> choose;
  bool greyed = false;
};

// Collects the rows of a panel, section by section.
class RowBuilder {
 public:
  explicit RowBuilder(const PropertyEnv& env) : env(env) {}

  // A fixed header.
  void Heading(std::string_view english);
  // A collapsible header; true when its rows follow (it is expanded).
  bool Section(std::string_view english, const SectionKey& key);
  // A header shown collapsed for good, which a press leaves so.
  void KeptCollapsed(std::string_view english);

  PropertyRow& Text(std::string_view english, std::string bytes,
                    std::function<void(const std::string&)> store);
  // A whole number typed as text, so it may be negative.
  PropertyRow& SignedNumber(std::string_view english, int32_t value,
                            std::function<void(int32_t)> store);
  // The same, held within `range` before it is stored.
  PropertyRow& SignedNumber(std::string_view english, int32_t value, ValueRange range,
                            std::function<void(int32_t)> store);
  // A number typed in the dialog's number mode (digits only).
  PropertyRow& Integer(std::string_view english, int32_t value, std::function<void(int32_t)> store);
  // The same, held within `range` before it is stored.
  PropertyRow& Integer(std::string_view english, int32_t value, ValueRange range,
                       std::function<void(int32_t)> store);
  PropertyRow& ColourRow(std::string_view english, Colour value, std::function<void(Colour)> store);
  PropertyRow& Percent(std::string_view english, int32_t value, std::function<void(int32_t)> store);
  // A check in the value column, `caption` in the label column ("" none).
  PropertyRow& Check(std::string_view caption, std::string_view english, bool checked,
                     std::function<void()> toggle);
  // A group of options, one row each, under `caption`.
  void Options(std::string_view caption, std::initializer_list<RowOption> options);
  // Two halves to choose between, `active` chosen.
  PropertyRow& Halves(std::string_view english, std::string_view left, std::string_view right,
                      int active, std::function<void(int)> choose);
  // A row that opens something of its own on a press on its value.
  PropertyRow& Opener(std::string_view english, std::string bytes,
                      std::function<void(const RowPress&)> open);

  // Makes `then` follow every press the rows from `first` on act on.
  void ThenAfter(size_t first, const std::function<void()>& then);

  const PropertyEnv& env;
  PropertyRows rows;

 private:
  PropertyRow& Add(RowType type, std::string_view english);
};

// Asks for a picture file and takes it into the data folder (never over
// another picture of the same name); the name it has there, or nothing
// when the user cancelled or it could not be copied (said so).
std::optional<std::string> ChoosePictureFile(const PropertyEnv& env);
// Edits `commands` in the dialog's command table over `row`.
void EditCommands(const PropertyEnv& env, const Rect& row, std::vector<CmdSpec*> commands);

// The sections every kind shares.

// "Position/Size" of an item; the coordinates of a Text, Button or
// Rectangle that belongs to a Panel, Slider, "Get Back" or Matrix are
// relative to its owner.
void PositionSection(RowBuilder& b, ItemKind kind, int32_t slot);
// "Position/Size" of a group: its bounds; an edit carries every member.
void GroupPositionSection(RowBuilder& b, int32_t group);
// "Position/Size" of a button state's text, relative to its button.
void StateTextPositionSection(RowBuilder& b, TextItem& text);
// "Fill" of a box, folded under `key`; its rows alone.
void FillSection(RowBuilder& b, const SectionKey& key, BkRect& fill);
void FillRows(RowBuilder& b, BkRect& fill);
// "Text" of a text; the clock types only for a free-standing Text.
void TextSection(RowBuilder& b, const SectionKey& key, TextItem& text);
// "Label" of a Signal.
void LabelSection(RowBuilder& b, const SectionKey& key, LabelSpec& label);

// The "Basic Attribute" sections and their followers, by kind.
void RectangleRows(RowBuilder& b, int32_t slot);
void TextRows(RowBuilder& b, int32_t slot);
void ButtonRows(RowBuilder& b, int32_t slot);
void SliderRows(RowBuilder& b, int32_t slot);
void GetBackRows(RowBuilder& b, int32_t slot);
void SignalRows(RowBuilder& b, int32_t slot);
void ListRows(RowBuilder& b, int32_t slot);
void MatrixRows(RowBuilder& b, int32_t slot);
void PanelRows(RowBuilder& b, int32_t slot);

// The rows of the selected item, or of the selected group, or on the
// global page with nothing selected the project's settings; none else.
PropertyRows PropertyPanelRows(const PropertyEnv& env);

}  // namespace rivo
