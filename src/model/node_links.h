#pragma once

#include <cstddef>
#include <cstdint>

#include "model/design_model.h"
#include "model/node_table.h"

namespace rivo {

// Linking an output node to a screen of the design: a wall cell of a panel
// or a screen of a KVM seat. A node drives one screen only, and a node that
// drives a screen relays no camera.

// Links node `node` to cell (`row`, `column`) of panel `panel`: the node
// leaves every wall cell and seat screen it drove, the cameras it relayed
// are released and it relays none.
void LinkNodeToWallCell(DesignModel& model, NodeTable& nodes, size_t node, size_t panel,
                        int32_t row, int32_t column);

// Links node `node` to screen (`row`, `column`) of seat `kvm`: as above, and
// the matrix output line it drove is emptied too; a seat with an E700 node
// cannot run at 4K.
void LinkNodeToKvmScreen(DesignModel& model, NodeTable& nodes, size_t node, size_t kvm,
                         int32_t row, int32_t column);

// Unlinks screen (`row`, `column`) of seat `kvm` as a wall cell is unlinked.
void UnlinkKvmScreen(DesignModel& model, size_t kvm, int32_t row, int32_t column);

// The next node after `node` in table order that drives nothing, relays no
// camera and is no control panel: the one an installer links next. -1 when
// there is none.
int32_t NextFreeNode(const DesignModel& model, const NodeTable& nodes, size_t node);

// Whether seat `kvm` has a screen driven by an E700 node, which cannot run
// at 4K.
bool DrivenByE700(const KvmDef& kvm, const NodeTable& nodes);

}  // namespace rivo
