/*
 * Keeps the canvas links: buttons to the draw entries they show, and rectangles used as search
 * boxes. A press gets its new state from StateAfterPress; ApplyButtonState then releases the rest
 * of the button's link group on every page before it shows or hides the button's own linked
 * layers.
 */
#include "model/links.h"

#include "model/composite.h"
#include "model/draw_list.h"
#include "model/groups.h"
#include "model/item_fields.h"

namespace rivo {
namespace {

// Puts every button of link group `link` but `pushed` back to normal and
// hides its linked layers. A group spans the pages: the global page's
// buttons show under every page, and a group may reach from page to page.
void ReleaseLinkGroup(DesignModel& model, int32_t link, int32_t pushed) {
  // Every page is walked, not only the pressed button's, because a link group may span pages; each
  // other member goes to state 0 and its layers hide on the page that owns it.
  for (int32_t page = 0; page < model.page_count; ++page) {
    ForEachOwnedItem(model, page, [&](ItemKind kind, int32_t other) {
      if (kind != ItemKind::kButton || other == pushed) return;
      ButtonItem& linked = model.buttons[static_cast<size_t>(other)];
      if (linked.link != link) return;
      linked.default_state = 0;
      ShowLinkedLayers(model, page, linked, false);
    });
  }
}

}  // namespace

void LinkLayers(DesignModel& model, int32_t page, int32_t button, int32_t target) {
  if (page < 0 || page >= model.page_count) return;
  const Page& p = model.pages[static_cast<size_t>(page)];
  if (target < 0 || target >= static_cast<int32_t>(p.draw.size())) return;
  DrawFlags added;
  // A target inside a group brings in every member of the outermost group, so linking one piece of
  // a grouped picture links all of it.
  const int32_t group = TopmostGroupOf(p, static_cast<size_t>(target));
  if (group >= 0) {
    added = p.groups[static_cast<size_t>(group)].members;
  } else {
    added.set(static_cast<size_t>(target));
  }
  const int32_t own = DrawIndexOf(model, page, ItemKind::kButton, button);
  // The button's own entry is dropped so that pressing it never hides or shows the button itself.
  if (own >= 0) added.reset(static_cast<size_t>(own));
  ButtonItem& b = model.buttons[static_cast<size_t>(button)];
  b.linked_layers |= added;
  // The count is taken from the flags rather than added to, so entries that were already linked
  // are not counted twice.
  b.linked_layer_count = static_cast<int32_t>(b.linked_layers.count());
}

void LinkSearchBox(DesignModel& model, int32_t rect, int32_t uuid) {
  RectItem& r = model.rects[static_cast<size_t>(rect)];
  r.link_uuid = uuid;
  r.picture_box_port = 0;
}

void ShowLinkedLayers(DesignModel& model, int32_t page, const ButtonItem& button, bool shown) {
  ShowEntries(model, page, button.linked_layers, shown);
}

int32_t StateAfterPress(const ButtonItem& button, Point point, PressRules rules) {
  const Rect& r = button.rect;
  const bool panel = rules == PressRules::kPanel;
  switch (button.mode) {
    case kButtonToggle:
      // Example: a toggle in state 1 goes to 0 in the preview, but on a panel with link 3 it stays
      // 1.
      return (panel && button.link != -1) || button.default_state == 0 ? 1 : 0;
    case kButtonClick:
      return panel ? 1 : button.default_state;
    case kButtonLeftRight:
      // Example: left 100 and right 200 give a midpoint of 150; a press at x 150 or more pushes
      // (1), and one left of it returns 0.
      return point.x >= (r.left + r.right) / 2 ? 1 : 0;
    case kButtonUpDown:
      return point.y >= (r.top + r.bottom) / 2 ? 1 : 0;
    default:
      return button.default_state;
  }
}

void TryButtonInDesign(DesignModel& model, int32_t page, int32_t slot, Point point) {
  if (page < 0 || page >= model.page_count) return;
  ButtonItem& button = model.buttons[static_cast<size_t>(slot)];
  button.default_state = StateAfterPress(button, point, PressRules::kPreview);
  ApplyButtonState(model, page, slot);
}

void ApplyButtonState(DesignModel& model, int32_t page, int32_t slot) {
  if (page < 0 || page >= model.page_count) return;
  const ButtonItem& button = model.buttons[static_cast<size_t>(slot)];
  const bool pushed = button.default_state == 1;
  // Releasing the group first means a layer linked both to this button and to another member ends
  // up shown.
  if (pushed && button.link != -1) ReleaseLinkGroup(model, button.link, slot);
  if (button.linked_layers.any()) ShowLinkedLayers(model, page, button, pushed);
}

}  // namespace rivo
