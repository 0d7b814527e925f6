/*
 * Writes the installation sections of a design file and reads them back into the DesignModel
 * tables: inputs ("InNodes"), multi-inputs ("MultiInNodes"), signal groups, users and KVM seats.
 * Output goes through BlockWriter, and input comes in through LineSource. Inputs are named as
 * "address-channel", or "address-IPC" for a relayed camera, and multi-inputs and signal groups
 * refer to inputs that way. A signal group's "MultiList" uses the numbers multi-inputs get in the
 * written file, and a grid without rows is skipped there. Each reader takes one block body into
 * the next record of a capped table through NextRecord. ReadUserBody matches "PanelList" entries
 * against the panels already in the model, so panels read later get no rights from it.
 */
#include "project/installation_blocks.h"

#include <algorithm>
#include <map>

#include "model/stream_port.h"
#include "model/users.h"
#include "project/block_parts.h"
#include "project/password_cipher.h"

namespace rivo {
namespace {

// substr(0, n) never throws for position 0, so a text shorter than the prefix just compares
// unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The host of a stream address: the text after "udp://" (when present) up to
// the first ":".
std::string_view HostOf(std::string_view stream) {
  if (StartsWith(stream, "udp://")) stream.remove_prefix(6);
  return stream.substr(0, stream.find(':'));
}

// Appends the prefix, the address's Octet(2) and Octet(3) joined by ".", then the port StreamPort
// plans for `kind`; the input's stored streams are not consulted at all.
void AppendPlannedGroup(std::string& out, std::string_view prefix, const InputNode& input,
                        int kind) {
  out += prefix;
  BlockWriter::AppendInt(out, input.address.Octet(2));
  out += '.';
  BlockWriter::AppendInt(out, input.address.Octet(3));
  out += ':';
  BlockWriter::AppendInt(out, StreamPort(input, kind));
}

// Keeps only the host of the stored stream; its stored port is always replaced by the one
// StreamPort plans for `kind`.
void AppendHostPort(std::string& out, std::string_view prefix, std::string_view stream,
                    const InputNode& input, int kind) {
  out += prefix;
  out += FieldText(HostOf(stream), ",");
  out += ':';
  BlockWriter::AppendInt(out, StreamPort(input, kind));
}

// Indices of the set flags from `first` below `count`, where `count` is the size of the table the
// flags point into, so flags past the table's end are not written; e.g. flags 0 and 2 set with
// count 3 give "0,2".
std::string JoinSetFlags(const auto& flags, size_t count, char separator, size_t first = 0) {
  std::string list;
  for (size_t i = first; i < count; ++i) {
    if (!flags[i]) continue;
    if (!list.empty()) list += separator;
    BlockWriter::AppendInt(list, static_cast<int64_t>(i));
  }
  return list;
}

// The text of a panel user's rights: "uuid_rights" for every panel the user
// may work that is in use, no clone, and drives at least one screen.
std::string PanelRightsList(const DesignModel& model, const UserDef& user) {
  std::string list;
  // panel_rights is indexed by the panel's place in model.panels; only the low 16 bits of each
  // right are written.
  for (size_t p = 0; p < model.panels.size(); ++p) {
    const PanelItem& panel = model.panels[p];
    if (user.panel_rights[p] == 0 || !KeepsUserRights(panel)) continue;
    if (!list.empty()) list += ',';
    BlockWriter::AppendInt(list, panel.uuid);
    list += '_';
    BlockWriter::AppendInt(list, user.panel_rights[p] & 0xFFFF);
  }
  return list;
}

// The number of each multi-input in the written file, -1 for one left out:
// a multi-input without rows is not written and the later ones move up, so
// the signal groups' "MultiList" says the numbers the file has.
std::vector<int32_t> WrittenMultiInputNumbers(const DesignModel& model) {
  std::vector<int32_t> numbers;
  int32_t next = 0;
  for (const MultiInput& grid : model.multi_inputs)
    numbers.push_back(grid.rows > 0 ? next++ : -1);
  return numbers;
}

template <class Record, size_t N>
Record* NextRecord(CappedVector<Record, N>& table, const Record& blank, ReadReport& report,
                   const char* what, Record& scratch) {
  // On a full table the caller's `scratch` takes the record, so the reader still parses every line
  // of the block and then throws the record away instead of leaving lines behind for the next
  // block.
  if (table.push_back(blank)) return &table.back();
  report.Drop(what);
  scratch = blank;
  return &scratch;
}

// A reference to `input` (the first input of its address and channel, or
// null when there is none) as `ref` names it.
std::string RefText(const InputRef& ref, const InputNode* input) {
  std::string text;
  BlockWriter::AppendAddress(text, ref.address);
  // A relayed camera (nonzero relay address) is always "-IPC", whatever channel the reference
  // holds; with no input found the reference's own channel is written.
  if (input && !input->relay_address.IsZero()) {
    text += "-IPC";
  } else {
    text += '-';
    BlockWriter::AppendInt(text, ref.channel);
  }
  return text;
}

}  // namespace

std::string InputRefText(const DesignModel& model, const InputRef& ref) {
  // FindInput gives a negative index when nothing matches; the reference is then written with its
  // channel.
  const int32_t input = FindInput(model, ref.address, ref.channel);
  return RefText(ref, input >= 0 ? &model.inputs[static_cast<size_t>(input)] : nullptr);
}

std::string InputLine(const DesignModel& /*model*/, const InputNode& input,
                      const UiSettings& settings, InputLineName name) {
  std::string line;
  BlockWriter::AppendAddress(line, input.address);
  auto append_name = [&]() {
    if (name == InputLineName::kWith) {
      line += ',';
      line += FieldText(input.name, ",");
    }
  };
  // A relayed camera's stored streams are ignored: all three fields are planned multicast groups
  // built from its address. With settings.transmit_sub_only the first field is the sub stream's
  // group too, so both stream fields name the same group.
  if (!input.relay_address.IsZero()) {
    line += "-IPC";
    append_name();
    const int first = settings.transmit_sub_only ? kSubStream : kMainStream;
    AppendPlannedGroup(line, ",udp://224.168.", input, first);
    AppendPlannedGroup(line, ",udp://224.168.", input, kSubStream);
    AppendPlannedGroup(line, ",224.169.", input, kSnapshotStream);
  } else {
    line += '-';
    BlockWriter::AppendInt(line, input.channel);
    append_name();
    // An RTSP source keeps its main and sub addresses as stored; only its snapshot gets the
    // planned port.
    if (StartsWith(input.main_stream, "rtsp")) {
      line += ',';
      line += FieldText(input.main_stream, ",");
      line += ',';
      line += FieldText(input.sub_stream, ",");
      AppendHostPort(line, ",", input.snapshot_stream, input, kSnapshotStream);
    } else {
      AppendHostPort(line, ",udp://", input.main_stream, input, kMainStream);
      AppendHostPort(line, ",udp://", input.sub_stream, input, kSubStream);
      AppendHostPort(line, ",", input.snapshot_stream, input, kSnapshotStream);
    }
  }
  // The hotkey is the last field and is written without FieldText; with no hotkey the line ends at
  // the snapshot.
  if (!input.hotkey.empty()) {
    line += ',';
    line += input.hotkey;
  }
  return line;
}

void WriteInputsBlock(BlockWriter& out, const DesignModel& model, const UiSettings& settings,
                      InputLineName name) {
  out.Open("InNodes");
  for (const InputNode& input : model.inputs)
    out.Line(InputLine(model, input, settings, name));
  out.Close();
}

void WriteMultiInputsBlock(BlockWriter& out, const DesignModel& model) {
  if (model.multi_inputs.empty()) return;
  out.Open("MultiInNodes");
  for (const MultiInput& grid : model.multi_inputs) {
    // Rows and columns are clamped to the table limits. A grid whose rows clamp to 0 writes no
    // line, which WrittenMultiInputNumbers mirrors so that "MultiList" numbers stay in step.
    const int rows = std::clamp(grid.rows, 0, MultiInput::kMaxRows);
    const int columns = std::clamp(grid.columns, 0, MultiInput::kMaxColumns);
    if (rows == 0) continue;
    std::string line = FieldText(grid.name, ",");
    // Each row is one comma field whose cells are joined by "|", e.g. "Name,A-1|A-2,B-1|B-2" for a
    // 2 x 2 grid.
    for (int r = 0; r < rows; ++r) {
      line += ',';
      for (int c = 0; c < columns; ++c) {
        if (c > 0) line += '|';
        line += InputRefText(model, grid.Cell(r, c));
      }
    }
    out.Line(line);
  }
  out.Close();
}

void WriteSignalGroupBlocks(BlockWriter& out, const DesignModel& model, GroupName name) {
  const std::vector<int32_t> numbers = WrittenMultiInputNumbers(model);
  // The first input of each address and channel, by its place in the table.
  std::map<std::pair<uint32_t, int32_t>, size_t> first_input;
  // try_emplace keeps the lowest index when inputs share an address and channel.
  for (size_t i = 0; i < model.inputs.size(); ++i)
    first_input.try_emplace({model.inputs[i].address.value(), model.inputs[i].channel}, i);
  std::vector<size_t> found;
  for (const SignalGroup& group : model.signal_groups) {
    out.Open("SignalGroup");
    if (name == GroupName::kWith) out.Text("Name", group.name);
    // Members in the order of the input table, each once (a hand-made file
    // may name one twice, or two inputs share an address and channel);
    // members of no input are left out.
    found.clear();
    for (const InputRef& member : group.members) {
      auto input = first_input.find({member.address.value(), member.channel});
      if (input != first_input.end()) found.push_back(input->second);
    }
    // Sorting the table indices and dropping repeats gives input table order; e.g. members that
    // find inputs 5, 2 and 5 write inputs 2 and 5.
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::string members;
    for (size_t i : found) {
      const InputNode& input = model.inputs[i];
      if (!members.empty()) members += ',';
      // Written from the input found rather than the member, so a relayed camera is "-IPC"
      // whatever channel the group gave.
      members += RefText(InputRef{input.address, input.channel}, &input);
    }
    if (!members.empty()) out.Text("SignalID", members);
    std::string multi;
    for (size_t m = 0; m < numbers.size(); ++m) {
      // group.multi_inputs is indexed by a grid's place in the model; grids left out of the file
      // (-1) are skipped, and the rest get their renumbered file number.
      if (!group.multi_inputs[m] || numbers[m] < 0) continue;
      if (!multi.empty()) multi += ',';
      BlockWriter::AppendInt(multi, numbers[m]);
    }
    if (!multi.empty()) out.Text("MultiList", multi);
    out.Close();
  }
}

void WriteUserBlocks(BlockWriter& out, const DesignModel& model, PasswordForm form) {
  for (const UserDef& user : model.users) {
    out.Open("User");
    out.Text("Name", user.name);
    // The reader must be given the same form through its `encrypted` flag, or passwords come back
    // wrong.
    out.Text("Password",
             form == PasswordForm::kEncrypted ? EncryptPassword(user.password) : user.password);
    out.Int("Level", user.level);
    out.Int("Mark", user.mark ? 1 : 0);
    out.Int("Share", user.share ? 1 : 0);
    std::string groups = JoinSetFlags(user.signal_groups, model.signal_groups.size(), ',');
    if (!groups.empty()) out.Text("GroupList", groups);
    std::string panels = PanelRightsList(model, user);
    if (!panels.empty()) out.Text("PanelList", panels);
    std::string kvms = JoinSetFlags(user.kvms, model.kvms.size(), ',');
    if (!kvms.empty()) out.Text("KVMList", kvms);
    // Pages are numbered from 1 and joined by "|" rather than ","; when page_count is below 2 no
    // index is in range and no "PageList" line is written.
    std::string pages =
        JoinSetFlags(user.pages, static_cast<size_t>(std::max(model.page_count, 1)), '|', 1);
    if (!pages.empty()) out.Text("PageList", pages);
    out.Close();
  }
}

void WriteKvmScreens(BlockWriter& out, const KvmDef& kvm) {
  // "Scale" carries the seat's stored shape unclamped, but "NodeIP" lines are written only within
  // the clamped shape.
  out.Size("Scale", kvm.rows, kvm.columns);
  const int rows = std::clamp(kvm.rows, 0, KvmDef::kMaxRows);
  const int columns = std::clamp(kvm.columns, 0, KvmDef::kMaxColumns);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      std::string value;
      BlockWriter::AppendInt(value, r);
      value += ',';
      BlockWriter::AppendInt(value, c);
      value += ',';
      BlockWriter::AppendAddress(value, kvm.Screen(r, c));
      out.Text("NodeIP", value);
    }
  }
}

