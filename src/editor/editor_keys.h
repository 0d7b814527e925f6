#pragma once

#include "editor/canvas_gestures.h"
#include "editor/editor_view.h"
#include "platform/host.h"
#include "ui/screen.h"

namespace rivo {

// The editing keys of the design screen: Esc, Delete and Backspace, the
// arrows, and X, Y and D during a move. True when the key was one of them
// (any other lets go of the held keys: ForgetHeldKeys).
bool OnEditorKey(ScreenContext& context, EditorView& view, Modifiers& keys,
                 const InputEvent& event);

// Any key let go, and any key the editor does not take: Shift, Ctrl and the
// axis lock are forgotten.
void ForgetHeldKeys(EditorView& view, Modifiers& keys);

// Moves the selected item of the kind last picked, else every member of the
// selected group on `page`, one unit, only while it stays inside the design
// area.
void Nudge(DesignModel& model, int32_t page, EditorView& view, int32_t dx, int32_t dy);

}  // namespace rivo
