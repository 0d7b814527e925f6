/*
 * Exports and imports a single page, or a selected group of items, as a text file of blocks, and
 * copies one page onto another. The writers work on a prepared copy of the design, so the design
 * being shown stays as it is. A page import clears the target page and reads the file's first Page
 * block into it. An item import reads item blocks and ItemGroup lines into an existing page,
 * shifting the groups past the ones the page already has. Both imports end in SettlePage, which
 * puts the newly read items into the draw list and the groups.
 */
#include "project/page_files.h"

#include <map>

#include "model/composite.h"
#include "model/draw_list.h"
#include "model/groups.h"
#include "model/item_fields.h"
#include "platform/text_file.h"
#include "project/block_parts.h"
#include "project/page_block.h"

namespace rivo {
namespace {

// Everything a reader put on `page` joins its draw list and groups, with
// pictures loaded and switched-off sub-items hidden, as after a load.
void SettlePage(DesignModel& model, const ProjectEnv& env, int32_t page, ReadReport& report) {
  ForEachOwnedItem(model, page, [&](ItemKind kind, int32_t slot) {
    // Items already in the draw list were there before the read, so only the new ones get their
    // picture fills loaded.
    if (DrawIndexOf(model, page, kind, slot) >= 0) return;
    for (BkRect* fill : FillsOf(model, kind, slot)) {
      if (fill && fill->mode == kFillPicture) {
        TakeInFillPicture(*fill, env.data_folder, env.code_page, env.picture_files);
      }
    }
  });
  // New items are placed and reported when they do not fit. The groups are then rebuilt, and
  // switched-off sub-items are hidden across the whole design.
  ReportBeyondDrawList(report, PlaceNewItems(model, page));
  RebuildPageGroups(model, page);
  HideSwitchedOffSubItems(model);
}

// Whether `item` is a member of group `group` of the page.
bool IsMember(const Page& page, int32_t group, size_t position) {
  // A negative or out-of-range group is a member of nothing, so the groups are never indexed past
  // their end.
  return group >= 0 && static_cast<size_t>(group) < page.groups.size() &&
         page.groups[static_cast<size_t>(group)].members[position];
}

FileError NoSuchPage(const std::string& path, int32_t page) {
  return FileError{path, 0,
                   Wording("the design has no page %d", {Wording::Literal(std::to_string(page))})};
}

// A copy of the design with `page` settled for writing (PreparePageForWriting),
// so an export never changes the design the screens show and the undo
// history compares with.
DesignModel PreparedPage(const DesignModel& model, int32_t page) {
  DesignModel prepared = model;
  PreparePageForWriting(prepared, page);
  return prepared;
}

// The page written as a page file holds it.
std::string PageFileText(const DesignModel& model, const ProjectEnv& env, int32_t page) {
  const DesignModel prepared = PreparedPage(model, page);
  BlockWriter out;
  ItemWriter writer{prepared, env, out, page};
  WritePageBlock(writer);
  return out.text();
}

// Replaces the items of `target` by the first page of the lines of a page
// file.
FileResult ReadPageFile(const std::string& path, std::vector<std::string> lines, DesignModel& model,
                        const ProjectEnv& env, int32_t target, bool new_uuids, ReadReport& report) {
  LineSource source(std::move(lines), &report.notes);
  std::string_view line;
  // Lines before the first Page block are skipped. Only that first block is read, whatever follows
  // it.
  while (source.Next(line) && !IsBlockStart(line, "Page")) {
  }
  if (!IsBlockStart(line, "Page")) return FileError{path, 0, "not a page file: no page in it"};
  // Both checks come before anything is cleared, so a file rejected here leaves the target page as
  // it was.
  if (FileResult text = CheckNoNulBytes(path, source.lines()); !text) return text;

  // The page's own items go; users other than the administrator lose their
  // rights on its panels.
  ForEachOwnedItem(model, target, [&](ItemKind kind, int32_t slot) {
    if (kind == ItemKind::kPanel) {
      // User 0 keeps its panel rights. Every other user's right to each of the page's panels is
      // cleared before the slot is reset.
      for (size_t u = 1; u < model.users.size(); ++u) {
        model.users[u].panel_rights[static_cast<size_t>(slot)] = 0;
      }
    }
    ResetSlot(model, kind, slot);
  });
  // The page itself goes back to the template before reading, so its name and groups come only
  // from the file.
  model.pages[static_cast<size_t>(target)] = model.templates.page;
  UuidRegistry uuids(model);
  // The two -1 values stand where ImportItems passes the page's draw count and group count.
  ItemReader reader{model, env, report, uuids, target, -1, -1, new_uuids};
  // Because the target is given, ReadPageBody ignores the file's ID line.
  ReadPageBody(source, reader, target);
  SettlePage(model, env, target, report);
  return {};
}

}  // namespace

FileResult ExportPage(const std::string& path, const DesignModel& model, const ProjectEnv& env,
                      int32_t page) {
  if (page < 0 || page >= model.page_count) return NoSuchPage(path, page);
  return WriteFileAtomically(path, PageFileText(model, env, page));
}

FileResult ImportPage(const std::string& path, DesignModel& model, const ProjectEnv& env,
                      int32_t target, bool new_uuids, ReadReport& report) {
  if (target < 0 || target >= model.page_count) return NoSuchPage(path, target);
  auto lines = ReadTextLines(path);
  if (!lines) return lines.error();
  return ReadPageFile(path, std::move(*lines), model, env, target, new_uuids, report);
}

void CopyPageContents(DesignModel& model, const ProjectEnv& env, int32_t source, int32_t target) {
  if (source < 0 || source >= model.page_count || target < 0 || target >= model.page_count) return;
  // The source page's text is made before ReadPageFile clears the target, so copying a page onto
  // itself reads back its full contents. New UUIDs are asked for. Out-of-range pages do nothing.
  ReadReport report;
  // Text the writer made always reads back.
  static_cast<void>(ReadPageFile("", SplitTextLines(PageFileText(model, env, source)), model, env,
                                 target, true, report));
}

FileResult ExportItems(const std::string& path, const DesignModel& design, const ProjectEnv& env,
                       int32_t page, const Selection& selection) {
  if (page < 0 || page >= design.page_count) return NoSuchPage(path, page);
  const DesignModel model = PreparedPage(design, page);
  BlockWriter out;
  ItemWriter writer{model, env, out, page};
  const Page& p = model.pages[static_cast<size_t>(page)];
  const int32_t group = selection.group;
  // Without a valid selected group, only the last selected item is written, at layer 0 and with no
  // group override. This happens only when its slot is in use and it is not written by a
  // composite.
  if (group < 0 || group >= static_cast<int32_t>(p.groups.size())) {
    const ItemKind kind = selection.last_kind;
    const int32_t slot = selection.LastSlot();
    if (!IsSlotInUse(model, kind, slot) || IsWrittenByComposite(model, page, kind, slot)) {
      return FileError{path, 0, "nothing selected that is written by itself"};
    }
    WriteItem(writer, kind, slot, 0, -1);
    return WriteFileAtomically(path, out.text());
  }

  // The groups inside the selected one are numbered from 0; the selected
  // group takes the next number.
  const GroupFlags inside = [&] {
    GroupFlags all;
    for (size_t g = 0; g < p.groups.size(); ++g) {
      if (GroupContains(p, group, static_cast<int32_t>(g))) all.set(g);
    }
    return all;
  }();
  // Numbers follow group index order. Because emplace leaves an existing entry, the selected group
  // keeps a number it already has. For example, if groups 2 and 9 are the ones found inside group
  // 4, they become 0 and 1, and group 4 becomes 2.
  std::map<int32_t, int32_t> number;
  for (size_t g = 0; g < p.groups.size(); ++g) {
    if (inside[g]) number.emplace(static_cast<int32_t>(g), static_cast<int32_t>(number.size()));
  }
  number.emplace(group, static_cast<int32_t>(number.size()));
  auto write_nesting = [&](int32_t g) {
    const GroupFlags& nested = p.groups[static_cast<size_t>(g)].nested;
    if (nested.none()) return;
    std::string value;
    BlockWriter::AppendInt(value, number[g]);
    for (size_t n = 0; n < p.groups.size(); ++n) {
      if (!nested[n]) continue;
      value += ',';
      BlockWriter::AppendInt(value, number[static_cast<int32_t>(n)]);
    }
    out.Text("ItemGroup", value);
  };
  // The nesting lines of the inner groups come first, and the selected group's line comes last.
  for (const auto& [g, n] : number) {
    if (g != group) write_nesting(g);
  }
  write_nesting(group);

  // Layers restart at 0, and each WriteItem returns the next one, so the exported items get
  // consecutive layers in draw order.
  int32_t next_layer = 0;
  for (size_t position = 0; position < p.draw.size(); ++position) {
    const DrawEntry entry = p.draw[position];
    if (!IsMember(p, group, position) ||
        IsWrittenByComposite(model, page, entry.kind, entry.slot)) {
      continue;
    }
    const int32_t item_group = FieldsOf(model, entry.kind, entry.slot).group;
    auto renumbered = number.find(item_group);
    // An item whose group was not renumbered is written with a group override of -1.
    const int32_t group_override = renumbered == number.end() ? -1 : renumbered->second;
    next_layer = WriteItem(writer, entry.kind, entry.slot, next_layer, group_override);
  }
  return WriteFileAtomically(path, out.text());
}

FileResult ImportItems(const std::string& path, DesignModel& model, const ProjectEnv& env,
                       int32_t page, bool new_uuids, ReadReport& report) {
  if (page < 0 || page >= model.page_count) return NoSuchPage(path, page);
  auto lines = ReadTextLines(path);
  if (!lines) return lines.error();
  if (FileResult text = CheckNoNulBytes(path, *lines); !text) return text;
  Page& p = model.pages[static_cast<size_t>(page)];
  // Layers are refreshed before the draw list is counted. The draw count and group count are
  // handed to the reader and to ReadItemGroupValue, so the file's groups are shifted past the
  // page's own. For example, with 3 groups, "ItemGroup=2,0,1" nests groups 3 and 4 in group 5.
  RefreshLayers(model, page);
  const auto draw_count = static_cast<int32_t>(p.draw.size());
  const auto group_count = static_cast<int32_t>(p.groups.size());
  LineSource source(std::move(*lines), &report.notes);
  UuidRegistry uuids(model);
  ItemReader reader{model, env, report, uuids, page, draw_count, group_count, new_uuids};
  std::string_view line;
  while (source.Next(line)) {
    if (ReadItemBlock(line, source, reader)) continue;
    auto kv = SplitKeyLine(line);
    if (kv && kv->first == "ItemGroup") {
      ReadItemGroupValue(kv->second, p, group_count, report);
    } else {
      // Any other line is passed over, so the file can hold lines that are not items.
      source.PassOver("");
    }
  }
  // Settling runs even when the file held no items, so the page's groups are rebuilt either way.
  SettlePage(model, env, page, report);
  return {};
}

}  // namespace rivo
