#pragma once

#include "model/design_model.h"
#include "ui/list_picker.h"
#include "ui/modal_dialog.h"

namespace rivo {

// The lists the property rows pick from, built from the design.

// Every page but the global one, numbered from 1; choosing one answers its
// number.
PickerList PageList(const DesignModel& model, const DialogTexts& texts);
// The signal groups, numbered from 1; choosing one answers its index.
PickerList GroupList(const DesignModel& model, const DialogTexts& texts);
// The panels in use other than `excluded` (the one being edited), by UUID;
// choosing one answers its slot.
PickerList PanelList(const DesignModel& model, const DialogTexts& texts, int32_t excluded);
// The panels and then the matrices in use, by UUID; choosing one answers its
// UUID.
PickerList PanelMatrixList(const DesignModel& model, const DialogTexts& texts);

}  // namespace rivo
