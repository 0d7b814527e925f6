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

// The four rows over `r` shown relative to `origin`; `store` takes the
// rectangle an edit makes.
void RectRows(RowBuilder& b, const Rect& r, Point origin, const std::function<void(Rect)>& store) {
  b.Heading("Position/Size");
  b.SignedNumber("X", r.left - origin.x, kCoordinate, [r, origin, store](int32_t x) {
    const int32_t left = AddClamped(x, origin.x);
    store(Rect{left, r.top, AddClamped(left, r.Width()), r.bottom});
  });
  b.SignedNumber("Y", r.top - origin.y, kCoordinate, [r, origin, store](int32_t y) {
    const int32_t top = AddClamped(y, origin.y);
    store(Rect{r.left, top, r.right, AddClamped(top, r.Height())});
  });
  b.Integer("Width", r.Width(), kSide, [r, store](int32_t width) {
    store(Rect{r.left, r.top, AddClamped(r.left, width), r.bottom});
  });
  b.Integer("Height", r.Height(), kSide, [r, store](int32_t height) {
    store(Rect{r.left, r.top, r.right, AddClamped(r.top, height)});
  });
}

}  // namespace

void PositionSection(RowBuilder& b, ItemKind kind, int32_t slot) {
  DesignModel& model = b.env.model();
  const int32_t page = b.env.page();
  const ItemFields fields = FieldsOf(model, kind, slot);
  const Rect r = *fields.rect;
  RectRows(b, r, OwnerOrigin(model, page, kind, slot), [&model, page, kind, slot](Rect to) {
    // Stored as a moved item is: the companions stay where they are.
    WriteBackItem(model, page, kind, slot, to, kNoHandle);
    RefreshGroupBounds(model, page);
  });
}

void GroupPositionSection(RowBuilder& b, int32_t group) {
  DesignModel& model = b.env.model();
  const int32_t page = b.env.page();
  const DragSubject subject{ItemKind::kNone, -1, group};
  const DragOrigin origin = RecordOrigin(model, page, subject);
  RectRows(b, origin.bounds, Point{}, [&model, page, group, origin](Rect to) {
    const bool moved = to.Width() == origin.bounds.Width() && to.Height() == origin.bounds.Height();
    WriteBackGroup(model, page, origin, to, moved ? kNoHandle : kHandleBottomRight);
    RefreshGroupBounds(model, page);
  });
}

void StateTextPositionSection(RowBuilder& b, TextItem& text) {
  RectRows(b, text.rect, Point{}, [&text](Rect to) { text.rect = to; });
}

}  // namespace rivo
