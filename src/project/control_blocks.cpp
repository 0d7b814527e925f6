/*
 * Reads and writes the blocks of sliders and listen controls, which share the ControlItem fields.
 * ReadControlBody fills the item in `slot`, or a scratch copy taken from the template when the
 * slot is negative. It reads nested BkRect, Cmd, Button and Text/Time blocks from the same source.
 * Only stored items have their range widened, their offsets applied and their place set on the
 * page. WriteControlBlock writes the keys in a fixed order, then the fill, the commands, the knob
 * button and the caption, numbering their layers after any layer override.
 */
#include <string>

#include "model/composite.h"
#include "model/draw_list.h"
#include "project/block_parts.h"

namespace rivo {
namespace {

// A slider's minimum equal to its maximum would divide by zero wherever the
// value is placed on the bar.
void KeepRangeOpen(ControlItem& control, ReadReport& report) {
  // Only equal bounds are widened: Min 5, Max 5 becomes 5 to 6, and the report counts it.
  if (control.maximum == control.minimum) {
    control.maximum = control.minimum + 1.0f;
    report.Drop("slider ranges of zero width (widened)");
  }
}

}  // namespace

void ReadControlBody(ItemKind kind, LineSource& source, ItemReader& reader, int32_t slot) {
  DesignModel& model = reader.model;
  const bool slider = kind == ItemKind::kSlider;
  // The scratch copies let a discarded block be read through to its end, nested blocks included,
  // without touching the model.
  SliderItem slider_scratch = model.templates.slider;
  ListenItem listen_scratch = model.templates.get_back;
  const auto s = static_cast<size_t>(slot);
  SliderItem* as_slider = slider ? (slot >= 0 ? &model.sliders[s] : &slider_scratch) : nullptr;
  ListenItem* as_listen = slider ? nullptr : (slot >= 0 ? &model.get_backs[s] : &listen_scratch);
  ControlItem& control = slider ? static_cast<ControlItem&>(*as_slider) : *as_listen;
  const bool discard = slot < 0;

  // Built after the source has handed out the opening line, as BlockLines requires.
  BlockLines block(source);
  std::string_view line;
  while (block.Next(line)) {
    if (IsBlockStart(line, "BkRect")) {
      // Nested bodies are read from the same source, so their lines and their "}" never reach this
      // loop. The control's rect is then taken from the fill's rect after offsets.
      ReadBkRectBody(source, control.fill);
      ApplyOffsets(reader, control.fill.layer, control.fill.group);
      control.rect = control.fill.rect;
    } else if (IsBlockStart(line, "Cmd")) {
      if (slider) {
        ReadCmdBody(source, as_slider->command);
      } else {
        // At most two commands; a third one overwrites the second.
        const int index = std::min(as_listen->command_count, ListenItem::kMaxCommands - 1);
        as_listen->commands[index] = model.templates.get_back.commands[index];
        ReadCmdBody(source, as_listen->commands[index]);
        as_listen->command_count = std::min(as_listen->command_count + 1, 2);
      }
    } else if (slider && IsBlockStart(line, "Button")) {
      // The knob and caption are placed from the control's rect as read so far.
      ReadSubButton(source, reader, control.rect.left, control.rect.top, discard);
    } else if (IsBlockStart(line, "Text") || IsBlockStart(line, "Time")) {
      ReadSubText(line, source, reader, control.rect.left, control.rect.top, discard);
    } else if (auto kv = block.KeyLine(line)) {
      auto [key, value] = *kv;
      if (key == "Mode") {
        control.mode = ReadInt(value);
      } else if (key == "Float") {
        control.fractional = ReadFlag(value);
      } else if (key == "Min") {
        control.minimum = ReadReal(value);
      } else if (key == "Max") {
        control.maximum = ReadReal(value);
      } else if (key == "StartAngle") {
        control.start_angle = ReadInt(value, kKnobAngle);
      } else if (key == "TotalAngle") {
        control.total_angle = ReadInt(value, kKnobAngle);
      } else if (key == "Text_en") {
        control.caption_enabled = ReadFlag(value);
      } else if (key == "IP") {
        control.address = ReadAddress(value);
      } else if (key == "Layer") {
        control.layer = ReadInt(value);
      } else if (key == "Group") {
        control.group = ReadInt(value);
      } else if (key == "UUID") {
        control.uuid = ReadInt(value);
      } else if (slider && key == "Steps") {
        as_slider->steps = ReadInt(value);
      } else if (slider && key == "Channel") {
        as_slider->channel = ReadInt(value, kAudioChannel);
      } else {
        // Unknown keys are noted, naming this block.
        block.PassOver();
      }
    }
  }
  // A discarded block has been consumed, and nothing is stored.
  if (discard) return;
  KeepRangeOpen(control, reader.report);
  ApplyOffsets(reader, control.layer, control.group);
  PlaceOnPage(reader, kind, slot, block.opening_line());
  if (slider) {
    as_slider->command.tag = slot;
  } else {
    as_listen->commands[0].tag = -1;
    as_listen->commands[1].tag = 100;
  }
}

int32_t WriteControlBlock(ItemWriter& writer, ItemKind kind, int32_t slot, int32_t layer_override,
                          int32_t group_override) {
  const DesignModel& model = writer.model;
  const bool slider = kind == ItemKind::kSlider;
  const auto s = static_cast<size_t>(slot);
  const ControlItem& control = slider ? static_cast<const ControlItem&>(model.sliders[s])
                                      : static_cast<const ControlItem&>(model.get_backs[s]);
  const Identity id =
      WrittenIdentity(control.layer, control.group, control.uuid, layer_override, group_override);
  BlockWriter& out = writer.out;
  out.Open(slider ? "Slider" : "Listen");
  out.Int("Mode", control.mode);
  out.Int("Float", control.fractional ? 1 : 0);
  out.Real("Min", control.minimum);
  out.Real("Max", control.maximum);
  out.Int("StartAngle", control.start_angle);
  out.Int("TotalAngle", control.total_angle);
  if (slider) out.Int("Steps", model.sliders[s].steps);
  out.Int("Text_en", control.caption_enabled ? 1 : 0);
  out.Address("IP", control.address);
  if (slider) out.Int("Channel", model.sliders[s].channel);
  out.Int("Layer", id.layer);
  out.Int("Group", id.group);
  out.Int("UUID", id.uuid);

  // With a layer override the fill takes the next number, then the knob and
  // the caption.
  int32_t next_layer = layer_override == -1 ? -1 : layer_override + 1;
  const int32_t fill_layer = next_layer == -1 ? id.layer : next_layer++;
  WriteBkRect(out, control.fill, control.rect, Identity{fill_layer, id.group, control.fill.uuid});
  if (slider) {
    WriteCmd(out, model.sliders[s].command);
  } else {
    WriteCmd(out, model.get_backs[s].commands[0]);
    WriteCmd(out, model.get_backs[s].commands[1]);
  }
  const int32_t page = writer.page;
  if (slider) {
    // The knob and the caption are found by the control's group on the writer's page. A negative
    // result means there is none.
    int32_t knob = CellButtonOf(model, page, control.group);
    if (knob >= 0) {
      WriteSubItem(writer, ItemKind::kButton, knob, control.rect.left, control.rect.top, next_layer,
                   id.group);
    }
  }
  int32_t caption = CaptionOf(model, page, control.group);
  if (caption >= 0) {
    WriteSubItem(writer, ItemKind::kText, caption, control.rect.left, control.rect.top, next_layer,
                 id.group);
  }
  out.Close();
  return next_layer;
}

}  // namespace rivo
