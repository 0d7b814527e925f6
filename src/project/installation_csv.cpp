#include "project/installation_csv.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include "model/field_rules.h"
#include "model/input_edits.h"
#include "model/stream_port.h"
#include "model/users.h"
#include "model/value_text.h"
#include "platform/text_file.h"
#include "project/block_text.h"
#include "project/csv_text.h"

namespace rivo {
namespace {

constexpr int kMaxChannel = 3;

const std::vector<std::string> kInputColumns = {
    "address", "channel", "name", "main stream", "sub stream", "snapshot address", "hot key"};
const std::vector<std::string> kUserColumns = {"name",   "level",         "mark",
                                               "share",  "pages",         "signal groups",
                                               "panels", "push seats",    "login seats"};

const std::vector<std::string>& Columns(InstallationTable table) {
  return table == InstallationTable::kInputs ? kInputColumns : kUserColumns;
}

// A whole decimal number, nothing else.
std::optional<int64_t> WholeNumber(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Numbers of the set flags of `flags` from `first` below `count`, joined by
// "|".
template <size_t N>
std::string FlagList(const std::bitset<N>& flags, size_t first, size_t count) {
  std::string list;
  for (size_t i = first; i < std::min(count, N); ++i) {
    if (!flags[i]) continue;
    if (!list.empty()) list += '|';
    list += std::to_string(i);
  }
  return list;
}

// A row being read: its fields and, once one is refused, why.
class Row {
 public:
  Row(std::vector<std::string> fields, int line) : fields_(std::move(fields)), line_(line) {}

  const std::string& operator[](size_t column) const { return fields_[column]; }
  int line() const { return line_; }
  bool refused() const { return !reason_.empty(); }
  const std::string& reason() const { return reason_; }
  void Refuse(std::string reason) {
    if (reason_.empty()) reason_ = std::move(reason);
  }
  // The field, refused when it holds one of `refused`.
  const std::string& Text(size_t column, std::string_view refused) {
    const std::string found = RefusedCharacters(fields_[column], refused);
    if (!found.empty()) Refuse(Columns(kind_)[column] + " holds " + Quoted(found));
    return fields_[column];
  }
  // A number of the field within [low, high].
  int64_t Number(size_t column, int64_t low, int64_t high) {
    const auto value = WholeNumber(fields_[column]);
    if (!value || *value < low || *value > high) {
      Refuse(Columns(kind_)[column] + " must be " + std::to_string(low) + " to " +
             std::to_string(high));
      return low;
    }
    return *value;
  }
  // The "|"-separated numbers of the field, each within [low, high); what
  // lies beyond is named by `what`.
  std::vector<int64_t> Numbers(size_t column, int64_t low, int64_t high, const char* what) {
    std::vector<int64_t> numbers;
    for (std::string_view part : SplitParts(fields_[column], '|')) {
      const auto value = WholeNumber(part);
      if (!value || *value < low || *value >= high) {
        Refuse(std::string("no ") + what + " " + std::string(part));
      } else {
        numbers.push_back(*value);
      }
    }
    return numbers;
  }
  void set_kind(InstallationTable kind) { kind_ = kind; }

 private:
  std::vector<std::string> fields_;
  int line_;
  std::string reason_;
  InstallationTable kind_ = InstallationTable::kInputs;
};

// --- Inputs ------------------------------------------------------------------

struct InputRow {
  InputRef ref;
  std::string name, main_stream, sub_stream, snapshot, hotkey;  // code page bytes
};

std::vector<std::string> ExportInputs(const DesignModel& model, const CodePage& code_page) {
  std::vector<std::string> lines = {JoinCsvLine(kInputColumns)};
  for (const InputNode& input : model.inputs) {
    lines.push_back(JoinCsvLine(
        {input.address.ToText(), std::to_string(input.channel), code_page.ToUtf8(input.name),
         code_page.ToUtf8(input.main_stream), code_page.ToUtf8(input.sub_stream),
         code_page.ToUtf8(input.snapshot_stream), code_page.ToUtf8(input.hotkey)}));
  }
  return lines;
}

InputRow ReadInputRow(Row& row, const CodePage& code_page) {
  InputRow input;
  const auto address = ParseIpv4(row[0]);
  if (!address || address->IsZero()) row.Refuse("not an address: " + Quoted(row[0]));
  input.ref = InputRef{address.value_or(Ipv4()), static_cast<int32_t>(row.Number(1, 0, kMaxChannel))};
  input.name = code_page.FromUtf8(row.Text(2, refused::kInputName));
  input.main_stream = code_page.FromUtf8(row.Text(3, refused::kStreamAddress));
  input.sub_stream = code_page.FromUtf8(row.Text(4, refused::kStreamAddress));
  input.snapshot = code_page.FromUtf8(row.Text(5, refused::kStreamAddress));
  const std::string& hotkey = row.Text(6, refused::kHotkey);
  if (!hotkey.empty() && KeptHotkey(hotkey) != hotkey) {
    row.Refuse("hot key " + Quoted(hotkey) + " is not ctrl+KEY or alt+KEY");
  }
  input.hotkey = code_page.FromUtf8(hotkey);
  return input;
}

void ApplyInput(DesignModel& model, const InputRow& row, CsvImport& result) {
  int32_t index = FindInput(model, row.ref.address, row.ref.channel);
  if (index < 0) {
    InputNode input = model.templates.input;
    input.address = row.ref.address;
    input.channel = row.ref.channel;
    // A camera is reached by its RTSP address; anything else is an encoder.
    input.type = row.main_stream.starts_with("rtsp") ? "I" : "S";
    model.inputs.push_back(std::move(input));
    index = static_cast<int32_t>(model.inputs.size() - 1);
    ++result.added;
  } else {
    ++result.updated;
  }
  const auto at = static_cast<size_t>(index);
  InputNode& input = model.inputs[at];
  input.name = row.name;
  // A stream left empty is the one the plan gives the input.
  SetInputMainStream(model, at,
                     row.main_stream.empty() ? PlannedStreamAddress(input, kMainStream)
                                             : row.main_stream);
  input.sub_stream =
      row.sub_stream.empty() ? PlannedStreamAddress(input, kSubStream) : row.sub_stream;
  input.snapshot_stream =
      row.snapshot.empty() ? PlannedStreamAddress(input, kSnapshotStream) : row.snapshot;
  if (input.relay_address.IsZero()) input.stream_pair = input.main_stream + "," + input.sub_stream;
  SetInputHotkey(model, at, row.hotkey);
}

// --- Users -------------------------------------------------------------------

struct UserRow {
  std::string name;  // code page bytes
  int32_t level = 1;
  bool mark = false;
  bool share = true;
  std::vector<int64_t> pages, groups, push, login;
  std::vector<std::pair<size_t, uint32_t>> panels;  // slot, rights
};

std::vector<std::string> ExportUsers(const DesignModel& model, const CodePage& code_page) {
  std::vector<std::string> lines = {JoinCsvLine(kUserColumns)};
  for (size_t u = 0; u < model.users.size(); ++u) {
    const UserDef& user = model.users[u];
    std::string panels;
    for (const PanelItem& panel : model.panels) {
      const uint32_t rights = user.panel_rights[static_cast<size_t>(&panel - model.panels.data())];
      if (panel.uuid == -1 || rights == 0) continue;
      if (!panels.empty()) panels += '|';
      panels += std::to_string(panel.uuid) + "_" + std::to_string(rights & 0xFFFF);
    }
    std::string login;
    for (size_t k = 0; k < model.kvms.size(); ++k) {
      if (!model.kvms[k].users[u]) continue;
      if (!login.empty()) login += '|';
      login += std::to_string(k);
    }
    lines.push_back(JoinCsvLine(
        {code_page.ToUtf8(user.name), std::to_string(user.level), user.mark ? "1" : "0",
         user.share ? "1" : "0",
         FlagList(user.pages, 1, static_cast<size_t>(std::max(model.page_count, 0))),
         FlagList(user.signal_groups, 0, model.signal_groups.size()), panels,
         FlagList(user.kvms, 0, model.kvms.size()), login}));
  }
  return lines;
}

UserRow ReadUserRow(Row& row, const DesignModel& model, const CodePage& code_page) {
  UserRow user;
  if (row[0].empty()) row.Refuse("a user needs a name");
  user.name = code_page.FromUtf8(row[0]);
  user.level = static_cast<int32_t>(row.Number(1, kLowestUserLevel, kHighestUserLevel));
  user.mark = row.Number(2, 0, 1) == 1;
  user.share = row.Number(3, 0, 1) == 1;
  user.pages = row.Numbers(4, 1, model.page_count, "page");
  user.groups = row.Numbers(5, 0, static_cast<int64_t>(model.signal_groups.size()), "signal group");
  for (std::string_view entry : SplitParts(row[6], '|')) {
    const size_t underscore = entry.find('_');
    const int64_t uuid = WholeNumber(entry.substr(0, underscore)).value_or(-1);
    const int64_t rights =
        underscore == std::string_view::npos
            ? -1
            : WholeNumber(entry.substr(underscore + 1)).value_or(-1);
    auto panel = std::find_if(model.panels.begin(), model.panels.end(), [uuid](const PanelItem& p) {
      return p.uuid != -1 && p.uuid == uuid;
    });
    if (panel == model.panels.end() || rights < 0 || rights > 0xFFFF) {
      row.Refuse("no panel " + Quoted(entry));
      continue;
    }
    user.panels.emplace_back(static_cast<size_t>(panel - model.panels.begin()),
                             static_cast<uint32_t>(rights) | kPanelRightsFromFile);
  }
  const auto seats = static_cast<int64_t>(model.kvms.size());
  user.push = row.Numbers(7, 0, seats, "KVM seat");
  user.login = row.Numbers(8, 0, seats, "KVM seat");
  return user;
}

int32_t FindUser(const DesignModel& model, const std::string& name) {
  for (size_t u = 1; u < model.users.size(); ++u) {
    if (model.users[u].name == name) return static_cast<int32_t>(u);
  }
  return -1;
}

void ApplyUser(DesignModel& model, const UserRow& row, CsvImport& result) {
  int32_t index = FindUser(model, row.name);
  if (index < 0) {
    index = AddUser(model);
    ++result.added;
  } else {
    ++result.updated;
  }
  const auto at = static_cast<size_t>(index);
  UserDef& user = model.users[at];
  user.name = row.name;
  user.level = row.level;
  user.mark = row.mark;
  user.share = row.share;
  user.pages.reset();
  for (int64_t page : row.pages)
    user.pages.set(static_cast<size_t>(page));
  user.signal_groups.reset();
  for (int64_t group : row.groups)
    user.signal_groups.set(static_cast<size_t>(group));
  user.panel_rights.fill(0);
  for (const auto& [slot, rights] : row.panels)
    user.panel_rights[slot] = rights;
  user.kvms.reset();
  for (int64_t seat : row.push)
    user.kvms.set(static_cast<size_t>(seat));
  for (size_t k = 0; k < model.kvms.size(); ++k) {
    model.kvms[k].users[at] =
        std::find(row.login.begin(), row.login.end(), static_cast<int64_t>(k)) != row.login.end();
  }
}

}  // namespace

std::vector<std::string> ExportTableCsv(InstallationTable table, const DesignModel& model,
                                        const CodePage& code_page) {
  return table == InstallationTable::kInputs ? ExportInputs(model, code_page)
                                             : ExportUsers(model, code_page);
}

CsvImport ImportTableCsv(InstallationTable table, DesignModel& model,
                         const std::vector<std::string>& lines, const CodePage& code_page,
                         BadRows bad_rows) {
  CsvImport result;
  const std::vector<std::string>& columns = Columns(table);
  std::vector<InputRow> inputs;
  std::vector<UserRow> users;
  std::map<std::pair<uint32_t, int32_t>, int> input_lines;  // (address, channel) -> line
  std::map<std::string, int> key_lines;                     // hot key or user name -> line
  size_t room = table == InstallationTable::kInputs ? kMaxInputs - model.inputs.size()
                                                    : kMaxUsers - model.users.size();
  for (size_t l = 0; l < lines.size(); ++l) {
    const int line = static_cast<int>(l + 1);
    if (lines[l].find_first_not_of(" \t") == std::string::npos) continue;
    std::string error;
    auto fields = SplitCsvLine(lines[l], &error);
    if (fields && l == 0 && fields->front() == columns.front()) continue;  // the header
    if (!fields || fields->size() != columns.size()) {
      result.refused.push_back({line, fields ? "a row has " + std::to_string(columns.size()) +
                                                   " fields, this one " +
                                                   std::to_string(fields->size())
                                             : error});
      continue;
    }
    Row row(std::move(*fields), line);
    row.set_kind(table);
    bool is_new = false;
    if (table == InstallationTable::kInputs) {
      InputRow input = ReadInputRow(row, code_page);
      const auto key = std::make_pair(input.ref.address.value(), input.ref.channel);
      if (auto [at, fresh] = input_lines.emplace(key, line); !fresh) {
        row.Refuse("input " + row[0] + "-" + row[1] + " also on line " +
                   std::to_string(at->second));
      }
      if (!input.hotkey.empty()) {
        if (auto [at, fresh] = key_lines.emplace(input.hotkey, line); !fresh) {
          row.Refuse("hot key " + Quoted(row[6]) + " also on line " + std::to_string(at->second));
        }
      }
      is_new = FindInput(model, input.ref.address, input.ref.channel) < 0;
      if (!row.refused() && is_new && room == 0) row.Refuse("the input table is full");
      if (!row.refused()) inputs.push_back(std::move(input));
    } else {
      if (row[0] == kAdministratorName) continue;  // the administrator keeps every right
      UserRow user = ReadUserRow(row, model, code_page);
      if (auto [at, fresh] = key_lines.emplace(user.name, line); !fresh) {
        row.Refuse("user " + Quoted(row[0]) + " also on line " + std::to_string(at->second));
      }
      is_new = FindUser(model, user.name) < 0;
      if (!row.refused() && is_new && room == 0) row.Refuse("the user table is full");
      if (!row.refused()) users.push_back(std::move(user));
    }
    if (row.refused()) {
      result.refused.push_back({line, row.reason()});
    } else if (is_new) {
      --room;
    }
  }
  if (!result.refused.empty() && bad_rows == BadRows::kRefuseAll) return result;
  for (const InputRow& input : inputs)
    ApplyInput(model, input, result);
  for (const UserRow& user : users)
    ApplyUser(model, user, result);
  result.changed = result.added + result.updated > 0;
  return result;
}

FileResult WriteTableCsv(const std::string& path, InstallationTable table,
                         const DesignModel& model, const CodePage& code_page) {
  return WriteFileAtomically(path, JoinTextLines(ExportTableCsv(table, model, code_page)));
}

FileContent<CsvImport> ReadTableCsv(const std::string& path, InstallationTable table,
                                    DesignModel& model, const CodePage& code_page,
                                    BadRows bad_rows) {
  auto lines = ReadTextLines(path);
  if (!lines) return lines.error();
  return ImportTableCsv(table, model, *lines, code_page, bad_rows);
}

std::string DescribeRefusals(const std::vector<CsvRefusal>& refused, size_t shown) {
  std::string text;
  for (size_t i = 0; i < refused.size() && i < shown; ++i) {
    if (!text.empty()) text += "; ";
    text += "line " + std::to_string(refused[i].line) + ": " + refused[i].reason;
  }
  if (refused.size() > shown) {
    text += "; " + std::to_string(refused.size() - shown) + " more";
  }
  return text;
}

}  // namespace rivo
