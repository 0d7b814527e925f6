/*
 * Paints and handles the output node list shared by the panel and KVM screens, with each row
 * indexing the context's node table. The selected index is kept here and checked against the table
 * on every read through SelectedNode. Screens call Click for row clicks and LinkedSelected after a
 * link, which moves the selection to the next free node and lights it.
 */
#include "settings/output_list.h"

#include "model/node_links.h"
#include "model/node_use.h"
#include "model/panel_name.h"

namespace rivo {

void OutputList::Paint(SettingsPainter& painter, const ListPane& pane) const {
  const NodeTable& nodes = context_.nodes;
  const DesignModel& model = context_.model;
  painter.Header(pane.Header(),
                 context_.Tr("Output List") + "(" + std::to_string(nodes.size()) + ")");
  for (int row = 0; row < pane.rows; ++row) {
    const size_t index = static_cast<size_t>(pane.scroll + row);
    if (index >= nodes.size()) break;
    const NodeInfo& node = nodes[index];
    const Rect rect = pane.Row(row);
    if (static_cast<int32_t>(index) == selected_) {
      painter.painter().FillRect(rect, context_.settings.selection);
    }
    // Nodes that are not present use the plain text colour; present control panels and other
    // present nodes each get their own colour.
    const Colour colour = !node.present           ? theme::kText
                          : node.IsControlPanel() ? settings_colours::kAnsweredControl
                                                  : settings_colours::kAnswered;
    painter.Text(rect, 8, node.ip.ToText(), colour);
    // The second column shows "Control" for control panels, and otherwise the name of the use
    // found for the node's address.
    const std::string use = node.IsControlPanel()
                                ? context_.Tr("Control")
                                : context_.code_page.ToUtf8(NodeUseName(
                                      model, FindNodeUse(model, node.ip), context_.translation));
    painter.Text(rect, 192, use, colour);
  }
}

int32_t OutputList::Click(const ListPane& pane, Point at) {
  const int item = pane.ItemAt(at);
  if (item < 0 || item >= Count()) return -1;
  const NodeInfo& node = context_.nodes[static_cast<size_t>(item)];
  if (node.IsControlPanel()) return -1;
  // Every lit screen is switched off before the selection changes, so at most the newly selected
  // node is left lit.
  context_.network.LightenOff();
  if (item == selected_) {
    selected_ = -1;
  } else {
    selected_ = item;
    context_.network.Lighten(node, true);
  }
  // The row is returned both when the node was selected and when it was let go.
  return item;
}

void OutputList::LinkedSelected(ListPane& pane) {
  const NodeInfo* linked = SelectedNode();
  if (!linked) return;
  context_.network.Lighten(*linked, false);
  const int32_t next = NextFreeNode(context_.model, context_.nodes, static_cast<size_t>(selected_));
  // When no free node is left, the linked node stays selected but dark.
  if (next < 0) return;
  selected_ = next;
  context_.network.Lighten(context_.nodes[static_cast<size_t>(next)], true);
  pane.Reveal(next);
}

const NodeInfo* OutputList::SelectedNode() const {
  // selected_ is -1 when no node is selected.
  if (selected_ < 0 || static_cast<size_t>(selected_) >= context_.nodes.size()) return nullptr;
  return &context_.nodes[static_cast<size_t>(selected_)];
}

}  // namespace rivo