void WriteKvmBlocks(BlockWriter& out, const DesignModel& model) {
  for (const KvmDef& kvm : model.kvms) {
    out.Open("KVM");
    out.Text("Name", kvm.name);
    WriteKvmScreens(out, kvm);
    out.Int("BkMode", kvm.background_mode);
    out.Int("Size", kvm.uhd ? 1 : 0);
    out.Colour("Clr", kvm.background_colour);
    out.Text("Pic", kvm.picture);
    // Users are named by their place in the user table, so reordering users changes what a seat's
    // list means.
    std::string users = JoinSetFlags(kvm.users, model.users.size(), ',');
    if (!users.empty()) out.Text("UserList", users);
    out.Close();
  }
}

InputRef ReadInputRef(std::string_view text) {
  InputRef ref;
  // Text without "-" is an address alone, and the channel keeps InputRef's default. "-IPC" reads
  // as channel 0, which is also the channel a relayed camera's own InNodes line reads back as.
  size_t dash = text.find('-');
  ref.address = ReadAddress(text.substr(0, dash));
  if (dash != std::string_view::npos) {
    std::string_view suffix = text.substr(dash + 1);
    ref.channel = suffix == "IPC" ? 0 : ReadInt(suffix);
  }
  return ref;
}

void ReadInputsBody(LineSource& source, DesignModel& model, ReadReport& report) {
  BlockLines block(source);
  std::string_view line;
  while (block.Next(line)) {
    // A fresh scratch on each line, so an input dropped for a full table is parsed and then thrown
    // away.
    InputNode scratch;
    InputNode& input =
        *NextRecord(model.inputs, model.templates.input, report, "inputs beyond 1024", scratch);
    std::string_view rest = line;
    // Takes the text up to the next comma and moves past it. Once no comma is left, later calls
    // give empty fields, so a short line leaves the remaining fields empty.
    auto field = [&rest]() {
      size_t comma = rest.find(',');
      std::string_view value = rest.substr(0, comma);
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
      return value;
    };
    // Five fields are taken; the hotkey is whatever text remains, commas included.
    InputRef ref = ReadInputRef(field());
    input.address = ref.address;
    input.channel = ref.channel;
    input.name = std::string(field());
    input.main_stream = std::string(field());
    input.sub_stream = std::string(field());
    std::string snapshot(field());
    if (StartsWith(snapshot, "udp://")) snapshot.erase(0, 6);
    const size_t old_group = snapshot.find("224.168.2.2");
    if (old_group != std::string::npos) {
      snapshot.replace(old_group, 11,
                       "224.169." + std::to_string(input.address.Octet(2)) + "." +
                           std::to_string(input.address.Octet(3)));
    }
    input.snapshot_stream = snapshot;
    input.hotkey = std::string(rest);
    // stream_pair is rebuilt as "main,sub" from the streams exactly as read.
    input.stream_pair = input.main_stream + "," + input.sub_stream;
  }
}

