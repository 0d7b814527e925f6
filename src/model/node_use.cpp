/*
 * Finds where an output node is linked in the design and names that use for the user. FindNodeUse
 * searches panel cells, then seat screens, then matrix lines, recording at most one match from
 * each; FindInGrid does the row-first grid scan for panels and seats. NodeUseName reads the
 * resulting flags in the same order of priority as NodeUse::PrimaryUse.
 */
#include "model/node_use.h"

#include "model/panel_name.h"

#include <algorithm>

namespace rivo {

namespace {

// First (row, column) of a rows x columns grid whose cell holds `node`, rows
// first; the sizes are clamped to the grid's capacity.
template <class CellAt>
bool FindInGrid(int rows, int columns, int max_rows, int max_columns, Ipv4 node, CellAt cell_at,
                int32_t& row, int32_t& column) {
  // Negative sizes become 0 and oversized ones the capacity, so the scan never indexes past the
  // grid.
  rows = std::clamp(rows, 0, max_rows);
  columns = std::clamp(columns, 0, max_columns);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (cell_at(r, c) == node) {
        row = r;
        column = c;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

NodeUse FindNodeUse(const DesignModel& model, Ipv4 node) {
  NodeUse use;
  // Address 0 marks an empty cell or line; without this early return every empty cell would count
  // as a use.
  if (node.IsZero()) return use;

  for (size_t p = 0; p < model.panels.size(); ++p) {
    const PanelItem& panel = model.panels[p];
    // Panel slots whose uuid is -1 are skipped; seats below are not filtered this way.
    if (panel.uuid == -1) continue;
    auto cell_at = [&panel](int i, int j) {
      return panel.cells[static_cast<size_t>(PanelItem::CellIndex(i, j))].address;
    };
    if (FindInGrid(panel.rows, panel.columns, PanelItem::kMaxRows, PanelItem::kMaxColumns, node,
                   cell_at, use.panel_row, use.panel_column)) {
      use.bits |= kUsedByPanelCell;
      use.panel = static_cast<int32_t>(p);
      // Only the first panel is kept; FindInGrid writes row and column only when it matches, so
      // they stay -1 otherwise.
      break;
    }
  }

  for (size_t k = 0; k < model.kvms.size(); ++k) {
    const KvmDef& kvm = model.kvms[k];
    auto screen_at = [&kvm](int r, int c) { return kvm.Screen(r, c); };
    if (FindInGrid(kvm.rows, kvm.columns, KvmDef::kMaxRows, KvmDef::kMaxColumns, node, screen_at,
                   use.kvm_row, use.kvm_column)) {
      use.bits |= kUsedByKvmScreen;
      use.kvm = static_cast<int32_t>(k);
      break;
    }
  }

  // The use.matrix < 0 condition ends the scan after the first matrix with a match.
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
    // Output lines are searched only when no input line of this matrix matched, so side 0 wins.
    if (!search(matrix.inputs, 0)) search(matrix.outputs, 1);
  }
  return use;
}

std::string NodeUseName(const DesignModel& model, const NodeUse& use,
                        const TranslationTable& translation) {
  // A panel cell is named before a seat screen and a matrix line, even when several flags are set.
  if (use.bits & kUsedByPanelCell)
    return PanelName(model, model.panels[static_cast<size_t>(use.panel)]);
  if (use.bits & kUsedByKvmScreen) return model.kvms[static_cast<size_t>(use.kvm)].name;
  return use.bits & kUsedByMatrixLine ? translation.Translate("Matrix") : std::string();
}

}  // namespace rivo
