/*
 * Builds the datagram list for each step of a publication and keeps the node table's `assignment`
 * values in step with the roles those datagrams give. ResetCommands clears every assignment.
 * MatrixOutputCommands, VideoWallCommands, KvmSeatCommands and SetControlPanelAssignments then
 * each overwrite it, so the order in which they are called decides a node's final role. Panel,
 * seat and matrix grids are always read through clamped row and column counts. The question
 * helpers (design nodes, absent nodes, reused hotkeys) only read the model, while
 * CameraMultiviewCommands writes each relayed input's planned stream fields back into it.
 */
#include "net/publish_steps.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/node_use.h"
#include "model/stream_port.h"
#include "net/command_texts.h"
#include "net/multicast_plan.h"
#include "net/net_addresses.h"

namespace rivo {

namespace {

void AppendTo(Datagrams& out, Ipv4 to, uint16_t port, std::string_view text) {
  out.push_back(Datagram{to, port, std::string(text)});
}

// A node missing from the table is ignored, so only discovered nodes get an assignment.
void Assign(NodeTable& nodes, Ipv4 node, int32_t assignment) {
  const int32_t index = nodes.FindNodeByIp(node);
  if (index >= 0) nodes[static_cast<size_t>(index)].assignment = assignment;
}

// The screen nodes of a seat row by row, empty cells left out.
std::vector<Ipv4> KvmScreenNodes(const KvmDef& kvm) {
  // The clamp keeps out-of-range counts from reading past the seat's grid. A screen used twice
  // appears twice.
  const int rows = std::clamp(kvm.rows, 0, KvmDef::kMaxRows);
  const int columns = std::clamp(kvm.columns, 0, KvmDef::kMaxColumns);
  std::vector<Ipv4> screens;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (!kvm.Screen(r, c).IsZero()) screens.push_back(kvm.Screen(r, c));
    }
  }
  return screens;
}

int PanelRows(const PanelItem& panel) {
  return std::clamp(panel.rows, 0, PanelItem::kMaxRows);
}
int PanelColumns(const PanelItem& panel) {
  return std::clamp(panel.columns, 0, PanelItem::kMaxColumns);
}
const PanelCell& CellOf(const PanelItem& panel, int i, int j) {
  return panel.cells[static_cast<size_t>(PanelItem::CellIndex(i, j))];
}

// The panel a cloning panel shows: the first other panel in use with the
// UUID of its clone field; -1 when there is none.
int32_t FindClonedPanel(const DesignModel& model, size_t cloning) {
  // A clone field of -1 means no clone. Because the field is never -1 past this line, a panel with
  // UUID -1 can never match.
  const int32_t uuid = model.panels[cloning].clone;
  if (uuid == -1) return -1;
  for (size_t p = 0; p < model.panels.size(); ++p) {
    if (p != cloning && model.panels[p].uuid == uuid) return static_cast<int32_t>(p);
  }
  return -1;
}

int32_t RoundHalfUp(double value) {
  // floor(x + 0.5) rounds halves up, so 2.5 becomes 3 and -2.5 becomes -2. The result is then
  // clamped to 32 bits.
  return Clamp32(static_cast<int64_t>(std::floor(value + 0.5)));
}

int32_t DownToMultipleOf4(int32_t value) {
  // Rounds toward zero; the callers pass non-negative values, so 1083 becomes 1080.
  return value - value % 4;
}

