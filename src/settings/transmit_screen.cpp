#include "settings/transmit_screen.h"

#include "model/camera_relays.h"
#include "net/discovery.h"
#include "net/multicast_plan.h"

namespace rivo {
namespace {

constexpr int kCheckColumn = 22;
constexpr int kSelectAllWidth = 100;

}  // namespace

void TransmitScreen::OnToolPress(int k) {
  if (k == 0) {
    context_.network.Scan(kInputScan | kOutputScan);
  } else if (k == 1) {
    AutoAssign(context_.model, context_.nodes, Relays());
    Changed("Auto Assign");
  }
}

void TransmitScreen::LayoutWorkArea(const ScreenFrame& /*frame*/) {
  const Rect& list = regions_.right_list;
  title_row_ = Rect{list.left, list.top, list.right, list.top + kRowHeight};
  right_.Place(Rect{list.left, list.top + kRowHeight, list.right, list.bottom});
}

void TransmitScreen::KeepSelectionsValid() {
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
  if (node_ < 0 || static_cast<size_t>(node_) >= context_.nodes.size()) return nullptr;
  return &context_.nodes[static_cast<size_t>(node_)];
}

void TransmitScreen::OnClick(Point at) {
  DesignModel& model = context_.model;
  NodeTable& nodes = context_.nodes;
  if (right_.Header().Contains(at)) {
    // "Select All" makes every listed node a relay, "Cancel All" stops them.
    const bool all = at.x >= right_.area.right - kSelectAllWidth;
    if (!all && at.x >= right_.area.left + kSelectAllWidth) return;
    for (int32_t index : Relays()) {
      NodeInfo& node = nodes[static_cast<size_t>(index)];
      if (all && node.camera_slots == 0) EnableRelay(node);
      if (!all) DisableRelay(model, node);
    }
    Changed(all ? "Select All" : "Cancel All");
    return;
  }
  if (const int row = right_.ItemAt(at); row >= 0) {
    const std::vector<int32_t> relays = Relays();
    if (row >= static_cast<int>(relays.size())) return;
    node_ = relays[static_cast<size_t>(row)];
    if (at.x < right_.area.left + kCheckColumn) {
      ToggleRelay(model, nodes, node_);
      Changed("Relay");
    }
    return;
  }
  if (const int row = left_.ItemAt(at); row >= 0) {
    const std::vector<size_t> cameras = Cameras();
    if (row >= static_cast<int>(cameras.size())) return;
    ToggleCamera(model, nodes, static_cast<int32_t>(cameras[static_cast<size_t>(row)]), node_);
    Changed("Relay");
  }
}

void TransmitScreen::PaintContents(SettingsPainter& paint) const {
  Painter& painter = paint.painter();
  const DesignModel& model = context_.model;
  const NodeInfo* selected = SelectedNode();

  const std::vector<size_t> cameras = Cameras();
  paint.Header(left_.Header(), context_.Tr("Manual Added Input List") + "(" +
                                   std::to_string(cameras.size()) + ")");
  for (int row = 0; row < left_.rows; ++row) {
    const size_t item = static_cast<size_t>(left_.scroll + row);
    if (item >= cameras.size()) break;
    const InputNode& camera = model.inputs[cameras[item]];
    const Rect rect = left_.Row(row);
    paint.CheckBox(CheckBoxAt(rect, 4), selected && camera.relay_address == selected->ip);
    painter.Line(Point{rect.left + kCheckColumn, rect.top},
                 Point{rect.left + kCheckColumn, rect.bottom}, theme::kText);
    paint.Text(rect, 30, ShortName(camera.address.ToText(), 30, 27),
               camera.present ? settings_colours::kAnswered : theme::kText);
  }
  painter.FrameRect(left_.area, theme::kAccent);
  paint.ListButtons(left_, ListGlyph::kNone, theme::kSecondary, ListGlyph::kNone,
                    theme::kSecondary);

  const std::vector<int32_t> relays = Relays();
  paint.Header(title_row_,
               context_.Tr("Output List") + "(" + std::to_string(relays.size()) + ")");
  const Rect select = right_.Header();
  painter.FillRect(select, settings_colours::kHeader);
  paint.Text(select, 8, context_.Tr("Cancel All"));
  paint.TextRight(select, 30, context_.Tr("Select All"));
  paint.CheckBox(CheckBoxAt(select, select.Width() - 22), true);
  for (int row = 0; row < right_.rows; ++row) {
    const size_t item = static_cast<size_t>(right_.scroll + row);
    if (item >= relays.size()) break;
    const NodeInfo& node = context_.nodes[static_cast<size_t>(relays[item])];
    const Rect rect = right_.Row(row);
    if (relays[item] == node_) painter.FillRect(rect, context_.settings.selection);
    paint.CheckBox(CheckBoxAt(rect, 4), node.camera_slots != 0);
    painter.Line(Point{rect.left + kCheckColumn, rect.top},
                 Point{rect.left + kCheckColumn, rect.bottom}, theme::kText);
    paint.Text(rect, 30, node.ip.ToText(),
               node.present ? settings_colours::kAnswered : theme::kText);
    if (node.camera_slots != 0) {
      paint.TextRight(rect, 10,
                      std::to_string(CountRelayedCameras(model, node.ip)) + "/" +
                          std::to_string(node.camera_slots));
    }
  }
  painter.FrameRect(right_.area, theme::kText);
  paint.ListButtons(right_, ListGlyph::kNone, theme::kSecondary, ListGlyph::kNone,
                    theme::kSecondary);
}

}  // namespace rivo
