#pragma once

#include <cstdint>

#include "model/design_model.h"
#include "model/selection.h"

namespace rivo {

// The arrange commands of the editor, numbered as the canvas's context menu
// numbers its items (Export takes Merge's place there when one thing is
// selected). Each acts on the multi-selection of a page: its entries and
// groups, n of them in all (`Selection::count`).
enum class ArrangeCommand {
  kMerge = 1,
  kCancelGroup,
  kSetTop,
  kSetBottom,
  kLeftAlign,
  kHorizontalCenter,
  kRightAlign,
  kTopAlign,
  kVerticalCenter,
  kBottomAlign,
  kHorizontalArray,
  kVerticalArray,
  kExport,
};

// The command of context menu item `item` (1 to 12).
constexpr ArrangeCommand MenuItemCommand(int item, bool export_flag) {
  return item == 1 && export_flag ? ArrangeCommand::kExport : static_cast<ArrangeCommand>(item);
}

// The command's caption, English (translated where shown).
const char* ArrangeCommandName(ArrangeCommand command);

// Whether a command applies: Export with n = 1; the alignments with n >= 2;
// the distributions with n >= 3; Set Top and Set Bottom always; Cancel Group
// with one group that is not the group of a slider, panel, get back or
// matrix of the page; Merge with n >= 2 while the page has room for a group.
bool ArrangeEnabled(const DesignModel& model, int32_t page, const Selection& selection,
                    ArrangeCommand command);

// Runs any command but Export (which writes a file and is the editor's).
// A command that does not apply changes nothing. Returns whether the design
// changed.
//
// The alignments move every selected thing along one axis, keeping its size,
// to the edge or centre of the selection's bounds taken before anything
// moves; a group moves as a whole, and nothing is held inside the design.
// The distributions leave the thing that ends first and the one that starts
// last where they are and place the others between them with equal gaps
// (negative where they do not fit), each taking the place nearest to where
// it was.
bool RunArrangeCommand(DesignModel& model, int32_t page, Selection& selection,
                       ArrangeCommand command);

// The commands that other parts of the editor call by themselves; each
// does nothing (false) when it does not apply.
//
// The selected entries and every member of the selected groups go to the
// top (painted last) or the bottom of the drawing order, keeping their own
// order; everything that names draw positions (group members, the
// selection, the layer row, buttons' linked layers, items' layers) follows.
bool BringToTop(DesignModel& model, int32_t page, Selection& selection);
bool SendToBottom(DesignModel& model, int32_t page, Selection& selection);

// Dissolves the selected group: its members and the groups directly inside
// it become the selection, and later groups are renumbered. When the group
// sits inside another, its contents stay in that one.
bool CancelGroup(DesignModel& model, int32_t page, Selection& selection);

// Makes the selected things one new group, on top of the drawing order and
// then the only thing selected. A selected item that belongs to a group, or
// a group inside another, brings its outermost group along: groups are
// never split, and the new group never ends up inside one of its parts.
bool MergeGroup(DesignModel& model, int32_t page, Selection& selection);

}  // namespace rivo
