#pragma once

#include <cstdint>
#include <string>

#include "model/design_model.h"

namespace rivo {

// Copies made by a Ctrl-drag.

// Copies group `group` of `page`, the groups nested in it and all their
// entries on top of the page under new group numbers; a copied panel is
// named with "(" + `copy_word` + ")" after its name and linked to no node,
// and links between the copied items (linked layers, search boxes) point at
// the copies. Returns the copy's number, or -1 with nothing made when the
// page would reach 512 groups or 1024 entries or a pool lacks a free slot
// for one of the entries.
int32_t DuplicateGroup(DesignModel& model, int32_t page, int32_t group,
                       const std::string& copy_word);

// Makes a copy of item (kind, slot) the tool template of its kind, moved to
// the design's origin, so the tool creates copies of it.
void TakeAsTemplate(ItemTemplates& tools, const DesignModel& model, ItemKind kind, int32_t slot);

}  // namespace rivo
