#include "editor/write_back.h"

#include <algorithm>
#include <cmath>

#include "model/draw_list.h"
#include "model/item_fields.h"
#include "model/links.h"
#include "model/list_layout.h"

namespace rivo {
namespace {

bool Moving(int32_t handle) {
  return handle == kNoHandle;
}

// Keeps the dragged edges of `r` at least `width` and `height` apart (0: no
// limit on that axis).
void LimitEdges(Rect& r, int32_t handle, int32_t width, int32_t height) {
  if (width > 0) {
    if (handle & kHandleLeft) r.left = std::min(r.left, r.right - width);
    if (handle & kHandleRight) r.right = std::max(r.right, r.left + width);
  }
  if (height > 0) {
    if (handle & kHandleTop) r.top = std::min(r.top, r.bottom - height);
    if (handle & kHandleBottom) r.bottom = std::max(r.bottom, r.top + height);
  }
}

const PanelItem* PanelOf(const DesignModel& model, int32_t page, int32_t group) {
  const int32_t slot = ControlOfGroup(model, page, group, ItemKind::kPanel);
  return slot >= 0 ? &model.panels[static_cast<size_t>(slot)] : nullptr;
}

const MatrixItem* MatrixOf(const DesignModel& model, int32_t page, int32_t group) {
  const int32_t slot = ControlOfGroup(model, page, group, ItemKind::kMatrix);
  return slot >= 0 ? &model.matrices[static_cast<size_t>(slot)] : nullptr;
}

bool IsPanelTitle(const DesignModel& model, int32_t page, const TextItem& text) {
  return PanelOf(model, page, text.group) != nullptr;
}

// A tool bar background keeps room for its owner's buttons.
void LimitToolBar(const DesignModel& model, int32_t page, const RectItem& rect, Rect& r,
                  int32_t handle) {
  if (const PanelItem* panel = PanelOf(model, page, rect.fill.group)) {
    if (!panel->features[kFeatureToolBar]) return;
    const int32_t n = ToolBarButtonCount(*panel);
    const int32_t mode = panel->tool_bar.mode;
    if (mode == 1 || mode == 2) LimitEdges(r, handle, 40, 50 * n);
    if (mode == 3 || mode == 4) LimitEdges(r, handle, 50 * n, 40);
  } else if (const MatrixItem* matrix = MatrixOf(model, page, rect.fill.group)) {
    if (matrix->tool_bar_enabled) LimitEdges(r, handle, 50 * ToolBarButtonCount(*matrix), 40);
  }
}

void LimitPanel(const PanelItem& panel, Rect& r, int32_t handle) {
  if (!panel.features[kFeatureToolBar]) return;
  const int32_t n = ToolBarButtonCount(panel);
  const int32_t mode = panel.tool_bar.mode;
  if (mode == 3 || mode == 4) LimitEdges(r, handle, 50 * n, 0);
  if (mode == 1 || mode == 2) LimitEdges(r, handle, 200, 50 * n);
}

}  // namespace

void PlaceMatrixButton(DesignModel& model, int32_t page, const MatrixItem& matrix) {
  const int32_t button = SubItemOf(model, page, matrix.group, ItemKind::kButton);
  if (button >= 0) model.buttons[static_cast<size_t>(button)].rect = MatrixButtonCell(matrix);
}

Rect MapMember(const Rect& member, const Rect& from, const Rect& to, int32_t handle) {
  if (Moving(handle)) {
    const int32_t dx = to.left - from.left;
    const int32_t dy = to.top - from.top;
    return Rect{member.left + dx, member.top + dy, member.right + dx, member.bottom + dy};
  }
  const double sx = static_cast<double>(to.Width()) / std::max(from.Width(), 1);
  const double sy = static_cast<double>(to.Height()) / std::max(from.Height(), 1);
  auto x = [&](int32_t v) {
    return Clamp32(static_cast<int64_t>((int64_t{v} - from.left) * sx + to.left));
  };
  auto y = [&](int32_t v) {
    return Clamp32(static_cast<int64_t>((int64_t{v} - from.top) * sy + to.top));
  };
  return Rect{x(member.left), y(member.top), x(member.right), y(member.bottom)};
}

void WriteBackItem(DesignModel& model, int32_t page, ItemKind kind, int32_t slot, Rect r,
                   int32_t handle) {
  if (!FieldsOf(model, kind, slot)) return;
  const auto s = static_cast<size_t>(slot);
  switch (kind) {
    case ItemKind::kRectangle:
      LimitToolBar(model, page, model.rects[s], r, handle);
      model.rects[s].rect = r;
      return;
    case ItemKind::kText: {
      TextItem& text = model.texts[s];
      if (IsPanelTitle(model, page, text)) LimitEdges(r, handle, 0, 15);
      if (Moving(handle)) {
        text.rect = r;
      } else if (text.angle == 0 || text.angle == 180) {
        text.rect.left = r.left;
        text.rect.right = r.right;
      } else {
        text.rect.top = r.top;
        text.rect.bottom = r.bottom;
      }
      return;
    }
    case ItemKind::kButton:
      // The button of a matrix follows its matrix and is never dragged itself.
      if (!IsMatrixButton(model, page, slot)) model.buttons[s].rect = r;
      return;
    case ItemKind::kPanel:
      LimitPanel(model.panels[s], r, handle);
      model.panels[s].rect = r;
      return;
    case ItemKind::kList: {
      ListItem& list = model.lists[s];
      if (list.button_enabled) LimitEdges(r, handle, 200, 0);
      list.rect = r;
      FitListRows(model, list);
      return;
    }
    case ItemKind::kMatrix:
      model.matrices[s].rect = r;
      PlaceMatrixButton(model, page, model.matrices[s]);
      return;
    default:
      *FieldsOf(model, kind, slot).rect = r;
      return;
  }
}

void WriteBackGroup(DesignModel& model, int32_t page, const DragOrigin& origin, const Rect& r,
                    int32_t handle) {
  if (origin.bounds.Width() == 0 || origin.bounds.Height() == 0) return;
  const Page& p = model.pages[static_cast<size_t>(page)];
  for (const auto& [position, before] : origin.members) {
    if (position >= p.draw.size()) continue;
    const DrawEntry entry = p.draw[position];
    const Rect mapped = MapMember(before, origin.bounds, r, handle);
    if (entry.kind != ItemKind::kText) {
      // A member is carried, never limited: stored as a moved item is.
      WriteBackItem(model, page, entry.kind, entry.slot, mapped, kNoHandle);
      continue;
    }
    // A text's box follows its text height: in a resize it takes the mapped
    // place and the extent along the text, and keeps its depth.
    TextItem& text = model.texts[static_cast<size_t>(entry.slot)];
    Rect placed = mapped;
    if (!Moving(handle)) {
      if (text.angle == 0 || text.angle == 180) {
        placed.bottom = placed.top + before.Height();
      } else {
        placed.right = placed.left + before.Width();
      }
    }
    if (IsPanelTitle(model, page, text)) placed.bottom = std::max(placed.bottom, placed.top + 15);
    text.rect = placed;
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
