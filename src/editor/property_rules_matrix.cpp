#include <algorithm>

#include "editor/property_rules.h"
#include "model/composite.h"
#include "model/draw_list.h"
#include "net/command_texts.h"

namespace rivo {
namespace {

// The command of the matrix's button that switches a signal: video in the
// first slot, audio in the second.
size_t CommandSlot(int32_t bit) {
  return bit == kMatrixAudio ? 1 : 0;
}

// The commands that connect a cell (pushed) and clear its output (normal);
// a free slot when the signal is not switched.
void WriteSignalCommands(ButtonItem& button, int32_t bit, bool on) {
  CmdSpec push;  // a free slot
  CmdSpec normal;
  if (on) {
    push.address = Ipv4();
    push.address_text = kMatrixCommandAddress;
    push.port = kAudioPort;
    push.data = bit == kMatrixAudio ? kMatrixAudioConnect : kMatrixVideoConnect;
    normal = push;
    normal.data = bit == kMatrixAudio ? kMatrixAudioClear : kMatrixVideoClear;
  }
  button.states[1].commands.Slot(CommandSlot(bit)) = push;
  button.states[0].commands.Slot(CommandSlot(bit)) = normal;
}

void ClearOutputLine(MatrixLine& line) {
  line.address = Ipv4();
  std::fill(line.texts.begin() + 1, line.texts.end(), std::string());
}

}  // namespace

void SetMatrixLineCount(DesignModel& model, int32_t page, int32_t slot, MatrixSide side,
                        int32_t count, const TranslationTable& translation) {
  MatrixItem& matrix = model.matrices[static_cast<size_t>(slot)];
  const bool inputs = side == MatrixSide::kInputs;
  int32_t& used = inputs ? matrix.input_count : matrix.output_count;
  used = std::clamp(count, 1, inputs ? MatrixItem::kMaxInputs : MatrixItem::kMaxOutputs);
  const std::string word = translation.Translate(inputs ? "Input" : "Output");
  for (int32_t l = 0; l < used; ++l) {
    MatrixLine& line = inputs ? matrix.inputs[static_cast<size_t>(l)]
                              : matrix.outputs[static_cast<size_t>(l)];
    if (line.texts[0].empty()) line.texts[0] = word + std::to_string(l + 1);
  }
  const int32_t button = CellButtonOf(model, page, matrix.group);
  if (button < 0) return;
  Rect& cell = model.buttons[static_cast<size_t>(button)].rect;
  cell = inputs ? ButtonOnLastRow(matrix, cell) : ButtonOnLastColumn(matrix, cell);
}

void ToggleMatrixSignal(DesignModel& model, int32_t page, int32_t slot, int32_t bit) {
  MatrixItem& matrix = model.matrices[static_cast<size_t>(slot)];
  matrix.mode ^= bit;
  const int32_t button = CellButtonOf(model, page, matrix.group);
  if (button < 0) return;
  // Both signals are written from the mode: saving closes the commands up,
  // so a slot may hold the other signal's command by now.
  for (int32_t signal : {kMatrixVideo, kMatrixAudio}) {
    WriteSignalCommands(model.buttons[static_cast<size_t>(button)], signal,
                        (matrix.mode & signal) != 0);
  }
}

void GiveInputToLine(DesignModel& model, int32_t slot, int32_t line, int32_t input,
                     const TranslationTable& translation) {
  MatrixItem& matrix = model.matrices[static_cast<size_t>(slot)];
  const InputNode& node = model.inputs[static_cast<size_t>(input)];
  const std::string word = translation.Translate("Input");
  const int32_t used = std::clamp(matrix.input_count, 0, MatrixItem::kMaxInputs);
  for (int32_t l = 0; l < used; ++l) {
    MatrixLine& other = matrix.inputs[static_cast<size_t>(l)];
    if (other.address != node.address || other.channel != node.channel) continue;
    other = MatrixLine{};
    other.texts[0] = word + std::to_string(l + 1);
  }
  MatrixLine& chosen = matrix.inputs[static_cast<size_t>(line)];
  chosen.address = node.address;
  chosen.channel = node.channel;
  chosen.texts[0] = node.name;
  chosen.texts[1] = node.main_stream;
}

void GiveNodeToOutputLine(DesignModel& model, int32_t slot, int32_t line, Ipv4 node_address) {
  // A node drives one screen: it leaves the seats and matrix outputs it
  // drove.
  for (KvmDef& kvm : model.kvms) {
    for (Ipv4& screen : kvm.screens) {
      if (screen == node_address) screen = Ipv4();
    }
  }
  for (MatrixItem& matrix : model.matrices) {
    if (matrix.uuid == -1) continue;
    for (MatrixLine& output : matrix.outputs) {
      if (output.address == node_address) ClearOutputLine(output);
    }
  }
  MatrixLine& chosen = model.matrices[static_cast<size_t>(slot)].outputs[static_cast<size_t>(line)];
  chosen.address = node_address;
  chosen.texts[1] = "101";
  chosen.texts[2] = "0,0,1920,1080";
}

}  // namespace rivo
