#pragma once

#include <string>

#include "model/selection.h"
#include "platform/file_result.h"
#include "project/item_io.h"

namespace rivo {

inline constexpr const char* kClipboardItemFile = "ctrl+V.itm";

// The exports write the page as the project save would, settled
// (PreparePageForWriting) on a copy: the design itself stays as it is. A
// failure names the file and why.

// Writes page `page` as a page file (one "Page" block).
FileResult ExportPage(const std::string& path, const DesignModel& model, const ProjectEnv& env,
                      int32_t page);

// Replaces the items of `target` (an existing page) by the first page of a
// page file; the page keeps its index and takes the file's name. Changes
// nothing, and says why, when the file cannot be read, holds no page or is
// damaged.
FileResult ImportPage(const std::string& path, DesignModel& model, const ProjectEnv& env,
                      int32_t target, bool new_uuids, ReadReport& report);

// Replaces the items of page `target` by a copy of page `source` with new
// UUIDs, as exporting the source and importing the file would, but without
// a file: the copy cannot fail half-way. The target takes the source's name.
void CopyPageContents(DesignModel& model, const ProjectEnv& env, int32_t source, int32_t target);

// Whether the selection of `page` holds what an item file can carry: a
// group, or an item written by itself (not a part of a control).
bool SelectionExports(const DesignModel& model, int32_t page, const Selection& selection);

// Writes the selection of `page` as an item file: the selected group with
// its nested groups renumbered from 0 and its items with layers 0, 1, 2,
// ..., or else the selected item of the kind last picked. Fails without
// writing when nothing is selected.
FileResult ExportItems(const std::string& path, const DesignModel& model, const ProjectEnv& env,
                       int32_t page, const Selection& selection);

// Adds the items and groups of an item file on top of `page`, their layers
// and groups shifted past the page's own. Changes nothing, and says why, when
// the file cannot be read or is damaged.
FileResult ImportItems(const std::string& path, DesignModel& model, const ProjectEnv& env,
                       int32_t page, bool new_uuids, ReadReport& report);

}  // namespace rivo
