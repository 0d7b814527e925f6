/*
 * Turns finished editor actions into steps of the design history, and carries undo and redo back
 * to the page and selection recorded with them. idle_ holds where the user stood while no change
 * was pending. CommitPending records the pending change with idle_ as the moment before and the
 * current moment as the one after. Arrive resets idle_ after each history move.
 */
#include "editor/edit_recorder.h"

#include <algorithm>
#include <variant>

namespace rivo {
namespace {

// Drops from the selection what the current page no longer has: a step
// made on another screen knows no selection, and the one shown may name
// items it took away.
void ForgetVanished(const DesignModel& model, int32_t current, Selection& selection) {
  const Page& page = model.pages[static_cast<size_t>(current)];
  for (ItemKind kind : kItemKinds) {
    int32_t& slot = selection.Of(kind);
    // A kind's selected slot is dropped once the page no longer owns it.
    if (slot >= 0 && !page.owned.Owns(kind, slot)) slot = -1;
  }
  // Flags past the draw list are cleared: with three draw entries, positions 3 and up are cleared.
  for (size_t position = page.draw.size(); position < selection.entries.size(); ++position)
    selection.entries.reset(position);
  for (size_t group = page.groups.size(); group < selection.groups.size(); ++group)
    selection.groups.reset(group);
  if (selection.group >= static_cast<int32_t>(page.groups.size())) selection.group = -1;
  if (selection.layer_row >= static_cast<int32_t>(page.draw.size())) selection.layer_row = -1;
  UpdateSelectionBounds(model, current, selection);
}

}  // namespace

void EditRecorder::EventDone(EditorView& view) {
  if (!view.change.empty()) {
    // A change whose gesture is still under way, such as a drag before its release, stays pending,
    // and idle_ keeps its start.
    if (!std::holds_alternative<IdleGesture>(view.gesture)) return;
    CommitPending(view);
  }
  idle_ = EditorMoment{shown_.current_page, view.selection};
}

void EditRecorder::CommitPending(EditorView& view) {
  history_.Commit(view.change.text(),
                  StepMoments{idle_, EditorMoment{shown_.current_page, view.selection}});
  // Clearing the label keeps the same change from being committed twice.
  view.change.clear();
}

void EditRecorder::EndAction(EditorView& view) {
  view.gesture = IdleGesture{};
  if (!view.change.empty()) CommitPending(view);
}

bool EditRecorder::Undo(DesignModel& model, EditorView& view) {
  EndAction(view);
  return Arrive(history_.Undo(), model, view);
}

bool EditRecorder::Redo(DesignModel& model, EditorView& view) {
  EndAction(view);
  return Arrive(history_.Redo(), model, view);
}

bool EditRecorder::Arrive(const HistoryMove& move, DesignModel& model, EditorView& view) {
  if (!move.taken) return false;
  if (move.moment) {
    // The recorded page is clamped to the pages there are now: page 7 with five pages shows page
    // 4.
    shown_.current_page = std::clamp(move.moment->page, 0, model.page_count - 1);
    view.selection = move.moment->selection;
  }
  ForgetVanished(model, shown_.current_page, view.selection);
  idle_ = EditorMoment{shown_.current_page, view.selection};
  return true;
}

std::string EditRecorder::Caption(const TranslationTable& translation) const {
  const std::string_view label = history_.UndoLabel();
  if (label.empty()) return "";
  return translation.Format("Undo: %s", {translation.Translate(label)});
}

}  // namespace rivo
