/*
 * Exports the inputs or users of a design as CSV lines and imports such a file into the design.
 * Import splits the text into records and takes the columns from a leading header, or else from
 * the fixed order. Each row then goes through TableImport, which refuses bad values, keys repeated
 * within the file, and rows that would overflow the table. Rows are collected first and applied to
 * the model only afterwards, so with BadRows::kRefuseAll any refused row leaves the model
 * untouched. Applying matches inputs by address and channel and users by name, adds the missing
 * ones, and changes only the fields whose columns the file has.
 */
#include "project/installation_csv.h"

#include <algorithm>
#include <map>
#include <optional>

#include "model/field_rules.h"
#include "model/input_edits.h"
#include "model/stream_port.h"
#include "model/users.h"
#include "model/value_text.h"
#include "platform/text_file.h"
#include "project/block_text.h"
#include "project/csv_table.h"

namespace rivo {
namespace {

constexpr int kMaxChannel = 3;

// The columns by number, in the export's order.
namespace input_column {
// Field numbers into kInputColumns, in the same order; the enum and the vector must stay in step.
enum : size_t { kAddress, kChannel, kName, kMainStream, kSubStream, kSnapshot, kHotkey };
}  // namespace input_column

const std::vector<CsvColumn> kInputColumns = {
    {"address", ColumnNeed::kRequired},    {"channel", ColumnNeed::kRequired},
    {"name", ColumnNeed::kOptional},       {"main stream", ColumnNeed::kOptional},
    {"sub stream", ColumnNeed::kOptional}, {"snapshot address", ColumnNeed::kOptional},
    {"hot key", ColumnNeed::kOptional}};

namespace user_column {
// Field numbers into kUserColumns, in the same order; the enum and the vector must stay in step.
enum : size_t { kName, kLevel, kMark, kShare, kPages, kGroups, kPanels, kPush, kLogin };
}  // namespace user_column

const std::vector<CsvColumn> kUserColumns = {
    {"name", ColumnNeed::kRequired},       {"level", ColumnNeed::kOptional},
    {"mark", ColumnNeed::kOptional},       {"share", ColumnNeed::kOptional},
    {"pages", ColumnNeed::kOptional},      {"signal groups", ColumnNeed::kOptional},
    {"panels", ColumnNeed::kOptional},     {"push seats", ColumnNeed::kOptional},
    {"login seats", ColumnNeed::kOptional}};

// Any table other than kInputs is the user table.
const std::vector<CsvColumn>& Columns(InstallationTable table) {
  return table == InstallationTable::kInputs ? kInputColumns : kUserColumns;
}

std::vector<std::string> HeaderFields(InstallationTable table) {
  std::vector<std::string> names;
  for (const CsvColumn& column : Columns(table))
    names.emplace_back(column.name);
  return names;
}

// What the fields of the design cannot hold, as the screens refuse it.
constexpr TextRule kInputNameRule{refused::kInputName, "the design file separates fields with it"};
constexpr TextRule kStreamRule{refused::kStreamAddress,
                               "the design file and the matrix lines separate with them"};
constexpr TextRule kHotkeyRule{refused::kHotkey, "the seats' hot key list separates with them"};
constexpr TextRule kUserNameRule{"", ""};

// Numbers of the set flags of `flags` from `first` below `count`, joined by
// "|".
template <size_t N>
std::string FlagList(const std::bitset<N>& flags, size_t first, size_t count) {
  // Bounded by both count and N, so a count larger than the bitset cannot index past it; e.g.
  // flags 1 and 3 set, first 1, count 4 give "1|3".
  std::string list;
  for (size_t i = first; i < std::min(count, N); ++i) {
    if (!flags[i]) continue;
    if (!list.empty()) list += '|';
    list += std::to_string(i);
  }
  return list;
}

// --- Inputs ------------------------------------------------------------------

// What a row gives an input; nothing for a column the file lacks, which
// leaves the input's field as it is.
struct InputRow {
  InputRef ref;
  std::optional<std::string> name, main_stream, sub_stream, snapshot, hotkey;  // code page bytes
};

std::vector<std::string> ExportInputs(const DesignModel& model, const CodePage& code_page) {
  // The first line is the header of column names. Each input follows with its address as text, its
  // channel as a number, and its texts converted from the code page to UTF-8.
  std::vector<std::string> lines = {JoinCsvLine(HeaderFields(InstallationTable::kInputs))};
  for (const InputNode& input : model.inputs) {
    lines.push_back(JoinCsvLine(
        {input.address.ToText(), std::to_string(input.channel), code_page.ToUtf8(input.name),
         code_page.ToUtf8(input.main_stream), code_page.ToUtf8(input.sub_stream),
         code_page.ToUtf8(input.snapshot_stream), code_page.ToUtf8(input.hotkey)}));
  }
  return lines;
}

InputRow ReadInputRow(CsvRow& row, const CodePage& code_page) {
  InputRow input;
  // A zero address is refused like text that does not parse. Ipv4() and channel 0 stand in below
  // so the other fields are still read and checked.
  const auto address = ParseIpv4(row.Field(input_column::kAddress));
  if (!address || address->IsZero())
    row.Refuse(Wording("not an address: %s", {Quoted(row.Field(input_column::kAddress))}));
  input.ref = InputRef{
      address.value_or(Ipv4()),
      static_cast<int32_t>(row.Number(input_column::kChannel, 0, kMaxChannel).value_or(0))};
  input.name = row.Text(input_column::kName, kInputNameRule, code_page);
  input.main_stream = row.Text(input_column::kMainStream, kStreamRule, code_page);
  input.sub_stream = row.Text(input_column::kSubStream, kStreamRule, code_page);
  input.snapshot = row.Text(input_column::kSnapshot, kStreamRule, code_page);
  // An empty snapshot passes; anything else must be ADDRESS:PORT.
  if (input.snapshot && !input.snapshot->empty() && !IsSnapshotAddress(*input.snapshot)) {
    row.Refuse(Wording("snapshot address %s is not ADDRESS:PORT",
                       {Quoted(row.Field(input_column::kSnapshot))}));
  }
  input.hotkey = row.Text(input_column::kHotkey, kHotkeyRule, code_page);
  // A hotkey is accepted only when KeptHotkey leaves it as it is, i.e. it is already in the kept
  // form.
  if (input.hotkey && !input.hotkey->empty() && KeptHotkey(*input.hotkey) != *input.hotkey) {
    row.Refuse(
        Wording("hot key %s is not KEY, ctrl+KEY or alt+KEY (a key is one character or F1 "
                "to F12)",
                {Quoted(row.Field(input_column::kHotkey))}));
  }
  return input;
}

void ApplyInput(DesignModel& model, const InputRow& row, CsvImport& result) {
  // Room in the table was checked when the row was kept (TableImport::Keeps), so push_back here is
  // not checked again.
  int32_t index = FindInput(model, row.ref.address, row.ref.channel);
  const bool is_new = index < 0;
  if (is_new) {
    InputNode input = model.templates.input;
    input.address = row.ref.address;
    input.channel = row.ref.channel;
    // A camera is reached by its RTSP address; anything else is an encoder.
    input.type = row.main_stream.value_or("").starts_with("rtsp") ? "I" : "S";
    model.inputs.push_back(std::move(input));
    index = static_cast<int32_t>(model.inputs.size() - 1);
    ++result.added;
  } else {
    ++result.updated;
  }
  const auto at = static_cast<size_t>(index);
  InputNode& input = model.inputs[at];
  if (row.name) input.name = *row.name;
  // Taken before any stream changes, so the code below can tell whether the pair did.
  const std::string pair_was = input.main_stream + "," + input.sub_stream;
  // A stream left empty, or left out for an input new to the design, is the
  // one the plan gives the input.
  const auto stream = [&](const std::optional<std::string>& text,
                          int kind) -> std::optional<std::string> {
    if (!text && !is_new) return std::nullopt;
    // PlannedStreamAddress sees `input` as it is at this point, with its address and channel
    // already set.
    return text && !text->empty() ? *text : PlannedStreamAddress(input, kind);
  };
  // The main stream goes through SetInputMainStream with the model and index, unlike the sub and
  // snapshot streams, which are assigned directly.
  if (const auto main = stream(row.main_stream, kMainStream)) SetInputMainStream(model, at, *main);
  if (const auto sub = stream(row.sub_stream, kSubStream)) input.sub_stream = *sub;
  if (const auto snapshot = stream(row.snapshot, kSnapshotStream)) {
    input.snapshot_stream = *snapshot;
  }
  // The pair follows streams that changed; a relayed camera's pair is the
  // relay's.
  const std::string pair = input.main_stream + "," + input.sub_stream;
  if (input.relay_address.IsZero() && (is_new || pair != pair_was)) input.stream_pair = pair;
  // The hotkey also goes through a model-level setter rather than a plain assignment.
  if (row.hotkey) SetInputHotkey(model, at, *row.hotkey);
}

// --- Users -------------------------------------------------------------------

// What a row gives a user; nothing for a column the file lacks, which
// leaves the user's field as it is.
struct UserRow {
  std::string name;  // code page bytes
  std::optional<int64_t> level, mark, share;
  std::optional<std::vector<int64_t>> pages, groups, push, login;
  std::optional<std::vector<std::pair<size_t, uint32_t>>> panels;  // slot, rights
};

std::vector<std::string> ExportUsers(const DesignModel& model, const CodePage& code_page) {
  std::vector<std::string> lines = {JoinCsvLine(HeaderFields(InstallationTable::kUsers))};
  for (size_t u = 0; u < model.users.size(); ++u) {
    const UserDef& user = model.users[u];
    std::string panels;
    for (const PanelItem& panel : model.panels) {
      // panel_rights is indexed by the panel's place in model.panels, found by pointer difference.
      // Entries are joined by "|" here, where the design file uses ",".
      const uint32_t rights = user.panel_rights[static_cast<size_t>(&panel - model.panels.data())];
      if (rights == 0 || !KeepsUserRights(panel)) continue;
      if (!panels.empty()) panels += '|';
      panels += std::to_string(panel.uuid) + "_" + std::to_string(rights & 0xFFFF);
    }
    std::string login;
    // Login seats come from each seat's user flags at this user's index; push seats are the user's
    // own kvms flags.
    for (size_t k = 0; k < model.kvms.size(); ++k) {
      if (!model.kvms[k].users[u]) continue;
      if (!login.empty()) login += '|';
      login += std::to_string(k);
    }
    lines.push_back(
        JoinCsvLine({code_page.ToUtf8(user.name), std::to_string(user.level), user.mark ? "1" : "0",
                     user.share ? "1" : "0",
                     FlagList(user.pages, 1, static_cast<size_t>(std::max(model.page_count, 0))),
                     FlagList(user.signal_groups, 0, model.signal_groups.size()), panels,
                     FlagList(user.kvms, 0, model.kvms.size()), login}));
  }
  return lines;
}

// The "UUID_rights" entries of the panels column, each naming a panel of
// the design.
std::optional<std::vector<std::pair<size_t, uint32_t>>> ReadPanels(CsvRow& row,
                                                                   const DesignModel& model) {
  if (!row.Has(user_column::kPanels)) return std::nullopt;
  std::vector<std::pair<size_t, uint32_t>> panels;
  // An entry without "_", or with a number that does not parse, gets -1 and is refused as "no
  // panel". UUID -1 never matches, because panels with UUID -1 are skipped.
  for (std::string_view entry : SplitParts(row.Field(user_column::kPanels), '|')) {
    const size_t underscore = entry.find('_');
    const int64_t uuid = WholeNumber(entry.substr(0, underscore)).value_or(-1);
    const int64_t rights = underscore == std::string_view::npos
                               ? -1
                               : WholeNumber(entry.substr(underscore + 1)).value_or(-1);
    auto panel = std::find_if(model.panels.begin(), model.panels.end(), [uuid](const PanelItem& p) {
      return p.uuid != -1 && p.uuid == uuid;
    });
    if (panel == model.panels.end() || rights < 0 || rights > 0xFFFF) {
      row.Refuse(Wording("no panel %s", {Quoted(entry)}));
      continue;
    }
    // The project file would not keep them.
    if (!KeepsUserRights(*panel)) {
      row.Refuse(
          Wording("no rights on panel %s: it drives no screen (or is a clone)", {Quoted(entry)}));
      continue;
    }
    // The slot is the panel's place in model.panels; rights are marked kPanelRightsFromFile as the
    // design file reader marks them.
    panels.emplace_back(static_cast<size_t>(panel - model.panels.begin()),
                        static_cast<uint32_t>(rights) | kPanelRightsFromFile);
  }
  return panels;
}

// The rest of a user's row, after its name.
void ReadUserRights(CsvRow& row, const DesignModel& model, UserRow& user) {
  // Each column the file lacks gives nullopt, so ApplyUser leaves that field as it is.
  user.level = row.Number(user_column::kLevel, kLowestUserLevel, kHighestUserLevel);
  user.mark = row.Number(user_column::kMark, 0, 1);
  user.share = row.Number(user_column::kShare, 0, 1);
  user.pages = row.Numbers(user_column::kPages, 1, model.page_count, "page");
  user.groups = row.Numbers(user_column::kGroups, 0,
                            static_cast<int64_t>(model.signal_groups.size()), "signal group");
  user.panels = ReadPanels(row, model);
  const auto seats = static_cast<int64_t>(model.kvms.size());
  user.push = row.Numbers(user_column::kPush, 0, seats, "KVM seat");
  user.login = row.Numbers(user_column::kLogin, 0, seats, "KVM seat");
}

int32_t FindUser(const DesignModel& model, const std::string& name) {
  // Starts at 1, so index 0 is never matched by name; a row with its name counts as a new user.
  for (size_t u = 1; u < model.users.size(); ++u) {
    if (model.users[u].name == name) return static_cast<int32_t>(u);
  }
  return -1;
}

template <size_t N>
void SetFlags(std::bitset<N>& flags, const std::vector<int64_t>& numbers) {
  // Clears first, so a column that is present replaces the whole set and an empty field clears it;
  // it relies on row.Numbers having bounded every number.
  flags.reset();
  for (int64_t number : numbers)
    flags.set(static_cast<size_t>(number));
}

void ApplyUser(DesignModel& model, const UserRow& row, CsvImport& result) {
  int32_t index = FindUser(model, row.name);
  if (index < 0) {
    index = AddUser(model, row.name);
    ++result.added;
  } else {
    ++result.updated;
  }
  const auto at = static_cast<size_t>(index);
  UserDef& user = model.users[at];
  // The name is written back even for a user that was found.
  user.name = row.name;
  if (row.level) user.level = static_cast<int32_t>(*row.level);
  if (row.mark) user.mark = *row.mark == 1;
  if (row.share) user.share = *row.share == 1;
  if (row.pages) SetFlags(user.pages, *row.pages);
  if (row.groups) SetFlags(user.signal_groups, *row.groups);
  if (row.panels) {
    // A copy taken before clearing, so each slot's old rights can be compared below.
    const auto had = user.panel_rights;
    user.panel_rights.fill(0);
    for (const auto& [slot, rights] : *row.panels) {
      // Rights the user already has keep the mark of where they came from.
      const bool same = had[slot] != 0 && (had[slot] & 0xFFFF) == (rights & 0xFFFF);
      user.panel_rights[slot] = same ? had[slot] : rights;
    }
  }
  if (row.push) SetFlags(user.kvms, *row.push);
  // Only when the column is present: every seat's flag for this user is set if the seat is listed
  // and cleared otherwise.
  for (size_t k = 0; row.login && k < model.kvms.size(); ++k) {
    model.kvms[k].users[at] = std::find(row.login->begin(), row.login->end(),
                                        static_cast<int64_t>(k)) != row.login->end();
  }
}

// --- Reading a file ----------------------------------------------------------

// The rows read so far, and what makes a row the same as an earlier one.
class TableImport {
 public:
  // room_ is the table's free space before import, and it counts down once per kept row that adds
  // a record, so rows past it are refused in file order.
  TableImport(InstallationTable table, DesignModel& model, const CodePage& code_page)
      : table_(table),
        model_(model),
        code_page_(code_page),
        room_(table == InstallationTable::kInputs ? kMaxInputs - model.inputs.size()
                                                  : kMaxUsers - model.users.size()) {}

