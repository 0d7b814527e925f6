// "Position/Size": of an item, of a group, of a button state's text.

#include <functional>

#include "editor/drag.h"
#include "editor/property_rules.h"
#include "editor/property_sections.h"
#include "editor/write_back.h"
#include "model/draw_list.h"
#include "model/item_fields.h"

namespace rivo {
namespace {

// The width or height an edit leaves a rectangle: at least 2.
constexpr ValueRange kSide{2, kCoordinate.high};

// A text's box is as deep as its text is high, as a file keeps it: a typed
// depth becomes the text's height.
void FollowBoxDepth(TextItem& text) {
  text.text_height = 0;
  ApplyTextHeightRule(text);
}
void FollowTextDepth(DesignModel& model, ItemKind kind, int32_t slot) {
  if (kind == ItemKind::kText) FollowBoxDepth(model.texts[static_cast<size_t>(slot)]);
}

// Takes the rectangle an edit makes and the edges it moved (kHandleRight
// for a width, kHandleBottom for a height, kNoHandle for a position).
using StoreRect = std::function<void(Rect, int32_t)>;

// The four rows over `r` shown relative to `origin`. A typed position is
// held within the design as a drag holds it and a typed size is kept, so no
// value a user types can overflow or lose a size.
void RectRows(RowBuilder& b, const Rect& r, Point origin, const StoreRect& store) {
  const DesignModel& model = b.env.model();
  const int32_t width = model.ui.design_width;
  const int32_t height = model.ui.design_height;
  b.Heading("Position/Size");
  b.SignedNumber("X", Clamp32(int64_t{r.left} - origin.x), kCoordinate,
                 [r, origin, store, width, height](int32_t x) {
                   store(HeldInDesign(r, int64_t{x} + origin.x, r.top, width, height), kNoHandle);
                 });
  b.SignedNumber("Y", Clamp32(int64_t{r.top} - origin.y), kCoordinate,
                 [r, origin, store, width, height](int32_t y) {
                   store(HeldInDesign(r, r.left, int64_t{y} + origin.y, width, height), kNoHandle);
                 });
  b.Integer("Width", r.Width(), kSide, [r, store](int32_t w) {
    store(WithSize(r, std::max(w, kSide.low), r.Height()), kHandleRight);
  });
  b.Integer("Height", r.Height(), kSide, [r, store](int32_t h) {
    store(WithSize(r, r.Width(), std::max(h, kSide.low)), kHandleBottom);
  });
}

}  // namespace

void PositionSection(RowBuilder& b, ItemKind kind, int32_t slot) {
  DesignModel& model = b.env.model();
  const int32_t page = b.env.page();
  const ItemFields fields = FieldsOf(model, kind, slot);
  const Rect r = *fields.rect;
  RectRows(b, r, OwnerOrigin(model, page, kind, slot),
           [&model, page, kind, slot](Rect to, int32_t edges) {
             // The item keeps the room its kind needs; then it is stored as
             // a moved item is: the companions stay where they are.
             KeepMinimum(to, edges, MinimumSize(model, page, kind, slot));
             WriteBackItem(model, page, kind, slot, to, kNoHandle);
             FollowTextDepth(model, kind, slot);
             RefreshGroupBounds(model, page);
           });
}

void GroupPositionSection(RowBuilder& b, int32_t group) {
  DesignModel& model = b.env.model();
  const int32_t page = b.env.page();
  const DragSubject subject{ItemKind::kNone, -1, group};
  const DragOrigin origin = RecordOrigin(model, page, subject);
  RectRows(b, origin.bounds, Point{}, [&model, page, origin](Rect to, int32_t edges) {
    WriteBackGroup(model, page, origin, to, edges);
    RefreshGroupBounds(model, page);
  });
}

void StateTextPositionSection(RowBuilder& b, TextItem& text) {
  RectRows(b, text.rect, Point{}, [&text](Rect to, int32_t) {
    text.rect = to;
    FollowBoxDepth(text);
  });
}

}  // namespace rivo