bool Overlap(const Rect& a, const Rect& b) {
  // Edges are half-open, so a cell ending at x = 960 does not overlap a tile starting at 960.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The snapshot a source cell sends for its tile: its own size capped at
// 1920 x 1080, scaled to the tile.
H264Snapshot CloneSnapshot(const PanelCell& source, double sx, double sy, int32_t frame_rate) {
  H264Snapshot snapshot;
  snapshot.server_port = CellSnapshotPort(source.address);
  snapshot.frame_rate = frame_rate;
  // The tile is never wider than the source's capped size, so a snapshot is never scaled up.
  const int32_t crop_width = std::clamp(source.rect.Width(), 0, 1920);
  const int32_t crop_height = std::clamp(source.rect.Height(), 0, 1080);
  const int32_t picture_width =
      std::clamp(Clamp32(static_cast<int64_t>(std::floor(sx))), 0, crop_width);
  const int32_t picture_height =
      std::clamp(Clamp32(static_cast<int64_t>(std::floor(sy))), 0, crop_height);
  // Quality is 50 times the picture's share of 1920 x 1080, rounded to nearest. For 960 x 540 that
  // is (13500 + 540) / 1080 = 13. It is computed before the sizes are cut to multiples of 4.
  snapshot.quality =
      static_cast<int32_t>((int64_t{picture_width} * picture_height * 50 / 1920 + 540) / 1080);
  snapshot.picture_width = DownToMultipleOf4(picture_width);
  snapshot.picture_height = DownToMultipleOf4(picture_height);
  snapshot.crop_width = DownToMultipleOf4(crop_width);
  snapshot.crop_height = DownToMultipleOf4(crop_height);
  return snapshot;
}

void ClonePanel(const PanelItem& cloning, const PanelItem& cloned, Datagrams& out) {
  const int rows = PanelRows(cloned);
  const int columns = PanelColumns(cloned);
  if (rows == 0 || columns == 0) return;
  // The cloned panel's grid is spread over the cloning panel's wall. For example, a 3840-wide wall
  // with 3 columns gives tiles 1280 wide.
  const double sx = static_cast<double>(cloning.wall_width) / columns;
  const double sy = static_cast<double>(cloning.wall_height) / rows;

  int32_t frame_rate = 60;
  for (int i = 0; i < PanelRows(cloning); ++i) {
    for (int j = 0; j < PanelColumns(cloning); ++j) {
      const Rect& rect = CellOf(cloning, i, j).rect;
      // A single cloning cell larger than 2304000 pixels drops every snapshot to 30 frames. A 1920
      // x 1200 cell is exactly the limit and keeps 60.
      if (int64_t{rect.Width()} * rect.Height() > 2304000) frame_rate = 30;
    }
  }

  // Every cell is a tile, empty ones included: the panels lay the tiles out
  // by their place in the list.
  std::vector<CloneTile> tiles;
  std::vector<const PanelCell*> sources;
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      const PanelCell& cell = CellOf(cloned, i, j);
      tiles.push_back(
          CloneTile{cell.address, Rect{RoundHalfUp(j * sx), RoundHalfUp(i * sy),
                                       RoundHalfUp((j + 1) * sx), RoundHalfUp((i + 1) * sy)}});
      sources.push_back(&cell);
    }
  }
  // One window list, sent to the whole node group, describes every tile under the cloning panel's
  // UUID.
  out.push_back(Datagram{kNodeGroup, kNodeControlPort, CloneWindows(cloning.uuid, tiles)});

  for (size_t t = 0; t < tiles.size(); ++t) {
    const Ipv4 source = tiles[t].node;
    if (source.IsZero()) continue;  // an empty cell has no stream to send
    // Every cell of the cloning panel that the tile covers counts, empty or
    // not: a tile over two cells goes to the source's group.
    int receivers = 0;
    Ipv4 receiver;
    for (int i = 0; i < PanelRows(cloning); ++i) {
      for (int j = 0; j < PanelColumns(cloning); ++j) {
        const PanelCell& cell = CellOf(cloning, i, j);
        if (!Overlap(cell.rect, tiles[t].tile)) continue;
        ++receivers;
        receiver = cell.address;
      }
    }
    // A tile that no screen shows needs no snapshot, nor one that only an
    // empty cell would show (it would be sent to 0.0.0.0).
    if (receivers == 0 || (receivers == 1 && receiver.IsZero())) continue;
    const H264Snapshot snapshot = CloneSnapshot(*sources[t], sx, sy, frame_rate);
    out.push_back(Datagram{source, kNodeControlPort,
                           receivers > 1 ? H264SnapshotToGroup(source, snapshot)
                                         : H264SnapshotToNode(receiver, snapshot)});
  }
}

// The window set of a relay's commands: what the node shows in the design.
int32_t WindowSet(const DesignModel& model, Ipv4 node) {
  // Only the node's primary use decides the set: the panel's UUID, the KVM value or the matrix
  // value, and -1 otherwise.
  const NodeUse use = FindNodeUse(model, node);
  switch (use.PrimaryUse()) {
    case kUsedByPanelCell:
      return model.panels[static_cast<size_t>(use.panel)].uuid;
    case kUsedByKvmScreen:
      return kAssignedKvm;
    case kUsedByMatrixLine:
      return kAssignedMatrixOutput;
    default:
      return -1;
  }
}

