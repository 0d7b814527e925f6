#pragma once

#include <array>
#include <cstddef>

#include "editor/run_values.h"
#include "model/design_model.h"

namespace rivo {

// The radius each slider's knob turns on during a run (0: none).
using KnobRadii = std::array<float, static_cast<size_t>(PoolCapacity(ItemKind::kSlider))>;

// Puts the controls of `run`, a copy of the design, where a run starts them,
// as a panel shows the design when it starts: every slider at its maximum
// with its knob placed for it, every get back half-way, every tool bar that
// may be closed closed, every matrix's button hidden (the matrix draws it in
// its cells) and no matrix row chosen. Both the test run and `render` start
// from here, so a picture of a page shows what the test run first shows.
void StartControls(DesignModel& run, RunValues& values, KnobRadii& radii);

}  // namespace rivo
