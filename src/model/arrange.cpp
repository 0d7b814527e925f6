/*
 * Carries out the arrange commands on a page's selection. ArrangeEnabled gates each command by the
 * page and the size of the selection; RunArrangeCommand sends it to alignment, distribution,
 * reordering, ungrouping or merging. Alignment and distribution work on SelectedThings, so a group
 * moves as one and nothing is offset twice. Reordering permutes the draw list together with every
 * flag array indexed by draw position, and group edits keep members, nested flags and each item's
 * group field in step.
 */
#include "model/arrange.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/composite.h"
#include "model/draw_list.h"
#include "model/groups.h"
#include "model/item_fields.h"

namespace rivo {
namespace {

// One thing the selection moves: a draw entry or a whole group.
struct Thing {
  // When true, index is a group number; otherwise it is a draw position.
  bool is_group = false;
  size_t index = 0;  // draw position or group number
  // The rectangle as it was when collected; moves do not update it.
  Rect rect;
};

// The things of the selection, each once so that nothing moves twice: the
// selected entries that no selected group holds, in drawing order, then the
// selected groups that lie in no other selected group.
std::vector<Thing> SelectedThings(const DesignModel& model, int32_t page,
                                  const Selection& selection) {
  const Page& p = model.pages[static_cast<size_t>(page)];
  // Every selected group starts as outer; any group held by another selected group is then
  // dropped.
  GroupFlags outer;
  for (size_t g = 0; g < p.groups.size(); ++g) {
    if (selection.groups[g]) outer.set(g);
  }
  // A frozen copy, so that dropping a group does not change the containment checks for later
  // groups.
  const GroupFlags selected = outer;
  for (size_t g = 0; g < p.groups.size(); ++g) {
    if (!selected[g]) continue;
    const auto inner = static_cast<int32_t>(g);
    for (size_t o = 0; o < p.groups.size(); ++o) {
      const auto other = static_cast<int32_t>(o);
      // Two groups that contain each other do not drop each other, so both stay.
      if (selected[o] && GroupContains(p, other, inner) && !GroupContains(p, inner, other)) {
        outer.reset(g);
        break;
      }
    }
  }
  // Positions held by an outer group, so that those entries move only with their group.
  DrawFlags covered;
  for (size_t g = 0; g < p.groups.size(); ++g) {
    if (outer[g]) covered |= p.groups[g].members;
  }
  std::vector<Thing> things;
  for (size_t position = 0; position < p.draw.size(); ++position) {
    if (!selection.entries[position] || covered[position]) continue;
    const DrawEntry& entry = p.draw[position];
    // Entries whose kind and slot give no fields are left out.
    if (const ConstItemFields fields = FieldsOf(model, entry.kind, entry.slot)) {
      things.push_back(Thing{false, position, *fields.rect});
    }
  }
  for (size_t g = 0; g < p.groups.size(); ++g) {
    if (outer[g]) {
      things.push_back(Thing{true, g, GroupBounds(model, page, static_cast<int32_t>(g))});
    }
  }
  return things;
}

// Offsets a thing: an entry's rectangle, or the rectangle of every member
// of a group (the members of groups inside it included).
void MoveThing(DesignModel& model, int32_t page, const Thing& thing, int64_t dx, int64_t dy) {
  const Page& p = model.pages[static_cast<size_t>(page)];
  auto offset = [&](size_t position) {
    const DrawEntry& entry = p.draw[position];
    if (const ItemFields fields = FieldsOf(model, entry.kind, entry.slot)) {
      Rect& r = *fields.rect;
      // Each shifted coordinate is clamped into 32 bits.
      r = Rect{Clamp32(r.left + dx), Clamp32(r.top + dy), Clamp32(r.right + dx),
               Clamp32(r.bottom + dy)};
    }
  };
  if (!thing.is_group) {
    offset(thing.index);
    return;
  }
  // A group's member flags also cover the members of the groups nested in it, as MergeGroup builds
  // them.
  const DrawFlags& members = p.groups[thing.index].members;
  for (size_t position = 0; position < p.draw.size(); ++position) {
    if (members[position]) offset(position);
  }
}

enum class Axis { kHorizontal, kVertical };

int64_t Start(const Rect& r, Axis axis) {
  return axis == Axis::kVertical ? r.top : r.left;
}
int64_t End(const Rect& r, Axis axis) {
  return axis == Axis::kVertical ? r.bottom : r.right;
}

void MoveAlong(DesignModel& model, int32_t page, const Thing& thing, Axis axis, int64_t shift) {
  if (axis == Axis::kVertical) {
    MoveThing(model, page, thing, 0, shift);
  } else {
    MoveThing(model, page, thing, shift, 0);
  }
}

// Where an alignment puts things: at the start, centre or end of the
// reference along its axis.
enum class Edge { kStart, kCentre, kEnd };
struct Alignment {
  ArrangeCommand command;
  Axis axis;
  Edge edge;
};
constexpr Alignment kAlignments[] = {
    {ArrangeCommand::kLeftAlign, Axis::kHorizontal, Edge::kStart},
    {ArrangeCommand::kHorizontalCenter, Axis::kHorizontal, Edge::kCentre},
    {ArrangeCommand::kRightAlign, Axis::kHorizontal, Edge::kEnd},
    {ArrangeCommand::kTopAlign, Axis::kVertical, Edge::kStart},
    {ArrangeCommand::kVerticalCenter, Axis::kVertical, Edge::kCentre},
    {ArrangeCommand::kBottomAlign, Axis::kVertical, Edge::kEnd},
};

bool Align(DesignModel& model, int32_t page, Selection& selection, const Alignment& alignment) {
  if (!ArrangeEnabled(model, page, selection, alignment.command)) return false;
  const Axis axis = alignment.axis;
  // The reference is the whole selection as it was before anything moved.
  UpdateSelectionBounds(model, page, selection);
  // The reference comes from bounds taken before the loop, so earlier moves do not shift it.
  const int64_t low = Start(selection.bounds, axis);
  const int64_t high = End(selection.bounds, axis);
  bool moved = false;
  for (const Thing& thing : SelectedThings(model, page, selection)) {
    const int64_t length = End(thing.rect, axis) - Start(thing.rect, axis);
    int64_t start = low;
    // Example: low 0, high 100, length 30 gives start 50 - 15 = 35.
    if (alignment.edge == Edge::kCentre) start = (low + high) / 2 - length / 2;
    if (alignment.edge == Edge::kEnd) start = high - length;
    const int64_t shift = start - Start(thing.rect, axis);
    // A zero shift is skipped, so moved reports only real changes.
    if (shift == 0) continue;
    MoveAlong(model, page, thing, axis, shift);
    moved = true;
  }
  UpdateSelectionBounds(model, page, selection);
  return moved;
}

bool Distribute(DesignModel& model, int32_t page, Selection& selection, Axis axis) {
  const ArrangeCommand command =
      axis == Axis::kVertical ? ArrangeCommand::kVerticalArray : ArrangeCommand::kHorizontalArray;
  if (!ArrangeEnabled(model, page, selection, command)) return false;
  const std::vector<Thing> things = SelectedThings(model, page, selection);
  const size_t n = things.size();
  // The check counts things, not entries: three entries in one selected group are a single thing
  // and are not distributed.
  if (n < 3) return false;
  auto start = [&](size_t i) { return Start(things[i].rect, axis); };
  auto end = [&](size_t i) { return End(things[i].rect, axis); };
  // The anchors: the thing that ends first and the one that starts last
  // (the first met on equal values).
  size_t first = 0;
  size_t last = 0;
  for (size_t i = 1; i < n; ++i) {
    // Strict comparisons keep the earliest index on ties.
    if (end(i) < end(first)) first = i;
    if (start(i) > start(last)) last = i;
  }
  // The lengths of the things between the two anchors.
  int64_t lengths = 0;
  for (size_t i = 0; i < n; ++i) {
    if (i != first && i != last) lengths += end(i) - start(i);
  }
  // The free space is split into n - 1 gaps. Example: first ends at 10, last starts at 100, middle
  // lengths 20 and 30, n = 4: gap = (100 - 10 - 50) / 3 = 13.33.
  const double gap =
      static_cast<double>(start(last) - end(first) - lengths) / static_cast<double>(n - 1);

  std::vector<bool> placed(n, false);
  placed[first] = placed[last] = true;
  int64_t cursor = end(first);
  bool moved = false;
  for (size_t i = 1; i + 1 < n; ++i) {
    // Continuing the example: i = 1 gives a target of 10 + 13.33, truncated to 23; if the 20-long
    // thing takes it, the cursor becomes 30, and i = 2 gives 30 + 26.67, truncated to 56.
    const auto target = static_cast<int64_t>(
        std::trunc(static_cast<double>(cursor) + static_cast<double>(i) * gap));
    // The thing nearest to the place takes it.
    size_t nearest = n;
    for (size_t j = 0; j < n; ++j) {
      if (placed[j]) continue;
      // Distance is measured from the rectangle collected before any move; ties keep the earlier
      // index.
      if (nearest == n || std::llabs(start(j) - target) < std::llabs(start(nearest) - target)) {
        nearest = j;
      }
    }
    // Stops when every thing is placed, which happens when one thing is both anchors.
    if (nearest == n) break;
    placed[nearest] = true;
    const int64_t shift = target - start(nearest);
    if (shift != 0) {
      MoveAlong(model, page, things[nearest], axis, shift);
      moved = true;
    }
    // The cursor grows by each placed length, so the gaps between targets include the lengths.
    cursor += end(nearest) - start(nearest);
  }
  UpdateSelectionBounds(model, page, selection);
  return moved;
}

// Puts the page's draw entries in a new order (`order[new] = old`) and
// carries every flag array indexed by draw position along.
void PermuteDrawList(DesignModel& model, int32_t page, Selection& selection,
                     const std::vector<size_t>& order) {
  Page& p = model.pages[static_cast<size_t>(page)];
  // Bit i of the result is bit order[i] of the input.
  auto permuted = [&order](const DrawFlags& flags) {
    DrawFlags result;
    for (size_t i = 0; i < order.size(); ++i) {
      if (flags[order[i]]) result.set(i);
    }
    return result;
  };
  // A copy, so that writing the list in place never reads an entry already overwritten.
  const CappedVector<DrawEntry, kMaxDrawEntries> before = p.draw;
  for (size_t i = 0; i < order.size(); ++i)
    p.draw[i] = before[order[i]];
  for (ItemGroup& group : p.groups)
    group.members = permuted(group.members);
  selection.entries = permuted(selection.entries);
  // The layer row follows its entry; a negative row stays as it is.
  for (size_t i = 0; i < order.size(); ++i) {
    if (selection.layer_row >= 0 && order[i] == static_cast<size_t>(selection.layer_row)) {
      selection.layer_row = static_cast<int32_t>(i);
      break;
    }
  }
  // Every item's layer field is rewritten to its new draw position.
  for (size_t i = 0; i < p.draw.size(); ++i) {
    const DrawEntry& entry = p.draw[i];
    if (const ItemFields fields = FieldsOf(model, entry.kind, entry.slot)) {
      *fields.layer = static_cast<int32_t>(i);
    }
    if (entry.kind != ItemKind::kButton) continue;
    ButtonItem& button = model.buttons[static_cast<size_t>(entry.slot)];
    // A button's linked layers are draw positions, so they are permuted too and their count is
    // taken again.
    if (button.linked_layers.none()) continue;
    button.linked_layers = permuted(button.linked_layers);
    button.linked_layer_count = static_cast<int32_t>(button.linked_layers.count());
  }
}

// Moves the selected entries and the members of the selected groups to the
// top or the bottom of the drawing order. Returns whether the order changed.
enum class Towards { kTop, kBottom };
bool Reorder(DesignModel& model, int32_t page, Selection& selection, Towards towards) {
  const Page& p = model.pages[static_cast<size_t>(page)];
  // Moving means the selected entries plus every member of each selected group.
  DrawFlags moving = selection.entries;
  for (size_t g = 0; g < p.groups.size(); ++g) {
    if (selection.groups[g]) moving |= p.groups[g].members;
  }
  std::vector<size_t> order;
  order.reserve(p.draw.size());
  auto take = [&](bool moved) {
    for (size_t position = 0; position < p.draw.size(); ++position) {
      if (moving[position] == moved) order.push_back(position);
    }
  };
  // For Set Top the unmoved entries come first and the moving ones last; Set Bottom is the
  // reverse. Each part keeps its relative order. Example: 4 entries, entry 1 moving, Set Top:
  // order 0, 2, 3, 1.
  take(towards == Towards::kBottom);
  take(towards == Towards::kTop);
  bool changed = false;
  // An identity order means nothing changed, and the list is left alone.
  for (size_t i = 0; i < order.size() && !changed; ++i)
    changed = order[i] != i;
  if (changed) PermuteDrawList(model, page, selection, order);
  return changed;
}

// Whether the selection is one group that may be dissolved: not the group
// that holds a slider, panel, get back or matrix together.
bool SelectsLooseGroup(const DesignModel& model, int32_t page, const Selection& selection) {
  const Page& p = model.pages[static_cast<size_t>(page)];
  // Exactly one group must be selected.
  if (selection.groups.count() != 1) return false;
  const auto group = static_cast<int32_t>(selection.groups._Find_first());
  // A selected number beyond the page's groups is refused.
  if (group >= static_cast<int32_t>(p.groups.size())) return false;
  for (ItemKind control :
       {ItemKind::kSlider, ItemKind::kPanel, ItemKind::kGetBack, ItemKind::kMatrix}) {
    if (ControlOfGroup(model, page, group, control) >= 0) return false;
  }
  return true;
}

// The outermost group holding `group` (itself when no other group does).
int32_t OutermostGroupOf(const Page& page, int32_t group) {
  // Each pass lifts the group to any group that strictly contains it, and passes repeat until none
  // does; groups that contain each other are not lifted, so the loop ends.
  for (bool lifted = true; lifted;) {
    lifted = false;
    for (size_t o = 0; o < page.groups.size(); ++o) {
      const auto outer = static_cast<int32_t>(o);
      if (GroupContains(page, outer, group) && !GroupContains(page, group, outer)) {
        group = outer;
        lifted = true;
      }
    }
  }
  return group;
}

}  // namespace

const char* ArrangeCommandName(ArrangeCommand command) {
  // Names are listed from command number 1, so the index is number - 1; any number outside 1..13
  // gives "".
  static constexpr std::array<const char*, 13> kNames = {
      "Merge",           "Cancel Group",      "Set Top",          "Set Bottom",
      "Left Align",      "Horizontal Center", "Right Align",      "Top Align",
      "Vertical Center", "Bottom Align",      "Horizontal Array", "Vertical Array",
      "Export"};
  const auto number = static_cast<size_t>(command);
  return number >= 1 && number <= kNames.size() ? kNames[number - 1] : "";
}

bool ArrangeEnabled(const DesignModel& model, int32_t page, const Selection& selection,
                    ArrangeCommand command) {
  // An invalid page disables every command.
  if (page < 0 || page >= model.page_count) return false;
  const int32_t n = selection.count;
  switch (command) {
    case ArrangeCommand::kExport:
      return n == 1;
    case ArrangeCommand::kSetTop:
    case ArrangeCommand::kSetBottom:
      // Always enabled; with nothing selected, Reorder finds nothing to move and returns false.
      return true;
    case ArrangeCommand::kLeftAlign:
    case ArrangeCommand::kHorizontalCenter:
    case ArrangeCommand::kRightAlign:
    case ArrangeCommand::kTopAlign:
    case ArrangeCommand::kVerticalCenter:
    case ArrangeCommand::kBottomAlign:
      return n >= 2;
    case ArrangeCommand::kHorizontalArray:
    case ArrangeCommand::kVerticalArray:
      return n >= 3;
    case ArrangeCommand::kCancelGroup:
      return n == 1 && SelectsLooseGroup(model, page, selection);
    case ArrangeCommand::kMerge:
      // Merging also needs room for one more group on the page.
      return n >= 2 && !model.pages[static_cast<size_t>(page)].groups.full();
  }
  return false;
}

bool RunArrangeCommand(DesignModel& model, int32_t page, Selection& selection,
                       ArrangeCommand command) {
  // The six alignment commands are resolved through the table before the switch.
  for (const Alignment& alignment : kAlignments) {
    if (alignment.command == command) return Align(model, page, selection, alignment);
  }
  switch (command) {
    case ArrangeCommand::kMerge:
      return MergeGroup(model, page, selection);
    case ArrangeCommand::kCancelGroup:
      return CancelGroup(model, page, selection);
    case ArrangeCommand::kSetTop:
      return BringToTop(model, page, selection);
    case ArrangeCommand::kSetBottom:
      return SendToBottom(model, page, selection);
    case ArrangeCommand::kHorizontalArray:
      return Distribute(model, page, selection, Axis::kHorizontal);
    case ArrangeCommand::kVerticalArray:
      return Distribute(model, page, selection, Axis::kVertical);
    default:
      // Export writes a file: the editor's.
      return false;
  }
}

bool BringToTop(DesignModel& model, int32_t page, Selection& selection) {
  if (!ArrangeEnabled(model, page, selection, ArrangeCommand::kSetTop)) return false;
  return Reorder(model, page, selection, Towards::kTop);
}
bool SendToBottom(DesignModel& model, int32_t page, Selection& selection) {
  if (!ArrangeEnabled(model, page, selection, ArrangeCommand::kSetBottom)) return false;
  return Reorder(model, page, selection, Towards::kBottom);
}

bool CancelGroup(DesignModel& model, int32_t page, Selection& selection) {
  if (!ArrangeEnabled(model, page, selection, ArrangeCommand::kCancelGroup)) return false;
  Page& p = model.pages[static_cast<size_t>(page)];
  // ArrangeEnabled has checked that exactly one group is selected, so this is that group.
  const size_t group = selection.groups._Find_first();
  // A group that sits inside another hands its contents to that one.
  int32_t parent = -1;
  // The first group whose nested flags hold this one becomes the parent; a group at the top level
  // leaves -1.
  for (size_t o = 0; o < p.groups.size() && parent < 0; ++o) {
    if (o != group && p.groups[o].nested[group]) parent = static_cast<int32_t>(o);
  }
  DrawFlags members;
  for (size_t position = 0; position < p.draw.size(); ++position) {
    const DrawEntry& entry = p.draw[position];
    const ItemFields fields = FieldsOf(model, entry.kind, entry.slot);
    // Only items whose own group field names this group are collected; items of nested groups keep
    // their group.
    if (!fields || *fields.group != static_cast<int32_t>(group)) continue;
    members.set(position);
    // With a parent, the released items are handed to it.
    if (parent >= 0) *fields.group = parent;
  }
  GroupFlags inside = p.groups[group].nested;
  if (parent >= 0) {
    // The parent's count grows by the released items only; the nested groups are handed over by
    // NestGroup.
    p.groups[static_cast<size_t>(parent)].member_count += static_cast<int32_t>(members.count());
    for (size_t n = 0; n < p.groups.size(); ++n) {
      if (inside[n]) NestGroup(p, parent, static_cast<int32_t>(n));
    }
  }
  RemoveGroup(model, page, static_cast<int32_t>(group));
  // The groups after the removed one moved down a number.
  EraseFlag(inside, group);
  // The released items and the freed inner groups become the selection, so the same things stay
  // selected.
  selection.entries = members;
  selection.groups = inside;
  selection.group = -1;
  selection.ClearKinds();
  UpdateSelectionBounds(model, page, selection);
  return true;
}

bool MergeGroup(DesignModel& model, int32_t page, Selection& selection) {
  if (!ArrangeEnabled(model, page, selection, ArrangeCommand::kMerge)) return false;
  Page& p = model.pages[static_cast<size_t>(page)];
  const size_t count = p.groups.size();
  DrawFlags direct;
  GroupFlags parts;
  for (size_t position = 0; position < p.draw.size(); ++position) {
    if (!selection.entries[position]) continue;
    // An entry already in a group adds its holder group instead of itself.
    const int32_t holder = TopmostGroupOf(p, position);
    if (holder < 0) {
      direct.set(position);
    } else {
      parts.set(static_cast<size_t>(holder));
    }
  }
  for (size_t g = 0; g < count; ++g) {
    if (selection.groups[g]) {
      // A selected group adds its outermost group, so merging a nested group takes the whole tree
      // it sits in.
      parts.set(static_cast<size_t>(OutermostGroupOf(p, static_cast<int32_t>(g))));
    }
  }
  // One thing alone is no merge.
  if (direct.count() + parts.count() < 2) return false;

  // The new group's number is the current count, which is its index after push_back.
  const auto number = static_cast<int32_t>(count);
  ItemGroup merged;
  merged.members = direct;
  merged.nested = parts;
  // Each loose item and each part group counts once.
  merged.member_count = static_cast<int32_t>(direct.count() + parts.count());
  for (size_t g = 0; g < count; ++g) {
    if (parts[g]) merged.members |= p.groups[g].members;
  }
  for (size_t position = 0; position < p.draw.size(); ++position) {
    if (!direct[position]) continue;
    const DrawEntry& entry = p.draw[position];
    // Only loose items get the new number; part groups keep theirs and are linked through nested.
    if (const ItemFields fields = FieldsOf(model, entry.kind, entry.slot)) *fields.group = number;
  }
  p.groups.push_back(std::move(merged));

  selection.entries.reset();
  selection.groups.reset();
  // The selection becomes the new group alone.
  selection.groups.set(count);
  selection.group = number;
  selection.ClearKinds();
  // The merged group is then moved to the end of the draw order; the merge reports success even if
  // that order did not change.
  Reorder(model, page, selection, Towards::kTop);
  UpdateSelectionBounds(model, page, selection);
  return true;
}

}  // namespace rivo
