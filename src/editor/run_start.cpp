/*
 * Sets the run values and geometry of every control on every page for the start of a run. Each
 * owned item that AsControl maps to a control is handled by its kind. A slider gets its maximum as
 * its value and, when its group has a cell button, a knob radius and a knob rectangle placed for
 * that value. A get back gets the integer midpoint of its range. A panel or matrix hides a movable
 * tool bar, and a matrix also hides its cell button.
 */
#include "editor/run_start.h"

#include <utility>

#include "editor/test_run_controls.h"
#include "editor/test_run_parts.h"
#include "model/composite.h"
#include "model/draw_list.h"
#include "model/item_fields.h"

namespace rivo {

void StartControls(DesignModel& run, RunValues& values, KnobRadii& radii) {
  // Resetting here clears any row choices left in a RunValues that was used before.
  for (RunValues::MatrixRows& rows : values.matrix_rows)
    rows.fill(-1);
  for (int32_t page = 0; page < run.page_count; ++page) {
    ForEachOwnedItem(run, page, [&](ItemKind kind, int32_t slot) {
      const auto control = AsControl(kind);
      if (!control) return;
      const auto s = static_cast<size_t>(slot);
      switch (*control) {
        case ControlKind::kSlider: {
          const SliderItem& slider = run.sliders[s];
          values.sliders[s] = slider.maximum;
          const int32_t knob = CellButtonOf(run, page, slider.group);
          if (knob < 0) break;
          Rect& rect = run.buttons[static_cast<size_t>(knob)].rect;
          // The radius is taken from the knob rectangle before PlacedKnob overwrites it; the
          // placement then uses that radius.
          radii[s] = KnobRadius(slider, rect);
          rect = PlacedKnob(slider, rect, slider.maximum, radii[s]);
          break;
        }
        case ControlKind::kGetBack: {
          const ListenItem& get_back = run.get_backs[s];
          // Integer division: a minimum of 0 and a maximum of 5 give 2.
          values.get_backs[s] = (get_back.minimum + get_back.maximum) / 2;
          break;
        }
        case ControlKind::kPanel:
        case ControlKind::kMatrix: {
          // std::as_const selects the const overload of FieldsOf; only the group is read.
          const int32_t group = FieldsOf(std::as_const(run), kind, slot).group;
          if (const auto tool_bar = MovableToolBarOf(run, page, group)) {
            ShowEntry(run, page, tool_bar->position, false);
          }
          if (*control == ControlKind::kMatrix) {
            const int32_t button = CellButtonOf(run, page, group);
            ShowEntry(run, page, DrawIndexOf(run, page, ItemKind::kButton, button), false);
          }
          break;
        }
      }
    });
  }
}

}  // namespace rivo
