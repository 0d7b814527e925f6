// The rows of a Rectangle: a search box, a picture box or a plain box.

#include "editor/property_sections.h"
#include "editor/property_values.h"
#include "model/composite.h"
#include "model/draw_list.h"

namespace rivo {
namespace {

// The tool bar background of a Panel or Matrix.
bool IsToolBar(const DesignModel& model, int32_t page, int32_t slot) {
  const int32_t group = model.rects[static_cast<size_t>(slot)].fill.group;
  const bool owned = ControlOfGroup(model, page, group, ItemKind::kPanel) >= 0 ||
                     ControlOfGroup(model, page, group, ItemKind::kMatrix) >= 0;
  return owned && ToolBarRectOf(model, page, group) == slot;
}

}  // namespace

void RectangleRows(RowBuilder& b, int32_t slot) {
  RectItem& rect = b.env.model().rects[static_cast<size_t>(slot)];
  RectItem* r = &rect;
  const SectionKey fill{ItemKind::kRectangle, slot, Section::kFill};
  if (IsToolBar(b.env.model(), b.env.page(), slot)) {
    if (rect.picture_box_port == 0) FillSection(b, fill, rect.fill);
    return;
  }
  b.Heading("Basic Attribute");
  // Linked on the canvas; here it can only be cut.
  PropertyRow& search = b.Text(
      "Search Box", rect.link_uuid == -1 ? "" : std::to_string(rect.link_uuid), nullptr);
  search.background = kLinkedRow;
  search.on_label = [r] { r->link_uuid = -1; };
  b.Text("IP", rect.picture_box_address.ToText(),
         [r](const std::string& typed) { r->picture_box_address = ParseTypedAddress(typed); });
  b.Integer("Port", rect.picture_box_port, [r](int32_t port) {
    r->picture_box_port = port;
    // A picture box is never a search box.
    if (port != 0) r->link_uuid = -1;
  });
  if (rect.picture_box_port == 0) FillSection(b, fill, rect.fill);
}

}  // namespace rivo
