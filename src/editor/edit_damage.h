#pragma once

#include <array>
#include <variant>
#include <vector>

#include "editor/editor_view.h"
#include "editor/move_damage.h"
#include "model/design_model.h"
#include "platform/damage.h"

namespace rivo {

// A copy of one item record, whatever its kind.
using ItemRecord = std::variant<RectItem, TextItem, ButtonItem, ControlItem, PreviewItem, PanelItem,
                                ListItem, MatrixItem>;

// What a press, a release or a key may change on the design screen's
// canvas, taken before the event and compared after it, so that only what
// differs is painted again: the current page with copies of its items'
// records, the panel's settings, what is selected and outlined, and the
// gesture under way.
struct EditShot {
  CanvasShot canvas;
  Canvas mapping;
  Page page;
  std::vector<ItemRecord> records;  // in draw order
  ProjectUiSettings ui;
  // The screen rectangles of the outlines: marked items and selected
  // groups, and the handle being dragged.
  std::vector<Rect> outlines;
  int32_t drag_handle = kNoHandle;
  // A tool or a copy is being placed, or a link target picked: what follows
  // the pointer is not traced.
  bool placing = false;
  std::array<bool, 5> side_bars{};
};

EditShot EditShotOf(const DesignModel& model, int32_t shown_page, const EditorView& view,
                    const Rect& list);

// Adds to `damage` the parts of the canvas that differ between `before` and
// `after`: where the items whose records changed were and are, with their
// group's other members, the outlines and handles that changed, and what
// AddCanvasDamage traces. False when they differ in a way this cannot place
// (another page, a changed draw list or panel, a side bar opened), and the
// whole window is to be painted.
bool AddEditDamage(const EditShot& before, const EditShot& after, const DesignModel& model,
                   const EditorView& view, DamageList& damage);

}  // namespace rivo