void ReadMultiInputsBody(LineSource& source, DesignModel& model, ReadReport& report) {
  BlockLines block(source);
  std::string_view line;
  while (block.Next(line)) {
    MultiInput scratch;
    MultiInput& grid = *NextRecord(model.multi_inputs, model.templates.multi_input, report,
                                   "multi-inputs beyond 512", scratch);
    // The first field is the name and every later comma field is a row, so "G,A|B,C" gives two
    // rows and a lone name gives zero rows.
    size_t comma = line.find(',');
    grid.name = std::string(line.substr(0, comma));
    std::vector<std::string_view> rows;
    while (comma != std::string_view::npos) {
      line.remove_prefix(comma + 1);
      comma = line.find(',');
      rows.push_back(line.substr(0, comma));
    }
    // Extra rows are reported once per grid, while extra cells are reported once each. columns
    // becomes the widest kept row, and cells past a shorter row's end keep their template values.
    if (rows.size() > MultiInput::kMaxRows) report.Drop("multi-input rows beyond 2");
    grid.rows = static_cast<int32_t>(std::min<size_t>(rows.size(), MultiInput::kMaxRows));
    grid.columns = 0;
    for (int r = 0; r < grid.rows; ++r) {
      std::string_view cells = rows[static_cast<size_t>(r)];
      int c = 0;
      while (true) {
        size_t bar = cells.find('|');
        if (c < MultiInput::kMaxColumns) {
          grid.Cell(r, c) = ReadInputRef(cells.substr(0, bar));
        } else {
          report.Drop("multi-input cells beyond 4 per row");
        }
        ++c;
        if (bar == std::string_view::npos) break;
        cells.remove_prefix(bar + 1);
      }
      grid.columns = std::max(grid.columns, std::min(c, MultiInput::kMaxColumns));
    }
  }
}

