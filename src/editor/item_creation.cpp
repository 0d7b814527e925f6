/*
 * Turns toolbox presses and Ctrl-drags into placing gestures, new items and group copies on the
 * current page. ToolboxPress starts a PlaceGesture, and DropPlaced ends it through EndPlacing.
 * DuplicateDragged either loads a single item into its tool and switches to placing, or copies a
 * group and points the running MoveGesture at the copy.
 */
#include "editor/item_creation.h"

#include "editor/drag.h"
#include "editor/page_operations.h"
#include "model/duplicate.h"
#include "model/item_records.h"
#include "model/new_items.h"

namespace rivo {

void ToolboxPress(ScreenContext& context, EditorView& view, int tool) {
  // The selection and any running gesture are dropped before the tool is looked at, so no earlier
  // drag outlives a toolbox press.
  view.selection.Clear();
  view.gesture = IdleGesture{};
  if (const ItemKind kind = KindOfTool(tool); kind != ItemKind::kNone) {
    // DropPlaced makes the item only once moves has reached kDragThreshold, and the count starts
    // from 1 here.
    view.gesture = PlaceGesture{kind, 1};
    return;
  }
  // Tool 0 has no item kind. Any other tool without a kind does nothing beyond the cleared
  // selection.
  if (tool == 0) AddNewPage(context, view);
}

bool DropPlaced(ScreenContext& context, EditorView& view, const PlaceGesture& place, Point at) {
  DesignModel& model = context.model;
  bool made = false;
  // A short click or a release off the canvas makes nothing, but placing still ends below.
  if (place.moves >= kDragThreshold && view.canvas.rect.Contains(at)) {
    made =
        PlaceNewItem(model, context.design_view.current_page, place.kind, view.canvas.ToDesign(at),
                     view.tools, context.translation.Translate("Panel"), view.selection);
  }
  EndPlacing(model, view, place.kind);
  return made;
}

void EndPlacing(const DesignModel& model, EditorView& view, ItemKind kind) {
  // Copies the kind's template from model.templates into the tool, replacing whatever copy the
  // tool held.
  if (kind != ItemKind::kText) CopyTemplate(view.tools, model.templates, kind);
}

void DuplicateDragged(ScreenContext& context, EditorView& view, MoveGesture& move) {
  DesignModel& model = context.model;
  const int32_t page = context.design_view.current_page;
  if (!move.subject.IsGroup()) {
    TakeAsTemplate(view.tools, model, move.subject.kind, move.subject.slot);
    view.selection.last_kind = move.subject.kind;
    // Starting the count at kDragThreshold lets the copy be dropped on release without further
    // moves.
    view.gesture = PlaceGesture{move.subject.kind, kDragThreshold};
    return;
  }
  const int32_t copy =
      DuplicateGroup(model, page, move.subject.group, context.translation.Translate("Copy"));
  // A negative result means no copy was made, and the drag goes on with the original group.
  if (copy < 0) return;
  view.Changed("Duplicate");
  Selection& selection = view.selection;
  selection.Clear();
  selection.group = copy;
  selection.groups.set(static_cast<size_t>(copy));
  UpdateSelectionBounds(model, page, selection);
  // The origin and snap targets are rebuilt from the copy, so later moves are measured from the
  // copy's own position.
  move.subject.group = copy;
  move.origin = RecordOrigin(model, page, move.subject);
  move.targets = GatherSnapTargets(model, page, move.origin);
  move.copy = true;
}

}  // namespace rivo
