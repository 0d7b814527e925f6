/*
 * Reads and writes a page's block: its ID, name, group nesting lines and the items it owns. Before
 * writing, PreparePageForWriting sets each layer from its draw position and closes up the button
 * commands, because the writers take layers and command counts as given. ReadPageBody decides
 * which page a block goes into, from its argument or from a leading ID line. It reads items
 * through ReadItemBlock and drops them when the design has no room.
 */
#include "project/page_block.h"

#include <string>

#include "model/composite.h"
#include "model/groups.h"
#include "model/item_fields.h"
#include "project/block_parts.h"

namespace rivo {

void RefreshLayers(DesignModel& model, int32_t page_index) {
  // Every owned item starts at -1, so an item missing from the draw list does not keep an old
  // layer.
  ForEachOwnedItem(model, page_index,
                   [&](ItemKind kind, int32_t slot) { *FieldsOf(model, kind, slot).layer = -1; });
  const Page& page = model.pages[static_cast<size_t>(page_index)];
  for (size_t position = 0; position < page.draw.size(); ++position) {
    ItemFields fields = FieldsOf(model, page.draw[position].kind, page.draw[position].slot);
    if (fields) *fields.layer = static_cast<int32_t>(position);
  }
}

void PreparePageForWriting(DesignModel& model, int32_t page) {
  RefreshLayers(model, page);
  ForEachOwnedItem(model, page, [&](ItemKind kind, int32_t slot) {
    if (kind != ItemKind::kButton) return;
    for (ButtonState& state : model.buttons[static_cast<size_t>(slot)].states) {
      // Slots are visited from the last one down, so erasing a slot leaves the indices still to be
      // visited unchanged.
      for (size_t command = kMaxCommands; command-- > 0;) {
        if (state.commands[command].IsFree()) state.commands.erase(command);
      }
      // The count is the number of leading slots with data. It stops at the first free slot or at
      // kMaxCommands.
      int32_t count = 0;
      while (count < kMaxCommands && !state.commands[static_cast<size_t>(count)].IsFree())
        ++count;
      state.command_count = count;
    }
  });
}

void WriteItemGroupLines(BlockWriter& out, const Page& page) {
  for (size_t n = 0; n < page.groups.size(); ++n) {
    const GroupFlags& nested = page.groups[n].nested;
    if (nested.none()) continue;
    std::string value;
    // For example, group 2 nesting groups 5 and 7 gives the value "2,5,7". A group that nests
    // nothing writes no line.
    BlockWriter::AppendInt(value, static_cast<int64_t>(n));
    for (size_t m = 0; m < page.groups.size(); ++m) {
      if (!nested[m]) continue;
      value += ',';
      BlockWriter::AppendInt(value, static_cast<int64_t>(m));
    }
    out.Text("ItemGroup", value);
  }
}

void ReadItemGroupValue(std::string_view value, Page& page, int32_t group_offset,
                        ReadReport& report) {
  std::vector<int32_t> numbers = ReadIndexList(value);
  if (numbers.empty()) return;
  // A group_offset of -1 means no shift. The sums are kept in 64 bits so that a large number in
  // the file cannot overflow before the range check. For example, "1,3" with offset 4 nests group
  // 7 in group 5 and grows the groups to 8.
  const int32_t shift = group_offset == -1 ? 0 : group_offset;
  const int64_t outer = int64_t{numbers[0]} + shift;
  for (size_t i = 1; i < numbers.size(); ++i) {
    const int64_t inner = int64_t{numbers[i]} + shift;
    if (outer < 0 || inner < 0 || outer >= kMaxGroups || inner >= kMaxGroups) {
      report.Drop("groups beyond 512");
      continue;
    }
    const auto needed = static_cast<size_t>(std::max(outer, inner) + 1);
    if (page.groups.size() < needed) page.groups.resize(needed);
    if (!NestGroup(page, static_cast<int32_t>(outer), static_cast<int32_t>(inner))) {
      report.Drop("group nestings that would form a cycle");
    }
  }
}

void WritePageItems(ItemWriter& writer) {
  const DesignModel& model = writer.model;
  ForEachOwnedItem(model, writer.page, [&](ItemKind kind, int32_t slot) {
    if (!IsWrittenByComposite(model, writer.page, kind, slot))
      WriteItem(writer, kind, slot, -1, -1);
  });
}

void WritePageBlock(ItemWriter& writer) {
  const Page& page = writer.model.pages[static_cast<size_t>(writer.page)];
  writer.out.Open("Page");
  writer.out.Int("ID", writer.page);
  writer.out.Text("Name", page.name);
  WriteItemGroupLines(writer.out, page);
  WritePageItems(writer);
  writer.out.Close();
}

int32_t ReadPageBody(LineSource& source, ItemReader& reader, int32_t page) {
  DesignModel& model = reader.model;
  // The next free page is page_count itself while it is under kMaxPages, and -1 otherwise. This
  // only names the page; page_count is not changed here.
  auto next_free_page = [&model]() { return model.page_count < kMaxPages ? model.page_count : -1; };
  // The page is known once the ID line or the first other line has come.
  auto settle = [&]() {
    if (page == -1) page = next_free_page();
    return page;
  };
  bool no_room = false;
  BlockLines block(source);
  std::string_view line;
  while (block.Next(line)) {
    // An ID is taken only while the page is still undecided, which means on a line before any
    // other. Page 0 is never taken by ID. A rejected ID is skipped, and the next line settles the
    // page to the next free one.
    if (page == -1 && !no_room && line.substr(0, 3) == "ID=") {
      const int32_t id = ReadInt(line.substr(3));
      if (id >= 1 && id < kMaxPages) {
        page = id;
      } else {
        reader.report.Drop("page numbers out of range (renumbered)");
      }
      continue;
    }
    if (settle() == -1 && !no_room) {
      // No room for the page: its items are still read, in step, and dropped.
      reader.report.Drop("pages beyond 64");
      no_room = true;
    }
    reader.page = page;
    reader.discard = no_room;
    // When there is no room, item blocks are still read with discard set. Every other line is
    // skipped before the page index -1 could be used on model.pages.
    if (ReadItemBlock(line, source, reader) || no_room) continue;
    auto kv = block.KeyLine(line);
    if (!kv) continue;
    if (kv->first == "Name") {
      model.pages[static_cast<size_t>(page)].name = std::string(kv->second);
    } else if (kv->first == "ItemGroup") {
      ReadItemGroupValue(kv->second, model.pages[static_cast<size_t>(page)], -1, reader.report);
    } else if (kv->first != "ID") {
      // An ID after the first line, or of a page read into a given place,
      // changes nothing.
      block.PassOver();
    }
  }
  reader.discard = false;
  // A block with no lines still settles to the next free page.
  return settle();
}

}  // namespace rivo
