/*
 * Lays out, paints and handles presses for a scrolling list of the shown page's draw-list entries.
 * Rows are fixed-height bands under a header of the same height. LayerListScreenful counts how
 * many rows fit, and LayerRow places the k-th shown row. Painting, target listing and pressing all
 * walk the same window of entries starting at `first`, so they agree on which entry each row
 * holds. A press either pages `first` from the header's ends, or clears the selection and selects
 * the entry under the row.
 */
#include "editor/layer_list.h"

#include <algorithm>
#include <string>

#include "editor/page_list_parts.h"
#include "model/item_fields.h"
#include "ui/theme.h"

namespace rivo {
namespace {

// How many groups hold the entry: the members of a nested group are members
// of every group around it too.
int Nesting(const Page& page, size_t position) {
  int depth = 0;
  for (const ItemGroup& group : page.groups) {
    // `members` is indexed by draw-list position, so each group whose flag is set at this position
    // adds one level.
    if (group.members[position]) ++depth;
  }
  return depth;
}

}  // namespace

int LayerListScreenful(const Rect& list) {
  // The header height also serves as the row height. The clamp to 1 keeps at least one row, and a
  // paging step of at least one, in a list shorter than two rows. With a row height of 22, a
  // 200-pixel list gives (200 - 22) / 22 = 8 rows.
  return std::max((list.Height() - kListHeaderHeight) / kListHeaderHeight, 1);
}

Rect LayerRow(const Rect& list, int k) {
  // Row 0 starts one row below the list's top, just under the header. A row may reach past
  // `list.bottom`; callers trim it by intersection or by clipping.
  const int top = list.top + kListHeaderHeight * (k + 1);
  return Rect{list.left, top, list.right, top + kListHeaderHeight};
}

Colour LayerKindColour(ItemKind kind) {
  switch (kind) {
    case ItemKind::kRectangle:
      return Rgb(192, 0, 0);
    case ItemKind::kText:
      return Rgb(255, 192, 0);
    case ItemKind::kButton:
      return Rgb(255, 255, 0);
    case ItemKind::kSlider:
      return Rgb(146, 208, 80);
    case ItemKind::kSignal:
      return Rgb(0, 176, 80);
    case ItemKind::kPanel:
      return Rgb(0, 176, 240);
    case ItemKind::kList:
      return Rgb(0, 112, 192);
    case ItemKind::kGetBack:
      return Rgb(0, 32, 255);
    case ItemKind::kMatrix:
      return Rgb(112, 48, 160);
    case ItemKind::kNone:
      break;
  }
  return theme::kSecondary;
}

void ListLayerTargets(TargetList& targets, const DesignModel& model, int32_t shown,
                      const Rect& list, int32_t first) {
  const Page& page = model.pages[static_cast<size_t>(shown)];
  const auto count = static_cast<int32_t>(page.draw.size());
  const int screenful = LayerListScreenful(list);
  // Stops at a screenful or at the end of the draw list, so a `first` near the end shows fewer
  // rows.
  for (int k = 0; k < screenful && first + k < count; ++k) {
    const auto position = static_cast<size_t>(first + k);
    const Rect row = Intersection(LayerRow(list, k), list);
    // Each row is added twice, once under its index and once under its kind's untranslated name.
    // Two rows of the same kind therefore share a kind target name.
    targets.Add("list", std::to_string(position), row);
    targets.Add("list", KindName(page.draw[position].kind), row);
  }
}

void PaintLayerList(PaintContext& context, const DesignModel& model, int32_t shown,
                    const Selection& selection, const Rect& list, int32_t first) {
  Painter& painter = context.painter;
  const Page& page = model.pages[static_cast<size_t>(shown)];
  const auto count = static_cast<int32_t>(page.draw.size());
  const int screenful = LayerListScreenful(list);
  // The back arrow is active while entries lie above `first`, and the forward arrow while entries
  // lie past this screenful.
  PaintListFrame(context, list, CountedCaption(context, "Layer", count), first > 0,
                 first + screenful < count);
  // The saver restores the clip when the function returns. The clip below cuts off any row that
  // reaches past the list's bottom.
  PainterStateSaver saved(painter);
  painter.ClipTo(list);
  const FontStyle font{context.InterfaceFace(), 15, 0, false};
  for (int k = 0; k < screenful && first + k < count; ++k) {
    const auto position = static_cast<size_t>(first + k);
    const DrawEntry& entry = page.draw[position];
    const Rect row = LayerRow(list, k);
    // Each enclosing group moves the bar, the name and the selection frame 8 pixels to the right.
    const int indent = 8 * Nesting(page, position);
    const Colour ink = entry.hidden ? theme::kDisabledText : theme::kText;
    // Right-anchoring at 40 pixels lines up index numbers of different widths.
    painter.Text(std::to_string(position), Point{list.left + 40, row.top + 3},
                 TextAnchor::kRightTop, font, ink);
    const int bar = list.left + 50 + indent;
    painter.FillRect(Rect{bar, row.top + 3, bar + 6, row.top + 18}, LayerKindColour(entry.kind));
    painter.Text(context.Tr(KindName(entry.kind)), Point{bar + 12, row.top + 3},
                 TextAnchor::kLeftTop, font, ink);
    // A row is framed when its entry is in the selection, or when it is the row last pressed. The
    // second case keeps the row framed even when the press selected its outer group rather than
    // the entry.
    if (selection.entries[position] || selection.layer_row == static_cast<int32_t>(position)) {
      painter.FrameRect(Rect{bar - 4, row.top, bar - 4 + 118, row.top + 21},
                        context.settings.selection);
    }
  }
}

bool PressLayerList(const DesignModel& model, int32_t page, Selection& selection, const Rect& list,
                    int32_t& first, Point at) {
  // A press outside the list returns false, leaving it to other handlers.
  if (!list.Contains(at)) return false;
  const auto count = static_cast<int32_t>(model.pages[static_cast<size_t>(page)].draw.size());
  const int screenful = LayerListScreenful(list);
  if (OnHeaderBack(list, at)) {
    // Paging back clamps at 0. Paging forward moves only when the next screenful holds at least
    // one entry, so `first` never passes the last entry.
    first = std::max(first - screenful, 0);
    return true;
  }
  if (OnHeaderForward(list, at)) {
    if (first + screenful < count) first += screenful;
    return true;
  }
  // Presses on the rest of the header are taken but do nothing.
  if (ListHeader(list).Contains(at)) return true;
  // Subtracting the list's top and dividing by the row height counts rows from the header, and the
  // -1 skips the header. With a row height of 22, a press 50 pixels below the top gives 50 / 22 -
  // 1 = 1, the second shown row.
  const int k = (at.y - list.top) / kListHeaderHeight - 1;
  const int32_t position = first + k;
  // A press below the last shown row is still taken, with no change.
  if (k >= screenful || position >= count) return true;
  // The old selection is cleared before the pressed entry is selected. The bounds are recomputed
  // last because they depend on the new selection.
  selection.Clear();
  selection.layer_row = position;
  SelectDrawEntry(model.pages[static_cast<size_t>(page)], static_cast<size_t>(position),
                  selection);
  UpdateSelectionBounds(model, page, selection);
  return true;
}

}  // namespace rivo
