/*
 * Finds the parts of the design canvas that one editor event changed, so that only those are
 * painted again. EditBeforeOf is taken before the event and holds an EditShot plus RecordCopies of
 * the shown page's item records. EditShotOf is taken after the event, and AddEditDamage compares
 * both shots with the model as it is now. When the shots differ in a way that cannot be narrowed
 * to rectangles, AddEditDamage returns false and adds no damage.
 */
#include "editor/edit_damage.h"

#include <algorithm>
#include <set>

#include "editor/page_painter.h"
#include "model/groups.h"
#include "model/item_fields.h"

namespace rivo {
namespace {

// Widens every side by `by`: {10, 10, 20, 20} grown by 2 becomes {8, 8, 22, 22}.
Rect Grown(const Rect& r, int by) {
  return Rect{r.left - by, r.top - by, r.right + by, r.bottom + by};
}

// The mapping is the same only when the canvas rectangle and both scales match; any other change
// moves every item on screen.
bool SameMapping(const Canvas& a, const Canvas& b) {
  return a.rect == b.rect && a.scale_x == b.scale_x && a.scale_y == b.scale_y;
}

// What PaintCanvas outlines: the marked items, then the selected groups.
std::vector<Rect> OutlinesOf(const DesignModel& model, int32_t page, const EditorView& view) {
  const Page& p = model.pages[static_cast<size_t>(page)];
  const Selection& selection = view.selection;
  const Canvas& canvas = view.canvas;
  std::vector<Rect> outlines;
  for (size_t position = 0; position < p.draw.size(); ++position) {
    const DrawEntry& entry = p.draw[position];
    // An entry is outlined when its draw-list flag is set, or when it is the slot singly selected
    // for its kind.
    if (selection.entries[position] || selection.Of(entry.kind) == entry.slot)
      outlines.push_back(canvas.Map(*FieldsOf(model, entry.kind, entry.slot).rect));
  }
  for (size_t g = 0; g < p.groups.size(); ++g) {
    if (selection.groups[g])
      outlines.push_back(canvas.Map(GroupBounds(model, page, static_cast<int32_t>(g))));
  }
  // The single selected group is added after the flagged groups, and only when it indexes a group
  // that exists.
  if (selection.group >= 0 && selection.group < static_cast<int32_t>(p.groups.size()))
    outlines.push_back(canvas.Map(GroupBounds(model, page, selection.group)));
  return outlines;
}

}  // namespace

RecordCopies::RecordCopies(const DesignModel& model, const Page& page) {
  // Counting per kind first lets each list be reserved once; the index is KindNumber minus one,
  // the same as kList.
  std::array<size_t, kKindCount> counts{};
  for (const DrawEntry& entry : page.draw) {
    if (IsItemKind(KindNumber(entry.kind)))
      ++counts[static_cast<size_t>(KindNumber(entry.kind)) - 1];
  }
  ForEachKind([&](auto kind) {
    std::get<kList<decltype(kind)>>(lists_).reserve(counts[kList<decltype(kind)>]);
  });
  index_.reserve(page.draw.size());
  for (const DrawEntry& entry : page.draw) {
    // An entry whose kind matches none, or whose slot is outside its pool, gets kNoRecord, so
    // index_ still holds one value per draw position.
    size_t at = kNoRecord;
    ForEachKind([&](auto kind) {
      const auto& pool = kind.Pool(model);
      if (kind.kKind != entry.kind || entry.slot < 0 ||
          static_cast<size_t>(entry.slot) >= pool.size())
        return;
      auto& list = std::get<kList<decltype(kind)>>(lists_);
      at = list.size();
      list.push_back(pool[static_cast<size_t>(entry.slot)]);
    });
    index_.push_back(at);
  }
}

bool RecordCopies::SameAt(const DesignModel& model, const DrawEntry& entry, size_t position) const {
  if (position >= index_.size()) return false;
  const size_t at = index_[position];
  // A position that had no record counts as unchanged. One that had a record counts as changed
  // unless its copy equals the live record, so it is also changed when its slot is now out of
  // range.
  bool same = at == kNoRecord;
  ForEachKind([&](auto kind) {
    const auto& pool = kind.Pool(model);
    if (kind.kKind != entry.kind || at == kNoRecord || entry.slot < 0 ||
        static_cast<size_t>(entry.slot) >= pool.size())
      return;
    same = std::get<kList<decltype(kind)>>(lists_)[at] == pool[static_cast<size_t>(entry.slot)];
  });
  return same;
}

EditShot EditShotOf(const DesignModel& model, int32_t shown_page, const EditorView& view,
                    const Rect& list) {
  EditShot shot;
  shot.canvas = ShotOf(model, shown_page, view, list);
  shot.mapping = view.canvas;
  shot.page = model.pages[static_cast<size_t>(shot.canvas.page)];
  shot.ui = model.ui;
  shot.outlines = OutlinesOf(model, shot.canvas.page, view);
  shot.drag_handle = view.DragHandle();
  // Any place or link gesture counts, so AddEditDamage gives up on shots taken during one.
  shot.placing = view.Placing() || std::holds_alternative<PlaceGesture>(view.gesture) ||
                 std::holds_alternative<LinkGesture>(view.gesture);
  shot.side_bars = {view.arrange_bar_shown, view.page_list_shown, view.layer_list_shown,
                    view.property_panel_shown, view.link_panel_shown};
  return shot;
}

EditBefore EditBeforeOf(const DesignModel& model, int32_t shown_page, const EditorView& view,
                        const Rect& list) {
  EditBefore before{EditShotOf(model, shown_page, view, list), {}};
  before.records = RecordCopies(model, before.shot.page);
  return before;
}

bool AddEditDamage(const EditBefore& before_event, const EditShot& after, const DesignModel& model,
                   const EditorView& view, DamageList& damage) {
  const EditShot& before = before_event.shot;
  if (before.canvas.page != after.canvas.page || !SameMapping(before.mapping, after.mapping) ||
      !(before.page == after.page) || !(before.ui == after.ui) || before.placing || after.placing ||
      before.side_bars != after.side_bars)
    return false;
  // A drag that ended leaves its markers, which the canvas shots trace.
  CanvasShot was = before.canvas;
  was.dragging = after.canvas.dragging;
  if (!AddCanvasDamage(was, after.canvas, view, damage)) return false;
  // An item paints with its group's composite and the composite with its
  // members: a changed record changes its whole group.
  const Page& page = after.page;
  std::set<int32_t> changed_groups;
  // The first pass marks changed records and gathers their groups; the second damages each entry
  // that changed or belongs to such a group. Indexing before.canvas.items by i relies on
  // before.page equalling after.page, which is checked above.
  std::vector<bool> changed(page.draw.size());
  for (size_t i = 0; i < page.draw.size(); ++i) {
    if (before_event.records.SameAt(model, page.draw[i], i)) continue;
    changed[i] = true;
    const int32_t group = FieldsOf(model, page.draw[i].kind, page.draw[i].slot).group;
    if (group >= 0) changed_groups.insert(group);
  }
  for (size_t i = 0; i < page.draw.size(); ++i) {
    const int32_t group = FieldsOf(model, page.draw[i].kind, page.draw[i].slot).group;
    if (!changed[i] && !changed_groups.contains(group)) continue;
    // Both where the entry was and where it is are damaged, so a moved item is cleared at its old
    // place.
    damage.Add(Grown(view.canvas.Map(before.canvas.items[i]), kMarkReach));
    damage.Add(Grown(view.canvas.Map(after.canvas.items[i]), kMarkReach));
  }
  // When any outline or the drag handle differs, every outline of both shots is repainted, not
  // only the ones that changed.
  if (before.outlines != after.outlines || before.drag_handle != after.drag_handle) {
    for (const EditShot* shot : {&before, &after}) {
      for (const Rect& outline : shot->outlines)
        damage.Add(Grown(outline, kMarkReach));
    }
  }
  return true;
}

}  // namespace rivo
