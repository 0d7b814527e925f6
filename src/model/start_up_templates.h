#pragma once

#include "model/templates.h"
#include "model/translation.h"
#include "model/ui_settings.h"

namespace rivo {

// Gives the templates the defaults of new items at start-up: their sizes,
// translated names and captions, and the selection colour of "set.txt".
void ApplyStartUpTemplates(ItemTemplates& templates, const UiSettings& settings,
                           const TranslationTable& translation);

}  // namespace rivo
