/*
 * Keeps every stored page index in step when pages are swapped, inserted or removed. The pages
 * table, the page switches of buttons in use, the page fields of items in use and each user's page
 * rights all get the same shift. Page 0 is never moved, because only indexes 1 to page_count - 1
 * are ordinary. References are renumbered before the pages table is rotated.
 */
#include "model/page_order.h"

#include <algorithm>

#include "model/item_fields.h"

namespace rivo {
namespace {

// Calls `change(page_field)` for the page field of every item in use.
template <class Change>
void ForEachPageField(DesignModel& model, Change&& change) {
  for (ItemKind kind : kItemKinds) {
    for (int32_t slot = 0; slot < PoolCapacity(kind); ++slot) {
      ItemFields fields = FieldsOf(model, kind, slot);
      // Skips free slots (uuid -1) and kinds whose fields give no page pointer.
      if (fields.page && *fields.uuid != -1) change(*fields.page);
    }
  }
}

void SetPageFieldsOfPage(DesignModel& model, int32_t page) {
  ForEachOwnedItem(model, page, [&](ItemKind kind, int32_t slot) {
    // Runs after the swap: the owned lists have traded places with their page records, so the
    // items now listed under `page` take that number.
    if (int32_t* field = FieldsOf(model, kind, slot).page) *field = page;
  });
}

bool IsOrdinaryPage(const DesignModel& model, int32_t page) {
  return page >= 1 && page < model.page_count;
}

}  // namespace

bool SwapPages(DesignModel& model, int32_t a, int32_t b) {
  if (!IsOrdinaryPage(model, a) || !IsOrdinaryPage(model, b) || a == b) return false;
  std::swap(model.pages[static_cast<size_t>(a)], model.pages[static_cast<size_t>(b)]);
  for (ButtonItem& button : model.buttons) {
    if (button.uuid == -1) continue;
    if (button.page_switch == a) {
      button.page_switch = b;
    } else if (button.page_switch == b) {
      button.page_switch = a;
    }
  }
  SetPageFieldsOfPage(model, a);
  SetPageFieldsOfPage(model, b);
  // A user keeps the pages they were allowed, wherever those pages go.
  for (UserDef& user : model.users) {
    const bool right_a = user.pages[static_cast<size_t>(a)];
    user.pages[static_cast<size_t>(a)] = user.pages[static_cast<size_t>(b)];
    user.pages[static_cast<size_t>(b)] = right_a;
  }
  return true;
}

bool InsertPage(DesignModel& model, int32_t index) {
  if (model.page_count >= kMaxPages || index < 1 || index > model.page_count) return false;
  for (ButtonItem& button : model.buttons) {
    if (button.uuid != -1 && button.page_switch >= index) ++button.page_switch;
  }
  ForEachPageField(model, [index](int32_t& page) {
    if (page >= index) ++page;
  });
  auto first = model.pages.begin() + index;
  auto last = model.pages.begin() + model.page_count;
  // Moves the spare record at pages[page_count] to `index` and shifts the rest up one. With
  // page_count 4 and index 2, pages 2 and 3 go to 3 and 4, and the template then overwrites slot
  // 2.
  std::rotate(first, last, last + 1);
  model.pages[static_cast<size_t>(index)] = model.templates.page;
  for (size_t u = 0; u < model.users.size(); ++u) {
    auto& pages = model.users[u].pages;
    // Copies from the top down, so no right is overwritten before it moves.
    for (int32_t p = model.page_count; p > index; --p) {
      pages[static_cast<size_t>(p)] = pages[static_cast<size_t>(p - 1)];
    }
    // Only user 0 gets the new page; every other user starts without it.
    pages[static_cast<size_t>(index)] = u == 0;
  }
  ++model.page_count;
  return true;
}

bool RemovePage(DesignModel& model, int32_t index) {
  if (!IsOrdinaryPage(model, index)) return false;
  for (ButtonItem& button : model.buttons) {
    if (button.uuid == -1) continue;
    if (button.page_switch == index) {
      // A switch to the deleted page falls back to page 0, which is never removed.
      button.page_switch = 0;
    } else if (button.page_switch > index) {
      --button.page_switch;
    }
  }
  ForEachPageField(model, [index](int32_t& page) {
    if (page > index) --page;
  });
  // The page record goes away with its draw list and groups; its items are
  // freed and its panels leave the users' rights.
  ForEachOwnedItem(model, index, [&](ItemKind kind, int32_t slot) {
    // A panel's slot is also its index into each user's panel_rights, so freeing the panel clears
    // that right for everyone.
    if (kind == ItemKind::kPanel) {
      for (UserDef& user : model.users)
        user.panel_rights[static_cast<size_t>(slot)] = 0;
    }
    ResetSlot(model, kind, slot);
  });

  auto first = model.pages.begin() + index;
  auto last = model.pages.begin() + model.page_count;
  // Rotates the deleted record to place page_count - 1, where the template resets it. With
  // page_count 5 and index 2, pages 3 and 4 become 2 and 3.
  std::rotate(first, first + 1, last);
  model.pages[static_cast<size_t>(model.page_count - 1)] = model.templates.page;
  for (UserDef& user : model.users) {
    for (int32_t p = index; p + 1 < model.page_count; ++p) {
      user.pages[static_cast<size_t>(p)] = user.pages[static_cast<size_t>(p + 1)];
    }
    user.pages[static_cast<size_t>(model.page_count - 1)] = false;
  }
  --model.page_count;
  return true;
}

void RefreshPageSwitchLists(DesignModel& model) {
  for (ListItem& list : model.lists) {
    if (list.uuid == -1 || !list.page_switch) continue;
    list.rows.clear();
    // Rows start at page 1, so row r names page r + 1.
    for (int32_t p = 1; p < model.page_count; ++p) {
      list.rows.push_back(ListEntry{model.pages[static_cast<size_t>(p)].name, {}});
    }
    list.selected_row = 0;
  }
}

}  // namespace rivo
