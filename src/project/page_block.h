#pragma once

#include <cstdint>
#include <string_view>

#include "project/item_io.h"

namespace rivo {

// Sets every item's layer on `page` to its draw position (-1 when it is not
// in the draw list), so a page's layers are written as 0 .. count - 1.
void RefreshLayers(DesignModel& model, int32_t page);

// What the writers take as given on `page`, brought up to date before it is
// written: the layers refreshed, and the command slots of both states of
// every button closed up (slots without data go, the others keep their
// order).
void PreparePageForWriting(DesignModel& model, int32_t page);

// "ItemGroup=n,m,..." lines: one per group with nested groups.
void WriteItemGroupLines(BlockWriter& out, const Page& page);

// Reads an "ItemGroup=" value: nests groups m, ... in group n, each shifted
// by `group_offset`. Links outside the group capacity or forming a cycle are
// dropped and reported.
void ReadItemGroupValue(std::string_view value, Page& page, int32_t group_offset,
                        ReadReport& report);

// The items of the writer's page in file order: rectangles, texts, buttons,
// sliders, signals, panels, lists, get backs, matrices, each in slot order,
// sub-items of composites inside their composites.
void WritePageItems(ItemWriter& writer);

// "Page{", ID, Name, ItemGroup lines, the items, "}".
void WritePageBlock(ItemWriter& writer);

// Reads the body of a "Page{" block. The page index is `page` when it is not
// -1, else the block's ID line (an ID that cannot name an ordinary page
// takes the next free page). Returns the page read into, or -1 when the
// design has no room for another page (its blocks are then read and dropped).
int32_t ReadPageBody(LineSource& source, ItemReader& reader, int32_t page);

}  // namespace rivo
