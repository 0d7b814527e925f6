#include "model/node_use.h"

#include <algorithm>

namespace rivo {

NodeUse FindNodeUse(const DesignModel& model, Ipv4 node) {
  NodeUse use;
  if (node.IsZero()) return use;

  for (size_t p = 0; p < model.panels.size() && use.panel < 0; ++p) {
    const PanelItem& panel = model.panels[p];
    if (panel.uuid == -1) continue;
    const int rows = std::clamp(panel.rows, 0, PanelItem::kMaxRows);
    const int columns = std::clamp(panel.columns, 0, PanelItem::kMaxColumns);
    for (int i = 0; i < rows && use.panel < 0; ++i) {
      for (int j = 0; j < columns; ++j) {
        if (panel.cells[static_cast<size_t>(PanelItem::CellIndex(i, j))].address == node) {
          use.bits |= kUsedByPanelCell;
          use.panel = static_cast<int32_t>(p);
          use.panel_row = i;
          use.panel_column = j;
          break;
        }
      }
    }
  }

  for (size_t k = 0; k < model.kvms.size() && use.kvm < 0; ++k) {
    const KvmDef& kvm = model.kvms[k];
    const int rows = std::clamp(kvm.rows, 0, KvmDef::kMaxRows);
    const int columns = std::clamp(kvm.columns, 0, KvmDef::kMaxColumns);
    for (int r = 0; r < rows && use.kvm < 0; ++r) {
      for (int c = 0; c < columns; ++c) {
        if (kvm.Screen(r, c) == node) {
          use.bits |= kUsedByKvmScreen;
          use.kvm = static_cast<int32_t>(k);
          use.kvm_row = r;
          use.kvm_column = c;
          break;
        }
      }
    }
  }

  for (size_t m = 0; m < model.matrices.size() && use.matrix < 0; ++m) {
    const MatrixItem& matrix = model.matrices[m];
    if (matrix.uuid == -1) continue;
    auto search = [&](const auto& lines, int side) {
      for (size_t l = 0; l < lines.size(); ++l) {
        if (lines[l].address == node) {
          use.bits |= kUsedByMatrixLine;
          use.matrix = static_cast<int32_t>(m);
          use.matrix_side = side;
          use.matrix_line = static_cast<int32_t>(l);
          return true;
        }
      }
      return false;
    };
    if (!search(matrix.inputs, 0)) search(matrix.outputs, 1);
  }
  return use;
}

}  // namespace rivo