Size MultiviewSnapshotSize(size_t cameras, bool e700) {
  // E700 relays always get 1280 x 720. Other relays use 640 x 360 windows three to a row: 4
  // cameras give (3 / 3 + 1) * 360 = 720 rows of pixels and 7 give 1080. Callers pass at least one
  // camera.
  if (e700) return Size{1280, 720};
  if (cameras == 1) return Size{640, 360};
  if (cameras == 2) return Size{1280, 360};
  return Size{1920, Clamp32(static_cast<int64_t>((cameras - 1) / 3 + 1) * 360)};
}

}  // namespace

bool AnyNodeTakesPart(const DesignModel& model, const NodeTable& nodes) {
  // A relay counts only for inputs of type "I" that name its address.
  auto relays_a_camera = [&model](Ipv4 node) {
    return std::any_of(model.inputs.begin(), model.inputs.end(), [node](const InputNode& input) {
      return input.type == "I" && input.relay_address == node;
    });
  };
  return std::any_of(nodes.begin(), nodes.end(), [&](const NodeInfo& node) {
    // Only nodes that answered the scan count. A control panel takes part even when the design
    // does not use it.
    return node.present && (node.IsControlPanel() || FindNodeUse(model, node.ip).bits != 0 ||
                            (node.camera_slots != 0 && relays_a_camera(node.ip)));
  });
}

std::vector<Ipv4> DesignNodes(const DesignModel& model) {
  std::vector<Ipv4> design;
  // Keeps the first occurrence, in the order panels, then seats, then matrices, and leaves out the
  // zero address.
  auto add = [&design](Ipv4 node) {
    if (!node.IsZero() && std::find(design.begin(), design.end(), node) == design.end())
      design.push_back(node);
  };
  for (const PanelItem& panel : model.panels) {
    if (panel.uuid == -1) continue;
    for (int i = 0; i < PanelRows(panel); ++i) {
      for (int j = 0; j < PanelColumns(panel); ++j)
        add(CellOf(panel, i, j).address);
    }
  }
  for (const KvmDef& kvm : model.kvms) {
    if (kvm.skipped) continue;
    for (Ipv4 screen : KvmScreenNodes(kvm))
      add(screen);
  }
  for (const MatrixItem& matrix : model.matrices) {
    if (matrix.uuid == -1) continue;
    const int lines = std::clamp(matrix.output_count, 0, MatrixItem::kMaxOutputs);
    for (int line = 0; line < lines; ++line)
      add(matrix.outputs[static_cast<size_t>(line)].address);
  }
  return design;
}

std::vector<Ipv4> AbsentDesignNodes(const DesignModel& model, const NodeTable& nodes) {
  std::vector<Ipv4> absent = DesignNodes(model);
  // A design node is absent when the table does not know it or it did not answer.
  std::erase_if(absent, [&nodes](Ipv4 node) {
    const int32_t index = nodes.FindNodeByIp(node);
    return index >= 0 && nodes[static_cast<size_t>(index)].present;
  });
  return absent;
}

Datagrams LightenOffCommands(const NodeTable& nodes) {
  Datagrams out;
  for (const NodeInfo& node : nodes) {
    Datagrams one = LightenOffCommand(node);
    out.insert(out.end(), one.begin(), one.end());
  }
  return out;
}

Datagrams LightenOnCommand(const NodeInfo& node) {
  Datagrams out;
  // Control panels never get the screen on or off commands.
  if (!node.IsControlPanel()) AppendTo(out, node.ip, kNodeControlPort, kLightenOn);
  return out;
}

Datagrams LightenOffCommand(const NodeInfo& node) {
  Datagrams out;
  if (!node.IsControlPanel()) AppendTo(out, node.ip, kNodeControlPort, kLightenOff);
  return out;
}

void MarkSkippedKvms(DesignModel& model) {
  for (KvmDef& kvm : model.kvms) {
    const int rows = std::clamp(kvm.rows, 0, KvmDef::kMaxRows);
    const int columns = std::clamp(kvm.columns, 0, KvmDef::kMaxColumns);
    // The flag is recomputed on every call. A seat is skipped when any cell of its clamped grid is
    // empty, so a seat with 0 rows or 0 columns is never skipped.
    kvm.skipped = false;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        if (kvm.Screen(r, c).IsZero()) kvm.skipped = true;
      }
    }
  }
}

