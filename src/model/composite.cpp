/*
 * Works out, for a page's groups, which slider, panel, get back or matrix is the group's control
 * and which members are its parts, and keeps the hidden flag of draw entries. ControlOfGroup finds
 * the lowest owned slot of a kind in a group, and SubItemOf finds the lowest slot of a kind among
 * the group's draw members. WithPartSwitch maps a control to its one on/off flag, so reading
 * (PartSwitchedOn) and writing (SwitchPartsOn) use the same field. ShowEntries is where `hidden`
 * is set, and it asks SwitchedOffByControl so that a switched-off part is never shown.
 */
#include "model/composite.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "model/item_fields.h"

namespace rivo {
namespace {

// Bounded by `pages.size()`, so every caller gets null, and then -1 or no effect, for a page index
// outside the table.
const Page* PageAt(const DesignModel& model, int32_t page) {
  if (page < 0 || page >= static_cast<int32_t>(model.pages.size())) return nullptr;
  return &model.pages[static_cast<size_t>(page)];
}

// The first of `kinds` that has a control in the group.
GroupControl FirstControl(const DesignModel& model, int32_t page, int32_t group,
                          std::initializer_list<ItemKind> kinds) {
  // The order of `kinds` is a priority. A group that has both a panel and a matrix gets the panel
  // as its tool-bar owner.
  for (ItemKind kind : kinds) {
    if (const int32_t slot = ControlOfGroup(model, page, group, kind); slot >= 0) {
      return GroupControl{kind, slot};
    }
  }
  return {};
}

// Calls `use` with the switch of the control's tool bar (panel, matrix) or
// caption (slider, get back); not at all for another kind.
template <class Model, class Use>
void WithPartSwitch(Model& model, GroupControl control, Use&& use) {
  // A kind that is not a control returns before `use` runs, so PartSwitchedOn keeps its default of
  // true.
  const auto kind = AsControl(control.kind);
  if (!kind) return;
  const auto s = static_cast<size_t>(control.slot);
  switch (*kind) {
    case ControlKind::kPanel:
      return use(model.panels[s].features[kFeatureToolBar]);
    case ControlKind::kMatrix:
      return use(model.matrices[s].tool_bar_enabled);
    case ControlKind::kSlider:
      return use(model.sliders[s].caption_enabled);
    case ControlKind::kGetBack:
      return use(model.get_backs[s].caption_enabled);
  }
}

bool PartSwitchedOn(const DesignModel& model, GroupControl control) {
  // Starts as true, so a missing control or a non-control kind counts as switched on and never
  // causes hiding.
  bool on = true;
  WithPartSwitch(model, control, [&on](bool flag) { on = flag; });
  return on;
}

// Whether button `slot` is the button part of a control of `kind`.
bool IsButtonPartOf(const DesignModel& model, int32_t page, int32_t slot, ItemKind kind) {
  const int32_t group = model.buttons[static_cast<size_t>(slot)].group;
  // Both tests must hold: the group has a control of `kind`, and the button is the lowest-slot
  // button among the group's members. For example, in a slider group with buttons 5 and 7, only 5
  // is the knob.
  return ControlOfGroup(model, page, group, kind) >= 0 && CellButtonOf(model, page, group) == slot;
}

}  // namespace

int32_t ControlOfGroup(const DesignModel& model, int32_t page, int32_t group, ItemKind kind) {
  const Page* p = PageAt(model, page);
  if (!p || !IsControlKind(kind) || group < 0 || group >= static_cast<int32_t>(p->groups.size())) {
    return -1;
  }
  // Slots are visited in rising order, starting from 0, so the first slot whose group matches is
  // the lowest one.
  for (int32_t slot = p->owned.NextOwned(kind, 0); slot >= 0;
       slot = p->owned.NextOwned(kind, slot + 1)) {
    if (FieldsOf(model, kind, slot).group == group) return slot;
  }
  return -1;
}

GroupControl ToolBarOwner(const DesignModel& model, int32_t page, int32_t group) {
  return FirstControl(model, page, group, {ItemKind::kPanel, ItemKind::kMatrix});
}

GroupControl CaptionOwner(const DesignModel& model, int32_t page, int32_t group) {
  return FirstControl(model, page, group, {ItemKind::kSlider, ItemKind::kGetBack});
}

int32_t SubItemOf(const DesignModel& model, int32_t page, int32_t group, ItemKind kind) {
  const Page* p = PageAt(model, page);
  if (!p || group < 0 || group >= static_cast<int32_t>(p->groups.size()) || p->draw.empty()) {
    return -1;
  }
  const DrawFlags& members = p->groups[static_cast<size_t>(group)].members;
  int32_t lowest = -1;
  // Member flags are indexed by draw position, so each position is checked against the group's
  // bitset.
  for (size_t i = 0; i < p->draw.size(); ++i) {
    const DrawEntry& entry = p->draw[i];
    if (members[i] && entry.kind == kind && (lowest < 0 || entry.slot < lowest)) {
      lowest = entry.slot;
    }
  }
  return lowest;
}

void SwitchPartsOn(DesignModel& model, GroupControl control) {
  // The flag is taken by forwarding reference, so the assignment writes into the control's own
  // record rather than into a copy.
  WithPartSwitch(model, control, [](auto&& flag) { flag = true; });
}

bool IsSliderKnob(const DesignModel& model, int32_t page, int32_t slot) {
  return IsButtonPartOf(model, page, slot, ItemKind::kSlider);
}

bool IsMatrixButton(const DesignModel& model, int32_t page, int32_t slot) {
  return IsButtonPartOf(model, page, slot, ItemKind::kMatrix);
}

bool IsWrittenByComposite(const DesignModel& model, int32_t page, ItemKind kind, int32_t slot) {
  // The check uses only the item's group. For example, any rectangle whose group has a panel or a
  // matrix counts as written by it, and an item with group -1 gets false from every `has` test.
  const int32_t group = FieldsOf(model, kind, slot).group;
  auto has = [&](ItemKind control) { return ControlOfGroup(model, page, group, control) >= 0; };
  switch (kind) {
    case ItemKind::kRectangle:
      return has(ItemKind::kPanel) || has(ItemKind::kMatrix);
    case ItemKind::kText:
      return has(ItemKind::kPanel) || has(ItemKind::kSlider) || has(ItemKind::kGetBack);
    case ItemKind::kButton:
      return has(ItemKind::kSlider) || has(ItemKind::kMatrix);
    case ItemKind::kNone:
    case ItemKind::kSlider:
    case ItemKind::kSignal:
    case ItemKind::kPanel:
    case ItemKind::kList:
    case ItemKind::kGetBack:
    case ItemKind::kMatrix:
      break;
  }
  return false;
}

bool SwitchedOffByControl(const DesignModel& model, int32_t page, const DrawEntry& entry) {
  const int32_t group = FieldsOf(model, entry.kind, entry.slot).group;
  // Rectangles answer to ToolBarOwner and texts to CaptionOwner. A group without such a control
  // gives an empty owner and so false.
  if (entry.kind == ItemKind::kRectangle) {
    const GroupControl owner = ToolBarOwner(model, page, group);
    return owner && !PartSwitchedOn(model, owner);
  }
  if (entry.kind == ItemKind::kText) {
    const GroupControl owner = CaptionOwner(model, page, group);
    return owner && !PartSwitchedOn(model, owner);
  }
  return false;
}

void ShowEntries(DesignModel& model, int32_t page_index, const DrawFlags& entries, bool shown) {
  if (page_index < 0 || page_index >= static_cast<int32_t>(model.pages.size())) return;
  Page& page = model.pages[static_cast<size_t>(page_index)];
  for (size_t position = 0; position < page.draw.size(); ++position) {
    if (!entries[position]) continue;
    // Only showing is filtered. Hiding always applies, even to an entry whose control has switched
    // it off.
    if (shown && SwitchedOffByControl(model, page_index, page.draw[position])) continue;
    page.draw[position].hidden = !shown;
  }
}

void ShowEntry(DesignModel& model, int32_t page, int32_t position, bool shown) {
  // The range checked here is the bitset's size. A position past the page's draw list is simply
  // never reached by ShowEntries' loop.
  if (position < 0 || position >= kMaxDrawEntries) return;
  DrawFlags entry;
  entry.set(static_cast<size_t>(position));
  ShowEntries(model, page, entry, shown);
}

void HideSwitchedOffSubItems(DesignModel& model) {
  for (int32_t page_index = 0; page_index < model.page_count; ++page_index) {
    const Page& page = model.pages[static_cast<size_t>(page_index)];
    // Whether the first control of each kind in a group switches its
    // rectangles or captions off, found in one walk over the page's items.
    const size_t group_count = page.groups.size();
    // Only the first control of each kind met in a group counts. An off switch from either
    // tool-bar kind marks the group's rectangles, and one from either caption kind marks its
    // texts.
    std::vector<int8_t> panel_seen(group_count, 0), matrix_seen(group_count, 0);
    std::vector<int8_t> slider_seen(group_count, 0), get_back_seen(group_count, 0);
    std::vector<bool> hide_rects(group_count, false), hide_texts(group_count, false);
    auto first = [](std::vector<int8_t>& seen, size_t group) {
      bool is_first = !seen[group];
      seen[group] = 1;
      return is_first;
    };
    ForEachOwnedItem(model, page_index, [&](ItemKind kind, int32_t slot) {
      ConstItemFields fields = FieldsOf(std::as_const(model), kind, slot);
      // Items with no group, or with a group number beyond the page's groups, cannot index the
      // per-group tables, so they are skipped.
      if (fields.group < 0 || static_cast<size_t>(fields.group) >= group_count) return;
      const auto g = static_cast<size_t>(fields.group);
      // For a non-control kind this is always false, so only the four control kinds can mark a
      // group.
      const bool off = !PartSwitchedOn(model, GroupControl{kind, slot});
      if (kind == ItemKind::kPanel && first(panel_seen, g)) {
        if (off) hide_rects[g] = true;
      } else if (kind == ItemKind::kMatrix && first(matrix_seen, g)) {
        if (off) hide_rects[g] = true;
      } else if (kind == ItemKind::kSlider && first(slider_seen, g)) {
        if (off) hide_texts[g] = true;
      } else if (kind == ItemKind::kGetBack && first(get_back_seen, g)) {
        if (off) hide_texts[g] = true;
      }
    });
    // Only flags are collected here. ShowEntries with `false` then hides these entries and leaves
    // every other entry's state as it was.
    DrawFlags hidden;
    for (size_t position = 0; position < page.draw.size(); ++position) {
      const DrawEntry& entry = page.draw[position];
      if (entry.kind != ItemKind::kRectangle && entry.kind != ItemKind::kText) continue;
      ConstItemFields fields = FieldsOf(std::as_const(model), entry.kind, entry.slot);
      if (fields.group < 0 || static_cast<size_t>(fields.group) >= group_count) continue;
      const auto g = static_cast<size_t>(fields.group);
      if ((entry.kind == ItemKind::kRectangle ? hide_rects : hide_texts)[g]) hidden.set(position);
    }
    ShowEntries(model, page_index, hidden, false);
  }
}

}  // namespace rivo
