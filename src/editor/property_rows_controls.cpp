// The rows of a Slider and a "Get Back": direction, caption, range, knob
// angles and, for a slider, its steps and audio channel.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "editor/property_rules.h"
#include "editor/property_sections.h"
#include "model/composite.h"
#include "model/draw_list.h"
#include "model/value_text.h"
#include "project/block_text.h"

namespace rivo {
namespace {

std::string RangeText(const ControlItem& control, float value) {
  if (!control.fractional) return std::to_string(static_cast<int32_t>(value));
  return RealText(value);
}

// A typed bound, kept as a file keeps it (save, load, save gives the same
// bytes): with a "." the control takes fractional values. What reads as no
// number ("nan") is refused, and so is a bound equal to the other one, a
// range a file would open again.
void StoreBound(ControlItem& control, float& bound, float other, const std::string& typed) {
  const bool fractional = typed.find('.') != std::string::npos;
  const double number = fractional ? std::strtod(typed.c_str(), nullptr)
                                   : static_cast<double>(ParseLeadingInt(typed));
  if (std::isnan(number)) return;
  const float stored = StoredReal(number);
  if (stored == other) return;
  control.fractional = fractional;
  bound = stored;
}

// A new direction: the rectangle turns with it, and a two-colour fill
// keeps running along the bar.
void SetDirection(DesignModel& model, int32_t page, ControlItem& control, int32_t mode) {
  const Rect turned = TurnedControl(control.rect, control.mode, mode, model.ui.design_width,
                                    model.ui.design_height);
  const bool laid_over = mode != kControlKnob && control.mode != kControlKnob;
  if (turned != control.rect && laid_over) {
    BkRect& fill = control.fill;
    if (fill.mode == kFillVerticalGradient || fill.mode == kFillHorizontalGradient) {
      fill.mode = fill.mode == kFillVerticalGradient ? kFillHorizontalGradient
                                                     : kFillVerticalGradient;
      std::swap(fill.colour, fill.colour2);
    }
  }
  control.rect = turned;
  control.mode = mode;
  RefreshGroupBounds(model, page);
}

// The caption shows only while it is switched on.
void ToggleCaption(DesignModel& model, int32_t page, ControlItem& control) {
  control.caption_enabled = !control.caption_enabled;
  const int32_t caption = CaptionOf(model, page, control.group);
  const int32_t position = DrawIndexOf(model, page, ItemKind::kText, caption);
  if (caption >= 0) ShowEntry(model, page, position, control.caption_enabled);
}

// What a Slider and a "Get Back" share, up to their own rows.
void ControlRows(RowBuilder& b, ControlItem& control) {
  DesignModel* m = &b.env.model();
  const int32_t page = b.env.page();
  ControlItem* c = &control;
  auto direction = [m, page, c](int32_t mode) {
    return [m, page, c, mode] { SetDirection(*m, page, *c, mode); };
  };
  b.Options("Direction",
            {{"Horizontal", control.mode == kControlHorizontal, direction(kControlHorizontal)},
             {"Vertical", control.mode == kControlVertical, direction(kControlVertical)},
             {"Knob", control.mode == kControlKnob, direction(kControlKnob)}});
  b.Check("Text", "Show Text", control.caption_enabled,
          [m, page, c] { ToggleCaption(*m, page, *c); });
  b.Text("Min Value", RangeText(control, control.minimum),
         [c](const std::string& typed) { StoreBound(*c, c->minimum, c->maximum, typed); });
  b.Text("Max Value", RangeText(control, control.maximum),
         [c](const std::string& typed) { StoreBound(*c, c->maximum, c->minimum, typed); });
  if (control.mode == kControlKnob) {
    b.Integer("Start Angle", control.start_angle, kKnobAngle,
              [c](int32_t a) { c->start_angle = a; });
    b.Integer("Sweep Angle", control.total_angle, kKnobAngle,
              [c](int32_t a) { c->total_angle = a; });
  }
}

}  // namespace

void SliderRows(RowBuilder& b, int32_t slot) {
  SliderItem& slider = b.env.model().sliders[static_cast<size_t>(slot)];
  if (b.Section("Basic Attribute", SectionKey{ItemKind::kSlider, slot, Section::kBasic})) {
    ControlRows(b, slider);
    SliderItem* s = &slider;
    DesignModel* m = &b.env.model();
    const int32_t page = b.env.page();
    b.Integer("Divide", slider.steps, [s](int32_t steps) { s->steps = steps; });
    // The channel of an audio-mix control; -1 mixes the node's output.
    PropertyRow& channel = b.SignedNumber(
        "Channel", slider.channel, kAudioChannel,
        [m, page, slot](int32_t channel) { SetAudioMixChannel(*m, page, slot, channel); });
    if (slider.command.port != kAudioPort) channel.on_text = nullptr;
  }
  FillSection(b, SectionKey{ItemKind::kSlider, slot, Section::kFill}, slider.fill);
}

void GetBackRows(RowBuilder& b, int32_t slot) {
  ListenItem& meter = b.env.model().get_backs[static_cast<size_t>(slot)];
  if (b.Section("Basic Attribute", SectionKey{ItemKind::kGetBack, slot, Section::kBasic})) {
    ControlRows(b, meter);
  }
  FillSection(b, SectionKey{ItemKind::kGetBack, slot, Section::kFill}, meter.fill);
}

}  // namespace rivo
