#pragma once

#include <cstdint>
#include <optional>

#include "model/design_model.h"

namespace rivo {

// Composite items. A slider, panel, get back or matrix (a control) is made
// with parts of other kinds in its group: a slider has a caption and a knob,
// a get back a caption, a panel a tool-bar rectangle and a title, a matrix a
// tool-bar rectangle and a cell button. What a group is the control of, and
// which of its members is which part, is answered here and nowhere else; so
// is which draw entries are hidden.

// A control of a page by kind and slot; slot -1 when there is none.
struct GroupControl {
  ItemKind kind = ItemKind::kNone;
  int32_t slot = -1;
  explicit operator bool() const { return slot >= 0; }
};

// The kinds that are the control of a composite. Rules that only controls
// have switch over these, so a new kind that is no control meets them
// nowhere.
enum class ControlKind { kSlider, kPanel, kGetBack, kMatrix };

// The control kind of `kind`, nothing for a kind that is no control.
constexpr std::optional<ControlKind> AsControl(ItemKind kind) {
  switch (kind) {
    case ItemKind::kSlider:
      return ControlKind::kSlider;
    case ItemKind::kPanel:
      return ControlKind::kPanel;
    case ItemKind::kGetBack:
      return ControlKind::kGetBack;
    case ItemKind::kMatrix:
      return ControlKind::kMatrix;
    case ItemKind::kNone:
    case ItemKind::kRectangle:
    case ItemKind::kText:
    case ItemKind::kButton:
    case ItemKind::kSignal:
    case ItemKind::kList:
      break;
  }
  return std::nullopt;
}

constexpr bool IsControlKind(ItemKind kind) {
  return AsControl(kind).has_value();
}

// The control of `kind` whose group is `group`: the lowest slot of `kind`
// owned by the page with that group; -1 when the group is not one of the
// page's groups or the kind is not a control kind.
int32_t ControlOfGroup(const DesignModel& model, int32_t page, int32_t group, ItemKind kind);

// The control whose tool-bar rectangle the group's rectangle is: its panel,
// else its matrix.
GroupControl ToolBarOwner(const DesignModel& model, int32_t page, int32_t group);
// The control whose caption the group's text is: its slider, else its get
// back.
GroupControl CaptionOwner(const DesignModel& model, int32_t page, int32_t group);

// The part of `kind` of a composite: the lowest slot of that kind among the
// members of `group` on `page`; -1 for group -1, an empty draw list or no
// such member.
int32_t SubItemOf(const DesignModel& model, int32_t page, int32_t group, ItemKind kind);
// The parts by name: the tool-bar rectangle of a panel or matrix, the
// caption of a slider or get back (a panel's title), the cell button of a
// matrix (a slider's knob).
inline int32_t ToolBarRectOf(const DesignModel& model, int32_t page, int32_t group) {
  return SubItemOf(model, page, group, ItemKind::kRectangle);
}
inline int32_t CaptionOf(const DesignModel& model, int32_t page, int32_t group) {
  return SubItemOf(model, page, group, ItemKind::kText);
}
inline int32_t CellButtonOf(const DesignModel& model, int32_t page, int32_t group) {
  return SubItemOf(model, page, group, ItemKind::kButton);
}

// Switches the tool bar of a panel or matrix, or the caption of a slider or
// get back, on (nothing for another kind).
void SwitchPartsOn(DesignModel& model, GroupControl control);

// Whether button `slot` is the knob of a slider of `page`.
bool IsSliderKnob(const DesignModel& model, int32_t page, int32_t slot);
// Whether button `slot` is the button of a matrix of `page` (the model of
// its cells).
bool IsMatrixButton(const DesignModel& model, int32_t page, int32_t slot);

// Whether item (kind, slot) of `page` is a part that the project file
// writes inside its control's block: a tool-bar rectangle or a panel's
// title, a caption, a knob or a matrix's cell button.
bool IsWrittenByComposite(const DesignModel& model, int32_t page, ItemKind kind, int32_t slot);

// Whether the entry is a part that its control switches off: the tool-bar
// rectangle of a panel or matrix whose tool bar is off, the caption of a
// slider or get back whose caption is off. Such an entry stays hidden.
bool SwitchedOffByControl(const DesignModel& model, int32_t page, const DrawEntry& entry);

// Which draw entries are hidden (neither painted nor hit) is set here only.
// Shows or hides the entries of `page` flagged in `entries`; an entry that
// its control switches off is never shown.
void ShowEntries(DesignModel& model, int32_t page, const DrawFlags& entries, bool shown);
// The same for the one entry at draw position `position` (none when out of
// range).
void ShowEntry(DesignModel& model, int32_t page, int32_t position, bool shown);

// Hides the parts whose control switches them off, on every page in use:
// after a design is read.
void HideSwitchedOffSubItems(DesignModel& model);

}  // namespace rivo
