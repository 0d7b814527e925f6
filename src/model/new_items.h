#pragma once

#include <cstdint>
#include <string>

#include "model/design_model.h"
#include "model/selection.h"
#include "platform/geometry.h"

namespace rivo {

// Creating items on a page, as the toolbox and a Ctrl-drag do.

// Makes (kind, slot), already filled, an item of `page` in `group` on top of
// its draw list: its UUID, layer, group and page, the page's ownership.
void AppendItem(DesignModel& model, int32_t page, ItemKind kind, int32_t slot, int32_t group,
                bool hidden);

// The most draw entries a page may hold before an item of `kind` with its
// companions is created (1023 before a single item).
int32_t DrawRoomBefore(ItemKind kind);

// Creates an item of `kind` from `tools` (the editor's tool templates) with
// its centre on `centre` (design units), kept within the limits of its kind
// and then cut to the design area, on top of `page`. A Slider gets a hidden
// value caption and a knob, a "Get Back" a hidden value caption, a Panel a
// tool bar and a title named `panel_name`, a Matrix a tool bar and its
// button; an item with companions is grouped with them in a new group. The
// new item, or its group, becomes the selection. A text made while the Text
// tool holds the design's own template (a new Text, a caption, a title) is
// in the project's font. The tool template of the
// kind goes back to the design's template, except the Text's. Returns false,
// with nothing changed, when a pool has no free slot, the draw list no room
// or, for an item with companions, the page already has every group.
bool PlaceNewItem(DesignModel& model, int32_t page, ItemKind kind, Point centre,
                  ItemTemplates& tools, const std::string& panel_name, Selection& selection);

}  // namespace rivo
