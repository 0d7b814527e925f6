#pragma once

#include <bitset>
#include <cstddef>

#include "model/design_model.h"
#include "model/translation.h"

namespace rivo {

// Removing a record of an installation table moves the later records down,
// and every reference to a record by its number moves with them: the flag
// sets indexed by the table lose the removed one's flag and the later flags
// move down one place, single numbers past the removed one drop by one and
// a number naming the removed record becomes -1 ("none"). The administrator
// (user 0) keeps every right whatever is removed.

// Takes flag `index` out of `flags`: later flags move down, the last one
// becomes clear.
template <size_t N>
void EraseFlag(std::bitset<N>& flags, size_t index) {
  if (index >= N) return;
  const std::bitset<N> below = index == 0 ? std::bitset<N>() : ~std::bitset<N>() >> (N - index);
  flags = (flags & below) | ((flags >> 1) & ~below);
}

// Signal group `index`: the users' group rights, the groups each Signal item
// shows (its labels named again from the groups it still shows) and the
// group of each List item follow.
void RemoveSignalGroup(DesignModel& model, size_t index, const TranslationTable& translation);

// Multi-input `index`: every signal group's multi-input flags follow.
void RemoveMultiInput(DesignModel& model, size_t index);

// KVM seats `first` to `last` (inclusive, clipped to the table): every
// user's push rights follow.
void RemoveKvmSeats(DesignModel& model, size_t first, size_t last);

// Inputs `first` to `last` (inclusive, clipped to the table), each withdrawn
// from the groups, matrices and multi-inputs that held it (WithdrawInput).
void RemoveInputs(DesignModel& model, size_t first, size_t last);

// User `index` (never the administrator, user 0): every seat's login flags
// follow.
void RemoveUser(DesignModel& model, size_t index);

}  // namespace rivo