Datagrams ResetCommands(NodeTable& nodes) {
  Datagrams out;
  // Each reset text goes to every node in the table, whether or not it answered, before the next
  // text is sent.
  for (std::string_view text : kResetTexts) {
    for (const NodeInfo& node : nodes)
      AppendTo(out, node.ip, kNodeControlPort, text);
  }
  for (NodeInfo& node : nodes)
    node.assignment = kAssignedNothing;
  for (const NodeInfo& node : nodes) {
    for (std::string_view text : kScreenAppsQuitWords)
      AppendTo(out, node.ip, kScreenAppsPort, text);
  }
  for (const NodeInfo& node : nodes) {
    for (std::string_view text : kKvmServiceResetTexts)
      AppendTo(out, node.ip, kKvmServicePort, text);
  }
  return out;
}

Datagrams MatrixOutputCommands(const DesignModel& model, NodeTable& nodes) {
  Datagrams out;
  for (NodeInfo& node : nodes) {
    // Only nodes in the table whose primary use is a matrix line are switched.
    if (FindNodeUse(model, node.ip).PrimaryUse() != kUsedByMatrixLine) continue;
    AppendTo(out, node.ip, kNodeControlPort, kMatrixOutputVideoWall);
    node.assignment = kAssignedMatrixOutput;
  }
  return out;
}

Datagrams VideoWallCommands(const DesignModel& model, NodeTable& nodes) {
  Datagrams out;
  for (size_t p = 0; p < model.panels.size(); ++p) {
    const PanelItem& panel = model.panels[p];
    if (panel.uuid == -1) continue;
    for (int i = 0; i < PanelRows(panel); ++i) {
      for (int j = 0; j < PanelColumns(panel); ++j) {
        const PanelCell& cell = CellOf(panel, i, j);
        if (cell.address.IsZero()) continue;
        AppendTo(out, cell.address, kNodeControlPort,
                 SetVideoWall(panel.uuid, Size{panel.wall_width, panel.wall_height}, cell.rect));
        AppendTo(out, cell.address, kNodeControlPort, kSnapOff);
        // Stores the panel's index, not its UUID. TargetInterfaceNodes relies on this value being
        // non-negative.
        Assign(nodes, cell.address, static_cast<int32_t>(p));
      }
    }
  }
  return out;
}

Datagrams KvmSeatCommands(const DesignModel& model, NodeTable& nodes) {
  Datagrams out;
  const std::string hotkeys = HotkeyList(model);
  for (const KvmDef& kvm : model.kvms) {
    if (kvm.skipped) continue;
    const std::string relations = RelationList(kvm);
    // A seat without relations gets no commands and keeps no KVM assignment.
    if (relations.empty()) continue;
    for (Ipv4 screen : KvmScreenNodes(kvm)) {
      const int32_t index = nodes.FindNodeByIp(screen);
      // A screen the last scan did not find still gets its commands; its
      // model is unknown then, so it is taken as no E700.
      const bool e700 = index >= 0 && IsE700Model(nodes[static_cast<size_t>(index)].model);
      AppendTo(out, screen, kKvmServicePort, relations);
      AppendTo(out, screen, kKvmServicePort, hotkeys);
      AppendTo(out, screen, kNodeControlPort,
               KvmVideoWall(kvm.uhd && !e700 ? KvmOutput::kUhd : KvmOutput::kFullHd));
      AppendTo(out, screen, kNodeControlPort, kKvmOsdOn);
      AppendTo(out, screen, kNodeControlPort, kSnapOff);
      if (index >= 0) nodes[static_cast<size_t>(index)].assignment = kAssignedKvm;
    }
  }
  return out;
}

void SetControlPanelAssignments(NodeTable& nodes) {
  for (NodeInfo& node : nodes) {
    // Meant to be called after the wall and seat steps so that control panels keep their own role.
    if (node.IsControlPanel()) node.assignment = kAssignedControlPanel;
  }
}

Datagrams KvmBaseMapCommands(const DesignModel& model) {
  Datagrams out;
  for (const KvmDef& kvm : model.kvms) {
    if (kvm.skipped) continue;
    // A seat without a picture gets a colour base map; otherwise it gets the picture base map.
    const std::string base_map =
        kvm.picture.empty() ? BaseMapColour(kvm.background_colour) : std::string(kBaseMapPicture);
    for (Ipv4 screen : KvmScreenNodes(kvm))
      AppendTo(out, screen, kNodeControlPort, base_map);
  }
  return out;
}

