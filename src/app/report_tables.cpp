/*
 * Turns a DesignModel into the report's tables and counts. Each *Table function makes one
 * ReportTable with translated captions and column weights, then fills one row per design item and
 * passes the design's own texts through ReportLanguage::Utf8. A cell that holds several values
 * joins them with "\n", and the report lays each one out as a line of its own. Small shared
 * helpers format input references, numbered bit sets, grid contents and grid sizes.
 * CountDesignNodes stands apart and collects the distinct node addresses the design names.
 */
#include "app/report_tables.h"

#include <set>

#include "model/stream_port.h"
#include "platform/file_names.h"
#include "platform/picture.h"
#include "platform/text_file.h"
#include "project/derived_sections.h"

namespace rivo {
namespace {

std::string RefText(const DesignModel& model, const InputRef& ref) {
  // The text is the address, "-" and the channel. When FindInput finds an input with that address
  // and channel, a space and its name follow. Callers pass the whole text through Utf8.
  std::string text = ref.address.ToText() + "-" + std::to_string(ref.channel);
  const int32_t input = FindInput(model, ref.address, ref.channel);
  if (input >= 0) text += " " + model.inputs[static_cast<size_t>(input)].name;
  return text;
}

// The numbers of the set bits among the first `count`, from `first`, joined.
template <size_t N>
std::string SetNumbers(const std::bitset<N>& bits, size_t count, int first = 0) {
  std::string text;
  // Indices stop at both count and N, so bits beyond the design's number of items are not listed.
  // Example: bits 0, 2 and 3 set give "0, 2, 3", or "1, 3, 4" with first 1.
  for (size_t i = 0; i < count && i < N; ++i) {
    if (!bits[i]) continue;
    if (!text.empty()) text += ", ";
    text += std::to_string(static_cast<int>(i) + first);
  }
  return text;
}

// The texts `cell` gives the places of a grid, row by row, one a line;
// empty ones are left out.
template <typename CellText>
std::string GridLines(int32_t rows, int32_t columns, CellText cell) {
  std::string lines;
  // Row by row, so a 2 x 2 grid lists (0,0), (0,1), (1,0) and (1,1).
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const std::string text = cell(r, c);
      if (text.empty()) continue;
      if (!lines.empty()) lines += "\n";
      lines += text;
    }
  }
  return lines;
}

std::string Grid(int32_t columns, int32_t rows) {
  // Columns come first: 4 columns and 2 rows read "4 x 2".
  return std::to_string(columns) + " x " + std::to_string(rows);
}

}  // namespace

size_t CountDesignNodes(const DesignModel& model) {
  // A set, so an address named by an input, a relay and a screen counts once. The zero and
  // all-ones addresses never count.
  std::set<uint32_t> nodes;
  auto add = [&](Ipv4 address) {
    if (!address.IsZero() && address != Ipv4::AllOnes()) nodes.insert(address.value());
  };
  for (const InputNode& input : model.inputs) {
    add(input.address);
    add(input.relay_address);
  }
  // Only panels placed on the design's pages are walked, through their draw entries. A panel drawn
  // on two pages adds nothing the second time.
  for (int32_t page = 0; page < model.page_count; ++page) {
    for (const DrawEntry& entry : model.pages[static_cast<size_t>(page)].draw) {
      if (entry.kind != ItemKind::kPanel) continue;
      const PanelItem& panel = model.panels[static_cast<size_t>(entry.slot)];
      for (int i = 0; i < panel.rows; ++i) {
        for (int j = 0; j < panel.columns; ++j)
          add(panel.cells[PanelItem::CellIndex(i, j)].address);
      }
    }
  }
  for (const KvmDef& seat : model.kvms) {
    // Every place of every seat's grid counts, whatever screen it holds.
    for (int r = 0; r < seat.rows; ++r) {
      for (int c = 0; c < seat.columns; ++c)
        add(seat.Screen(r, c));
    }
  }
  return nodes.size();
}

ReportTable InputTable(const DesignModel& model, const ReportLanguage& language) {
  // The weights add up to 19, so on the 770 points a report page leaves, the name column gets 770
  // * 3 / 19 = 121 points.
  ReportTable table{language.Tr("Inputs"),
                    {{language.Tr("Name"), 3},
                     {language.Tr("Address"), 2},
                     {language.Tr("Channel"), 1},
                     {language.Tr("Main stream"), 4},
                     {language.Tr("Sub stream"), 4},
                     {language.Tr("Snapshot"), 3},
                     {language.Tr("Hot key"), 2}},
                    {}};
  for (const InputNode& input : model.inputs) {
    // An empty stream is the one the multicast plan gives.
    auto stream = [&](const std::string& text, int kind) {
      return language.Utf8(text.empty() ? PlannedStreamAddress(input, kind) : text);
    };
    table.rows.push_back(
        {language.Utf8(input.name), input.address.ToText(), std::to_string(input.channel),
         stream(input.main_stream, kMainStream), stream(input.sub_stream, kSubStream),
         stream(input.snapshot_stream, kSnapshotStream), language.Utf8(input.hotkey)});
  }
  return table;
}