void ReadSignalGroupBody(LineSource& source, DesignModel& model, ReadReport& report) {
  SignalGroup scratch;
  // A signal group is one whole block, so each call fills one record; keys it does not know are
  // skipped with PassOver.
  SignalGroup& group = *NextRecord(model.signal_groups, model.templates.signal_group, report,
                                   "signal groups beyond 256", scratch);
  BlockLines block(source);
  std::string_view key, value;
  while (block.NextKey(key, value)) {
    if (key == "Name") {
      group.name = std::string(value);
    } else if (key == "SignalID") {
      for (std::string_view member : SplitParts(value, ',')) {
        // members is capped: each member past its capacity is reported and left out.
        if (!group.members.push_back(ReadInputRef(member))) {
          report.Drop("signal group members beyond 1024");
        }
      }
    } else if (key == "MultiList") {
      for (int32_t index : ReadIndexList(value)) {
        // Indices are checked only against kMaxMultiInputs, not against how many multi-inputs the
        // file actually had.
        if (index >= 0 && index < kMaxMultiInputs) {
          group.multi_inputs.set(static_cast<size_t>(index));
        } else {
          report.Drop("multi-inputs that cannot exist");
        }
      }
    } else {
      block.PassOver();
    }
  }
}

namespace {

// Sets each listed index below N and reports every other index. Flags already set stay set, so a
// repeated key adds to them.
template <size_t N>
void SetFlags(std::bitset<N>& flags, std::string_view value, char separator, ReadReport& report,
              const char* what) {
  for (int32_t index : ReadIndexList(value, separator)) {
    if (index >= 0 && static_cast<size_t>(index) < N) {
      flags.set(static_cast<size_t>(index));
    } else {
      report.Drop(what);
    }
  }
}

}  // namespace

