/*
 * Keeps one picture of the canvas below the first draw entry that a drag touches, so each drag
 * step repaints only from that entry up. Start records the page's entry rectangles before the
 * drag. Follow is called at each paint: it compares the page with those rectangles through
 * Unchanged, and repaints the kept Surface when it no longer fits. PaintUnder then copies the
 * picture into the frame and returns the position where painting must resume. Forget sets page_ to
 * -1, which means no usable picture.
 */
#include "editor/canvas_backdrop.h"

#include <algorithm>
#include <set>
#include <utility>

#include "editor/clocks.h"
#include "editor/page_painter.h"
#include "model/item_fields.h"

namespace rivo {
namespace {

// Both the on-screen rectangle and both scales must agree, so a picture drawn for another zoom or
// placement is never reused.
bool SameCanvas(const Canvas& a, const Canvas& b) {
  return a.rect == b.rect && a.scale_x == b.scale_x && a.scale_y == b.scale_y;
}

}  // namespace

void CanvasBackdrop::Start(std::vector<Rect> items) {
  // Forget clears page_ first, so a picture from an earlier drag is never handed out before Follow
  // paints again.
  Forget();
  started_ = true;
  start_ = std::move(items);
}

void CanvasBackdrop::Forget() {
  started_ = false;
  start_.clear();
  page_ = -1;
  entries_ = 0;
}

size_t CanvasBackdrop::Unchanged(const DesignModel& model, const EditorView& view,
                                 int32_t page) const {
  const Page& p = model.pages[static_cast<size_t>(page)];
  // A changed entry count means the rectangles saved at Start no longer line up by position, so
  // nothing counts as unchanged.
  if (p.draw.size() != start_.size()) return 0;
  // A composite paints with the rectangles of its group's members, so a
  // member that moved changes every entry of its group.
  std::set<int32_t> moved_groups;
  std::vector<bool> moved(p.draw.size());
  for (size_t position = 0; position < p.draw.size(); ++position) {
    const DrawEntry& entry = p.draw[position];
    const ConstItemFields fields = FieldsOf(model, entry.kind, entry.slot);
    moved[position] = *fields.rect != start_[position];
    if (moved[position] && fields.group >= 0) moved_groups.insert(fields.group);
  }
  const Selection& selection = view.selection;
  // Returns the lowest position that moved, is selected (by position or as its kind's slot) or
  // shares a group with a moved entry. Example: with five entries where only position 3 moved,
  // nothing is marked and none is grouped, the result is 3.
  for (size_t position = 0; position < p.draw.size(); ++position) {
    const DrawEntry& entry = p.draw[position];
    const bool marked = selection.entries[position] || selection.Of(entry.kind) == entry.slot;
    if (moved[position] || marked ||
        moved_groups.contains(FieldsOf(model, entry.kind, entry.slot).group))
      return position;
  }
  // Nothing moved or marked: every entry can come from the kept picture.
  return p.draw.size();
}

void CanvasBackdrop::Follow(const DesignModel& model, int32_t shown_page, const EditorView& view,
                            const PaintContext& style, Size frame, double scale) {
  if (paused_) return;
  const int32_t page = std::clamp(shown_page, 0, model.page_count - 1);
  const bool dragging = view.Moving() || view.DragHandle() != kNoHandle;
  // With no drag running or a clock showing (its text changes over time), page_ = -1 makes
  // PaintUnder decline, and the frame is painted whole.
  if (!started_ || !dragging || CanvasShowsClock(model, page)) {
    page_ = -1;
    return;
  }
  const size_t unchanged = Unchanged(model, view, page);
  // On the global page with nothing below the drag there is only the black
  // ground to keep.
  if (page == 0 && unchanged == 0) {
    page_ = -1;
    return;
  }
  const bool fits = picture_ && picture_->width() == frame.width &&
                    picture_->height() == frame.height && picture_->scale() == scale;
  // The kept picture still serves when it covers no more entries than are unchanged now. If the
  // unchanged count grew, painting from the smaller entries_ still paints the rest.
  if (fits && page_ == page && SameCanvas(canvas_, view.canvas) && entries_ <= unchanged) return;
  // A new Surface is made only when the frame size or scale changed.
  if (!fits) picture_ = std::make_unique<Surface>(frame.width, frame.height, scale);
  Painter painter(*picture_, caches_);
  // The slot that DesignScreen::Paint later fills with the backdrop is left null here, so painting
  // the backdrop never draws from itself.
  PaintContext context{painter,        view.canvas,        style.code_page, style.translation,
                       style.settings, style.system_icons, nullptr,         style.clock_time};
  PaintCanvasUnder(context, model, view, page, unchanged);
  page_ = page;
  canvas_ = view.canvas;
  entries_ = unchanged;
  ++paints_;
}

std::optional<size_t> CanvasBackdrop::PaintUnder(Painter& painter, int32_t page,
                                                 const Canvas& canvas) const {
  // Declining makes the caller paint every entry itself.
  if (paused_ || page_ != page || !SameCanvas(canvas_, canvas)) return std::nullopt;
  painter.CopyPixels(*picture_, canvas.rect);
  return entries_;
}

}  // namespace rivo