ReportTable SignalGroupTable(const DesignModel& model, const ReportLanguage& language) {
  ReportTable table{
      language.Tr("Signal groups"), {{language.Tr("Name"), 1}, {language.Tr("Members"), 4}}, {}};
  for (const SignalGroup& group : model.signal_groups) {
    std::string members;
    for (const InputRef& member : group.members) {
      // One member per line.
      if (!members.empty()) members += "\n";
      members += language.Utf8(RefText(model, member));
    }
    table.rows.push_back({language.Utf8(group.name), members});
  }
  return table;
}

ReportTable MultiInputTable(const DesignModel& model, const ReportLanguage& language) {
  ReportTable table{
      language.Tr("Multi-inputs"),
      {{language.Tr("Name"), 2}, {language.Tr("Grid"), 1}, {language.Tr("Inputs"), 5}},
      {}};
  for (const MultiInput& multi : model.multi_inputs) {
    const std::string cells = GridLines(multi.rows, multi.columns, [&](int r, int c) {
      const InputRef& cell = multi.Cell(r, c);
      // Empty places of the multi-input are left out of its list.
      return cell == MultiInput::kEmptyCell ? std::string() : language.Utf8(RefText(model, cell));
    });
    table.rows.push_back({language.Utf8(multi.name), Grid(multi.columns, multi.rows), cells});
  }
  return table;
}

ReportTable UserTable(const DesignModel& model, const ReportLanguage& language) {
  ReportTable table{language.Tr("Users"),
                    {{language.Tr("Name"), 2},
                     {language.Tr("Level"), 1},
                     {language.Tr("Pages"), 3},
                     {language.Tr("Signal groups"), 3},
                     {language.Tr("Panels"), 3},
                     {language.Tr("KVM seats"), 3}},
                    {}};
  for (const UserDef& user : model.users) {
    std::string panels;
    // A slot counts only while both the user's rights and the design's panels reach it.
    for (size_t slot = 0; slot < user.panel_rights.size() && slot < model.panels.size(); ++slot) {
      // Panels are listed by uuid, and only those with the access bit and a uuid of zero or more.
      if (!(user.panel_rights[slot] & kPanelAccess) || model.panels[slot].uuid < 0) continue;
      if (!panels.empty()) panels += ", ";
      panels += std::to_string(model.panels[slot].uuid);
    }
    // Pages, signal groups and KVM seats appear as zero-based index numbers, which is what
    // SetNumbers gives by default.
    table.rows.push_back({language.Utf8(user.name), std::to_string(user.level),
                          SetNumbers(user.pages, static_cast<size_t>(model.page_count)),
                          SetNumbers(user.signal_groups, model.signal_groups.size()), panels,
                          SetNumbers(user.kvms, model.kvms.size())});
  }
  return table;
}

ReportTable KvmSeatTable(const DesignModel& model, const ReportLanguage& language) {
  ReportTable table{
      language.Tr("KVM seats"),
      {{language.Tr("Name"), 2}, {language.Tr("Grid"), 1}, {language.Tr("Screens"), 5}},
      {}};
  for (const KvmDef& seat : model.kvms) {
    const std::string screens = GridLines(seat.rows, seat.columns, [&](int r, int c) {
      // Each screen reads "row,column: address", both counted from zero. No text is empty, so
      // every place of the grid gets a line.
      return std::to_string(r) + "," + std::to_string(c) + ": " + seat.Screen(r, c).ToText();
    });
    table.rows.push_back({language.Utf8(seat.name), Grid(seat.columns, seat.rows), screens});
  }
  return table;
}

ReportTable PictureTable(const DesignModel& model, const std::string& data_folder,
                         const ReportLanguage& language) {
  ReportTable table{
      language.Tr("Pictures"), {{language.Tr("Picture"), 3}, {language.Tr("Size"), 2}}, {}};
  for (const std::string& name : DesignPictureNames(model)) {
    std::optional<Size> size;
    // Only a plain file name is looked up under data_folder. Any other name, or a file whose size
    // cannot be read, shows as missing.
    if (IsPlainFileName(name)) size = PictureFileSize(data_folder + name);
    table.rows.push_back({language.Utf8(name),
                          size ? std::to_string(size->width) + " x " + std::to_string(size->height)
                               : language.Tr("missing")});
  }
  return table;
}

ReportTable DockTable(const PanelItem& panel, const ReportLanguage& language) {
  ReportTable table{
      language.Tr("Docks"), {{language.Tr("Dock"), 1}, {language.Tr("Positions"), 4}}, {}};
  for (const DockDef& dock : panel.docks) {
    // Docks with no positions are left out.
    if (dock.positions.empty()) continue;
    std::string positions;
    for (const DockPosition& position : dock.positions) {
      if (!positions.empty()) positions += "\n";
      const Rect& r = position.rect;
      // Example: a rect at left 10, top 20, 300 wide and 200 high reads "10,20 300 x 200".
      positions += std::to_string(r.left) + "," + std::to_string(r.top) + " " +
                   std::to_string(r.Width()) + " x " + std::to_string(r.Height());
    }
    table.rows.push_back({language.Utf8(dock.name), positions});
  }
  return table;
}

}  // namespace rivo
