/*
 * Totals the heap memory each design record holds beyond its own size by summing its strings and
 * tables. Fields that are not passed to an overload here add nothing.
 */
#include "model/record_bytes.h"

namespace rivo {
namespace {

// Short texts live inside the string itself.
const size_t kTextInPlace = std::string().capacity();

}  // namespace

// A string counts only once its capacity exceeds the in-place buffer of a default-constructed
// string, and then it counts its capacity plus one for the terminator. If that buffer holds 15
// characters, a capacity of 30 gives 31 bytes and a capacity of 15 gives 0.
size_t HeapBytes(const std::string& text) {
  return text.capacity() > kTextInPlace ? text.capacity() + 1 : 0;
}

// Of a fill, only its picture string is counted.
size_t HeapBytes(const BkRect& fill) {
  return HeapBytes(fill.picture);
}

size_t HeapBytes(const CmdSpec& command) {
  return HeapBytes(command.address_text) + HeapBytes(command.key) + HeapBytes(command.data);
}

size_t HeapBytes(const RectItem& rect) {
  return HeapBytes(rect.fill);
}

size_t HeapBytes(const TextItem& text) {
  return HeapBytes(text.font) + HeapBytes(text.text);
}

size_t HeapBytes(const ButtonState& state) {
  return HeapBytes(state.text) + HeapBytes(state.fill) + HeapBytes(state.commands);
}

size_t HeapBytes(const ButtonItem& button) {
  // Both of the button's two states are counted.
  return HeapBytes(button.states[0]) + HeapBytes(button.states[1]);
}

size_t HeapBytes(const SliderItem& slider) {
  return HeapBytes(slider.fill) + HeapBytes(slider.command);
}

size_t HeapBytes(const ListenItem& get_back) {
  size_t bytes = HeapBytes(get_back.fill);
  for (const CmdSpec& command : get_back.commands)
    bytes += HeapBytes(command);
  return bytes;
}

size_t HeapBytes(const ListEntry& entry) {
  return HeapBytes(entry.text);
}

size_t HeapBytes(const PreviewItem& signal) {
  // Only the label's entries and fill are counted; the signal's other fields add nothing.
  return HeapBytes(signal.label.entries) + HeapBytes(signal.label.fill);
}

size_t HeapBytes(const DockDef& dock) {
  return HeapBytes(dock.name) + HeapBytes(dock.positions);
}

size_t HeapBytes(const PanelItem& panel) {
  // The panel's docks and the OSD's font and text are added; its cells, tool bar and features are
  // not counted.
  return HeapBytes(panel.name) + HeapBytes(panel.docks) + HeapBytes(panel.osd.font) +
         HeapBytes(panel.osd.text) + HeapBytes(panel.fill);
}

size_t HeapBytes(const ListItem& list) {
  return HeapBytes(list.rows) + HeapBytes(list.columns) + HeapBytes(list.fill);
}

size_t HeapBytes(const MatrixLine& line) {
  return HeapBytes(line.texts);
}

size_t HeapBytes(const MatrixItem& matrix) {
  return HeapBytes(matrix.inputs) + HeapBytes(matrix.outputs) + HeapBytes(matrix.fill);
}

size_t HeapBytes(const InputNode& input) {
  return HeapBytes(input.name) + HeapBytes(input.main_stream) + HeapBytes(input.sub_stream) +
         HeapBytes(input.snapshot_stream) + HeapBytes(input.hotkey) + HeapBytes(input.type) +
         HeapBytes(input.stream_pair);
}

size_t HeapBytes(const MultiInput& grid) {
  return HeapBytes(grid.name);
}

size_t HeapBytes(const SignalGroup& group) {
  return HeapBytes(group.name) + HeapBytes(group.members);
}

size_t HeapBytes(const UserDef& user) {
  // Only the user's name and password are counted; the rights tables are not.
  return HeapBytes(user.name) + HeapBytes(user.password);
}

size_t HeapBytes(const KvmDef& kvm) {
  return HeapBytes(kvm.name) + HeapBytes(kvm.picture);
}

size_t HeapBytes(const ProjectUiSettings& settings) {
  return HeapBytes(settings.font);
}

size_t HeapBytes(const LoginDlgSettings& login) {
  return HeapBytes(login.fill) + HeapBytes(login.background_picture);
}

}  // namespace rivo