void ReadUserBody(LineSource& source, DesignModel& model, bool encrypted, ReadReport& report) {
  UserDef scratch;
  UserDef& user =
      *NextRecord(model.users, model.templates.user, report, "users beyond 256", scratch);
  BlockLines block(source);
  std::string_view key, value;
  while (block.NextKey(key, value)) {
    if (key == "Name") {
      user.name = std::string(value);
    } else if (key == "Password") {
      // Decrypted only when the file's passwords are encrypted; this mirrors the PasswordForm the
      // writer used.
      user.password = encrypted ? DecryptPassword(value) : std::string(value);
    } else if (key == "Level") {
      user.level = ReadInt(value);
    } else if (key == "Mark") {
      user.mark = ReadFlag(value);
    } else if (key == "Share") {
      user.share = ReadFlag(value);
    } else if (key == "GroupList") {
      SetFlags(user.signal_groups, value, ',', report, "user signal groups that cannot exist");
    } else if (key == "KVMList") {
      SetFlags(user.kvms, value, ',', report, "user seats that cannot exist");
    } else if (key == "PageList") {
      SetFlags(user.pages, value, '|', report, "user pages that cannot exist");
    } else if (key == "PanelList") {
      for (std::string_view entry : SplitParts(value, ',')) {
        // Each entry is "uuid_rights": the UUID comes before "_" and the rights after it. The
        // rights go to every panel carrying that UUID, marked kPanelRightsFromFile, and a UUID of
        // no panel in the model is ignored.
        const int32_t uuid = ReadInt(CutAt(entry, '_'));
        const auto rights = static_cast<uint32_t>(ReadInt(entry));
        for (size_t p = 0; p < model.panels.size(); ++p) {
          if (model.panels[p].uuid == uuid) user.panel_rights[p] = rights | kPanelRightsFromFile;
        }
      }
    } else {
      block.PassOver();
    }
  }
}

