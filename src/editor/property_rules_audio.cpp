#include "editor/property_rules.h"
#include "model/composite.h"
#include "model/draw_list.h"
#include "net/command_texts.h"

namespace rivo {
namespace {

// The first port of the level data a node sends to a meter.
constexpr int32_t kLevelPortBase = 60000;

// A UDP text command to `address` without repetition.
CmdSpec Command(Ipv4 address, int32_t port, std::string key, std::string data) {
  CmdSpec command;
  command.address = address;
  command.address_text = address.ToText();
  command.port = port;
  command.tcp = false;
  command.hex = false;
  command.interval = 0;
  command.key = std::move(key);
  command.data = std::move(data);
  return command;
}

// The slider's knob saves the mix the slider sets: its normal state has
// that one command.
void GiveKnobSaveCommand(DesignModel& model, int32_t page, const SliderItem& slider) {
  const int32_t knob = CellButtonOf(model, page, slider.group);
  if (knob < 0) return;
  ButtonState& normal = model.buttons[static_cast<size_t>(knob)].states[0];
  normal.commands.clear();
  normal.commands.Slot(0) =
      Command(slider.address, kAudioPort, "", std::string(kSaveAoMixWeight));
  normal.command_count = 1;
}

}  // namespace

void SetAudioMixChannel(DesignModel& model, int32_t page, int32_t slot, int32_t channel) {
  SliderItem& slider = model.sliders[static_cast<size_t>(slot)];
  CmdSpec& command = slider.command;
  slider.channel = channel;
  command.tcp = false;
  command.hex = false;
  command.interval = 0;
  command.key = "$data";
  if (channel == -1) {
    slider.fractional = false;
    slider.minimum = -100.0f;
    slider.maximum = 0.0f;
    command.data = kSetAoMixWeightNoChannel;
  } else {
    slider.fractional = true;
    slider.minimum = 0.01f;
    slider.maximum = 1.0f;
    command.data = SetAoMixWeight(channel);
  }
  GiveKnobSaveCommand(model, page, slider);
}

void LinkSliderToNode(DesignModel& model, int32_t page, int32_t slot, Ipv4 node) {
  SliderItem& slider = model.sliders[static_cast<size_t>(slot)];
  slider.address = node;
  slider.command.address = node;
  slider.command.address_text = node.ToText();
  slider.command.port = kAudioPort;
  SetAudioMixChannel(model, page, slot, slider.channel);
}

void LinkGetBackToNode(DesignModel& model, int32_t slot, Ipv4 node, int32_t node_index) {
  ListenItem& meter = model.get_backs[static_cast<size_t>(slot)];
  meter.address = node;
  meter.minimum = 0.0f;
  meter.maximum = 60000.0f;
  const int32_t port = kLevelPortBase + node_index;
  const Ipv4 levels = Ipv4::FromOctets(224, 169, node.Octet(2), node.Octet(3));
  CmdSpec query = Command(node, kAudioPort, "", GetAoData(node, node_index));
  CmdSpec receive = Command(levels, port, "&value", std::string(kGetAoDataValue));
  // The tags of a get back's commands: the receiving one is shown with
  // its wildcard key.
  query.tag = -1;
  receive.tag = 100;
  meter.commands[0] = query;
  meter.commands[1] = receive;
  meter.command_count = ListenItem::kMaxCommands;
}

}  // namespace rivo