  // Reads a row and keeps it unless it is refused; the administrator's row
  // is passed over.
  void Read(CsvRow& row) {
    if (table_ == InstallationTable::kInputs) {
      InputRow input = ReadInput(row);
      // Whether a row adds a record is judged against the model before anything is applied;
      // repeats within the file are already refused in ReadInput, so two rows cannot both count as
      // new for one input.
      if (Keeps(row, FindInput(model_, input.ref.address, input.ref.channel) < 0)) {
        inputs_.push_back(std::move(input));
      }
    } else if (std::optional<UserRow> user = ReadUser(row)) {
      if (Keeps(row, FindUser(model_, user->name) < 0)) users_.push_back(std::move(*user));
    }
  }

  void Apply(CsvImport& result) {
    for (const InputRow& input : inputs_)
      ApplyInput(model_, input, result);
    for (const UserRow& user : users_)
      ApplyUser(model_, user, result);
  }

 private:
  InputRow ReadInput(CsvRow& row) {
    InputRow input = ReadInputRow(row, code_page_);
    const auto key = std::make_pair(input.ref.address.value(), input.ref.channel);
    // Each address and channel, and each hot key, may appear on one line only. The first line
    // wins, and later ones are refused naming it.
    if (auto [at, fresh] = input_lines_.emplace(key, row.line()); !fresh) {
      row.Refuse(Wording(
          "input %s also on line %d",
          {Wording::Literal(input.ref.address.ToText() + "-" + std::to_string(input.ref.channel)),
           Wording::Literal(std::to_string(at->second))}));
    }
    if (input.hotkey && !input.hotkey->empty()) {
      if (auto [at, fresh] = key_lines_.emplace(*input.hotkey, row.line()); !fresh) {
        row.Refuse(
            Wording("hot key %s also on line %d", {Quoted(row.Field(input_column::kHotkey)),
                                                   Wording::Literal(std::to_string(at->second))}));
      }
    }
    return input;
  }

