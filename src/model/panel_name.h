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

// Names a panel through its title, the one place the design file keeps the
// name. A panel without a title keeps the name it has: one given to its
// record alone would be gone at the next load.
void RenamePanel(DesignModel& model, const PanelItem& panel, const std::string& name);

}  // namespace rivo
