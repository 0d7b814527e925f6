#pragma once

#include <cstdint>
#include <string>

#include "model/design_model.h"

namespace rivo {

// Page indexes live in several records: every button's page switch, the
// page field of the items that keep one, and every user's page rights. These
// operations move pages and keep all of them pointing at the same pages.

// Swaps two ordinary pages (moving a page up or down). Page switches, the
// items' page fields and the users' page rights follow their pages.
bool SwapPages(DesignModel& model, int32_t a, int32_t b);

// Makes room for a new page at `index` (1 .. page count): later pages, the
// references to them and the users' rights move up one; the new page is
// reset from the page template, visible only to the first user. The page
// count grows. False when the design already has every page.
bool InsertPage(DesignModel& model, int32_t index);

// Deletes ordinary page `index` with its items: page switches to it become 0,
// later pages and every reference to them move down one, users' rights move
// with the pages. The page count shrinks.
bool RemovePage(DesignModel& model, int32_t index);

// Every list in use with page switching gets one row per ordinary page, named
// by the page, the first row selected.
void RefreshPageSwitchLists(DesignModel& model);

}  // namespace rivo
