/*
 * Moves output nodes between the screens of the design. Linking first calls FreeNode, which keeps
 * asking FindNodeUse where the node is still linked and clears that place until nothing is found,
 * then releases its cameras; only after that is the node's address written into the new cell or
 * screen. NextFreeNode and DrivenByE700 only read the node table and the design.
 */
#include "model/node_links.h"

#include <algorithm>

#include "model/camera_relays.h"
#include "model/matrix_lines.h"
#include "model/node_use.h"
#include "model/wall_grid.h"

namespace rivo {
namespace {

enum class MatrixLines { kKeep, kEmpty };

// Takes the node off every wall cell and seat screen it drives and, when
// asked, off the matrix output line it drives; it stops relaying cameras.
void FreeNode(DesignModel& model, NodeInfo& node, MatrixLines matrix_lines) {
  // FindNodeUse stops at its first match in each table, so the search is repeated after every
  // clearing to expose the next remaining use.
  for (NodeUse use = FindNodeUse(model, node.ip); use.bits != 0;
       use = FindNodeUse(model, node.ip)) {
    if (use.bits & kUsedByPanelCell) {
      model.panels[static_cast<size_t>(use.panel)]
          .cells[static_cast<size_t>(PanelItem::CellIndex(use.panel_row, use.panel_column))]
          .address = Ipv4();
    } else if (use.bits & kUsedByKvmScreen) {
      model.kvms[static_cast<size_t>(use.kvm)].Screen(use.kvm_row, use.kvm_column) = Ipv4();
    } else if (matrix_lines == MatrixLines::kEmpty) {
      MatrixItem& matrix = model.matrices[static_cast<size_t>(use.matrix)];
      MatrixLine& line = use.matrix_side == 0 ? matrix.inputs[static_cast<size_t>(use.matrix_line)]
                                              : matrix.outputs[static_cast<size_t>(use.matrix_line)];
      line.address = Ipv4();
      // Text 0 of the line is kept; every later text is emptied.
      for (size_t t = 1; t < line.texts.size(); ++t)
        line.texts[t].clear();
    } else {
      // With kKeep, a use left only on a matrix line is not cleared, so the loop must stop here or
      // it would find that same line forever.
      break;
    }
  }
  ReleaseCamerasOf(model, node.ip);
  node.camera_slots = 0;
}

}  // namespace

void LinkNodeToWallCell(DesignModel& model, NodeTable& nodes, size_t node, size_t panel,
                        int32_t row, int32_t column) {
  if (node >= nodes.size() || panel >= model.panels.size() || row < 0 || row >= kWallMaxRows ||
      column < 0 || column >= kWallMaxColumns) {
    return;
  }
  // A wall cell keeps the matrix line the node drives; only a seat screen empties it.
  FreeNode(model, nodes[node], MatrixLines::kKeep);
  model.panels[panel].cells[static_cast<size_t>(PanelItem::CellIndex(row, column))].address =
      nodes[node].ip;
}

void LinkNodeToKvmScreen(DesignModel& model, NodeTable& nodes, size_t node, size_t kvm,
                         int32_t row, int32_t column) {
  if (node >= nodes.size() || kvm >= model.kvms.size() || row < 0 || row >= KvmDef::kMaxRows ||
      column < 0 || column >= KvmDef::kMaxColumns) {
    return;
  }
  FreeNode(model, nodes[node], MatrixLines::kEmpty);
  KvmDef& seat = model.kvms[kvm];
  seat.Screen(row, column) = nodes[node].ip;
  // Once any node whose model IsE700Model accepts is linked, uhd is switched off; nothing here
  // switches it back on.
  if (IsE700Model(nodes[node].model)) seat.uhd = false;
}

void UnlinkKvmScreen(DesignModel& model, size_t kvm, int32_t row, int32_t column) {
  if (kvm >= model.kvms.size() || row < 0 || row >= KvmDef::kMaxRows || column < 0 ||
      column >= KvmDef::kMaxColumns) {
    return;
  }
  Ipv4& screen = model.kvms[kvm].Screen(row, column);
  // Runs before the address is zeroed, so the matrix output line with the old address is found and
  // marked "-1".
  if (!screen.IsZero()) SetMatrixOutputLineText(model, screen, "-1");
  screen = Ipv4();
}

int32_t NextFreeNode(const DesignModel& model, const NodeTable& nodes, size_t node) {
  // The search starts after `node`, so the given node itself is never returned.
  for (size_t i = node + 1; i < nodes.size(); ++i) {
    const NodeInfo& candidate = nodes[i];
    if (!candidate.IsControlPanel() && candidate.camera_slots == 0 &&
        FindNodeUse(model, candidate.ip).bits == 0) {
      return static_cast<int32_t>(i);
    }
  }
  return -1;
}

bool DrivenByE700(const KvmDef& kvm, const NodeTable& nodes) {
  // Clamped so a stored shape beyond the seat's capacity cannot read outside its screens.
  const int32_t rows = std::clamp(kvm.rows, 0, KvmDef::kMaxRows);
  const int32_t columns = std::clamp(kvm.columns, 0, KvmDef::kMaxColumns);
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      if (kvm.Screen(r, c).IsZero()) continue;
      const int32_t index = nodes.FindNodeByIp(kvm.Screen(r, c));
      // Screen addresses with no record in the table (index -1) are skipped.
      if (index >= 0 && IsE700Model(nodes[static_cast<size_t>(index)].model)) return true;
    }
  }
  return false;
}

}  // namespace rivo
