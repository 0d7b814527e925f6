#pragma once

#include <string>
#include <vector>

#include "icon_canvas.h"
#include "platform/surface.h"

namespace rivo {

// Lays every icon out at twice its size on a dark grey ground, named, with
// the system icons again at the sizes the panels show them, so the whole set
// can be looked over in one picture. `icons[i]` is the picture of `jobs[i]`.
bool WriteContactSheet(const std::vector<IconJob>& jobs, const std::vector<Surface>& icons,
                       const std::string& path);

}  // namespace rivo
