/*
 * Links by Ctrl-drag in two steps that share a LinkGesture. StartLink, at the press, takes the
 * source from the selection through LinkSource and the target from the entry under the point. It
 * records a highlight: the target's rectangle, or for a Button source the bounds of the target's
 * topmost group. CompleteLink, at the release, links only when the point lies inside the source
 * item. A Button source links the target's layers; a Rectangle source gets a search box for the
 * target's UUID.
 */
#include "editor/canvas_links.h"

#include "editor/hit_test.h"
#include "model/composite.h"
#include "model/groups.h"
#include "model/item_fields.h"
#include "model/links.h"

namespace rivo {
namespace {

// The selected Button or Rectangle that a Ctrl+press links from: the kind
// last picked when it is one of them, else a Button, else a Rectangle.
DragSubject LinkSource(const Selection& selection) {
  // The last picked kind is tried first. Example: with a Button and a Rectangle both selected and
  // the Rectangle picked last, the Rectangle is the source.
  for (ItemKind kind : {selection.last_kind, ItemKind::kButton, ItemKind::kRectangle}) {
    const bool source = kind == ItemKind::kButton || kind == ItemKind::kRectangle;
    if (source && selection.Of(kind) >= 0) return DragSubject{kind, selection.Of(kind), -1};
  }
  return DragSubject{};
}

}  // namespace

std::optional<LinkGesture> StartLink(const DesignModel& model, int32_t page,
                                     const Selection& selection, Point point) {
  const DragSubject source = LinkSource(selection);
  if (source.IsGroup()) return std::nullopt;
  if (source.kind == ItemKind::kButton && IsSliderKnob(model, page, source.slot)) {
    return std::nullopt;
  }
  const int32_t target = EntryAt(model, page, point, Reach::kWithHandles);
  if (target < 0) return std::nullopt;
  const Page& p = model.pages[static_cast<size_t>(page)];
  const DrawEntry& entry = p.draw[static_cast<size_t>(target)];
  // Pressing the source itself starts no link.
  if (entry.kind == source.kind && entry.slot == source.slot) return std::nullopt;
  LinkGesture link{source.kind, source.slot, target, *FieldsOf(model, entry.kind, entry.slot).rect};
  if (source.kind == ItemKind::kRectangle) {
    // A Rectangle only links to a Signal or a List; its highlight stays the target's own
    // rectangle.
    if (entry.kind != ItemKind::kSignal && entry.kind != ItemKind::kList) return std::nullopt;
    return link;
  }
  // A Button's highlight widens to the target's topmost group when it has one.
  const int32_t group = TopmostGroupOf(p, static_cast<size_t>(target));
  if (group >= 0) link.highlight = GroupBounds(model, page, group);
  return link;
}

bool CompleteLink(DesignModel& model, int32_t page, const LinkGesture& link, Point point) {
  const ConstItemFields source = FieldsOf(std::as_const(model), link.source, link.source_slot);
  const Page& p = model.pages[static_cast<size_t>(page)];
  // A false result makes Release treat the release as a click. Any failed check gives false:
  // missing source, point outside it, empty highlight, or a target position out of range of the
  // page's draw list.
  if (!source || !source.rect->Contains(point) || link.highlight.Empty() || link.target < 0 ||
      link.target >= static_cast<int32_t>(p.draw.size())) {
    return false;
  }
  if (link.source == ItemKind::kButton) {
    LinkLayers(model, page, link.source_slot, link.target);
  } else {
    const DrawEntry& target = p.draw[static_cast<size_t>(link.target)];
    LinkSearchBox(model, link.source_slot,
                  FieldsOf(std::as_const(model), target.kind, target.slot).uuid);
  }
  return true;
}

}  // namespace rivo
