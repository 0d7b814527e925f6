/*
 * Keeps a page's item groups consistent: each group flags its member items by draw-list position
 * and flags the groups nested in it, while each item records one group number. RebuildPageGroups
 * derives the flags from the item numbers after a load, then drops empty groups through
 * RemoveGroups. RemoveGroups renumbers the surviving groups, their nested flags and the items'
 * numbers together. Nesting is walked by ReachableFrom, and NestGroup keeps it free of cycles by
 * refusing any link that would close one.
 */
#include "model/groups.h"

#include <algorithm>
#include <vector>

#include "model/item_fields.h"

namespace rivo {
namespace {

// Group numbers reachable from `start` through nested flags (not `start`
// itself unless a cycle leads back to it).
GroupFlags ReachableFrom(const Page& page, int32_t start) {
  GroupFlags reached;
  // Depth-first walk; a group is pushed only the first time it is reached, so even a cycle ends.
  std::vector<size_t> stack = {static_cast<size_t>(start)};
  const size_t count = page.groups.size();
  while (!stack.empty()) {
    const size_t g = stack.back();
    stack.pop_back();
    const GroupFlags fresh = page.groups[g].nested & ~reached;
    for (size_t n = fresh._Find_first(); n < count; n = fresh._Find_next(n)) {
      reached.set(n);
      stack.push_back(n);
    }
  }
  return reached;
}

}  // namespace

void RemoveGroups(DesignModel& model, int32_t page_index, const GroupFlags& remove) {
  if (page_index < 0 || page_index >= kMaxPages) return;
  Page& page = model.pages[static_cast<size_t>(page_index)];
  const size_t count = page.groups.size();
  // renumber maps each old number to its new one and a removed group to -1; for example, removing
  // group 1 of four gives 0, -1, 1, 2.
  std::vector<int32_t> renumber(count, -1);
  int32_t next = 0;
  for (size_t g = 0; g < count; ++g) {
    if (!remove[g]) renumber[g] = next++;
  }
  // None of the existing groups is flagged, so nothing changes.
  if (next == static_cast<int32_t>(count)) return;

  CappedVector<ItemGroup, kMaxGroups> kept;
  for (size_t g = 0; g < count; ++g) {
    if (renumber[g] < 0) continue;
    ItemGroup group = page.groups[g];
    GroupFlags nested;
    for (size_t n = 0; n < count; ++n) {
      if (group.nested[n] && renumber[n] >= 0) nested.set(static_cast<size_t>(renumber[n]));
    }
    // Each dropped nested link was counted as a member, so the count falls by the number of links
    // lost.
    group.member_count -= static_cast<int32_t>(group.nested.count() - nested.count());
    group.nested = nested;
    kept.push_back(std::move(group));
  }
  page.groups = std::move(kept);

  ForEachOwnedItem(model, page_index, [&](ItemKind kind, int32_t slot) {
    // Numbers at or past the old count are left as they are; items of a removed group get -1 from
    // the map.
    int32_t& group = *FieldsOf(model, kind, slot).group;
    if (group >= 0 && static_cast<size_t>(group) < count)
      group = renumber[static_cast<size_t>(group)];
  });
}

void RemoveGroup(DesignModel& model, int32_t page_index, int32_t group) {
  if (group < 0 || group >= kMaxGroups) return;
  GroupFlags remove;
  remove.set(static_cast<size_t>(group));
  RemoveGroups(model, page_index, remove);
}

GroupFlags NestedGroups(const Page& page, int32_t group) {
  if (group < 0 || group >= static_cast<int32_t>(page.groups.size())) return {};
  return ReachableFrom(page, group);
}

bool GroupContains(const Page& page, int32_t outer, int32_t inner) {
  const auto count = static_cast<int32_t>(page.groups.size());
  if (outer < 0 || outer >= count || inner < 0 || inner >= count) return false;
  return ReachableFrom(page, outer)[static_cast<size_t>(inner)];
}

int32_t TopmostGroupOf(const Page& page, size_t position) {
  int32_t topmost = -1;
  for (size_t g = 0; g < page.groups.size(); ++g) {
    if (!page.groups[g].members[position]) continue;
    const auto group = static_cast<int32_t>(g);
    // A group replaces the current pick only when it contains it, so among groups not nested in
    // one another the lowest number is kept.
    if (topmost < 0 || GroupContains(page, group, topmost)) topmost = group;
  }
  return topmost;
}

bool NestGroup(Page& page, int32_t outer, int32_t inner) {
  const auto count = static_cast<int32_t>(page.groups.size());
  if (outer < 0 || outer >= count || inner < 0 || inner >= count) return false;
  // If inner already reaches outer, the new link would close a cycle.
  if (outer == inner || GroupContains(page, inner, outer)) return false;
  ItemGroup& group = page.groups[static_cast<size_t>(outer)];
  // A link that already exists is accepted without being counted again.
  if (!group.nested[static_cast<size_t>(inner)]) {
    group.nested.set(static_cast<size_t>(inner));
    ++group.member_count;
  }
  return true;
}

void RebuildPageGroups(DesignModel& model, int32_t page_index) {
  Page& page = model.pages[static_cast<size_t>(page_index)];

  // Make room for every group an item names; drop numbers past the capacity.
  // The draw list holds every item of the page once it has been rebuilt.
  int32_t highest = static_cast<int32_t>(page.groups.size()) - 1;
  for (const DrawEntry& entry : page.draw) {
    int32_t& group = *FieldsOf(model, entry.kind, entry.slot).group;
    // A number below -1, or at the capacity or above, becomes -1 in the item itself.
    if (group >= kMaxGroups || group < -1) group = -1;
    highest = std::max(highest, group);
  }
  // highest starts at the last existing group, so the table can only grow here.
  page.groups.resize(static_cast<size_t>(highest + 1));
  const size_t count = page.groups.size();
  for (ItemGroup& group : page.groups) {
    group.members.reset();
    // Nested flags at or past the new count are cleared; member_count starts as the number of
    // nested groups, and the items add to it below.
    for (size_t n = count; n < kMaxGroups; ++n)
      group.nested.reset(n);
    group.member_count = static_cast<int32_t>(group.nested.count());
  }
  for (size_t position = 0; position < page.draw.size(); ++position) {
    const DrawEntry& entry = page.draw[position];
    int32_t group = *FieldsOf(model, entry.kind, entry.slot).group;
    if (group < 0) continue;
    ItemGroup& g = page.groups[static_cast<size_t>(group)];
    g.members.set(position);
    ++g.member_count;
  }

  // Groups without members go; a group that held only such groups follows.
  GroupFlags remove;
  // Repeats until a pass removes nothing, because a group that nests only empty groups becomes
  // removable only after they are flagged. For example, group 2 nesting only an item-less group 3
  // keeps count 1 in the first pass, then 1 - 1 = 0 in the next.
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t g = 0; g < count; ++g) {
      if (remove[g]) continue;
      ItemGroup& group = page.groups[g];
      const int32_t empty_nested = static_cast<int32_t>((group.nested & remove).count());
      if (group.member_count - empty_nested <= 0) {
        remove.set(g);
        changed = true;
      }
    }
  }
  if (remove.any()) RemoveGroups(model, page_index, remove);

  // Members of nested groups belong to the groups that contain them.
  std::vector<DrawFlags> direct;
  direct.reserve(page.groups.size());
  // Direct members are copied before any merging, so each group gains exactly the items of the
  // groups it reaches, whatever the loop order.
  for (const ItemGroup& group : page.groups)
    direct.push_back(group.members);
  for (size_t g = 0; g < page.groups.size(); ++g) {
    const GroupFlags inside = ReachableFrom(page, static_cast<int32_t>(g));
    for (size_t n = inside._Find_first(); n < page.groups.size(); n = inside._Find_next(n)) {
      page.groups[g].members |= direct[n];
    }
  }
}

Rect GroupBounds(const DesignModel& model, int32_t page_index, int32_t group) {
  if (page_index < 0 || page_index >= kMaxPages) return {};
  const Page& page = model.pages[static_cast<size_t>(page_index)];
  if (group < 0 || group >= static_cast<int32_t>(page.groups.size())) return {};
  const DrawFlags& members = page.groups[static_cast<size_t>(group)].members;
  Rect bounds;
  bool any = false;
  for (size_t position = 0; position < page.draw.size(); ++position) {
    if (!members[position]) continue;
    const ConstItemFields fields =
        FieldsOf(model, page.draw[position].kind, page.draw[position].slot);
    if (!fields) continue;
    const Rect& r = *fields.rect;
    if (!any) {
      bounds = r;
      any = true;
    } else {
      bounds = Rect{std::min(bounds.left, r.left), std::min(bounds.top, r.top),
                    std::max(bounds.right, r.right), std::max(bounds.bottom, r.bottom)};
    }
  }
  return bounds;
}

void RebuildGroups(DesignModel& model) {
  for (int32_t page = 0; page < model.page_count; ++page)
    RebuildPageGroups(model, page);
}

}  // namespace rivo
