/*
 * Applies edits to the input table and carries each one into the records that name an input by
 * address and channel. SetInputAddress rewrites the input's stream texts through Readdress, which
 * replaces whole dotted numbers and resets multicast ports. It then re-points signal groups,
 * multi-input cells and matrix lines before CarryMatrixStream runs. Hot keys pass through
 * KeptHotkey and stay unique across inputs. The group and grid helpers add an input without
 * duplicating it.
 */
#include "model/input_edits.h"

#include <algorithm>

#include "model/field_rules.h"
#include "model/matrix_lines.h"
#include "model/stream_port.h"

namespace rivo {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Replaces every whole occurrence of the dotted numbers `from`: one that
// neither continues nor extends another number ("1.2" is not in "1.20").
void ReplaceNumbers(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty() || from == to) return;
  size_t at = text.find(from);
  while (at != std::string::npos) {
    const size_t end = at + from.size();
    // A match is not whole when it is preceded by a digit or dot or followed by a digit; a
    // following dot is allowed.
    const bool whole = (at == 0 || (!IsDigit(text[at - 1]) && text[at - 1] != '.')) &&
                       (end == text.size() || !IsDigit(text[end]));
    if (whole) text.replace(at, from.size(), to);
    // After a replacement the search resumes past the new text, so a `to` that contains `from` is
    // not replaced again.
    at = text.find(from, whole ? at + to.size() : at + 1);
  }
}

std::string LastOctets(Ipv4 address) {
  return std::to_string(address.Octet(2)) + "." + std::to_string(address.Octet(3));
}

// A stream text renamed for the new address; a multicast stream
// ("udp://group:port") also takes the planned port of `kind`.
void Readdress(std::string& text, Ipv4 was, const InputNode& input, int kind) {
  ReplaceNumbers(text, was.ToText(), input.address.ToText());
  for (std::string_view group : {"224.168.", "224.169."}) {
    ReplaceNumbers(text, std::string(group) + LastOctets(was),
                   std::string(group) + LastOctets(input.address));
  }
  constexpr std::string_view kScheme = "udp://";
  const bool scheme = text.compare(0, kScheme.size(), kScheme) == 0;
  if (!scheme && kind != kSnapshotStream) return;
  const size_t colon = text.find(':', scheme ? kScheme.size() : 0);
  if (colon == std::string::npos) return;
  text = text.substr(0, colon + 1) + std::to_string(StreamPort(input, kind));
}

// One key of a seat's keyboard as hot keys name it.
bool IsKey(std::string_view key) {
  if (key.size() == 1) {
    // '!' to '~' is printable ASCII without the space; '+' is excluded because HotkeyKey splits at
    // the last '+'.
    return key[0] >= '!' && key[0] <= '~' && key[0] != '+' &&
           RefusedCharacters(key, refused::kHotkey).empty();
  }
  for (int number = 1; number <= 12; ++number) {
    if (key == "F" + std::to_string(number)) return true;
  }
  return false;
}

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t") + 1 - first));
}

}  // namespace

void SetInputAddress(DesignModel& model, size_t index, Ipv4 address) {
  if (index >= model.inputs.size()) return;
  InputNode& input = model.inputs[index];
  const Ipv4 was = input.address;
  // Set before Readdress, which reads the new address and computes the ports from the input.
  input.address = address;
  // What named the input by its address now names it by the new one.
  const InputRef old_ref{was, input.channel};
  for (SignalGroup& group : model.signal_groups) {
    for (InputRef& member : group.members) {
      if (member == old_ref) member.address = address;
    }
  }
  for (MultiInput& grid : model.multi_inputs) {
    for (InputRef& cell : grid.cells) {
      if (cell == old_ref) cell.address = address;
    }
  }
  for (MatrixItem& matrix : model.matrices) {
    // uuid -1 marks an unused matrix slot.
    if (matrix.uuid == -1) continue;
    for (MatrixLine& line : matrix.inputs) {
      if (line.address == was && line.channel == input.channel) line.address = address;
    }
  }
  Readdress(input.main_stream, was, input, kMainStream);
  Readdress(input.sub_stream, was, input, kSubStream);
  Readdress(input.snapshot_stream, was, input, kSnapshotStream);
  // The pair holds the two streams the panels use, main first.
  const size_t comma = input.stream_pair.find(',');
  // The pair is split at the first comma; with no comma, the whole text is the main stream and is
  // rejoined without one.
  std::string main = input.stream_pair.substr(0, comma);
  std::string sub = comma == std::string::npos ? "" : input.stream_pair.substr(comma + 1);
  Readdress(main, was, input, kMainStream);
  Readdress(sub, was, input, kSubStream);
  input.stream_pair = comma == std::string::npos ? main : main + "," + sub;
  // The lines now name the input by its new address; the stream they carry
  // names it too.
  CarryMatrixStream(model, input);
}

void SetInputMainStream(DesignModel& model, size_t index, const std::string& text) {
  if (index >= model.inputs.size()) return;
  InputNode& input = model.inputs[index];
  SetMatrixInputLineText(model, InputRef{input.address, input.channel}, text);
  input.main_stream = text;
}

std::string KeptHotkey(std::string_view text) {
  std::string hotkey = Trimmed(text);
  std::string_view key = hotkey;
  for (std::string_view modifier : {"ctrl+", "alt+"}) {
    if (key.starts_with(modifier)) {
      // Only one lower-case modifier is stripped, so "ctrl+alt+F5" leaves "alt+F5", which is not a
      // key, and the result is empty.
      key.remove_prefix(modifier.size());
      break;
    }
  }
  // The kept text keeps its modifier; for example, " ctrl+F5 " gives "ctrl+F5".
  return IsKey(key) ? hotkey : std::string();
}

std::string_view HotkeyKey(std::string_view hotkey) {
  const size_t plus = hotkey.rfind('+');
  return plus == std::string_view::npos ? hotkey : hotkey.substr(plus + 1);
}

void SetInputHotkey(DesignModel& model, size_t index, std::string_view hotkey) {
  if (index >= model.inputs.size()) return;
  const std::string kept = KeptHotkey(hotkey);
  model.inputs[index].hotkey = kept;
  // An empty hot key clears only this input, so several inputs may be without one.
  if (kept.empty()) return;
  for (size_t i = 0; i < model.inputs.size(); ++i) {
    if (i != index && model.inputs[i].hotkey == kept) model.inputs[i].hotkey.clear();
  }
}

void ToggleGroupMember(SignalGroup& group, InputRef input) {
  for (size_t m = 0; m < group.members.size(); ++m) {
    if (group.members[m] == input) {
      // Only the first matching member is taken out.
      group.members.erase(m);
      return;
    }
  }
  group.members.push_back(input);
}

void IncludeEverything(const DesignModel& model, SignalGroup& group) {
  group.members.clear();
  // Clearing first means every input appears once; multi-input flags are set only for grids that
  // exist.
  for (const InputNode& input : model.inputs)
    group.members.push_back(InputRef{input.address, input.channel});
  for (size_t m = 0; m < model.multi_inputs.size(); ++m)
    group.multi_inputs.set(m);
}

void IncludeNothing(SignalGroup& group) {
  group.members.clear();
  group.multi_inputs.reset();
}

void PutInputInCell(MultiInput& grid, size_t cell, InputRef input) {
  // An out-of-range cell changes nothing, not even the other cells.
  if (cell >= grid.cells.size()) return;
  for (InputRef& other : grid.cells) {
    // A cleared cell becomes a default InputRef.
    if (other == input) other = InputRef{};
  }
  grid.cells[cell] = input;
}

}  // namespace rivo
