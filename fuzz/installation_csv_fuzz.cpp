// Feeds arbitrary text to the import of the input table or the user table
// (the first byte chooses), bad rows skipped so that every row a rule lets
// through is taken in, on a design with pages, signal groups and seats.
// Aborts when the import leaves two inputs of one address and channel,
// when the tables no longer save as blocks that the project reader takes
// and reads back with the same records, or when they do not come back the
// same once exported and imported into the same design.

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "model/new_records.h"
#include "model/start_up_templates.h"
#include "model/users.h"
#include "platform/text_file.h"
#include "project/block_text.h"
#include "project/installation_blocks.h"
#include "project/installation_csv.h"
#include "project/item_io.h"

namespace {

using namespace rivo;

void Check(bool condition) {
  if (!condition) std::abort();
}

// Whole designs are large; every run starts from the frame's tables only.
struct Setting {
  Setting() {
    ApplyStartUpTemplates(frame.templates, settings, translation);
    ClearDesign(frame);
    ClearInstallation(frame);
    frame.page_count = 3;
    AddSignalGroup(frame);
    AddSignalGroup(frame);
    AddKvmSeat(frame, 1, 1, translation);
    AddKvmSeat(frame, 1, 2, translation);
    NormaliseAdministrator(frame);
    design = again = loaded = frame;
  }

  // `model` with the frame's installation tables again.
  void Reset(DesignModel& model) const {
    model.inputs = frame.inputs;
    model.users = frame.users;
    model.kvms = frame.kvms;
  }

  TranslationTable translation;
  UiSettings settings;
  CodePage code_page{"CP936"};
  DesignModel frame, design, again, loaded;
};

// The input and user blocks of the design as a save writes them, read
// back as the project reader reads them.
void SaveAndRead(const DesignModel& design, const Setting& setting, DesignModel& loaded) {
  BlockWriter out;
  WriteInputsBlock(out, design, setting.settings, InputLineName::kWith);
  WriteUserBlocks(out, design, PasswordForm::kEncrypted);
  const std::vector<std::string> lines = SplitTextLines(out.text());
  Check(static_cast<bool>(CheckNoNulBytes("saved", lines)));
  loaded.inputs.clear();
  loaded.users.clear();
  LineSource source(lines);
  ReadReport report;
  std::string_view line;
  while (source.Next(line)) {
    if (IsBlockStart(line, "InNodes")) ReadInputsBody(source, loaded, report);
    if (IsBlockStart(line, "User")) ReadUserBody(source, loaded, true, report);
  }
}

bool SameTables(const DesignModel& a, const DesignModel& b) {
  if (!(a.inputs == b.inputs && a.users == b.users && a.kvms.size() == b.kvms.size())) {
    return false;
  }
  for (size_t k = 0; k < a.kvms.size(); ++k) {
    if (a.kvms[k].users != b.kvms[k].users) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setting* setting = new Setting();
  if (size == 0) return 0;
  const InstallationTable table =
      data[0] % 2 == 0 ? InstallationTable::kInputs : InstallationTable::kUsers;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  DesignModel& design = setting->design;
  setting->Reset(design);
  static_cast<void>(ImportTableCsv(table, design, text, setting->code_page, BadRows::kSkip));

  std::set<std::pair<uint32_t, int32_t>> inputs;
  for (const InputNode& input : design.inputs)
    Check(inputs.emplace(input.address.value(), input.channel).second);

  SaveAndRead(design, *setting, setting->loaded);
  Check(setting->loaded.inputs.size() == design.inputs.size());
  Check(setting->loaded.users.size() == design.users.size());
  for (size_t u = 0; u < design.users.size(); ++u)
    Check(setting->loaded.users[u].name == design.users[u].name);

  DesignModel& again = setting->again;
  setting->Reset(again);
  std::string exported;
  for (const std::string& line : ExportTableCsv(table, design, setting->code_page))
    exported += line + "\r\n";
  const CsvImport back =
      ImportTableCsv(table, again, exported, setting->code_page, BadRows::kRefuseAll);
  Check(back.refused.empty());
  Check(SameTables(design, again));
  return 0;
}
