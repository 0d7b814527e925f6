/*
 * Reads and writes the "Panel" block of a page. This covers a wall grid of up to 12 x 20 cells
 * (each with a position and a node address), docks with their positions, an audio area, feature
 * flags, an OSD caption and a tool bar. ReadPanelBody fills the panel of a model slot, or a
 * scratch copy of the template when the slot is negative, so that the block's lines are still
 * consumed. Afterwards it clamps the grid and wall sizes, shifts layer and group by the reader's
 * offsets and places the panel on the page. WritePanelBlock writes the same keys back, skips each
 * dock position that a later one encloses, and works the stream out from the node table. It
 * returns the next free layer after its sub-items.
 */
#include <algorithm>
#include <string>
#include <tuple>

#include "model/composite.h"
#include "model/draw_list.h"
#include "model/wall_grid.h"
#include "project/block_parts.h"

namespace rivo {
namespace {

// Indexed by PanelFeature value, so reading finds a flag by its key. The write order below differs
// from this index order (Free is written before Dock).
constexpr const char* kFeatureKeys[kPanelFeatureCount] = {
    "ToolBarEn", "SceneEn", "FullEn", "DockEn", "FreeEn", "PublishEn", "TopEn", "OSDEn", "DimEn"};
// The order in which the flags are written.
constexpr PanelFeature kFeatureWriteOrder[kPanelFeatureCount] = {
    kFeatureToolBar, kFeatureScene, kFeatureFull, kFeatureFree, kFeatureDock,
    kFeaturePublish, kFeatureTop,   kFeatureOsd,  kFeatureDim};

// Edges count as inside, so a rectangle encloses an identical one.
bool Encloses(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// The grid cell named by the first two numbers of `value`, or nothing (and a
// report) when it lies outside the 12 x 20 grid.
PanelCell* CellOf(PanelItem& panel, std::string_view& value, ReadReport& report) {
  // CutAt consumes `value` up to each comma, leaving the rest for the caller: "3,5,10,20,100x50"
  // gives i 3, j 5 and leaves "10,20,100x50".
  const int32_t i = ReadInt(CutAt(value, ','));
  const int32_t j = ReadInt(CutAt(value, ','));
  // Checked before CellIndex so that a bad pair never indexes past the cells.
  if (i < 0 || i >= PanelItem::kMaxRows || j < 0 || j >= PanelItem::kMaxColumns) {
    report.Drop("panel cells outside the 12 x 20 grid");
    return nullptr;
  }
  return &panel.cells[static_cast<size_t>(PanelItem::CellIndex(i, j))];
}

void AddDockPosition(DockDef& dock, DockPosition position, ReadReport& report) {
  // The position list reports false from push_back when it is full; the position is then dropped
  // and reported.
  if (!dock.positions.push_back(position)) report.Drop("dock positions beyond 240");
}

void ReadDockBody(LineSource& source, DockDef& dock, ReadReport& report) {
  BlockLines block(source);
  std::string_view key, value;
  while (block.NextKey(key, value)) {
    if (key == "Name") {
      dock.name = std::string(value);
    } else if (key == "DockPos") {
      DockPosition position;
      const size_t size = value.size();
      // A trailing ",0" to ",2" is the position's value and is cut off before the rectangle is
      // read. In "10,20,100x50,2" the value is 2; "10,20,100x50" ends in "50", so its value keeps
      // its default.
      if (size >= 2 && value[size - 2] == ',' && value[size - 1] >= '0' && value[size - 1] <= '2') {
        position.value = value[size - 1] - '0';
        value.remove_suffix(2);
      }
      position.rect = ReadPosition(value);
      AddDockPosition(dock, position, report);
    } else {
      block.PassOver();
    }
  }
}

void ReadAudioAreaBody(LineSource& source, DockDef& dock, bool new_uuids, ReadReport& report) {
  BlockLines block(source);
  std::string_view key, value;
  while (block.NextKey(key, value)) {
    if (key != "DockPos") {
      block.PassOver();
      continue;
    }
    DockPosition position;
    // An audio position reads "x,y,widthxheight,address"; the address that remains after the cuts
    // is kept as its 32-bit value.
    const int32_t x = ReadInt(CutAt(value, ','));
    const int32_t y = ReadInt(CutAt(value, ','));
    const int32_t width = ReadInt(CutAt(value, 'x'));
    position.rect = PositionRect(x, y, width, ReadInt(CutAt(value, ',')));
    // With new UUIDs the address is not carried over and the value becomes 0.
    position.value = new_uuids ? 0 : static_cast<int32_t>(ReadAddress(value).value());
    AddDockPosition(dock, position, report);
  }
}

// Sets the feature flag `key` names; false when it names none.
bool ReadFeatureFlag(std::string_view key, std::string_view value, PanelItem& panel) {
  for (int f = 0; f < kPanelFeatureCount; ++f) {
    if (key != kFeatureKeys[f]) continue;
    panel.features[static_cast<size_t>(f)] = ReadFlag(value);
    return true;
  }
  return false;
}

void ReadOsdBody(LineSource& source, OsdSpec& osd) {
  BlockLines block(source);
  std::string_view key, value;
  while (block.NextKey(key, value)) {
    if (key == "TextH") {
      osd.text_height = ReadInt(value);
    } else if (key == "Clr") {
      osd.colour = ReadColour(value);
    } else if (key == "TextClr") {
      osd.text_colour = ReadColour(value);
    } else if (key == "Trans") {
      osd.transparent = ReadFlag(value);
    } else if (key == "Float") {
      osd.floating = ReadFlag(value);
    } else if (key == "Cycle") {
      osd.cycle = ReadInt(value);
    } else if (key == "StartX") {
      osd.start_x = ReadInt(value);
    } else if (key == "RunDir") {
      osd.run_direction = ReadInt(value);
    } else if (key == "Font") {
      osd.font = std::string(value);
    } else if (key == "Text") {
      osd.text = std::string(value);
    } else if (key == "Pos") {
      osd.rect = ReadPosition(value);
    } else {
      block.PassOver();
    }
  }
}

}  // namespace

// Later positions win. With A at 0,0,10x10 followed by B at 0,0,20x20, A is skipped, and of two
// identical positions only the last is written.
bool IsEnclosedByLater(const DockDef& dock, size_t index) {
  for (size_t later = index + 1; later < dock.positions.size(); ++later) {
    if (Encloses(dock.positions[later].rect, dock.positions[index].rect)) return true;
  }
  return false;
}

// Writes "left,top,widthxheight": Rect{10,20,110,70} gives "10,20,100x50". Width and height are
// worked out in 64 bits, so right - left cannot overflow.
std::string PositionValue(const Rect& rect) {
  std::string value;
  BlockWriter::AppendInt(value, rect.left);
  value += ',';
  BlockWriter::AppendInt(value, rect.top);
  value += ',';
  BlockWriter::AppendInt(value, int64_t{rect.right} - rect.left);
  value += 'x';
  BlockWriter::AppendInt(value, int64_t{rect.bottom} - rect.top);
  return value;
}

std::string CellPositionValue(int32_t i, int32_t j, const Rect& rect) {
  std::string value;
  BlockWriter::AppendInt(value, i);
  value += ',';
  BlockWriter::AppendInt(value, j);
  value += ',';
  return value + PositionValue(rect);
}

// Gives 1 when any cell of the grid holds the address of an E700-model node, and 4 otherwise,
// including an empty grid. The clamp keeps a bad row or column count from reaching past the cells.
int32_t PanelStream(const PanelItem& panel, const NodeTable& nodes) {
  const int32_t rows = std::clamp(panel.rows, 0, PanelItem::kMaxRows);
  const int32_t columns = std::clamp(panel.columns, 0, PanelItem::kMaxColumns);
  for (int32_t i = 0; i < rows; ++i) {
    for (int32_t j = 0; j < columns; ++j) {
      const int32_t node =
          nodes.FindNodeByIp(panel.cells[static_cast<size_t>(PanelItem::CellIndex(i, j))].address);
      if (node >= 0 && IsE700Model(nodes[static_cast<size_t>(node)].model)) return 1;
    }
  }
  return 4;
}

// A BkRect sub-block is read relative to the owner's top-left corner; `discard` is passed on so
// that a thrown-away panel places nothing.
void ReadToolBarBody(LineSource& source, ItemReader& reader, ToolBarSpec& tool_bar,
                     const Rect& owner, bool discard) {
  BlockLines block(source);
  std::string_view line;
  while (block.Next(line)) {
    if (IsBlockStart(line, "BkRect")) {
      ReadSubRect(source, reader, owner.left, owner.top, discard);
    } else if (auto kv = block.KeyLine(line)) {
      auto [key, value] = *kv;
      if (key == "Mode") {
        tool_bar.mode = ReadInt(value);
      } else if (key == "SelClr") {
        tool_bar.selection = ReadColour(value);
      } else if (key == "Size") {
        const auto [button_size, spacing] = ReadSize(value);
        tool_bar.button_size = kToolButtonSize.Hold(button_size);
        tool_bar.spacing = kLength.Hold(spacing);
      } else if (key == "Fix") {
        tool_bar.fixed = ReadFlag(value);
      } else {
        block.PassOver();
      }
    }
  }
}

void WriteToolBarBlock(ItemWriter& writer, const ToolBarSpec& tool_bar, int32_t mode, int32_t slot,
                       const Rect& owner, int32_t& next_layer, int32_t group) {
  // A negative slot means the panel has no tool bar rectangle, so no ToolBar block is written at
  // all.
  if (slot < 0) return;
  BlockWriter& out = writer.out;
  out.Open("ToolBar");
  out.Int("Mode", mode);
  out.Size("Size", tool_bar.button_size, tool_bar.spacing);
  out.Int("Fix", tool_bar.fixed ? 1 : 0);
  out.Colour("SelClr", tool_bar.selection);
  // The rectangle is written as a nested item and advances next_layer.
  WriteSubItem(writer, ItemKind::kRectangle, slot, owner.left, owner.top, next_layer, group);
  out.Close();
}

void ReadPanelBody(LineSource& source, ItemReader& reader, int32_t slot) {
  DesignModel& model = reader.model;
  // A negative slot reads into this copy of the template and throws it away, so the block's lines
  // are still consumed and the reader stays in step.
  PanelItem scratch = model.templates.panel;
  PanelItem& panel = slot >= 0 ? model.panels[static_cast<size_t>(slot)] : scratch;
  const bool discard = slot < 0;
  size_t docks_read = 0;
  BlockLines block(source);
  std::string_view line;
  while (block.Next(line)) {
    if (IsBlockStart(line, "BkRect")) {
      ReadBkRectBody(source, panel.fill);
      ApplyOffsets(reader, panel.fill.layer, panel.fill.group);
      // Sub-blocks after BkRect are placed relative to this rectangle; those read before it use
      // the rectangle the panel held until then.
      panel.rect = panel.fill.rect;
    } else if (IsBlockStart(line, "Dock") || IsBlockStart(line, "AudioArea")) {
      const bool audio = IsBlockStart(line, "AudioArea");
      DockDef extra;
      DockDef* dock = &extra;
      // The audio area always goes to its fixed dock. Other docks fill the slots in order, and any
      // beyond them are read into `extra` and dropped with a report.
      if (audio) {
        dock = &panel.docks[PanelItem::kAudioDock];
      } else if (docks_read < panel.docks.size()) {
        dock = &panel.docks[docks_read];
      } else {
        reader.report.Drop("panel docks beyond nine");
      }
      ++docks_read;
      if (audio) {
        ReadAudioAreaBody(source, *dock, reader.new_uuids, reader.report);
      } else {
        ReadDockBody(source, *dock, reader.report);
      }
    } else if (IsBlockStart(line, "OSD")) {
      ReadOsdBody(source, panel.osd);
    } else if (IsBlockStart(line, "ToolBar")) {
      ReadToolBarBody(source, reader, panel.tool_bar, panel.rect, discard);
    } else if (IsBlockStart(line, "Text") || IsBlockStart(line, "Time")) {
      ReadSubText(line, source, reader, panel.rect.left, panel.rect.top, discard);
    } else if (auto kv = block.KeyLine(line)) {
      auto [key, value] = *kv;
      if (key == "Mode") {
        panel.mode = ReadInt(value);
      } else if (key == "Scale") {
        std::tie(panel.rows, panel.columns) = ReadSize(value);
      } else if (key == "Size") {
        std::tie(panel.wall_width, panel.wall_height) = ReadSize(value);
      } else if (key == "Layer") {
        panel.layer = ReadInt(value);
      } else if (key == "UUID") {
        panel.uuid = ReadInt(value);
      } else if (key == "Clone") {
        panel.clone = ReadInt(value);
      } else if (key == "Group") {
        panel.group = ReadInt(value);
      } else if (key == "OSDShow") {
        panel.osd_shown = ReadFlag(value);
      } else if (key == "NodePos") {
        // "i,j,x,y,widthxheight"; CellOf consumes i and j, and the rest is the cell rectangle.
        if (PanelCell* cell = CellOf(panel, value, reader.report)) cell->rect = ReadPosition(value);
      } else if (key == "NodeIP") {
        if (PanelCell* cell = CellOf(panel, value, reader.report)) {
          // With new UUIDs the cell gets an empty address instead of the file's.
          cell->address = reader.new_uuids ? Ipv4() : ReadAddress(value);
        }
      } else if (!ReadFeatureFlag(key, value, panel) && key != "Stream") {
        // The stream is worked out from the wall's nodes whenever it is written.
        block.PassOver();
      }
    }
  }
  // A discarded panel is neither clamped nor placed on a page.
  if (discard) return;
  // A grid or wall of size 0 would divide by zero wherever cells and docks
  // are laid out.
  const int32_t rows = std::clamp(panel.rows, 1, PanelItem::kMaxRows);
  const int32_t columns = std::clamp(panel.columns, 1, PanelItem::kMaxColumns);
  const int32_t wall_width = kWallSide.Hold(panel.wall_width);
  const int32_t wall_height = kWallSide.Hold(panel.wall_height);
  // One report covers any of the four sizes; all four are clamped either way, so a row count of 0
  // becomes 1.
  if (rows != panel.rows || columns != panel.columns || wall_width != panel.wall_width ||
      wall_height != panel.wall_height) {
    reader.report.Drop("panel grid or wall sizes out of range (clamped)");
  }
  panel.rows = rows;
  panel.columns = columns;
  panel.wall_width = wall_width;
  panel.wall_height = wall_height;
  // The layer and group are shifted by the reader's offsets so that they land past the page's own.
  ApplyOffsets(reader, panel.layer, panel.group);
  PlaceOnPage(reader, ItemKind::kPanel, slot, block.opening_line());
}

int32_t WritePanelBlock(ItemWriter& writer, int32_t slot, int32_t layer_override,
                        int32_t group_override) {
  const DesignModel& model = writer.model;
  const PanelItem& panel = model.panels[static_cast<size_t>(slot)];
  // Overrides replace the stored layer and group when the caller renumbers items.
  const Identity id =
      WrittenIdentity(panel.layer, panel.group, panel.uuid, layer_override, group_override);
  // Clamped only for the cell loops; Scale below still writes the stored counts.
  const int32_t rows = std::clamp(panel.rows, 0, PanelItem::kMaxRows);
  const int32_t columns = std::clamp(panel.columns, 0, PanelItem::kMaxColumns);

  BlockWriter& out = writer.out;
  out.Open("Panel");
  out.Int("Mode", panel.mode);
  out.Size("Scale", panel.rows, panel.columns);
  out.Size("Size", panel.wall_width, panel.wall_height);
  out.Int("Layer", id.layer);
  out.Int("Group", id.group);
  out.Int("UUID", id.uuid);
  out.Int("Clone", panel.clone);
  // Writes one NodePos and one NodeIP line per cell, row by row, both prefixed with "i,j,".
  for (int32_t i = 0; i < rows; ++i) {
    for (int32_t j = 0; j < columns; ++j) {
      const PanelCell& cell = panel.cells[static_cast<size_t>(PanelItem::CellIndex(i, j))];
      out.Text("NodePos", CellPositionValue(i, j, cell.rect));
      std::string value;
      BlockWriter::AppendInt(value, i);
      value += ',';
      BlockWriter::AppendInt(value, j);
      value += ',';
      BlockWriter::AppendAddress(value, cell.address);
      out.Text("NodeIP", value);
    }
  }
  int docks_written = 0;
  // Only the slots before the audio dock are ordinary docks, and empty docks are skipped. Default
  // names count written docks only: if dock 0 is empty and dock 1 is not, dock 1 gets number 1.
  for (size_t d = 0; d < PanelItem::kAudioDock; ++d) {
    const DockDef& dock = panel.docks[d];
    if (dock.positions.empty()) continue;
    ++docks_written;
    out.Open("Dock");
    out.Text("Name",
             dock.name.empty() ? DockNameFor(writer.env.translation, docks_written) : dock.name);
    for (size_t p = 0; p < dock.positions.size(); ++p) {
      if (IsEnclosedByLater(dock, p)) continue;
      std::string value = PositionValue(dock.positions[p].rect) + ",";
      BlockWriter::AppendInt(value, dock.positions[p].value);
      out.Text("DockPos", value);
    }
    out.Close();
  }
  const DockDef& audio = panel.docks[PanelItem::kAudioDock];
  if (!audio.positions.empty()) {
    out.Open("AudioArea");
    for (size_t p = 0; p < audio.positions.size(); ++p) {
      if (IsEnclosedByLater(audio, p)) continue;
      std::string value = PositionValue(audio.positions[p].rect) + ",";
      // The stored 32-bit value is written back as the address it was read from.
      BlockWriter::AppendAddress(value, Ipv4(static_cast<uint32_t>(audio.positions[p].value)));
      out.Text("DockPos", value);
    }
    out.Close();
  }
  for (PanelFeature feature : kFeatureWriteOrder) {
    out.Int(kFeatureKeys[feature], panel.features[feature] ? 1 : 0);
  }
  // Worked out afresh: the nodes of the grid may have changed since.
  out.Int("Stream", PanelStream(panel, writer.env.nodes));
  // The fill shares the panel's layer and group but keeps its own UUID.
  WriteBkRect(out, panel.fill, panel.rect, Identity{id.layer, id.group, panel.fill.uuid});

  // Without a layer override (-1), sub-items keep their own layers. With an override of 5, the
  // caption and tool bar rectangle take 6, 7 and so on.
  int32_t next_layer = layer_override == -1 ? -1 : layer_override + 1;
  // The caption is written only when the page holds one for the panel's group, which CaptionOf
  // signals with a non-negative index.
  const int32_t title = CaptionOf(model, writer.page, panel.group);
  if (title >= 0) {
    WriteSubItem(writer, ItemKind::kText, title, panel.rect.left, panel.rect.top, next_layer,
                 id.group);
  }
  // A caption without text or height is not written, and then not shown:
  // read back, the OSD would otherwise come up with the template's caption.
  const OsdSpec& osd = panel.osd;
  const bool osd_written = panel.osd_shown && osd.rect.Height() != 0 && !osd.text.empty();
  out.Int("OSDShow", osd_written ? 1 : 0);
  if (osd_written) {
    out.Open("OSD");
    // The caption runs across the whole wall.
    out.Position("Pos", Rect{0, osd.rect.top, panel.wall_width, osd.rect.bottom});
    out.Colour("Clr", osd.colour);
    out.Colour("TextClr", osd.text_colour);
    out.Int("TextH", osd.text_height);
    out.Int("StartX", osd.start_x);
    out.Int("Trans", osd.transparent ? 1 : 0);
    out.Int("Float", osd.floating ? 1 : 0);
    out.Int("Cycle", osd.cycle);
    out.Int("RunDir", osd.run_direction);
    out.Text("Font", osd.font);
    out.Text("Text", osd.text);
    out.Close();
  }
  // The tool bar rectangle found for the panel's group, or -1, decides whether the block is
  // written.
  WriteToolBarBlock(writer, panel.tool_bar, panel.tool_bar.mode,
                    ToolBarRectOf(model, writer.page, panel.group), panel.rect, next_layer,
                    id.group);
  out.Close();
  // Returns the layer after the last sub-item so that the caller can continue numbering from
  // there.
  return next_layer;
}

}  // namespace rivo
