#pragma once

#include <string>

#include "model/design_model.h"

namespace rivo {

// The name a panel goes by in the lists, over its wall, in the users'
// rights and on the seat pictures: the text of its title, the caption it
// shows above itself, which the design file keeps (the file keeps no name of
// a panel of its own). A panel without a title goes by its record's name:
// the translated "Panel" of the start-up template.
std::string PanelName(const DesignModel& model, const PanelItem& panel);

// Names a panel: its record and, when it has one, its title.
void RenamePanel(DesignModel& model, PanelItem& panel, const std::string& name);

}  // namespace rivo
