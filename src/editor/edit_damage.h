#pragma once

#include <array>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "editor/editor_view.h"
#include "editor/move_damage.h"
#include "model/design_model.h"
#include "model/kinds.h"
#include "platform/damage.h"

namespace rivo {

// Copies of a page's item records in draw order. Each kind keeps its own
// list, so a rectangle takes a rectangle's room and not that of the largest
// record (a matrix is over a hundred times larger).
class RecordCopies {
 public:
  RecordCopies() = default;
  // Copies the records of `page`'s draw entries.
  RecordCopies(const DesignModel& model, const Page& page);
  // Whether the record copied for draw position `position`, which shows
  // `entry`, equals the design's record of it now.
  bool SameAt(const DesignModel& model, const DrawEntry& entry, size_t position) const;

 private:
  template <size_t... I>
  static auto ListsOf(std::index_sequence<I...>)
      -> std::tuple<std::vector<typename Kind<kKindFacts[I].kind>::Record>...>;
  template <class K>
  static constexpr size_t kList = static_cast<size_t>(KindNumber(K::kKind)) - 1;
  static constexpr size_t kNoRecord = SIZE_MAX;  // a draw entry naming no record

  decltype(ListsOf(std::make_index_sequence<kKindCount>{})) lists_;
  std::vector<size_t> index_;  // by draw position: where in its kind's list
};

// What a press, a release or a key may change on the design screen's
// canvas, taken before the event and compared after it, so that only what
// differs is painted again: the current page, the panel's settings, what is
// selected and outlined, and the gesture under way.
struct EditShot {
  CanvasShot canvas;
  Canvas mapping;
  Page page;
  ProjectUiSettings ui;
  // The screen rectangles of the outlines: marked items and selected
  // groups, and the handle being dragged.
  std::vector<Rect> outlines;
  int32_t drag_handle = kNoHandle;
  // A tool or a copy is being placed, or a link target picked: what follows
  // the pointer is not traced.
  bool placing = false;
  std::array<bool, 5> side_bars{};
};

EditShot EditShotOf(const DesignModel& model, int32_t shown_page, const EditorView& view,
                    const Rect& list);

// The shot taken before an event, with copies of the page's item records;
// after the event the records are compared with the design itself.
struct EditBefore {
  EditShot shot;
  RecordCopies records;
};

EditBefore EditBeforeOf(const DesignModel& model, int32_t shown_page, const EditorView& view,
                        const Rect& list);

// Adds to `damage` the parts of the canvas that differ between `before` and
// `after`: where the items whose records changed were and are, with their
// group's other members, the outlines and handles that changed, and what
// AddCanvasDamage traces. False when they differ in a way this cannot place
// (another page, a changed draw list or panel, a side bar opened), and the
// whole window is to be painted.
bool AddEditDamage(const EditBefore& before, const EditShot& after, const DesignModel& model,
                   const EditorView& view, DamageList& damage);

}  // namespace rivo
