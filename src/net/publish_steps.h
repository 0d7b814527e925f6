#pragma once

#include <string>
#include <vector>

#include "model/design_model.h"
#include "model/node_table.h"
#include "model/translation.h"
#include "net/datagram.h"

namespace rivo {

// The command steps of the publish sequence. Each returns the datagrams to
// send, in order, and updates the node table's `assignment` where the
// sequence gives a node its role. Nothing here sends or waits: the sequence
// owns the socket and the pauses between steps.

// True when a node that answered the last scan takes part in the design: a
// control panel, a node the design shows on a wall, a seat or a matrix, or
// a relay of one of its cameras. Without one, publishing has nobody to
// publish to.
bool AnyNodeTakesPart(const DesignModel& model, const NodeTable& nodes);

// The nodes the design shows on a wall, a seat that is not skipped or a
// matrix output, each once, in that order.
std::vector<Ipv4> DesignNodes(const DesignModel& model);
// Those of them that did not answer the last scan: the publication passes
// them over.
std::vector<Ipv4> AbsentDesignNodes(const DesignModel& model, const NodeTable& nodes);

// Screens off: every node that is not a control panel.
Datagrams LightenOffCommands(const NodeTable& nodes);
// Lights the screen of one node, or switches it off; nothing for a control
// panel.
Datagrams LightenOnCommand(const NodeInfo& node);
Datagrams LightenOffCommand(const NodeInfo& node);

// Marks every KVM seat whose rows x columns grid has a cell without a node as
// skipped (and clears the mark of the others). Skipped seats get no files,
// no seat commands, no base map and no notice. Run once before the steps
// that read the marks.
void MarkSkippedKvms(DesignModel& model);

// Every reset text to every node, text by text; then the quit words to the
// on-screen applications of every node, then the seat service texts of every
// node. Every node's assignment becomes -1.
Datagrams ResetCommands(NodeTable& nodes);

// Nodes whose one use in the design is a matrix line become matrix outputs
// (assignment 101).
Datagrams MatrixOutputCommands(const DesignModel& model, NodeTable& nodes);

// Every cell of every panel in use, row by row, joins its wall and stops its
// snapshot; its node's assignment becomes the panel's index.
Datagrams VideoWallCommands(const DesignModel& model, NodeTable& nodes);

// Every screen node of every seat that is not skipped and has an occupied
// cell gets the relation and hotkey lists, its seat video wall (3840 x 2160
// for a UHD seat unless the node is an E700; a node missing from the table
// counts as no E700), the on-screen display and snapshot off; assignment 100.
Datagrams KvmSeatCommands(const DesignModel& model, NodeTable& nodes);

// Control panels get assignment 99.
void SetControlPanelAssignments(NodeTable& nodes);

// The base map of every screen of every seat not skipped: the seat's picture
// when it has one, else its background colour.
Datagrams KvmBaseMapCommands(const DesignModel& model);

// Panels that clone another panel: the tiles of the cloned panel's cells, to
// the node group, then each source cell's H264 snapshot, to the one node that
// shows its tile or to the cell's own group when several do.
Datagrams CloneCommands(const DesignModel& model);

// Every camera relay lays out its cameras as a multiview: the cameras get
// fresh stream pairs and snapshot addresses (main on the sub port when
// `transmit_sub_only`), then the relay gets its windows, its transmit list
// and its MJPEG snapshot.
Datagrams CameraMultiviewCommands(DesignModel& model, const NodeTable& nodes,
                                  bool transmit_sub_only);

// Snapshots resume on every node.
Datagrams SnapResumeCommands(const NodeTable& nodes);

// "{Uploaded}" to the node group.
Datagram UploadedNotice();

// "UploadFile" to the on-screen applications of every screen node of every
// seat not skipped.
Datagrams KvmUploadNotices(const DesignModel& model);

// Every pair of inputs in use that share a switch hotkey (empty hotkeys
// never count), in input order and worded as the stream collisions are
// (translated): "Inputs "Lobby" (192.168.1.20) and "Hall" (10.0.1.20)
// share the hotkey F1". Reads the in-use flags as MarkInputsInUse left them.
std::vector<std::string> FindReusedHotkeys(const DesignModel& model,
                                           const TranslationTable& translation);

}  // namespace rivo
