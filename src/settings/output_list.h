#pragma once

#include <cstdint>

#include "settings/list_pane.h"
#include "settings/settings_paint.h"
#include "ui/screen.h"

namespace rivo {

// The list of discovered output nodes on "Panel Setting" and "KVM Setting":
// each node's address and what it drives, in the colour of whether it
// answered the last scan. Selecting a node lights its screen so the
// installer can find it on the wall; the selected node is the one a click
// on a wall cell or seat screen links.
class OutputList {
 public:
  explicit OutputList(ScreenContext& context) : context_(context) {}

  void Paint(SettingsPainter& painter, const ListPane& pane) const;
  // A click on a row: a control panel's does nothing; another switches
  // every lit screen off, then selects the node and lights it, or lets go
  // of it when it was selected. The node clicked, or -1.
  int32_t Click(const ListPane& pane, Point at);
  // After a node was linked: it goes dark and the next free node is
  // selected, lit and scrolled into `pane`, so consecutive clicks link
  // consecutive nodes.
  void LinkedSelected(ListPane& pane);

  int32_t selected() const { return selected_; }
  void Forget() { selected_ = -1; }
  // Selected, and still in the table.
  const NodeInfo* SelectedNode() const;
  int Count() const { return static_cast<int>(context_.nodes.size()); }

 private:
  ScreenContext& context_;
  int32_t selected_ = -1;
};

}  // namespace rivo
