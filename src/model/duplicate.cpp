/*
 * Copies a group, together with every group nested in it, on top of the same page, and turns a
 * single item into a tool template. DuplicateGroup checks the group, entry and pool limits before
 * it changes anything, so a refusal leaves the design untouched. It then copies each member into a
 * free slot and builds the new groups from maps of old to new group numbers and draw positions.
 * Finally it redirects links through CarryLinks and recomputes the new groups' bounds.
 */
#include "model/duplicate.h"

#include <array>
#include <utility>
#include <vector>

#include "model/groups.h"
#include "model/item_fields.h"
#include "model/item_records.h"
#include "model/new_items.h"
#include "model/panel_name.h"

namespace rivo {
namespace {

// Whether every pool has a free slot for each entry of `members` of its kind.
bool PoolsHaveRoom(const DesignModel& model, const Page& page, const DrawFlags& members) {
  std::array<int32_t, 10> needed{};
  for (size_t position = 0; position < page.draw.size(); ++position) {
    if (members[position]) ++needed[static_cast<size_t>(KindNumber(page.draw[position].kind))];
  }
  for (ItemKind kind : kItemKinds) {
    int32_t free = 0;
    const int32_t want = needed[static_cast<size_t>(KindNumber(kind))];
    // The scan for each kind stops as soon as enough free slots have been found.
    for (int32_t slot = 0; slot < PoolCapacity(kind) && free < want; ++slot)
      free += !IsSlotInUse(model, kind, slot);
    if (free < want) return false;
  }
  return true;
}

struct Copied {
  size_t from;  // draw positions
  size_t to;
  DrawEntry entry;  // of the copy
};

// Links among the copied items point at the copies: a button's linked
// layers and a search box's item.
void CarryLinks(DesignModel& model, const Page& page, const std::vector<Copied>& copies,
                const std::vector<int32_t>& position_of) {
  for (const Copied& copy : copies) {
    const auto s = static_cast<size_t>(copy.entry.slot);
    if (copy.entry.kind == ItemKind::kButton) {
      ButtonItem& button = model.buttons[s];
      DrawFlags linked;
      for (size_t i = 0; i < button.linked_layers.size(); ++i) {
        if (!button.linked_layers[i]) continue;
        // position_of only covers the list as it was before copying, so links to items that were
        // not copied stay as they are. Example: with originals at 2 and 5 copied to 10 and 11, a
        // link set of {5, 7} becomes {11, 7}.
        const bool copied = i < position_of.size() && position_of[i] >= 0;
        linked.set(copied ? static_cast<size_t>(position_of[i]) : i);
      }
      button.linked_layers = linked;
    } else if (copy.entry.kind == ItemKind::kRectangle) {
      int32_t& link = model.rects[s].link_uuid;
      for (const Copied& target : copies) {
        const DrawEntry& original = page.draw[target.from];
        // A link of -1 names nothing. A link that names a copied original's uuid moves to the uuid
        // of that original's copy, and any other link stays.
        if (link != -1 &&
            FieldsOf(std::as_const(model), original.kind, original.slot).uuid == link) {
          link = FieldsOf(std::as_const(model), target.entry.kind, target.entry.slot).uuid;
          break;
        }
      }
    }
  }
}

}  // namespace

int32_t DuplicateGroup(DesignModel& model, int32_t page, int32_t group,
                       const std::string& copy_word) {
  if (page < 0 || page >= model.page_count) return -1;
  Page& p = model.pages[static_cast<size_t>(page)];
  if (group < 0 || group >= static_cast<int32_t>(p.groups.size())) return -1;
  std::vector<size_t> originals;  // the nested groups, then the group
  const GroupFlags nested = NestedGroups(p, group);
  for (size_t g = 0; g < p.groups.size(); ++g) {
    if (nested[g]) originals.push_back(g);
  }
  // The group itself comes last, so its new number is the highest of those made.
  originals.push_back(static_cast<size_t>(group));
  DrawFlags members = p.groups[static_cast<size_t>(group)].members;
  // Member flags past the end of the draw list are cleared, so they are neither counted nor
  // copied.
  for (size_t position = p.draw.size(); position < members.size(); ++position)
    members.reset(position);
  // Every check runs before the first change, so a refusal makes nothing at all.
  if (p.groups.size() + originals.size() >= kMaxGroups ||
      p.draw.size() + members.count() >= kMaxDrawEntries - 1 || !PoolsHaveRoom(model, p, members)) {
    return -1;
  }

  // Maps each old group number to its new one. The new groups follow the existing ones in the
  // order of originals, and -1 marks groups that are not copied.
  std::vector<int32_t> group_of(p.groups.size(), -1);
  for (size_t i = 0; i < originals.size(); ++i)
    group_of[originals[i]] = static_cast<int32_t>(p.groups.size() + i);
  std::vector<int32_t> position_of(p.draw.size(), -1);
  std::vector<Copied> copies;
  // The count is fixed up front because AppendItem grows the list; only the original positions are
  // visited.
  const size_t count = p.draw.size();
  for (size_t position = 0; position < count; ++position) {
    if (!members[position]) continue;
    const DrawEntry original = p.draw[position];
    const int32_t slot = FindFreeSlot(model, original.kind);
    WithItem(model, original.kind, original.slot,
             [&](auto& item) { PoolOf(model, item)[static_cast<size_t>(slot)] = item; });
    // The copied record still carries the original's group field. It is mapped to the matching new
    // group, or to -1 when that group is not among those copied.
    const int32_t old_group = *FieldsOf(model, original.kind, slot).group;
    const bool mapped = old_group >= 0 && static_cast<size_t>(old_group) < group_of.size();
    AppendItem(model, page, original.kind, slot,
               mapped ? group_of[static_cast<size_t>(old_group)] : -1, original.hidden);
    position_of[position] = static_cast<int32_t>(p.draw.size() - 1);
    copies.push_back({position, p.draw.size() - 1, p.draw.back()});
    // A copied panel is linked to no node, and a copied slider's command tag names its own new
    // slot.
    if (original.kind == ItemKind::kPanel) {
      PanelItem& panel = model.panels[static_cast<size_t>(slot)];
      for (PanelCell& cell : panel.cells)
        cell.address = Ipv4();
    } else if (original.kind == ItemKind::kSlider) {
      model.sliders[static_cast<size_t>(slot)].command.tag = slot;
    }
  }

  // Groups are pushed in the order of originals, which matches the numbers in group_of. Member
  // flags move to the copies' positions, and nested flags move to the new group numbers.
  for (size_t old : originals) {
    ItemGroup made;
    const ItemGroup& from = p.groups[old];
    for (const Copied& copy : copies) {
      if (from.members[copy.from]) made.members.set(copy.to);
    }
    for (size_t g = 0; g < group_of.size(); ++g) {
      if (from.nested[g] && group_of[g] >= 0) made.nested.set(static_cast<size_t>(group_of[g]));
    }
    made.member_count = from.member_count;
    p.groups.push_back(made);
  }
  // Links are carried only after every copy exists, so a link to a member copied later still
  // resolves.
  CarryLinks(model, p, copies, position_of);
  // A copied panel with a title is named like its original with the word in
  // parentheses.
  for (const Copied& copy : copies) {
    if (copy.entry.kind != ItemKind::kPanel) continue;
    const PanelItem& panel = model.panels[static_cast<size_t>(copy.entry.slot)];
    RenamePanel(model, panel, PanelName(model, panel) + "(" + copy_word + ")");
  }
  // Bounds are taken last, once every new group holds all of its members.
  for (size_t old : originals) {
    const int32_t made = group_of[old];
    p.groups[static_cast<size_t>(made)].bounds = GroupBounds(model, page, made);
  }
  return group_of[static_cast<size_t>(group)];
}

void TakeAsTemplate(ItemTemplates& tools, const DesignModel& model, ItemKind kind, int32_t slot) {
  WithItem(model, kind, slot, [&tools](const auto& item) { TemplateOf(tools, item) = item; });
  // Only the position changes: the template keeps the item's width and height, placed at 0, 0. A
  // kind whose fields come back empty is left exactly as copied.
  if (ItemFields fields = FieldsOf(tools, kind)) {
    const Rect& r = *fields.rect;
    *fields.rect = Rect{0, 0, r.Width(), r.Height()};
  }
}

}  // namespace rivo
