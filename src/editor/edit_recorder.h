#pragma once

#include <string>

#include "editor/editor_view.h"
#include "model/design_history.h"
#include "model/design_view.h"
#include "model/translation.h"

namespace rivo {

// Makes the design screen's actions steps of the design's history: each
// action that changed the design (EditorView::Changed) becomes one step once
// it has ended, with where the user stood before and after it (the page
// `shown` shows and the selection); Ctrl+Z and Ctrl+Y take steps back and
// forth and return the user there.
class EditRecorder {
 public:
  EditRecorder(DesignHistory& history, DesignView& shown) : history_(history), shown_(shown) {}

  // After every event the screen handled. An action that changed the design
  // and has ended (a drag ends on its release) becomes one step; while no
  // change is pending, where the user stands is kept as the start of the
  // next action.
  void EventDone(EditorView& view);
  // Undo and redo. An action still under way ends first, so Ctrl+Z during
  // a drag takes the drag back. False when there was no step to take.
  bool Undo(DesignModel& model, EditorView& view);
  bool Redo(DesignModel& model, EditorView& view);

  // "Undo: Move", translated; empty when there is nothing to undo.
  std::string Caption(const TranslationTable& translation) const;

 private:
  void CommitPending(EditorView& view);
  // Ends the action under way, committing what it changed.
  void EndAction(EditorView& view);
  bool Arrive(const HistoryMove& move, DesignModel& model, EditorView& view);

  DesignHistory& history_;
  DesignView& shown_;
  EditorMoment idle_;
};

}  // namespace rivo
