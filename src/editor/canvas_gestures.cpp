/*
 * Turns left-button input on the canvas into edits by keeping one gesture in the view. Press picks
 * a link (with Ctrl), then a drag of what lies under the point, else a rubber band. Move advances
 * the gesture and, once a drag has made kDragThreshold moves, steps the model through Drag.
 * Release takes the gesture out, leaves the view idle, and either completes the gesture or falls
 * back to Click. Click selects by the selection rules or, right after another click, may pick a
 * matrix line's title. Points arrive in window pixels and are converted through the view's canvas.
 */
#include "editor/canvas_gestures.h"

#include <utility>

#include "editor/canvas_links.h"
#include "editor/drag.h"
#include "editor/hit_test.h"
#include "editor/item_creation.h"
#include "editor/matrix_title_pick.h"
#include "editor/pick.h"
#include "model/links.h"
#include "model/selection.h"

namespace rivo {

bool CanvasGestures::NearCanvas(Point at) const {
  const Canvas& canvas = view_.canvas;
  // The margin is 8 divided by the scale, truncated. At scale 0.5 the rectangle grows by 16 on
  // each side; at scale 2 it grows by 4.
  const int reach_x = static_cast<int>(8 / canvas.scale_x);
  const int reach_y = static_cast<int>(8 / canvas.scale_y);
  const Rect& r = canvas.rect;
  return Rect{r.left - reach_x, r.top - reach_y, r.right + reach_x, r.bottom + reach_y}.Contains(
      at);
}

void CanvasGestures::Press(Point at) {
  // Any earlier gesture is dropped first, so a press away from the canvas leaves the view idle.
  view_.gesture = IdleGesture{};
  if (!NearCanvas(at)) return;
  view_.selection.layer_row = -1;
  view_.arrange_bar_shown = true;
  const Point point = view_.canvas.ToDesign(at);
  // Ctrl tries a link first; when StartLink declines, the press falls through to an ordinary drag.
  if (keys_.ctrl) {
    if (auto link = StartLink(context_.model, Page(), view_.selection, point)) {
      view_.gesture = *link;
      return;
    }
  }
  if (auto drag = StartDrag(context_.model, Page(), view_.selection, point)) {
    view_.gesture = std::move(*drag);
    return;
  }
  // With nothing to drag, the band starts empty, with both corners at the press in window pixels.
  view_.gesture = RubberBandGesture{at, at};
}

void CanvasGestures::Move(Point at) {
  // The design position is tracked on every move, idle or not.
  view_.mouse_design = view_.canvas.MoveToDesign(at);
  std::visit(GestureVisitor{[at](RubberBandGesture& band) { band.corner = at; },
                            [](PlaceGesture& place) {
                              // Counters stop at the threshold, so they never grow without bound
                              // and the comparisons against it stay exact.
                              if (place.moves < kDragThreshold) ++place.moves;
                            },
                            [this](MoveGesture& move) {
                              // The duplicate is made once. The prefix increment makes the test
                              // true only on the move that reaches kDragThreshold, and only with
                              // Ctrl held on a move that is not already a copy.
                              if (move.moves < kDragThreshold && ++move.moves == kDragThreshold &&
                                  keys_.ctrl && !move.copy) {
                                DuplicateDragged(context_, view_, move);
                              }
                            },
                            [](ResizeGesture& resize) {
                              if (resize.moves < kDragThreshold) ++resize.moves;
                            },
                            [](auto&) {}},
             view_.gesture);
  // A single item's copy is now placed like a new item.
  if (DragOf(view_.gesture) && DragOf(view_.gesture)->moves >= kDragThreshold) Drag(at);
}

void CanvasGestures::Drag(Point at) {
  DesignModel& model = context_.model;
  const Point point = view_.canvas.MoveToDesign(at);
  Snapped snapped;
  std::visit(
      GestureVisitor{
          [&](const MoveGesture& move) {
            // DragStep gets the model, the page, the snapping setting and the axis lock. It
            // returns the snap it found, which the guide lines below are built from.
            const Rect r = MovedRect(move, point, model.ui.design_width, model.ui.design_height);
            snapped = DragStep(model, Page(), move, kNoHandle, r, view_.snapping, move.lock);
            view_.Changed("Move");
          },
          [&](const ResizeGesture& resize) {
            const Rect r =
                ResizedRect(resize, point, keys_.ctrl ? Symmetry::kAboutCentre : Symmetry::kNone);
            snapped =
                DragStep(model, Page(), resize, resize.handle, r, view_.snapping, AxisLock::kFree);
            view_.Changed("Resize");
          },
          [](const auto&) {}},
      view_.gesture);
  // For gestures other than move or resize, snapped stays default-constructed; the selection
  // bounds are recomputed on every step.
  const GuideLines guides = GuidesFor(snapped, view_.canvas);
  view_.vertical_guide = guides.vertical;
  view_.horizontal_guide = guides.horizontal;
  UpdateSelectionBounds(model, Page(), view_.selection);
}

void CanvasGestures::Release(Point at) {
  view_.vertical_guide = view_.horizontal_guide = {};
  // plain_click is read and cleared in one step. It tells whether the previous release was a
  // click, and Click sets it again for the next one.
  const bool after_click = std::exchange(view_.plain_click, false);
  // The gesture is taken out before acting, so the view is already idle while the release's
  // effects run.
  const Gesture gesture = std::exchange(view_.gesture, IdleGesture{});
  const Canvas& canvas = view_.canvas;
  const Point point = canvas.ToDesign(at);
  std::visit(GestureVisitor{[&](const PlaceGesture& place) {
                              if (DropPlaced(context_, view_, place, at)) view_.Changed("New Item");
                            },
                            [&](const LinkGesture& link) {
                              if (CompleteLink(context_.model, Page(), link, point)) {
                                view_.Changed("Link");
                              } else {
                                // A link released outside its source is handled as a click at that
                                // point.
                                Click(point, after_click);
                              }
                            },
                            [&](const RubberBandGesture& band) {
                              RubberBandGesture released = band;
                              released.corner = at;
                              const Rect r = released.Band();
                              // A band selects only when Ctrl is up and it is wider and taller
                              // than 8 divided by the scale. For example, at scale 1 a band 5
                              // pixels wide is a click.
                              if (!keys_.ctrl && r.Width() > 8 / canvas.scale_x &&
                                  r.Height() > 8 / canvas.scale_y) {
                                // The band's corners are converted from window pixels to design
                                // units.
                                BandSelect(context_.model, Page(), view_.selection,
                                           Rect{canvas.DesignX(r.left), canvas.DesignY(r.top),
                                                canvas.DesignX(r.right), canvas.DesignY(r.bottom)});
                                view_.arrange_bar_shown = true;
                                return;
                              }
                              Click(point, after_click);
                            },
                            [&](const DragGesture& drag) {
                              // A drag that never reached the threshold was a click.
                              if (drag.moves < kDragThreshold) Click(point, after_click);
                            },
                            [](const IdleGesture&) {}, [](const PercentDragGesture&) {}},
             gesture);
}

void CanvasGestures::DoubleClick(Point at) {
  if (!view_.canvas.rect.Contains(at)) return;
  DesignModel& model = context_.model;
  const int32_t position =
      EntryAt(model, Page(), view_.canvas.ToDesign(at), Reach::kInside, ItemKind::kButton);
  // A negative position means no entry was found, and the double-click does nothing.
  if (position < 0) return;
  const DrawEntry& entry =
      model.pages[static_cast<size_t>(Page())].draw[static_cast<size_t>(position)];
  TryButtonInDesign(model, Page(), entry.slot, view_.canvas.ToDesign(at));
  view_.Changed("Button Preview");
}

void CanvasGestures::Click(Point design, bool after_click) {
  view_.plain_click = true;
  // Any matrix line picked earlier is forgotten before the click is judged.
  view_.matrix_column = view_.matrix_row = -1;
  if (after_click && PickLineTitle(design)) return;
  ClickSelect(context_.model, Page(), view_.selection, design,
              keys_.ctrl ? Toggle::kYes : Toggle::kNo);
}

bool CanvasGestures::PickLineTitle(Point design) {
  const auto pick = PickMatrixTitle(context_.model, Page(), view_.selection, design);
  if (!pick) return false;
  Selection& selection = view_.selection;
  // Without Ctrl the title pick replaces the selection; with Ctrl the selection is kept.
  if (!keys_.ctrl) {
    selection.entries.reset();
    selection.groups.reset();
    UpdateSelectionBounds(context_.model, Page(), selection);
  }
  view_.matrix_column = pick->column;
  view_.matrix_row = pick->row;
  // The line is linked in the link panel.
  view_.property_panel_shown = false;
  view_.link_panel_shown = true;
  // Switching panels changes the room the canvas has, so the window lays out again.
  context_.window.Relayout();
  return true;
}

}  // namespace rivo
