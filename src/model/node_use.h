#pragma once

#include <cstdint>
#include <string>

#include "model/design_model.h"
#include "model/translation.h"

namespace rivo {

inline constexpr int kUsedByPanelCell = 1;
inline constexpr int kUsedByKvmScreen = 2;
inline constexpr int kUsedByMatrixLine = 4;

// What an output node drives in the design. Each search stops at its first
// match: panels in slot order (rows before columns), seats in table order,
// matrices in slot order (input lines before output lines).
struct NodeUse {
  int bits = 0;  // kUsedBy... flags
  int32_t panel = -1, panel_row = -1, panel_column = -1;
  int32_t kvm = -1, kvm_row = -1, kvm_column = -1;
  int32_t matrix = -1, matrix_side = -1, matrix_line = -1;  // side 0 input, 1 output

  // The single use the publish sequence acts on: a panel cell before a KVM
  // screen before a matrix line; 0 when the node is free.
  int PrimaryUse() const {
    return bits & kUsedByPanelCell   ? kUsedByPanelCell
           : bits & kUsedByKvmScreen ? kUsedByKvmScreen
                                     : bits & kUsedByMatrixLine;
  }
};

// Finds where `node` is linked: to a cell of a panel in use, a screen of a
// KVM seat, or a line of a matrix in use. Address 0 is never linked.
NodeUse FindNodeUse(const DesignModel& model, Ipv4 node);

// What a node drives, in the user's words (in the code page): the name of
// the panel whose cell or of the seat whose screen it is, else "Matrix"
// (translated) for a matrix line; empty when it drives nothing.
std::string NodeUseName(const DesignModel& model, const NodeUse& use,
                        const TranslationTable& translation);

}  // namespace rivo