Datagrams CloneCommands(const DesignModel& model) {
  Datagrams out;
  for (size_t a = 0; a < model.panels.size(); ++a) {
    const PanelItem& cloning = model.panels[a];
    if (cloning.uuid == -1) continue;
    // A cloning panel whose clone is not found sends nothing.
    const int32_t b = FindClonedPanel(model, a);
    if (b >= 0) ClonePanel(cloning, model.panels[static_cast<size_t>(b)], out);
  }
  return out;
}

Datagrams CameraMultiviewCommands(DesignModel& model, const NodeTable& nodes,
                                  bool transmit_sub_only) {
  Datagrams out;
  for (const NodeInfo& node : nodes) {
    // Any node with camera slots is served whether or not it answered, and it receives every "I"
    // input naming it as relay.
    if (node.camera_slots == 0) continue;
    const bool e700 = IsE700Model(node.model);
    const int per_row = e700 ? 2 : 3;
    std::vector<RelayedCamera> cameras;
    std::string first_snapshot;
    for (InputNode& input : model.inputs) {
      if (input.type != "I" || input.relay_address != node.ip) continue;
      const auto k = static_cast<int32_t>(cameras.size());
      RelayedCamera camera;
      camera.address = input.address;
      camera.main_source = input.main_stream;
      camera.sub_source = input.sub_stream;
      camera.sub_url = PlannedStreamAddress(input, kSubStream);
      camera.main_url =
          transmit_sub_only ? camera.sub_url : PlannedStreamAddress(input, kMainStream);
      // Windows are 640 x 360, with 3 to a row (2 on an E700). For example, camera 4 on a non-E700
      // relay sits at left 640, top 360.
      const int32_t left = k % per_row * 640;
      const int32_t top = Clamp32(int64_t{k / per_row} * 360);
      camera.window = Rect{left, top, left + 640, AddClamped(top, 360)};
      // The planned addresses are written back into the input, so the saved design carries the
      // pairs that were sent. With `transmit_sub_only` both halves of the pair are the sub
      // address.
      input.stream_pair = camera.main_url + "," + camera.sub_url;
      input.snapshot_stream = PlannedStreamAddress(input, kSnapshotStream);
      if (cameras.empty()) first_snapshot = input.snapshot_stream;
      cameras.push_back(std::move(camera));
    }
    if (cameras.empty()) continue;
    const int32_t window_set = WindowSet(model, node.ip);
    AppendTo(out, node.ip, kNodeControlPort, CameraWindows(window_set, cameras));
    AppendTo(out, node.ip, kNodeControlPort, CameraTransmit(window_set, cameras));
    // The first camera's snapshot address was just planned, so it splits.
    if (auto snapshot = SplitGroupAndPort(first_snapshot)) {
      AppendTo(out, node.ip, kNodeControlPort,
               MjpegSnapshot(snapshot->group, snapshot->port,
                             MultiviewSnapshotSize(cameras.size(), e700)));
    }
  }
  return out;
}

Datagrams SnapResumeCommands(const NodeTable& nodes) {
  Datagrams out;
  for (const NodeInfo& node : nodes)
    AppendTo(out, node.ip, kNodeControlPort, kSnapResume);
  return out;
}

Datagram UploadedNotice() {
  return Datagram{kNodeGroup, kNodeControlPort, std::string(kUploaded)};
}

Datagrams KvmUploadNotices(const DesignModel& model) {
  Datagrams out;
  for (const KvmDef& kvm : model.kvms) {
    if (kvm.skipped) continue;
    for (Ipv4 screen : KvmScreenNodes(kvm))
      AppendTo(out, screen, kScreenAppsPort, kUploadFileNotice);
  }
  return out;
}

std::vector<std::string> FindReusedHotkeys(const DesignModel& model,
                                           const TranslationTable& translation) {
  std::vector<std::string> pairs;
  for (size_t i = 0; i < model.inputs.size(); ++i) {
    const InputNode& first = model.inputs[i];
    // Only inputs in use with a hotkey are compared, each pair once. Three inputs sharing a hotkey
    // give three pairs.
    if (!first.in_use || first.hotkey.empty()) continue;
    for (size_t j = i + 1; j < model.inputs.size(); ++j) {
      const InputNode& second = model.inputs[j];
      if (second.in_use && second.hotkey == first.hotkey) {
        pairs.push_back(InputPairText(translation, "Inputs %s and %s share the hotkey %s", first,
                                      second, first.hotkey));
      }
    }
  }
  return pairs;
}

}  // namespace rivo
