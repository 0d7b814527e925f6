/*
 * Builds the configuration text for one KVM seat and writes it to the data folder. KvmSeatText
 * writes, in order: a Local block with the seat's screens and user list; the inputs, multi-inputs
 * and signal groups; a Panel block per wall; a KVM block for every seat; and the users with clear
 * passwords. WriteKvmSeatFile checks the seat number before KvmSeatText indexes the seats with it.
 */
#include "project/kvm_seat_file.h"

#include <algorithm>

#include "platform/text_file.h"
#include "project/block_parts.h"
#include "project/installation_blocks.h"

namespace rivo {
namespace {

// The header address comes from the first cell. Rows and columns are clamped to the panel's
// maximums so the cell loop stays inside the cell array.
void WriteWall(BlockWriter& out, const PanelItem& panel, const NodeTable& nodes) {
  out.Open("Panel");
  out.Size("Scale", panel.rows, panel.columns);
  out.Size("Size", panel.wall_width, panel.wall_height);
  out.Int("UUID", panel.uuid);
  out.Address("IP", panel.cells[0].address);
  const int rows = std::clamp(panel.rows, 0, PanelItem::kMaxRows);
  const int columns = std::clamp(panel.columns, 0, PanelItem::kMaxColumns);
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      out.Text("NodePos",
               CellPositionValue(
                   i, j, panel.cells[static_cast<size_t>(PanelItem::CellIndex(i, j))].rect));
    }
  }
  // Only docks before kAudioDock are written, and empty ones are skipped. A position enclosed by a
  // later one is left out.
  for (size_t d = 0; d < PanelItem::kAudioDock; ++d) {
    const DockDef& dock = panel.docks[d];
    if (dock.positions.empty()) continue;
    out.Open("Dock");
    for (size_t p = 0; p < dock.positions.size(); ++p) {
      if (!IsEnclosedByLater(dock, p)) out.Text("DockPos", PositionValue(dock.positions[p].rect));
    }
    out.Close();
  }
  out.Int("Stream", PanelStream(panel, nodes));
  out.Close();
}

}  // namespace

std::string KvmSeatFileName(int32_t seat) {
  return "kvm_config_" + std::to_string(seat) + ".txt";
}

std::string KvmSeatText(const DesignModel& model, const ProjectEnv& env, int32_t seat) {
  BlockWriter out;
  const KvmDef& kvm = model.kvms[static_cast<size_t>(seat)];
  out.Open("Local");
  WriteKvmScreens(out, kvm);
  std::string users;
  // Lists the index of each user this seat allows, comma-joined: users 0 and 3 give "0,3". With
  // none, no UserList line is written.
  for (size_t u = 0; u < model.users.size(); ++u) {
    if (!kvm.users[u]) continue;
    if (!users.empty()) users += ',';
    BlockWriter::AppendInt(users, static_cast<int64_t>(u));
  }
  if (!users.empty()) out.Text("UserList", users);
  out.Close();
  WriteInputsBlock(out, model, env.settings, InputLineName::kWithout);
  WriteMultiInputsBlock(out, model);
  WriteSignalGroupBlocks(out, model, GroupName::kWithout);
  for (int32_t page = 0; page < model.page_count; ++page) {
    const Page& p = model.pages[static_cast<size_t>(page)];
    for (size_t slot = 0; slot < model.panels.size(); ++slot) {
      const PanelItem& panel = model.panels[slot];
      // Only panels owned by a page below page_count, with a UUID and not a clone, are written as
      // walls.
      if (p.owned.Owns(ItemKind::kPanel, static_cast<int32_t>(slot)) && panel.uuid != -1 &&
          panel.clone == -1) {
        WriteWall(out, panel, env.nodes);
      }
    }
  }
  // Every seat, this one included, gets its own KVM block after the walls.
  for (const KvmDef& other : model.kvms) {
    out.Open("KVM");
    WriteKvmScreens(out, other);
    out.Close();
  }
  WriteUserBlocks(out, model, PasswordForm::kClear);
  return out.Take();
}

FileResult WriteKvmSeatFile(const DesignModel& model, const ProjectEnv& env, int32_t seat) {
  const std::string path = env.data_folder + KvmSeatFileName(seat);
  // Checked here because KvmSeatText indexes kvms without a check; the error still carries the
  // path that would have been written.
  if (seat < 0 || static_cast<size_t>(seat) >= model.kvms.size()) {
    return FileError{path, 0,
                     Wording("the design has no KVM seat %d", {Wording::Literal(std::to_string(seat))})};
  }
  return WriteFileAtomically(path, KvmSeatText(model, env, seat));
}

}  // namespace rivo
