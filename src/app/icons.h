#pragma once

#include <array>
#include <string_view>

#include "app/workspace.h"
#include "project/picture_files.h"

namespace rivo {

// The tool icons of the toolbox and the settings screens, in toolbox order.
extern const std::array<std::string_view, kToolIconCount> kToolIconNames;
// The panel's own buttons and tool-bar pictures, published with the design.
extern const std::array<std::string_view, kSystemIconCount> kSystemIconNames;

// Width and height of the box a tool icon is fitted into.
inline constexpr int kToolIconBoxWidth = 70;
inline constexpr int kToolIconBoxHeight = 60;

// Loads the tool icons from the workspace base path; each loaded icon gets
// the drawing box (0,0)-(70,60) shrunk on one side to keep its aspect ratio.
// Returns how many loaded.
int LoadToolIcons(Workspace& workspace, PictureFiles files = PictureFiles::kNormalise);

// Loads the system icons from the workspace base path. Returns how many loaded.
int LoadSystemIcons(Workspace& workspace, PictureFiles files = PictureFiles::kNormalise);

}  // namespace rivo