  std::optional<UserRow> ReadUser(CsvRow& row) {
    UserRow user;
    user.name = row.Text(user_column::kName, kUserNameRule, code_page_).value_or("");
    if (user.name.empty()) row.Refuse("a user needs a name");
    // The administrator keeps every right.
    if (!row.refused() && user.name == kAdministratorName) return std::nullopt;
    ReadUserRights(row, model_, user);
    // key_lines_ holds user names here and hot keys for inputs; one TableImport reads only one
    // table, so the two never mix.
    if (auto [at, fresh] = key_lines_.emplace(user.name, row.line()); !fresh) {
      row.Refuse(Wording(
          "user %s also on line %d",
          {Quoted(row.Field(user_column::kName)), Wording::Literal(std::to_string(at->second))}));
    }
    return user;
  }

  // Whether a row is kept: not refused, and when it adds a record, there is
  // room for it.
  bool Keeps(CsvRow& row, bool is_new) {
    // A refused row takes no room, and an update never needs any.
    if (!row.refused() && is_new) {
      if (room_ == 0) {
        row.Refuse(table_ == InstallationTable::kInputs ? "the input table is full"
                                                        : "the user table is full");
      } else {
        --room_;
      }
    }
    return !row.refused();
  }

  InstallationTable table_;
  DesignModel& model_;
  const CodePage& code_page_;
  size_t room_;
  std::vector<InputRow> inputs_;
  std::vector<UserRow> users_;
  std::map<std::pair<uint32_t, int32_t>, int> input_lines_;  // (address, channel) -> line
  std::map<std::string, int> key_lines_;                     // hot key or user name -> line
};

}  // namespace

std::vector<std::string> ExportTableCsv(InstallationTable table, const DesignModel& model,
                                        const CodePage& code_page) {
  return table == InstallationTable::kInputs ? ExportInputs(model, code_page)
                                             : ExportUsers(model, code_page);
}

CsvImport ImportTableCsv(InstallationTable table, DesignModel& model, std::string_view text,
                         const CodePage& code_page, BadRows bad_rows) {
  CsvImport result;
  const std::vector<CsvColumn>& columns = Columns(table);
  // Without a header the columns are taken in the fixed table order.
  const std::vector<CsvRecord> records = SplitCsvText(text);
  CsvLayout layout = TableOrder(columns);
  TableImport import(table, model, code_page);
  for (const CsvRecord& record : records) {
    // Only the first record can be a header, and only when it split without error and IsHeader
    // accepts it. A header HeaderLayout refuses ends the import with that one refusal and nothing
    // applied.
    if (&record == &records.front() && record.error.empty() && IsHeader(record, columns)) {
      Wording error;
      const std::optional<CsvLayout> header = HeaderLayout(record, columns, error);
      if (!header) {
        result.refused.push_back({record.line, error});
        return result;
      }
      layout = *header;
      continue;
    }
    // A problem RowProblem finds refuses the record before any field of it is read.
    if (Wording problem = RowProblem(record, layout); !problem.format.empty()) {
      result.refused.push_back({record.line, std::move(problem)});
      continue;
    }
    CsvRow row(record, layout, columns);
    import.Read(row);
    if (row.refused()) result.refused.push_back({row.line(), row.reason()});
  }
  // With kRefuseAll any refusal returns before Apply, so the model is unchanged; otherwise the
  // kept rows are applied and the refused ones are only listed.
  if (!result.refused.empty() && bad_rows == BadRows::kRefuseAll) return result;
  import.Apply(result);
  result.changed = result.added + result.updated > 0;
  return result;
}

FileResult WriteTableCsv(const std::string& path, InstallationTable table, const DesignModel& model,
                         const CodePage& code_page) {
  return WriteFileAtomically(path, JoinTextLines(ExportTableCsv(table, model, code_page)));
}

FileContent<CsvImport> ReadTableCsv(const std::string& path, InstallationTable table,
                                    DesignModel& model, const CodePage& code_page,
                                    BadRows bad_rows) {
  auto text = ReadFileBytes(path);
  // A read failure returns its error without touching the model.
  if (!text) return text.error();
  return ImportTableCsv(table, model, *text, code_page, bad_rows);
}

std::string DescribeRefusals(const std::vector<CsvRefusal>& refused,
                             const std::function<std::string(const Wording&)>& words,
                             size_t shown) {
  std::string text;
  // At most `shown` refusals are joined by "; ", followed by a count of the rest; e.g. 5 refusals
  // with shown 2 give two "line L: reason" parts and "3 more".
  for (size_t i = 0; i < refused.size() && i < shown; ++i) {
    if (!text.empty()) text += "; ";
    text += words(Wording("line %d: %s",
                          {Wording::Literal(std::to_string(refused[i].line)), refused[i].reason}));
  }
  if (refused.size() > shown) {
    text += "; " +
            words(Wording("%d more", {Wording::Literal(std::to_string(refused.size() - shown))}));
  }
  return text;
}

}  // namespace rivo
