/*
 * Handles the design screen's editing keys: Escape, Delete and Backspace, the arrows, and X, Y and
 * D while a move is under way. Deleting and nudging change the model and report it through
 * EditorView::Changed, so that the change becomes one undo step. Escape and the move keys change
 * only the view's gesture, selection, guides and held modifiers.
 */
#include "editor/editor_keys.h"

#include "editor/drag.h"
#include "editor/item_creation.h"
#include "editor/page_operations.h"
#include "editor/write_back.h"
#include "model/delete_selection.h"

namespace rivo {
namespace {

// Delete and Backspace: the selection, or, while the arrange bar is hidden
// on an ordinary page, the page itself once the user agrees.
void DeleteKey(ScreenContext& context, EditorView& view) {
  DesignModel& model = context.model;
  const int32_t page = context.design_view.current_page;
  view.gesture = IdleGesture{};
  // The selection is deleted when the arrange bar is shown, on page 0, or when there is only one
  // page; otherwise DeleteCurrentPage handles the page itself.
  if (view.arrange_bar_shown || page == 0 || model.page_count == 1) {
    DeleteSelection(model, page, view.selection);
    view.Changed("Delete");
    return;
  }
  DeleteCurrentPage(context, view);
}

}  // namespace

void Nudge(DesignModel& model, int32_t page, EditorView& view, int32_t dx, int32_t dy) {
  Selection& selection = view.selection;
  // The subject is the item of the last picked kind if one is selected, else the selected group;
  // when that group is -1, nothing moves.
  const DragSubject subject = selection.LastSlot() >= 0
                                  ? DragSubject{selection.last_kind, selection.LastSlot(), -1}
                                  : DragSubject{ItemKind::kNone, -1, selection.group};
  if (subject.IsGroup() && subject.group < 0) return;
  const DragOrigin origin = RecordOrigin(model, page, subject);
  const Rect& r = origin.bounds;
  // Each direction stops at its edge: moving left needs r.left to be at least 1, so an item at
  // left 0 stays put; moving right needs r.right below the design width.
  const bool inside = (dx >= 0 || r.left >= 1) && (dx <= 0 || r.right < model.ui.design_width) &&
                      (dy >= 0 || r.top >= 1) && (dy <= 0 || r.bottom < model.ui.design_height);
  if (!inside) return;
  // The subject is written back from its origin to its bounds shifted by one step; kNoHandle makes
  // this a move rather than a resize.
  WriteBack(model, page, subject, origin,
            Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}, kNoHandle);
  UpdateSelectionBounds(model, page, selection);
  view.Changed("Nudge");
}

void ForgetHeldKeys(EditorView& view, Modifiers& keys) {
  keys = {};
  // A move under way loses its axis lock together with the released modifiers.
  if (auto* move = std::get_if<MoveGesture>(&view.gesture)) move->lock = AxisLock::kFree;
}

bool OnEditorKey(ScreenContext& context, EditorView& view, Modifiers& keys,
                 const InputEvent& event) {
  switch (event.key) {
    case Key::kEscape:
      if (const auto* place = std::get_if<PlaceGesture>(&view.gesture)) {
        // A placement under way is ended for its kind before the selection, gesture, guides and
        // held modifiers are cleared.
        EndPlacing(context.model, view, place->kind);
      }
      view.selection.Clear();
      view.gesture = IdleGesture{};
      view.vertical_guide = view.horizontal_guide = {};
      keys = {};
      return true;
    case Key::kDelete:
    case Key::kBackspace:
      DeleteKey(context, view);
      return true;
    case Key::kLeft:
      Nudge(context.model, context.design_view.current_page, view, -1, 0);
      return true;
    case Key::kRight:
      Nudge(context.model, context.design_view.current_page, view, 1, 0);
      return true;
    case Key::kUp:
      Nudge(context.model, context.design_view.current_page, view, 0, -1);
      return true;
    case Key::kDown:
      Nudge(context.model, context.design_view.current_page, view, 0, 1);
      return true;
    default:
      break;
  }
  auto* move = std::get_if<MoveGesture>(&view.gesture);
  // The letter keys act only during a move; any other key or character returns false.
  if (!move || event.key != Key::kCharacter) return false;
  switch (event.character) {
    case 'X':
      HoldAxis(context.model, context.design_view.current_page, *move, AxisLock::kOnlyX);
      return true;
    case 'Y':
      HoldAxis(context.model, context.design_view.current_page, *move, AxisLock::kOnlyY);
      return true;
    case 'D':
      view.snapping = !view.snapping;
      // Turning snapping off also removes the guides it drew.
      if (!view.snapping) view.vertical_guide = view.horizontal_guide = {};
      return true;
    default:
      return false;
  }
}

}  // namespace rivo
