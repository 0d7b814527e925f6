#pragma once

#include "model/design_model.h"
#include "model/translation.h"

namespace rivo {

// Gives a Signal item one label per signal group it shows, named by the
// group, in group order; "Selected" and "Unselected" (translated) when it
// shows none. The first label becomes the selected one.
void RebuildSignalLabels(PreviewItem& item, const DesignModel& model,
                         const TranslationTable& translation);

}  // namespace rivo
