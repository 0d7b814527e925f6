#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/canvas.h"
#include "editor/gesture.h"
#include "editor/run_values.h"
#include "editor/section_folds.h"
#include "model/design_history.h"
#include "model/selection.h"
#include "model/templates.h"
#include "platform/geometry.h"

namespace rivo {

// What the design screen shows besides the design itself: where the canvas
// is, what is selected, the gesture under way, the editing aids and which
// side bars are open. None of it belongs to the design or reaches a file.
struct EditorView {
  Canvas canvas;
  Selection selection;
  Gesture gesture;
  bool snapping = true;
  std::array<Point, 2> vertical_guide{};  // screen pixels
  std::array<Point, 2> horizontal_guide{};
  Point mouse{-1, -1};  // the mouse in screen pixels
  Point mouse_design;   // the mouse in design units
  // The arrange bar left of the canvas; while it is hidden the page list's
  // operations take its place.
  bool arrange_bar_shown = true;
  bool page_list_shown = false;
  bool layer_list_shown = false;
  bool property_panel_shown = false;
  bool link_panel_shown = false;
  // The sections the property panel shows collapsed.
  SectionFolds folds;
  // The output line (column) or input line (row) of the selected Matrix
  // whose title was picked on the canvas for the link panel; -1 none.
  int32_t matrix_column = -1;
  int32_t matrix_row = -1;
  // Which of a "Get Back"'s two commands the link panel edits.
  int get_back_command = 0;
  // The last left-button gesture on the canvas ended as a plain click (no
  // drag, no band): a second click may pick a matrix's line title.
  bool plain_click = false;
  RunValues run_values;
  // What the action under way changed in the design, named for the undo
  // caption ("Move", "Delete"); empty while it changed nothing. When the
  // action ends the design screen makes it one step of the history.
  StepLabel change;

  // Every handler that changes the design says so.
  void Changed(std::string_view label) { change.Note(label); }

  // The items the toolbox tools create. Each starts as the design's
  // template of its kind and goes back to it after every creation, except
  // the Text tool's, which keeps a Text copied into it by a Ctrl-drag as
  // the model of later Texts and captions.
  ItemTemplates tools;

  // The band being drawn, or null.
  const RubberBandGesture* RubberBand() const { return std::get_if<RubberBandGesture>(&gesture); }
  // A tool is being placed, or a copy made by Ctrl is dragged: the outlines
  // of the page's items are left out.
  bool Placing() const {
    const auto* move = std::get_if<MoveGesture>(&gesture);
    return std::holds_alternative<PlaceGesture>(gesture) || (move && move->copy);
  }
  // The kind whose new item follows the mouse (past the drag threshold), or
  // kNone.
  ItemKind PlacedKind() const {
    const auto* place = std::get_if<PlaceGesture>(&gesture);
    return place && place->moves >= kDragThreshold ? place->kind : ItemKind::kNone;
  }
  // The item a Ctrl+press picked as a link target, or null.
  const LinkGesture* LinkTarget() const { return std::get_if<LinkGesture>(&gesture); }
  // The selection follows the mouse (past the drag threshold).
  bool Moving() const {
    const auto* move = std::get_if<MoveGesture>(&gesture);
    return move && move->moves >= kDragThreshold;
  }
  // The percent row being dragged in the property panel, or -1.
  int PercentRow() const {
    const auto* drag = std::get_if<PercentDragGesture>(&gesture);
    return drag ? drag->row : -1;
  }
  // The handle of a resize under way, kNoHandle otherwise.
  int32_t DragHandle() const {
    const auto* resize = std::get_if<ResizeGesture>(&gesture);
    return resize ? resize->handle : kNoHandle;
  }
};

}  // namespace rivo
