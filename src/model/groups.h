#pragma once

#include <cstdint>

#include "model/design_model.h"

namespace rivo {

// Removes the groups flagged in `remove` from a page at once: later groups
// move down, the nested-group flags of the remaining groups close the gaps,
// items of a removed group get group -1 and items of a later group the new
// number.
void RemoveGroups(DesignModel& model, int32_t page, const GroupFlags& remove);

// The same for one group: dissolving a group ("Cancel Group") and deleting it.
void RemoveGroup(DesignModel& model, int32_t page, int32_t group);

// The outermost group holding the draw entry at `position`, or -1.
int32_t TopmostGroupOf(const Page& page, size_t position);

// The groups lying inside `group`, directly or through nested groups.
GroupFlags NestedGroups(const Page& page, int32_t group);

// True when `inner` lies inside `outer`, directly or through nested groups.
bool GroupContains(const Page& page, int32_t outer, int32_t inner);

// Nests group `inner` inside group `outer` (both below the page's group
// count). A link that would make a group contain itself is refused, so
// nothing that walks the nesting can loop. Returns whether the link stands.
bool NestGroup(Page& page, int32_t outer, int32_t inner);

// The union of the design rectangles of a group's members; empty when the
// group has none.
Rect GroupBounds(const DesignModel& model, int32_t page, int32_t group);

// Rebuilds every page's groups after a load, from the items' group numbers
// and the nested-group flags: member flags set at the items' draw positions,
// groups left without members or nested groups removed, and the members of
// nested groups added to the groups that contain them. Item group numbers
// beyond the page's groups (up to the capacity) make room for those groups;
// numbers at or above the capacity become -1.
void RebuildGroups(DesignModel& model);
void RebuildPageGroups(DesignModel& model, int32_t page);

}  // namespace rivo
