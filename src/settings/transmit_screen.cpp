/*
 * Builds the Transmit screen's tools, click handling and its two painted lists over the shared
 * settings layout. Both lists are recomputed from the model on each call: Cameras gives the
 * indices of inputs that are cameras, Relays the node table indices that may relay them. node_
 * holds the selected relay as a node table index, not as a list row. Clicks on the right list
 * select a node and may toggle it as a relay; clicks on the left list bind or release a camera
 * against that selected node, and each change is noted with Changed so it becomes one undo step.
 */
#include "settings/transmit_screen.h"

#include "model/camera_relays.h"
#include "net/discovery.h"
#include "net/multicast_plan.h"

namespace rivo {
namespace {

constexpr int kAutoAssignIcon = 29;

}  // namespace

std::vector<Tool> TransmitScreen::Tools() {
  // Scan Output asks for both the input and the output scan.
  return {ScanTool("Scan Output", [this] { context_.network.Scan(kInputScan | kOutputScan); }),
          MakeTool(kAutoAssignIcon, "Auto Assign", [this] {
            // Auto Assign works over the relay candidates as they stand and is recorded as one
            // undo step.
            AutoAssign(context_.model, context_.nodes, Relays());
            Changed("Auto Assign");
          })};
}

void TransmitScreen::LayoutWorkArea(const ScreenFrame& /*frame*/) {
  PlaceRightListUnderTitle();
}

void TransmitScreen::KeepSelectionsValid() {
  // The selection is dropped once its index no longer fits the node table; both panes then
  // resettle, since either count may have changed.
  if (!SelectedNode()) node_ = -1;
  left_.Settle(LeftCount());
  right_.Settle(RightCount());
}

std::vector<size_t> TransmitScreen::Cameras() const {
  std::vector<size_t> cameras;
  const DesignModel& model = context_.model;
  for (size_t i = 0; i < model.inputs.size(); ++i) {
    if (IsCamera(model.inputs[i])) cameras.push_back(i);
  }
  return cameras;
}

std::vector<int32_t> TransmitScreen::Relays() const {
  return ListRelayCandidates(context_.model, context_.nodes);
}

const NodeInfo* TransmitScreen::SelectedNode() const {
  // Null both for -1 (no selection) and for any index past the end of the node table.
  if (node_ < 0 || static_cast<size_t>(node_) >= context_.nodes.size()) return nullptr;
  return &context_.nodes[static_cast<size_t>(node_)];
}

void TransmitScreen::OnClick(Point at) {
  DesignModel& model = context_.model;
  NodeTable& nodes = context_.nodes;
  if (const auto all = SelectAllAt(at)) {
    // "Select All" makes every listed node a relay, "Cancel All" stops them.
    for (int32_t index : Relays()) {
      NodeInfo& node = nodes[static_cast<size_t>(index)];
      // Select All enables only nodes that have no camera slots yet, leaving relays already in use
      // as they are; Cancel All disables every listed node.
      if (*all && node.camera_slots == 0) EnableRelay(node);
      if (!*all) DisableRelay(model, node);
    }
    // The whole sweep is one undo step.
    Changed(*all ? "Select All" : "Cancel All");
    return;
  }
  if (const int row = right_.ItemAt(at); row >= 0) {
    const std::vector<int32_t> relays = Relays();
    if (row >= static_cast<int>(relays.size())) return;
    node_ = relays[static_cast<size_t>(row)];
    // Any press on a row selects its node; only a press in the check column also toggles the
    // relay.
    if (at.x < right_.area.left + kListCheckColumn) {
      ToggleRelay(model, nodes, node_);
      Changed("Relay");
    }
    return;
  }
  if (const int row = left_.ItemAt(at); row >= 0) {
    const std::vector<size_t> cameras = Cameras();
    if (row >= static_cast<int>(cameras.size())) return;
    // The left row is turned into the camera's input index and toggled against the node selected
    // on the right.
    ToggleCamera(model, nodes, static_cast<int32_t>(cameras[static_cast<size_t>(row)]), node_);
    Changed("Relay");
  }
}

void TransmitScreen::PaintContents(SettingsPainter& paint) const {
  Painter& painter = paint.painter();
  const DesignModel& model = context_.model;
  const NodeInfo* selected = SelectedNode();

  const std::vector<size_t> cameras = Cameras();
  paint.Header(left_.Header(),
               context_.Tr("Manual Added Input List") + "(" + std::to_string(cameras.size()) + ")");
  for (int row = 0; row < left_.rows; ++row) {
    const size_t item = static_cast<size_t>(left_.scroll + row);
    if (item >= cameras.size()) break;
    const InputNode& camera = model.inputs[cameras[item]];
    const Rect rect = left_.Row(row);
    // A camera is ticked when its relay address is the selected node's IP, so the ticks show what
    // the selected relay carries; with no selection none are ticked.
    paint.CheckColumn(rect, kListCheckColumn, selected && camera.relay_address == selected->ip);
    paint.Text(rect, 30, camera.address.ToText(),
               camera.present ? settings_colours::kAnswered : theme::kText);
  }
  painter.FrameRect(left_.area, theme::kAccent);
  paint.ListButtons(left_);

  const std::vector<int32_t> relays = Relays();
  paint.Header(right_title_,
               context_.Tr("Output List") + "(" + std::to_string(relays.size()) + ")");
  PaintSelectAllRow(paint);
  for (int row = 0; row < right_.rows; ++row) {
    const size_t item = static_cast<size_t>(right_.scroll + row);
    if (item >= relays.size()) break;
    const NodeInfo& node = context_.nodes[static_cast<size_t>(relays[item])];
    const Rect rect = right_.Row(row);
    // The highlight matches by node table index, so it follows the node as the list scrolls.
    if (relays[item] == node_) painter.FillRect(rect, context_.settings.selection);
    paint.CheckColumn(rect, kListCheckColumn, node.camera_slots != 0);
    paint.Text(rect, 30, node.ip.ToText(),
               node.present ? settings_colours::kAnswered : theme::kText);
    // A relaying node also shows its relayed cameras over its slots, e.g. 3/4 for three cameras on
    // four slots.
    if (node.camera_slots != 0) {
      paint.TextRight(rect, 10,
                      std::to_string(CountRelayedCameras(model, node.ip)) + "/" +
                          std::to_string(node.camera_slots));
    }
  }
  painter.FrameRect(right_.area, theme::kText);
  paint.ListButtons(right_);
}

}  // namespace rivo
