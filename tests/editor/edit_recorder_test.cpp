/*
 * Tests how EditRecorder turns editor events into undo steps in DesignHistory, and how its Undo
 * and Redo put back the page and the selection. The fixture adds two rectangles to page 1 and
 * resets the history so that they form the base. It then reports one finished event so the
 * recorder holds the starting selection. Each test changes the model or the DesignView directly,
 * labels the change with view.Changed, and calls recorder.EventDone. The tests expect a step to
 * reach the history only on an event where the gesture is idle.
 */
#include "editor/edit_recorder.h"

#include <gtest/gtest.h>

#include "model/draw_list.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

// A design with two rectangles on page 1, and the editor's view of it.
class EditRecorderTest : public ::testing::Test {
 protected:
  EditRecorderTest() {
    model.page_count = 2;
    shown.current_page = 1;
    first = testing::AddItem(model, 1, ItemKind::kRectangle);
    second = testing::AddItem(model, 1, ItemKind::kRectangle);
    // Reset comes after both AddItem calls, so the rectangles belong to the base state; the second
    // Undo in the drag test returns false because of this.
    history.Reset();
    view.selection = testing::ItemOf(ItemKind::kRectangle, first);
    // Reporting the selection before any change lets a later Undo return to it, as the
    // page-and-selection test expects.
    recorder.EventDone(view);
  }

  // One mouse move of a drag of the first rectangle.
  void DragTo(int32_t left) {
    // The rectangle's left starts at 0, which the tests expect to see again after an undo.
    model.rects[static_cast<size_t>(first)].rect.left = left;
    view.Changed("Move");
    recorder.EventDone(view);
  }

  DesignModel model;
  DesignHistory history{model};
  DesignView shown;
  EditRecorder recorder{history, shown};
  EditorView view;
  int32_t first = -1;
  int32_t second = -1;
};

TEST_F(EditRecorderTest, ADragIsOneStepCommittedOnItsRelease) {
  view.gesture = MoveGesture{};
  for (int32_t left = 1; left <= 30; ++left)
    DragTo(left);
  // Thirty events under MoveGesture add no step; the step comes on the first EventDone after the
  // gesture turns idle, and that call also empties view.change.
  EXPECT_EQ(history.undo_count(), 0u) << "nothing while the button is down";
  view.gesture = IdleGesture{};
  recorder.EventDone(view);
  EXPECT_EQ(history.undo_count(), 1u);
  EXPECT_EQ(history.UndoLabel(), "Move");
  EXPECT_TRUE(view.change.empty());

  EXPECT_TRUE(recorder.Undo(model, view));
  EXPECT_EQ(model.rects[static_cast<size_t>(first)].rect.left, 0);
  EXPECT_FALSE(recorder.Undo(model, view));
}

// Undo during a drag ends the gesture, puts the rectangle back at left 0, and leaves the drag as a
// redo step labelled "Move".
TEST_F(EditRecorderTest, CtrlZDuringADragTakesTheDragBack) {
  view.gesture = MoveGesture{};
  DragTo(12);
  EXPECT_TRUE(recorder.Undo(model, view));
  EXPECT_EQ(model.rects[static_cast<size_t>(first)].rect.left, 0);
  EXPECT_TRUE(std::holds_alternative<IdleGesture>(view.gesture)) << "the drag has ended";
  EXPECT_EQ(history.RedoLabel(), "Move");
}

TEST_F(EditRecorderTest, UndoReturnsToThePageAndSelectionBeforeTheAction) {
  view.selection = testing::ItemOf(ItemKind::kRectangle, second);
  recorder.EventDone(view);
  // Removes page 1's draw entry at index 1, the second rectangle that the EventDone just before
  // reported as selected.
  DeleteDrawEntry(model, 1, 1);
  view.selection.Clear();
  shown.current_page = 0;
  view.Changed("Delete");
  recorder.EventDone(view);

  ASSERT_TRUE(recorder.Undo(model, view));
  EXPECT_EQ(shown.current_page, 1);
  EXPECT_EQ(view.selection.Of(ItemKind::kRectangle), second);
  ASSERT_TRUE(recorder.Redo(model, view));
  EXPECT_EQ(shown.current_page, 0);
  EXPECT_EQ(view.selection.Of(ItemKind::kRectangle), -1);
}

TEST_F(EditRecorderTest, AStepFromAnotherScreenKeepsOnlyTheSelectionThatStillExists) {
  // A step made elsewhere, without moments, adds a third rectangle; the
  // user selects it with the first.
  const int32_t third = testing::AddItem(model, 1, ItemKind::kRectangle);
  // This Commit goes straight to the history, so the recorder has no page or selection of its own
  // for the step. After the undo the draw list holds two entries, so entry bit 2 and the third
  // rectangle's slot are dropped, and only entry 0 is counted.
  history.Commit("Import");
  view.selection.entries.set(0);
  view.selection.entries.set(2);
  view.selection.Of(ItemKind::kRectangle) = third;
  recorder.EventDone(view);

  ASSERT_TRUE(recorder.Undo(model, view));
  EXPECT_EQ(model.pages[1].draw.size(), 2u);
  EXPECT_TRUE(view.selection.entries[0]);
  EXPECT_FALSE(view.selection.entries[2]) << "the draw list has two entries";
  EXPECT_EQ(view.selection.Of(ItemKind::kRectangle), -1) << "that slot is free";
  EXPECT_EQ(view.selection.count, 1);
}

}  // namespace
}  // namespace rivo
