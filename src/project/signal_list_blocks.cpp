/*
 * Reads and writes the Preview and List item blocks of a page. Each reader walks its block's
 * key=value lines through BlockLines, and reads a nested BkRect (and, for Preview, a Label block)
 * from the same LineSource. Unknown keys go to PassOver. Once the block ends, a reader sets the
 * item's rect from its fill, rebuilds the rows or labels worked out from it, and calls
 * ApplyOffsets. Each writer writes the keys its reader handles, ending with the nested fill, while
 * the reader takes keys in any order.
 */
#include <string>
#include <tuple>

#include "model/signal_labels.h"
#include "project/block_parts.h"

namespace rivo {
namespace {

// The Label's Size sets the cell width and height, each passed through kLength.Hold.
void ReadLabelBody(LineSource& source, LabelSpec& label) {
  BlockLines block(source);
  std::string_view line;
  while (block.Next(line)) {
    if (IsBlockStart(line, "BkRect")) {
      ReadBkRectBody(source, label.fill);
    } else if (auto kv = block.KeyLine(line)) {
      auto [key, value] = *kv;
      if (key == "Size") {
        const auto [width, height] = ReadSize(value);
        label.cell_width = kLength.Hold(width);
        label.cell_height = kLength.Hold(height);
      } else if (key == "TextClr") {
        label.text_colour = ReadColour(value);
      } else if (key == "SelTextClr") {
        label.selected_text_colour = ReadColour(value);
      } else {
        block.PassOver();
      }
    }
  }
}

}  // namespace

void ReadPreviewBody(LineSource& source, ItemReader& reader, PreviewItem& item) {
  // Groups and padding are cleared first, because GroupList only sets bits and Padding may give
  // fewer numbers than there are entries. Entries with no number stay cleared.
  item.signal_groups.reset();
  item.padding = {};
  BlockLines block(source);
  std::string_view line;
  while (block.Next(line)) {
    if (IsBlockStart(line, "Label")) {
      ReadLabelBody(source, item.label);
      continue;
    }
    auto kv = block.KeyLine(line);
    if (!kv) continue;
    auto [key, value] = *kv;
    if (key == "Mode") {
      item.mode = ReadInt(value);
    } else if (key == "WinNum") {
      item.windows_per_page = ReadInt(value, kWindowsPerPage);
    } else if (key == "WinOffset") {
      item.window_spacing = ReadInt(value, kLength);
    } else if (key == "TextH") {
      item.text_height = ReadInt(value, kLength);
    } else if (key == "TextOffset") {
      item.text_offset = ReadInt(value, kOffset);
    } else if (key == "TextOffsetX") {
      item.text_offset_x = ReadInt(value, kOffset);
    } else if (key == "TextClr") {
      item.text_colour = ReadColour(value);
    } else if (key == "DragEn") {
      item.drag_enabled = ReadFlag(value);
    } else if (key == "PosEn") {
      item.scroll_bar_enabled = ReadFlag(value);
    } else if (key == "Padding") {
      std::vector<int32_t> numbers = ReadIndexList(value);
      // Numbers beyond the padding's size are ignored.
      for (size_t i = 0; i < numbers.size() && i < item.padding.size(); ++i) {
        item.padding[i] = kLength.Hold(numbers[i]);
      }
    } else if (key == "ScenePanel") {
      item.scene_panel = ReadInt(value);
    } else if (key == "SceneMatrix") {
      item.scene_matrix = ReadInt(value);
    } else if (key == "ScrollW") {
      item.scroll_width = ReadInt(value, kLength);
    } else if (key == "ScrollTrans") {
      item.scroll_transparency = ReadInt(value, kPercent);
    } else if (key == "ScrollClr") {
      item.scroll_colour = ReadColour(value);
    } else if (key == "Layer") {
      item.layer = ReadInt(value);
    } else if (key == "Group") {
      item.group = ReadInt(value);
    } else if (key == "UUID") {
      item.uuid = ReadInt(value);
    } else if (key == "GroupList") {
      for (int32_t group : ReadIndexList(value)) {
        // Only groups 0 to kMaxSignalGroups - 1 are set. Each number out of range records a drop.
        if (group >= 0 && group < kMaxSignalGroups) {
          item.signal_groups.set(static_cast<size_t>(group));
        } else {
          reader.report.Drop("signal groups that cannot exist");
        }
      }
    } else if (key != "Pos") {
      // The position is written for the panels; the item's own is its
      // label's fill.
      block.PassOver();
    }
  }
  // Zero or negative windows per page become 1, with a drop recorded.
  if (item.windows_per_page <= 0) {
    item.windows_per_page = 1;
    reader.report.Drop("signal windows per page of 0 (set to 1)");
  }
  // The item's rect comes from the label's fill. Pos is read only by the panels.
  item.rect = item.label.fill.rect;
  // Signal labels are rebuilt from the model after reading, and translated.
  RebuildSignalLabels(item, reader.model, reader.env.translation);
  ApplyOffsets(reader, item.layer, item.group);
}

void WritePreviewBlock(ItemWriter& writer, const PreviewItem& item, const Identity& id) {
  BlockWriter& out = writer.out;
  out.Open("Preview");
  // Pos is written from the rect for the panels, and the reader skips it.
  out.Position("Pos", item.rect);
  out.Int("Mode", item.mode);
  out.Int("WinNum", item.windows_per_page);
  out.Int("WinOffset", item.window_spacing);
  out.Int("DragEn", item.drag_enabled ? 1 : 0);
  out.Int("PosEn", item.scroll_bar_enabled ? 1 : 0);
  out.Int("TextOffset", item.text_offset);
  out.Int("TextOffsetX", item.text_offset_x);
  out.Int("TextH", item.text_height);
  out.Colour("TextClr", item.text_colour);
  std::string padding;
  for (size_t i = 0; i < item.padding.size(); ++i) {
    if (i > 0) padding += ',';
    BlockWriter::AppendInt(padding, item.padding[i]);
  }
  out.Text("Padding", padding);
  out.Int("ScrollW", item.scroll_width);
  out.Int("ScrollTrans", item.scroll_transparency);
  out.Colour("ScrollClr", item.scroll_colour);
  out.Int("Layer", id.layer);
  out.Int("Group", id.group);
  out.Int("UUID", id.uuid);
  out.Int("ScenePanel", item.scene_panel);
  out.Int("SceneMatrix", item.scene_matrix);
  out.Open("Label");
  out.Size("Size", item.label.cell_width, item.label.cell_height);
  out.Colour("TextClr", item.label.text_colour);
  out.Colour("SelTextClr", item.label.selected_text_colour);
  // The label's fill is written with the item's rect, layer and group, but keeps the fill's own
  // uuid.
  WriteBkRect(out, item.label.fill, item.rect, Identity{id.layer, id.group, item.label.fill.uuid});
  out.Close();
  std::string groups;
  // Only group indices below the model's current number of signal groups are written. With 3
  // groups and bits 1 and 2 set, this gives "GroupList=1,2". The key is left out when no group is
  // set.
  const size_t group_count = writer.model.signal_groups.size();
  for (size_t g = 0; g < group_count; ++g) {
    if (!item.signal_groups[g]) continue;
    if (!groups.empty()) groups += ',';
    BlockWriter::AppendInt(groups, static_cast<int64_t>(g));
  }
  if (!groups.empty()) out.Text("GroupList", groups);
  out.Close();
}

void ReadListBody(LineSource& source, ItemReader& reader, ListItem& item) {
  BlockLines block(source);
  std::string_view line;
  while (block.Next(line)) {
    if (IsBlockStart(line, "BkRect")) {
      ReadBkRectBody(source, item.fill);
      // ApplyOffsets runs on the fill's layer and group as soon as the BkRect is read, and on the
      // item's own at the end.
      ApplyOffsets(reader, item.fill.layer, item.fill.group);
      continue;
    }
    auto kv = block.KeyLine(line);
    if (!kv) continue;
    auto [key, value] = *kv;
    if (key == "TextH") {
      item.text_height = ReadInt(value, kLength);
    } else if (key == "Align") {
      item.align = ReadInt(value);
    } else if (key == "ItemH") {
      item.item_height = ReadInt(value, kLength);
    } else if (key == "ItemOffset") {
      item.item_offset = ReadInt(value, kLength);
    } else if (key == "CheckBoxEn") {
      item.check_box_enabled = ReadFlag(value);
    } else if (key == "ButtonEn") {
      item.button_enabled = ReadFlag(value);
    } else if (key == "PosEn") {
      item.scroll_bar_enabled = ReadFlag(value);
    } else if (key == "Clr") {
      item.colour = ReadColour(value);
    } else if (key == "SelClr") {
      item.selection_colour = ReadColour(value);
    } else if (key == "TextClr") {
      item.text_colour = ReadColour(value);
    } else if (key == "SelTextClr") {
      item.selected_text_colour = ReadColour(value);
    } else if (key == "Trans") {
      item.transparency = ReadInt(value, kPercent);
    } else if (key == "SelTrans") {
      item.selection_transparency = ReadInt(value, kPercent);
    } else if (key == "EgWidth") {
      item.edge_width = ReadInt(value, kLength);
    } else if (key == "EgClr") {
      item.edge_colour = ReadColour(value);
    } else if (key == "ScrollW") {
      item.scroll_width = ReadInt(value, kLength);
    } else if (key == "ScrollTrans") {
      item.scroll_transparency = ReadInt(value, kPercent);
    } else if (key == "ScrollClr") {
      item.scroll_colour = ReadColour(value);
    } else if (key == "Layer") {
      item.layer = ReadInt(value);
    } else if (key == "Group") {
      item.group = ReadInt(value);
    } else if (key == "UUID") {
      item.uuid = ReadInt(value);
    } else if (key == "PageSwitch") {
      item.page_switch = ReadFlag(value);
    } else if (key == "GroupList") {
      // A List's GroupList is one group number, unlike Preview's list of groups.
      item.signal_group = ReadInt(value);
    } else {
      block.PassOver();
    }
  }
  item.rect = item.fill.rect;
  const TranslationTable& tr = reader.env.translation;
  // Rows are reset to translated "Selected" and "Unselected". For page-switch lists,
  // PreparePageSwitchLists replaces them later in LoadSource.
  ResetListRows(item, tr.Translate("Selected"), tr.Translate("Unselected"));
  ApplyOffsets(reader, item.layer, item.group);
}

void WriteListBlock(ItemWriter& writer, const ListItem& item, const Identity& id) {
  BlockWriter& out = writer.out;
  out.Open("List");
  out.Int("TextH", item.text_height);
  out.Int("Align", item.align);
  out.Int("ItemH", item.item_height);
  out.Int("ItemOffset", item.item_offset);
  out.Int("CheckBoxEn", item.check_box_enabled ? 1 : 0);
  out.Int("ButtonEn", item.button_enabled ? 1 : 0);
  out.Int("PosEn", item.scroll_bar_enabled ? 1 : 0);
  out.Colour("Clr", item.colour);
  out.Colour("SelClr", item.selection_colour);
  out.Colour("TextClr", item.text_colour);
  out.Colour("SelTextClr", item.selected_text_colour);
  out.Int("Trans", item.transparency);
  out.Int("SelTrans", item.selection_transparency);
  out.Int("EgWidth", item.edge_width);
  out.Colour("EgClr", item.edge_colour);
  out.Int("ScrollW", item.scroll_width);
  out.Int("ScrollTrans", item.scroll_transparency);
  out.Colour("ScrollClr", item.scroll_colour);
  out.Int("Layer", id.layer);
  out.Int("Group", id.group);
  out.Int("UUID", id.uuid);
  out.Int("PageSwitch", item.page_switch ? 1 : 0);
  out.Int("GroupList", item.signal_group);
  // The fill block is written last and carries the item's rect. The reader takes the item's rect
  // from it.
  WriteBkRect(out, item.fill, item.rect, Identity{id.layer, id.group, item.fill.uuid});
  out.Close();
}

}  // namespace rivo
