/*
 * Turns the rectangle a drag ends with into stored rectangles. WriteBack sends a single item to
 * WriteBackItem and a group to WriteBackGroup. Both first hold the dragged edges to MinimumSize
 * through KeepMinimum, and that size comes from tool-bar buttons, list buttons or a panel title. A
 * group's members are mapped from the old group bounds by MapMember and then each is stored
 * through WriteBackItem as a move, so no limit is applied twice. Per kind, a text keeps its depth,
 * a matrix button follows its matrix and a list refits its rows.
 */
#include "editor/write_back.h"

#include <algorithm>
#include <climits>

#include "model/composite.h"
#include "model/draw_list.h"
#include "model/item_fields.h"
#include "model/links.h"
#include "model/list_layout.h"

namespace rivo {
namespace {

// kNoHandle marks a move rather than a resize.
bool Moving(int32_t handle) {
  return handle == kNoHandle;
}

const PanelItem* PanelOf(const DesignModel& model, int32_t page, int32_t group) {
  const int32_t slot = ControlOfGroup(model, page, group, ItemKind::kPanel);
  return slot >= 0 ? &model.panels[static_cast<size_t>(slot)] : nullptr;
}

const MatrixItem* MatrixOf(const DesignModel& model, int32_t page, int32_t group) {
  const int32_t slot = ControlOfGroup(model, page, group, ItemKind::kMatrix);
  return slot >= 0 ? &model.matrices[static_cast<size_t>(slot)] : nullptr;
}

// A tool bar background keeps room for its owner's buttons.
Size ToolBarMinimum(const DesignModel& model, int32_t page, const RectItem& rect) {
  // The owner is found through the group of the rectangle's fill: a panel first, then a matrix.
  if (const PanelItem* panel = PanelOf(model, page, rect.fill.group)) {
    if (!panel->features[kFeatureToolBar]) return Size{};
    const int32_t n = ToolBarButtonCount(*panel);
    const int32_t mode = panel->tool_bar.mode;
    // Modes 1 and 2 need 40 wide and 50 high per button (3 buttons: 40×150); modes 3 and 4 need 50
    // wide per button and 40 high; any other mode has no limit.
    if (mode == 1 || mode == 2) return Size{40, 50 * n};
    if (mode == 3 || mode == 4) return Size{50 * n, 40};
  } else if (const MatrixItem* matrix = MatrixOf(model, page, rect.fill.group)) {
    // A matrix's tool bar always needs 50 of width per button and 40 of height.
    if (matrix->tool_bar_enabled) return Size{50 * ToolBarButtonCount(*matrix), 40};
  }
  return Size{};
}

// A panel keeps room beside its tool bar for the bar's buttons.
Size PanelMinimum(const PanelItem& panel) {
  if (!panel.features[kFeatureToolBar]) return Size{};
  const int32_t n = ToolBarButtonCount(panel);
  const int32_t mode = panel.tool_bar.mode;
  if (mode == 3 || mode == 4) return Size{50 * n, 0};
  // Modes 1 and 2 need 200 of width and 50 of height per button; modes 3 and 4 limit only the
  // width.
  if (mode == 1 || mode == 2) return Size{200, 50 * n};
  return Size{};
}

// A text's box in a resize: the extent across the text from `r`, its own
// depth from `kept`, since the depth follows the text's height.
Rect AcrossText(const TextItem& text, const Rect& kept, const Rect& r) {
  Rect placed = kept;
  // At 0 or 180 degrees the width comes from r; at any other angle the height does, and the other
  // extent stays as kept.
  if (text.angle == 0 || text.angle == 180) {
    placed.left = r.left;
    placed.right = r.right;
  } else {
    placed.top = r.top;
    placed.bottom = r.bottom;
  }
  return placed;
}

}  // namespace

Size MinimumSize(const DesignModel& model, int32_t page, ItemKind kind, int32_t slot) {
  // An unknown kind or slot has no limit.
  if (!FieldsOf(model, kind, slot)) return Size{};
  const auto s = static_cast<size_t>(slot);
  switch (kind) {
    case ItemKind::kRectangle:
      return ToolBarMinimum(model, page, model.rects[s]);
    case ItemKind::kText:
      // A text gets the title depth only when its group holds a panel.
      return PanelOf(model, page, model.texts[s].group) ? Size{0, kPanelTitleDepth} : Size{};
    case ItemKind::kPanel:
      return PanelMinimum(model.panels[s]);
    case ItemKind::kList:
      return model.lists[s].button_enabled ? Size{kButtonListWidth, 0} : Size{};
    case ItemKind::kNone:
    case ItemKind::kButton:
    case ItemKind::kSlider:
    case ItemKind::kSignal:
    case ItemKind::kGetBack:
    case ItemKind::kMatrix:
      break;
  }
  return Size{};
}

void KeepMinimum(Rect& r, int32_t handle, Size minimum) {
  if (minimum.width > 0) {
    // AddClamped keeps the subtraction from overflowing. Example: right 100, minimum width 50,
    // left dragged to 80: left becomes min(80, 50) = 50.
    if (handle & kHandleLeft) r.left = std::min(r.left, AddClamped(r.right, -minimum.width));
    if (handle & kHandleRight) r.right = std::max(r.right, AddClamped(r.left, minimum.width));
  }
  if (minimum.height > 0) {
    if (handle & kHandleTop) r.top = std::min(r.top, AddClamped(r.bottom, -minimum.height));
    if (handle & kHandleBottom) r.bottom = std::max(r.bottom, AddClamped(r.top, minimum.height));
  }
}

void PlaceMatrixButton(DesignModel& model, int32_t page, const MatrixItem& matrix) {
  // With no cell button (negative index) nothing changes.
  const int32_t button = CellButtonOf(model, page, matrix.group);
  if (button >= 0) model.buttons[static_cast<size_t>(button)].rect = MatrixButtonCell(matrix);
}

Rect MapMember(const Rect& member, const Rect& from, const Rect& to, int32_t handle) {
  if (Moving(handle)) {
    // The offsets are taken in 64 bits and each sum is clamped back into 32 bits.
    const int64_t dx = int64_t{to.left} - from.left;
    const int64_t dy = int64_t{to.top} - from.top;
    return Rect{Clamp32(member.left + dx), Clamp32(member.top + dy), Clamp32(member.right + dx),
                Clamp32(member.bottom + dy)};
  }
  // Old bounds with no width or height divide by 1 instead of 0.
  const double sx = static_cast<double>(to.Width()) / std::max(from.Width(), 1);
  const double sy = static_cast<double>(to.Height()) / std::max(from.Height(), 1);
  // Held within 32 bits before it is truncated: a factor of a file's
  // rectangles may carry a coordinate past any integer.
  auto held = [](double v) {
    return static_cast<int32_t>(std::clamp(v, double{INT32_MIN}, double{INT32_MAX}));
  };
  // Example: from 0..100 to 0..200, a member left of 25 maps to (25 - 0) * 2 + 0 = 50.
  auto x = [&](int32_t v) { return held((int64_t{v} - from.left) * sx + to.left); };
  auto y = [&](int32_t v) { return held((int64_t{v} - from.top) * sy + to.top); };
  return Rect{x(member.left), y(member.top), x(member.right), y(member.bottom)};
}

void WriteBackItem(DesignModel& model, int32_t page, ItemKind kind, int32_t slot, Rect r,
                   int32_t handle) {
  // An unknown kind or slot stores nothing.
  if (!FieldsOf(model, kind, slot)) return;
  KeepMinimum(r, handle, MinimumSize(model, page, kind, slot));
  const auto s = static_cast<size_t>(slot);
  switch (kind) {
    case ItemKind::kText: {
      TextItem& text = model.texts[s];
      // A move stores r whole; a resize keeps the text's current depth and takes only the extent
      // across the text.
      text.rect = Moving(handle) ? r : AcrossText(text, text.rect, r);
      return;
    }
    case ItemKind::kButton:
      // The button of a matrix follows its matrix and is never dragged itself.
      if (!IsMatrixButton(model, page, slot)) model.buttons[s].rect = r;
      return;
    case ItemKind::kList: {
      ListItem& list = model.lists[s];
      list.rect = r;
      // The list's rows are refitted to the new rectangle after it is stored.
      FitListRows(model, list);
      return;
    }
    case ItemKind::kMatrix:
      model.matrices[s].rect = r;
      // The button is placed from the matrix's new rectangle, so this must follow the store.
      PlaceMatrixButton(model, page, model.matrices[s]);
      return;
    case ItemKind::kNone:
    case ItemKind::kRectangle:
    case ItemKind::kSlider:
    case ItemKind::kSignal:
    case ItemKind::kPanel:
    case ItemKind::kGetBack:
      *FieldsOf(model, kind, slot).rect = r;
      return;
  }
}

void WriteBackGroup(DesignModel& model, int32_t page, const DragOrigin& origin, const Rect& r,
                    int32_t handle) {
  // This return happens for moves too, even though a move would need no scale.
  if (origin.bounds.Width() == 0 || origin.bounds.Height() == 0) return;
  const Page& p = model.pages[static_cast<size_t>(page)];
  for (const auto& [position, before] : origin.members) {
    // Positions beyond the current draw list are skipped.
    if (position >= p.draw.size()) continue;
    const DrawEntry entry = p.draw[position];
    Rect mapped = MapMember(before, origin.bounds, r, handle);
    if (entry.kind == ItemKind::kText && !Moving(handle)) {
      // A text is measured against its own rectangle before the drag, so its depth is not scaled.
      mapped = AcrossText(model.texts[static_cast<size_t>(entry.slot)], before, mapped);
    }
    // A member keeps room for what its kind holds, on the edges the group
    // moved; otherwise it is stored as a moved item is.
    KeepMinimum(mapped, handle, MinimumSize(model, page, entry.kind, entry.slot));
    // Stored as a move, so WriteBackItem neither limits the rectangle again nor re-applies
    // AcrossText to it.
    WriteBackItem(model, page, entry.kind, entry.slot, mapped, kNoHandle);
  }
}

void WriteBack(DesignModel& model, int32_t page, const DragSubject& subject,
               const DragOrigin& origin, const Rect& r, int32_t handle) {
  if (subject.IsGroup()) {
    WriteBackGroup(model, page, origin, r, handle);
  } else {
    WriteBackItem(model, page, subject.kind, subject.slot, r, handle);
  }
}

}  // namespace rivo
