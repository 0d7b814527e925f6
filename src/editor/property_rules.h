#pragma once

#include <cstdint>

#include "model/design_model.h"
#include "model/translation.h"
#include "platform/geometry.h"

namespace rivo {

// What the rows of the property and link panels do to the design beyond
// storing a value: turning rectangles, moving companions, rewriting
// commands, renaming matrix lines. Each is an operation on the design, so
// the rows stay small and the rules are tested on their own.

// ---- Geometry (property_rules_geometry.cpp) ----

// The corner the position rows of (kind, slot) count from: the owner's
// top-left corner for a Text, Button or Rectangle in the group of a
// Matrix, Panel, Slider or "Get Back" (a Matrix before a Panel); else 0, 0.
Point OwnerOrigin(const DesignModel& model, int32_t page, ItemKind kind, int32_t slot);

// Sets the bounds every group of `page` keeps to those of its members.
void RefreshGroupBounds(DesignModel& model, int32_t page);

// A text's rectangle for a new angle: turned about its centre when it
// turns between lying (0, 180) and standing (90, 270), then shifted into
// the design area of `width` x `height`.
Rect TurnedText(const Rect& r, int32_t from_angle, int32_t to_angle, int32_t width,
                int32_t height);

// A bar's or knob's rectangle for a new direction (kControlHorizontal,
// kControlVertical, kControlKnob): a standing bar laid down, a lying bar
// stood up (each about its centre and kept in the design area), a bar made
// a square knob; otherwise unchanged.
Rect TurnedControl(const Rect& r, int32_t from_mode, int32_t to_mode, int32_t width,
                   int32_t height);

// Where a panel's tool bar docks on `side` (1 left, 2 right, 3 top,
// 4 bottom): against that side, outside the panel and as long as it, first
// turned when it lies across that side.
Rect DockedToolBar(const Rect& panel, const Rect& tool_bar, int32_t side);

// ---- Buttons (property_rules_button.cpp) ----

// Empties the linked layers of button `slot`: each entry it held shows
// again, and a control among them gets its caption or tool bar back on.
void ClearLinkedLayers(DesignModel& model, int32_t page, int32_t slot);

// ---- Audio controls (property_rules_audio.cpp) ----

// The port of the nodes' audio commands.
inline constexpr int32_t kAudioPort = 41234;

// Makes slider `slot` the audio-mix control of `channel` (-1..7) of the
// node in its IP, and gives its knob the command that saves the mix.
void SetAudioMixChannel(DesignModel& model, int32_t page, int32_t slot, int32_t channel);
// Links slider `slot` to `node` as its audio-mix control.
void LinkSliderToNode(DesignModel& model, int32_t page, int32_t slot, Ipv4 node);
// Links "Get Back" `slot` to `node` as its level meter; `node_index` is the
// node's place in the discovered-node table, which picks its port.
void LinkGetBackToNode(DesignModel& model, int32_t slot, Ipv4 node, int32_t node_index);

// ---- Matrices (property_rules_matrix.cpp) ----

enum class MatrixSide { kInputs, kOutputs };

// Sets how many input lines ("Rows", 1..64) or output lines ("Columes",
// 1..32) the matrix uses; unnamed lines in use are named "Input 1",
// "Output 2" (translated) and the matrix's button goes to its cell.
void SetMatrixLineCount(DesignModel& model, int32_t page, int32_t slot, MatrixSide side,
                        int32_t count, const TranslationTable& translation);
// Toggles kMatrixAudio or kMatrixVideo and rewrites the command of the
// matrix's button that switches it.
void ToggleMatrixSignal(DesignModel& model, int32_t page, int32_t slot, int32_t bit);
// Gives input line `line` the input `input`: every other line in use with
// that input is emptied first.
void GiveInputToLine(DesignModel& model, int32_t slot, int32_t line, int32_t input,
                     const TranslationTable& translation);
// Gives output line `line` the node at `node_address`: where the node
// drove a KVM screen or another matrix output it no longer does.
void GiveNodeToOutputLine(DesignModel& model, int32_t slot, int32_t line, Ipv4 node_address);

// ---- Panels (property_rules_panel.cpp) ----

// "Clone Panel": panel `slot` clones the panel in slot `picked` (-1 none;
// itself: none); a panel that cloned this one no longer does, and no user
// keeps rights to a clone.
void SetPanelClone(DesignModel& model, int32_t slot, int32_t picked);
// Switches the tool bar of the Panel or Matrix of `group` on or off
// (`enabled` is its flag); its background shows only while it is on.
void SetToolBarShown(DesignModel& model, int32_t page, int32_t group, bool& enabled, bool shown);
// Docks the panel's tool bar on `side` (1..4).
void DockPanelToolBar(DesignModel& model, int32_t page, int32_t slot, int32_t side);

// ---- Lists (property_rules_list.cpp) ----

// "Page Switch" on: the rows become the names of the pages after the
// global page, row 0 selected, no signal group. Off: only the flag. Only
// with three pages or more.
void SetListPageSwitch(DesignModel& model, int32_t slot, bool on);
// The list shows the inputs of signal group `group` (-1: none).
void SetListSignalGroup(DesignModel& model, int32_t slot, int32_t group);

}  // namespace rivo
