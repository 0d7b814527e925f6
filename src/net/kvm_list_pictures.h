#pragma once

#include <string>

#include "model/design_model.h"
#include "model/translation.h"
#include "platform/code_page.h"
#include "platform/geometry.h"

namespace rivo {

// The sheets a KVM seat draws its on-screen menus from. The seat renders no
// text itself: it cuts glyphs, prompts, buttons, icons and the names of
// everything it can switch to out of these pictures by fixed positions, so
// every position, size and colour below is part of what the seat expects.
inline constexpr int kKvmSheetWidth = 1920;
inline constexpr int kKvmSheetHeight = 1080;

// The name cells of the main area: 7 columns of 21 rows, numbered down each
// column, 147 to a sheet.
inline constexpr int kKvmCellWidth = 220;
inline constexpr int kKvmCellHeight = 48;
inline constexpr int kKvmCellRows = 21;
inline constexpr int kKvmCellColumns = 7;
inline constexpr int kKvmCellsPerSheet = kKvmCellRows * kKvmCellColumns;
inline constexpr int kKvmCellAreaTop = 48;

// Earlier runs may have left this many sheets (0 .. 63) behind.
inline constexpr int kKvmMaxSheets = 64;

// The top-left corner of name cell `cell` (0 .. 146) of a sheet.
Point KvmCellOrigin(int cell);

// Sheet `sheet` of the set whose first sheet is `first_sheet_path`: sheet 0
// is that path itself, sheet n >= 1 is the path without its last four
// characters (the ".jpg") followed by "_n.jpg" ("kvm_list.jpg" ->
// "kvm_list_1.jpg").
std::string KvmListSheetPath(const std::string& first_sheet_path, int sheet);

// What the sheets are drawn from.
struct KvmListSources {
  const DesignModel& model;
  // The prompts and button labels pass through it; its texts, like every
  // name of the design, are bytes of the workstation code page.
  const TranslationTable& translation;
  const CodePage& code_page;
  // The interface face in UTF-8; empty means the translated "Arial", the
  // face of the main window.
  std::string interface_face;
};

// Draws the list pictures of `sources` and saves them as JPEG sheets, the
// first at `first_sheet_path`, removing the sheets of an earlier run first.
// Returns the number of sheets written: at least 1, or 0 when a sheet could
// not be saved, which the publish sequence reports as a failed publication
// (the seats would cut names from a missing or stale picture).
int BuildKvmListPictures(const std::string& first_sheet_path, const KvmListSources& sources);

}  // namespace rivo
