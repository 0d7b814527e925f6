#pragma once

#include <string>
#include <vector>

#include "project/item_io.h"

namespace rivo {

// Sections of the project file that only the panels read: derived from the
// design on every save, never read back.

// "SmoothSwitch=0" or "=1": whether the panels can switch pages smoothly.
std::string SmoothSwitchLine(const DesignModel& model);

// The "TransmitNodes" block: one line per relayed camera.
void WriteTransmitNodesBlock(BlockWriter& out, const DesignModel& model, const NodeTable& nodes);

// The "RTSP" block: one line per input whose main stream is an RTSP address.
void WriteRtspBlock(BlockWriter& out, const DesignModel& model);

// One "PanelLink" block per button whose state 0 sends panel-link commands.
void WritePanelLinkBlocks(BlockWriter& out, const DesignModel& model);

// The pictures the design's fills and login dialog name, each once, in page
// order; whether their files exist is not asked.
std::vector<std::string> DesignPictureNames(const DesignModel& model);

// The picture list: "|" and each existing picture file of the design
// followed by "|", in page order, then the panel's tool-bar pictures. The
// names are the design's, in `code_page`.
std::string BuildPictureList(const DesignModel& model, const std::string& data_folder,
                             const CodePage& code_page);

}  // namespace rivo