void ReadKvmBody(LineSource& source, DesignModel& model, ReadReport& report) {
  // A seat read starts as a loaded design's seats do: without screens until
  // its "Scale" line gives them (a new seat of the settings screen has 1 x 2).
  KvmDef blank = model.templates.kvm;
  blank.rows = 0;
  blank.columns = 0;
  KvmDef scratch;
  KvmDef& kvm = *NextRecord(model.kvms, blank, report, "KVM seats beyond 1024", scratch);
  BlockLines block(source);
  std::string_view key, value;
  while (block.NextKey(key, value)) {
    if (key == "Name") {
      kvm.name = std::string(value);
    } else if (key == "Scale") {
      // A shape beyond the limits is clamped and reported once, so the screens inside the clamped
      // shape still load.
      auto [rows, columns] = ReadSize(value);
      kvm.rows = std::clamp(rows, 0, KvmDef::kMaxRows);
      kvm.columns = std::clamp(columns, 0, KvmDef::kMaxColumns);
      if (kvm.rows != rows || kvm.columns != columns) report.Drop("KVM shapes beyond 2 x 4");
    } else if (key == "NodeIP") {
      // Each NodeIP is "row,column,address". A screen outside the table limits is reported and
      // skipped, but one inside the limits and outside "Scale" is still stored.
      const int32_t row = ReadInt(CutAt(value, ','));
      const int32_t column = ReadInt(CutAt(value, ','));
      if (row < 0 || row >= KvmDef::kMaxRows || column < 0 || column >= KvmDef::kMaxColumns) {
        report.Drop("KVM screens beyond 2 x 4");
      } else {
        kvm.Screen(row, column) = ReadAddress(value);
      }
    } else if (key == "BkMode") {
      kvm.background_mode = ReadInt(value);
    } else if (key == "Size") {
      kvm.uhd = ReadFlag(value);
    } else if (key == "Clr") {
      kvm.background_colour = ReadColour(value);
    } else if (key == "Pic") {
      kvm.picture = std::string(value);
    } else if (key == "UserList") {
      SetFlags(kvm.users, value, ',', report, "KVM users that cannot exist");
    } else {
      block.PassOver();
    }
  }
}

}  // namespace rivo
