#pragma once

#include "editor/property_sections.h"
#include "platform/painter.h"

namespace rivo {

// The project's own settings, which the property panel shows on the global
// page while nothing is selected: the design size, the panel's system
// buttons, the global font, the login dialog's background picture and
// look, with a preview of the login dialog under the rows.

// Whether the property panel shows them now.
bool ShowsProjectSettings(const PropertyEnv& env);

void ProjectSettingsRows(RowBuilder& b);

// The preview in `room` (the panel below its rows): the background picture
// over a box of the design's shape, as large as fits at the bottom of the
// room, and the login dialog in miniature in its middle. Left out where too
// little room is left.
void PaintLoginPreview(Painter& painter, const Rect& room, const ScreenContext& context);

}  // namespace rivo
