#pragma once

#include <cstdint>

#include "model/design_model.h"
#include "model/translation.h"

namespace rivo {

// The records the settings screens add to the installation tables. Each
// returns the new record's index, or -1 when its table is full.

// A seat of `rows` x `columns` screens (held within 1..2 and 1..4) named
// "RxC " and the translated "KVM", where only the administrator may log in.
int32_t AddKvmSeat(DesignModel& model, int32_t rows, int32_t columns,
                   const TranslationTable& translation);

// An empty signal group named as the template names it.
int32_t AddSignalGroup(DesignModel& model);

// A multi-input of `rows` x `columns` cells (held within 1..2 and 1..4)
// named "RxC " and the translated "Group", every cell at address 0.
int32_t AddMultiInput(DesignModel& model, int32_t rows, int32_t columns,
                      const TranslationTable& translation);

// A camera added by hand at the address after the last input's (after
// `first_after` in an empty table), named by its address, with the
// streams such a camera offers and the multicast addresses it is relayed
// under.
int32_t AddCamera(DesignModel& model, Ipv4 first_after);

}  // namespace rivo
