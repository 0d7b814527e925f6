#pragma once

#include "editor/editor_view.h"
#include "ui/screen.h"

namespace rivo {

// New items from the toolbox and copies made by a Ctrl-drag.

// A press on toolbox tool `tool`: tool 0 adds a page and shows it, the
// others start placing their kind. Either lets go of the selection.
void ToolboxPress(ScreenContext& context, EditorView& view, int tool);

// The release of a tool or copy being placed, at `at` (screen pixels): its
// item is made, centred there, when the release lies on the canvas past the
// drag threshold. Returns whether an item was made.
bool DropPlaced(ScreenContext& context, EditorView& view, const PlaceGesture& place, Point at);

// Placing ends, by its release or by Esc: a copy that was not placed does
// not linger in its tool (the Text tool keeps what it holds).
void EndPlacing(const DesignModel& model, EditorView& view, ItemKind kind);

// The tenth move of a move drag with Ctrl: a group is copied and the drag
// goes on with the copy; a single item is copied into its tool and follows
// the mouse to be placed on the release. A group whose copy would pass a
// limit is dragged itself.
void DuplicateDragged(ScreenContext& context, EditorView& view, MoveGesture& move);

}  // namespace rivo
