#include "model/draw_list.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/item_fields.h"

namespace rivo {
namespace {

const Page* PageAt(const DesignModel& model, int32_t page) {
  if (page < 0 || page >= static_cast<int32_t>(model.pages.size())) return nullptr;
  return &model.pages[static_cast<size_t>(page)];
}

bool IsControlKind(ItemKind kind) {
  return kind == ItemKind::kSlider || kind == ItemKind::kPanel || kind == ItemKind::kGetBack ||
         kind == ItemKind::kMatrix;
}

struct Placed {
  int32_t layer;
  ItemKind kind;
  int32_t slot;
};

// Which slots of each kind the page's draw list already holds.
std::vector<std::vector<bool>> SlotsInDrawList(const Page& page) {
  std::vector<std::vector<bool>> listed(kItemKinds.size() + 1);
  for (ItemKind kind : kItemKinds) {
    listed[static_cast<size_t>(KindNumber(kind))].resize(static_cast<size_t>(PoolCapacity(kind)));
  }
  for (const DrawEntry& entry : page.draw) {
    if (IsItemKind(KindNumber(entry.kind)) && entry.slot >= 0 &&
        entry.slot < PoolCapacity(entry.kind)) {
      listed[static_cast<size_t>(KindNumber(entry.kind))][static_cast<size_t>(entry.slot)] = true;
    }
  }
  return listed;
}

}  // namespace

int32_t PlaceNewItems(DesignModel& model, int32_t page_index) {
  if (page_index < 0 || page_index >= kMaxPages) return 0;
  Page& page = model.pages[static_cast<size_t>(page_index)];
  const auto listed = SlotsInDrawList(page);
  std::vector<Placed> placed;
  std::vector<Placed> dropped;
  ForEachOwnedItem(model, page_index, [&](ItemKind kind, int32_t slot) {
    if (listed[static_cast<size_t>(KindNumber(kind))][static_cast<size_t>(slot)]) return;
    int32_t layer = *FieldsOf(model, kind, slot).layer;
    (layer < 0 ? dropped : placed).push_back({layer, kind, slot});
  });
  // Items come in kind and slot order; a stable sort by layer keeps that
  // order among duplicates, so a well-formed file keeps its exact layers.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.layer < b.layer; });
  const size_t room = static_cast<size_t>(kMaxDrawEntries) - page.draw.size();
  const auto beyond_room = static_cast<int32_t>(placed.size() > room ? placed.size() - room : 0);
  if (beyond_room > 0) {
    dropped.insert(dropped.end(), placed.begin() + static_cast<std::ptrdiff_t>(room), placed.end());
    placed.resize(room);
  }
  for (const Placed& item : dropped) {
    ResetSlot(model, item.kind, item.slot);
    page.owned.Set(item.kind, item.slot, false);
  }

  // Old layer -> new position, for the first item that had that layer.
  std::vector<std::pair<int32_t, int32_t>> moved;
  for (const Placed& item : placed) {
    const auto position = static_cast<int32_t>(page.draw.size());
    if (moved.empty() || moved.back().first != item.layer) moved.push_back({item.layer, position});
    page.draw.push_back(DrawEntry{item.kind, item.slot, false});
    *FieldsOf(model, item.kind, item.slot).layer = position;
  }
  const bool renumbered =
      std::any_of(moved.begin(), moved.end(), [](const auto& m) { return m.first != m.second; });
  if (!renumbered) return beyond_room;
  for (const Placed& item : placed) {
    if (item.kind != ItemKind::kButton) continue;
    ButtonItem& button = model.buttons[static_cast<size_t>(item.slot)];
    DrawFlags remapped;
    for (const auto& [old_layer, position] : moved) {
      if (old_layer < kMaxDrawEntries && button.linked_layers[static_cast<size_t>(old_layer)]) {
        remapped.set(static_cast<size_t>(position));
      }
    }
    button.linked_layers = remapped;
    button.linked_layer_count = static_cast<int32_t>(remapped.count());
  }
  return beyond_room;
}

int32_t DrawIndexOf(const DesignModel& model, int32_t page, ItemKind kind, int32_t slot) {
  const Page* p = PageAt(model, page);
  if (!p) return -1;
  for (size_t i = p->draw.size(); i-- > 0;) {
    if (p->draw[i].kind == kind && p->draw[i].slot == slot) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t SubItemOf(const DesignModel& model, int32_t page, int32_t group, ItemKind kind) {
  const Page* p = PageAt(model, page);
  if (!p || group < 0 || group >= static_cast<int32_t>(p->groups.size()) || p->draw.empty()) {
    return -1;
  }
  const DrawFlags& members = p->groups[static_cast<size_t>(group)].members;
  int32_t lowest = -1;
  for (size_t i = 0; i < p->draw.size(); ++i) {
    const DrawEntry& entry = p->draw[i];
    if (members[i] && entry.kind == kind && (lowest < 0 || entry.slot < lowest)) {
      lowest = entry.slot;
    }
  }
  return lowest;
}

int32_t ControlOfGroup(const DesignModel& model, int32_t page, int32_t group, ItemKind kind) {
  const Page* p = PageAt(model, page);
  if (!p || !IsControlKind(kind) || group < 0 || group >= static_cast<int32_t>(p->groups.size())) {
    return -1;
  }
  for (int32_t slot = 0; slot < PoolCapacity(kind); ++slot) {
    if (p->owned.Owns(kind, slot) && FieldsOf(model, kind, slot).group == group) return slot;
  }
  return -1;
}

int32_t RebuildDrawLists(DesignModel& model) {
  int32_t beyond_room = 0;
  for (int32_t page = 0; page < kMaxPages; ++page)
    beyond_room += PlaceNewItems(model, page);
  return beyond_room;
}

void HideSwitchedOffSubItems(DesignModel& model) {
  for (int32_t page_index = 0; page_index < model.page_count; ++page_index) {
    Page& page = model.pages[static_cast<size_t>(page_index)];
    // Whether the first control of each kind in a group switches its
    // rectangles or captions off, found in one walk over the page's items.
    const size_t group_count = page.groups.size();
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
      if (fields.group < 0 || static_cast<size_t>(fields.group) >= group_count) return;
      const auto g = static_cast<size_t>(fields.group);
      const auto s = static_cast<size_t>(slot);
      if (kind == ItemKind::kPanel && first(panel_seen, g)) {
        if (!model.panels[s].features[kFeatureToolBar]) hide_rects[g] = true;
      } else if (kind == ItemKind::kMatrix && first(matrix_seen, g)) {
        if (!model.matrices[s].tool_bar_enabled) hide_rects[g] = true;
      } else if (kind == ItemKind::kSlider && first(slider_seen, g)) {
        if (!model.sliders[s].caption_enabled) hide_texts[g] = true;
      } else if (kind == ItemKind::kGetBack && first(get_back_seen, g)) {
        if (!model.get_backs[s].caption_enabled) hide_texts[g] = true;
      }
    });
    for (DrawEntry& entry : page.draw) {
      if (entry.kind != ItemKind::kRectangle && entry.kind != ItemKind::kText) continue;
      ConstItemFields fields = FieldsOf(std::as_const(model), entry.kind, entry.slot);
      if (fields.group < 0 || static_cast<size_t>(fields.group) >= group_count) continue;
      const auto g = static_cast<size_t>(fields.group);
      if ((entry.kind == ItemKind::kRectangle ? hide_rects : hide_texts)[g]) entry.hidden = true;
    }
  }
}

bool SwitchedOffByControl(const DesignModel& model, int32_t page, const DrawEntry& entry) {
  const auto s = static_cast<size_t>(entry.slot);
  if (entry.kind == ItemKind::kRectangle) {
    const int32_t group = model.rects[s].fill.group;
    if (const int32_t panel = ControlOfGroup(model, page, group, ItemKind::kPanel); panel >= 0) {
      return !model.panels[static_cast<size_t>(panel)].features[kFeatureToolBar];
    }
    const int32_t matrix = ControlOfGroup(model, page, group, ItemKind::kMatrix);
    return matrix >= 0 && !model.matrices[static_cast<size_t>(matrix)].tool_bar_enabled;
  }
  if (entry.kind == ItemKind::kText) {
    const int32_t group = model.texts[s].group;
    if (const int32_t slider = ControlOfGroup(model, page, group, ItemKind::kSlider); slider >= 0) {
      return !model.sliders[static_cast<size_t>(slider)].caption_enabled;
    }
    const int32_t get_back = ControlOfGroup(model, page, group, ItemKind::kGetBack);
    return get_back >= 0 && !model.get_backs[static_cast<size_t>(get_back)].caption_enabled;
  }
  return false;
}

void DeleteDrawEntry(DesignModel& model, int32_t page_index, int32_t position) {
  if (page_index < 0 || page_index >= kMaxPages) return;
  Page& page = model.pages[static_cast<size_t>(page_index)];
  if (position < 0 || position >= static_cast<int32_t>(page.draw.size())) return;
  const DrawEntry entry = page.draw[static_cast<size_t>(position)];
  const auto slot = static_cast<size_t>(entry.slot);
  if (entry.kind == ItemKind::kButton) {
    const DrawFlags& linked = model.buttons[slot].linked_layers;
    for (size_t i = 0; i < page.draw.size(); ++i) {
      if (linked[i] && !SwitchedOffByControl(model, page_index, page.draw[i])) {
        page.draw[i].hidden = false;
      }
    }
  } else if (entry.kind == ItemKind::kPanel) {
    for (UserDef& user : model.users)
      user.panel_rights[slot] = 0;
  }
  ResetSlot(model, entry.kind, entry.slot);
  page.owned.Set(entry.kind, entry.slot, false);

  page.draw.erase(static_cast<size_t>(position));
  const auto at = static_cast<size_t>(position);
  // An item's layer is its place in the draw list.
  for (size_t i = at; i < page.draw.size(); ++i) {
    if (ItemFields fields = FieldsOf(model, page.draw[i].kind, page.draw[i].slot))
      *fields.layer = static_cast<int32_t>(i);
  }
  for (ItemGroup& group : page.groups) {
    if (EraseFlag(group.members, at)) --group.member_count;
  }
  for (const DrawEntry& other : page.draw) {
    if (other.kind != ItemKind::kButton) continue;
    ButtonItem& button = model.buttons[static_cast<size_t>(other.slot)];
    if (EraseFlag(button.linked_layers, at)) --button.linked_layer_count;
  }
}

}  // namespace rivo
