/*
 * Reads and writes the basic item blocks of a project file: fills, commands, texts and clocks,
 * buttons, and the texts, buttons and rectangles nested inside composites. Readers pull rows from
 * the shared LineSource through a BlockLines, pass unknown rows to PassOver, and keep key order
 * free, a repeated key keeping its last value. Sub-item readers take a slot with TakeSlot, read
 * into it or into a scratch copy of the template, shift the rectangle by the composite's origin,
 * apply the reader's offsets and then call PlaceOnPage. Writers emit the same keys through
 * BlockWriter, taking position and identity from the caller rather than from the record.
 */
#include <string>

#include "model/draw_list.h"
#include "model/field_rules.h"
#include "model/item_fields.h"
#include "project/block_parts.h"

namespace rivo {

Identity WrittenIdentity(int32_t layer, int32_t group, int32_t uuid, int32_t layer_override,
                         int32_t group_override) {
  // -1 means no override; e.g. layer 5 with override -1 stays 5, with override 2 becomes 2. The
  // UUID is never overridden.
  return Identity{layer_override != -1 ? layer_override : layer,
                  group_override != -1 ? group_override : group, uuid};
}

void ApplyOffsets(const ItemReader& reader, int32_t& layer, int32_t& group) {
  if (reader.layer_offset != -1) layer = AddClamped(layer, reader.layer_offset);
  // An offset of -1 means none, and a group of -1 (no group) keeps -1 whatever the offset; the
  // sums go through AddClamped.
  if (reader.group_offset != -1 && group != -1) group = AddClamped(group, reader.group_offset);
}

int SkipBlock(LineSource& source) {
  BlockLines block(source);
  int rows = 0;
  std::string_view line;
  while (block.Next(line))
    ++rows;
  return rows;
}

int32_t TakeSlot(ItemReader& reader, ItemKind kind) {
  // A discarding reader takes no slot and reports nothing; the caller reads into scratch.
  if (reader.discard) return -1;
  int32_t slot = FindFreeSlot(reader.model, kind);
  if (slot < 0) {
    // A full pool is reported as a drop and reading goes on.
    reader.report.Drop(std::string(KindName(kind)) + " (pool full)");
    return -1;
  }
  ResetSlot(reader.model, kind, slot);
  return slot;
}

void PlaceOnPage(ItemReader& reader, ItemKind kind, int32_t slot, size_t opening_line) {
  ItemFields fields = FieldsOf(reader.model, kind, slot);
  // When FieldsOf yields nothing, the item is neither owned by the page nor given a UUID.
  if (!fields) return;
  // The page's paint order has no place for an item without a layer: the
  // draw lists leave it out when they are built.
  if (*fields.layer < 0) {
    reader.report.notes.push_back(
        {opening_line, "the " + std::string(KindName(kind)) + " is left out: " +
                           (*fields.layer == -1 ? "it has no Layer" : "its Layer is below 0")});
  }
  // The page owns the item even when its layer is below 0; only the note above tells that it is
  // left out.
  reader.model.pages[static_cast<size_t>(reader.page)].owned.Set(kind, slot, true);
  // Only kinds with a page field record the page; the stored UUID is what reader.uuids.Assign
  // returns for the read one.
  if (fields.page) *fields.page = reader.page;
  *fields.uuid = reader.uuids.Assign(kind, slot, *fields.uuid, reader.new_uuids, reader.report);
}

Rect Offset(const Rect& rect, int32_t dx, int32_t dy) {
  // Each edge is shifted through AddClamped; e.g. (10,20,110,70) moved by (5,-5) becomes
  // (15,15,115,65).
  return Rect{AddClamped(rect.left, dx), AddClamped(rect.top, dy), AddClamped(rect.right, dx),
              AddClamped(rect.bottom, dy)};
}

// ---- BkRect ----

void ReadBkRectBody(LineSource& source, BkRect& fill) {
  BlockLines block(source);
  std::string_view key, value;
  while (block.NextKey(key, value)) {
    if (key == "Mode") {
      fill.mode = ReadInt(value);
    } else if (key == "Pic") {
      fill.picture = std::string(value);
    } else if (key == "Clr") {
      fill.colour = ReadColour(value);
    } else if (key == "Clr2") {
      fill.colour2 = ReadColour(value);
    } else if (key == "EgClr") {
      fill.edge_colour = ReadColour(value);
    } else if (key == "Trans") {
      fill.transparency = ReadInt(value, kPercent);
    } else if (key == "EgWidth") {
      fill.edge_width = ReadInt(value, kLength);
    } else if (key == "Pos") {
      fill.rect = ReadPosition(value);
    } else if (key == "Layer") {
      fill.layer = ReadInt(value);
    } else if (key == "Group") {
      fill.group = ReadInt(value);
    } else if (key == "UUID") {
      fill.uuid = ReadInt(value);
    } else {
      block.PassOver();
    }
  }
  // A picture name is kept only in picture mode; clearing after the loop makes the order of the
  // Mode and Pic rows irrelevant.
  if (fill.mode != kFillPicture) fill.picture.clear();
}

void WriteBkRect(BlockWriter& out, const BkRect& fill, const Rect& position, const Identity& id) {
  out.Open("BkRect");
  // Keys are written in a fixed order of their own; the reader accepts any order.
  out.Int("Mode", fill.mode);
  out.Colour("Clr", fill.colour);
  out.Colour("Clr2", fill.colour2);
  out.Int("EgWidth", fill.edge_width);
  out.Colour("EgClr", fill.edge_colour);
  out.Int("Trans", fill.transparency);
  if (fill.mode == kFillPicture) out.Text("Pic", fill.picture);
  // Position and identity come from the arguments, not from fill.rect or the fill's own layer,
  // group and UUID, so callers can write relative positions and overridden layers.
  out.Position("Pos", position);
  out.Int("Layer", id.layer);
  out.Int("Group", id.group);
  out.Int("UUID", id.uuid);
  out.Close();
}

// ---- Cmd ----

void ReadCmdBody(LineSource& source, CmdSpec& command) {
  BlockLines block(source);
  std::string_view key, value;
  while (block.NextKey(key, value)) {
    if (key == "IP") {
      command.address = ReadAddress(value);
    } else if (key == "Port") {
      command.port = ReadInt(value);
    } else if (key == "Tcp") {
      command.tcp = ReadFlag(value);
    } else if (key == "Hex") {
      command.hex = ReadFlag(value);
    } else if (key == "Time") {
      command.interval = ReadInt(value);
    } else if (key == "IPStr") {
      command.address_text = std::string(value);
    } else if (key == "Key") {
      command.key = std::string(value);
    } else if (key == "Data") {
      command.data = std::string(value);
    } else {
      block.PassOver();
    }
  }
}

void WriteCmd(BlockWriter& out, const CmdSpec& command) {
  out.Open("Cmd");
  out.Address("IP", command.address);
  out.Int("Port", command.port);
  out.Int("Tcp", command.tcp ? 1 : 0);
  out.Int("Hex", command.hex ? 1 : 0);
  out.Int("Time", command.interval);
  out.Text("IPStr", command.address_text);
  out.Text("Key", command.key);
  out.Text("Data", command.data);
  out.Close();
}

// ---- Text and clock ----

namespace {

void ReadTextBody(LineSource& source, TextItem& text) {
  // Reset first so that a block without TextH leaves 0 for ApplyTextHeightRule, not a template
  // value.
  text.text_height = 0;
  BlockLines block(source);
  std::string_view key, value;
  while (block.NextKey(key, value)) {
    if (key == "Align") {
      text.align = ReadInt(value);
    } else if (key == "Angle") {
      text.angle = ReadInt(value);
    } else if (key == "Clr") {
      text.colour = ReadColour(value);
    } else if (key == "Pos") {
      text.rect = ReadPosition(value);
    } else if (key == "Text") {
      text.text = std::string(value);
    } else if (key == "TextH") {
      text.text_height = ReadInt(value, kLength);
    } else if (key == "Font") {
      text.font = std::string(value);
    } else if (key == "Layer") {
      text.layer = ReadInt(value);
    } else if (key == "Group") {
      text.group = ReadInt(value);
    } else if (key == "UUID") {
      text.uuid = ReadInt(value);
    } else {
      block.PassOver();
    }
  }
  ApplyTextHeightRule(text);
}

}  // namespace

void ReadTextBlock(std::string_view opening, LineSource& source, TextItem& text) {
  // A Text opening is read directly; any other opening is taken as a clock.
  if (IsBlockStart(opening, "Text")) {
    ReadTextBody(source, text);
    return;
  }
  // A clock: "Time{", its "Text{" block and a "Type=" line.
  BlockLines block(source);
  std::string_view line;
  while (block.Next(line)) {
    if (IsBlockStart(line, "Text")) {
      // The inner Text block's rows go to ReadTextBody, which reads through its own closing line,
      // so this loop resumes with the clock's remaining rows.
      ReadTextBody(source, text);
    } else if (line.substr(0, 5) == "Type=") {
      // Skips the five characters of "Type=" to read the number.
      text.clock_type = ReadInt(line.substr(5));
    } else {
      block.PassOver();
    }
  }
}

void WriteTextBlock(BlockWriter& out, const TextItem& text, const Rect& position,
                    const Identity& id) {
  // kClockNone means a plain text; any other type wraps the Text block in a Time block, with Type
  // written after the Text block closes.
  const bool clock = text.clock_type != kClockNone;
  if (clock) out.Open("Time");
  out.Open("Text");
  out.Int("Align", text.align);
  out.Int("Angle", text.angle);
  out.Colour("Clr", text.colour);
  out.Text("Font", text.font);
  out.Text("Text", text.text);
  out.Int("TextH", text.text_height);
  out.Position("Pos", position);
  out.Int("Layer", id.layer);
  out.Int("Group", id.group);
  out.Int("UUID", id.uuid);
  out.Close();
  if (clock) {
    out.Int("Type", text.clock_type);
    out.Close();
  }
}

// ---- Button ----

namespace {

void ReadButtonStateBody(LineSource& source, ItemReader& reader, ButtonState& state) {
  BlockLines block(source);
  std::string_view line;
  while (block.Next(line)) {
    if (IsBlockStart(line, "BkRect")) {
      ReadBkRectBody(source, state.fill);
    } else if (IsBlockStart(line, "Text")) {
      ReadTextBlock(line, source, state.text);
      // A button's text belongs to the button and is not free-standing.
      state.text.free_standing = false;
    } else if (IsBlockStart(line, "Cmd")) {
      CmdSpec scratch;
      // Commands past kMaxCommands are still read, into scratch, so their rows are consumed; each
      // one is reported.
      const bool room = state.command_count < kMaxCommands;
      if (!room) reader.report.Drop("button commands beyond 16");
      CmdSpec& command =
          room ? state.commands.Slot(static_cast<size_t>(state.command_count)) : scratch;
      // Cleared before reading so a reused slot keeps no earlier command's fields.
      command = CmdSpec();
      ReadCmdBody(source, command);
      if (room) ++state.command_count;
    } else if (line.substr(0, 5) == "Loop=") {
      state.loop = ReadFlag(line.substr(5));
    } else if (line.substr(0, 3) != "ID=") {
      // The ID line numbers the state, which its place in the button does.
      block.PassOver();
    }
  }
}

}  // namespace

void ReadButtonBody(LineSource& source, ItemReader& reader, ButtonItem& button) {
  // Linked layers come only from the file, never from the template's.
  button.linked_layers.reset();
  button.linked_layer_count = 0;
  int states_read = 0;
  BlockLines block(source);
  std::string_view line;
  while (block.Next(line)) {
    if (IsBlockStart(line, "ButtonState")) {
      ButtonState scratch;
      // Only two states are kept; each later one is reported and read into scratch to consume its
      // rows.
      if (states_read >= 2) reader.report.Drop("button states beyond two");
      ButtonState& state = states_read < 2 ? button.states[states_read] : scratch;
      ++states_read;
      ReadButtonStateBody(source, reader, state);
      continue;
    }
    auto kv = block.KeyLine(line);
    if (!kv) continue;
    auto [key, value] = *kv;
    if (key == "Mode") {
      button.mode = ReadInt(value);
    } else if (key == "Layer") {
      button.layer = ReadInt(value);
    } else if (key == "PageSwitch") {
      button.page_switch = ReadInt(value);
      // A page switch that no page could satisfy is reported and reset to 0.
      if (!IsSwitchablePage(button.page_switch)) {
        reader.report.Drop("page switches to pages that cannot exist");
        button.page_switch = 0;
      }
    } else if (key == "TextEn") {
      button.text_enabled = ReadFlag(value);
    } else if (key == "Default") {
      // Any value other than 1 reads as state 0, so default_state is always 0 or 1.
      button.default_state = ReadInt(value) == 1 ? 1 : 0;
    } else if (key == "Group") {
      button.group = ReadInt(value);
    } else if (key == "UUID") {
      button.uuid = ReadInt(value);
    } else if (key == "Link") {
      button.link = ReadInt(value);
    } else if (key == "LinkLayer") {
      button.linked_layer_count = 0;
      // Layers outside 0 to kMaxDrawEntries - 1 are reported and skipped; e.g. "0,3,-1" sets bits
      // 0 and 3 and reports -1.
      for (int32_t layer : ReadIndexList(value)) {
        if (layer < 0 || layer >= kMaxDrawEntries) {
          reader.report.Drop("linked layers outside the draw list");
          continue;
        }
        button.linked_layers.set(static_cast<size_t>(layer));
        ++button.linked_layer_count;
      }
    } else {
      block.PassOver();
    }
  }
  // Taken after all rows are read; ReadSubButton later shifts it and copies it back into both
  // states.
  button.rect = button.states[0].fill.rect;
}

void WriteButtonBlock(ItemWriter& writer, const ButtonItem& button, const Rect& position,
                      const Identity& id) {
  BlockWriter& out = writer.out;
  out.Open("Button");
  out.Int("Mode", button.mode);
  out.Int("TextEn", button.text_enabled ? 1 : 0);
  out.Int("Layer", id.layer);
  out.Int("Group", id.group);
  out.Int("UUID", id.uuid);
  out.Int("Link", button.link);
  out.Int("Default", button.default_state);
  out.Int("PageSwitch", button.page_switch);
  // Only bits below the page's current draw list size are written; when none of them is set, no
  // LinkLayer row is written.
  const size_t draw_count = writer.model.pages[static_cast<size_t>(writer.page)].draw.size();
  if (button.linked_layer_count > 0) {
    std::string list;
    for (size_t i = 0; i < draw_count; ++i) {
      if (!button.linked_layers[i]) continue;
      if (!list.empty()) list += ',';
      // Indexes go out in increasing order, comma-separated; e.g. bits 0 and 3 give "0,3".
      BlockWriter::AppendInt(list, static_cast<int64_t>(i));
    }
    if (!list.empty()) out.Text("LinkLayer", list);
  }
  // Both states are always written, numbered 0 and 1 by their ID rows.
  for (int s = 0; s < 2; ++s) {
    const ButtonState& state = button.states[s];
    out.Open("ButtonState");
    out.Int("ID", s);
    out.Int("Loop", state.loop ? 1 : 0);
    // Each state's fill takes the button's position, layer and group but keeps its own UUID; the
    // text keeps its own rectangle.
    WriteBkRect(out, state.fill, position, Identity{id.layer, id.group, state.fill.uuid});
    WriteTextBlock(out, state.text, state.text.rect, Identity{id.layer, id.group, state.text.uuid});
    for (int32_t c = 0; c < state.command_count; ++c) {
      WriteCmd(out, state.commands[static_cast<size_t>(c)]);
    }
    out.Close();
  }
  out.Close();
}

// ---- Sub-items of composites ----

int32_t ReadSubText(std::string_view opening, LineSource& source, ItemReader& reader,
                    int32_t origin_x, int32_t origin_y, bool discard) {
  // Taken before the body is read, so PlaceOnPage's note points at the block's opening line.
  const size_t opening_line = source.position();
  const int32_t slot = discard ? -1 : TakeSlot(reader, ItemKind::kText);
  // The template copy gives a discarded or slotless text somewhere to be read into, so its rows
  // are still consumed.
  TextItem scratch = reader.model.templates.text;
  TextItem& text = slot >= 0 ? reader.model.texts[static_cast<size_t>(slot)] : scratch;
  ReadTextBlock(opening, source, text);
  // A text read into scratch ends here: no shift, no offsets, no placement.
  if (slot < 0) return -1;
  // The file's rectangle is relative to the composite's origin; adding the origin gives page
  // coordinates.
  text.rect = Offset(text.rect, origin_x, origin_y);
  text.free_standing = false;
  ApplyOffsets(reader, text.layer, text.group);
  PlaceOnPage(reader, ItemKind::kText, slot, opening_line);
  return slot;
}

int32_t ReadSubButton(LineSource& source, ItemReader& reader, int32_t origin_x, int32_t origin_y,
                      bool discard) {
  const size_t opening_line = source.position();
  const int32_t slot = discard ? -1 : TakeSlot(reader, ItemKind::kButton);
  ButtonItem scratch = reader.model.templates.button;
  ButtonItem& button = slot >= 0 ? reader.model.buttons[static_cast<size_t>(slot)] : scratch;
  ReadButtonBody(source, reader, button);
  if (slot < 0) return -1;
  button.rect = Offset(button.rect, origin_x, origin_y);
  // Every state's fill follows the shifted button rectangle, so button and states agree after
  // reading.
  for (ButtonState& state : button.states)
    state.fill.rect = button.rect;
  ApplyOffsets(reader, button.layer, button.group);
  PlaceOnPage(reader, ItemKind::kButton, slot, opening_line);
  return slot;
}

int32_t ReadSubRect(LineSource& source, ItemReader& reader, int32_t origin_x, int32_t origin_y,
                    bool discard) {
  const size_t opening_line = source.position();
  const int32_t slot = discard ? -1 : TakeSlot(reader, ItemKind::kRectangle);
  RectItem scratch = reader.model.templates.rect;
  RectItem& rect = slot >= 0 ? reader.model.rects[static_cast<size_t>(slot)] : scratch;
  ReadBkRectBody(source, rect.fill);
  if (slot < 0) return -1;
  rect.fill.rect = Offset(rect.fill.rect, origin_x, origin_y);
  // The item's rectangle mirrors its fill's.
  rect.rect = rect.fill.rect;
  ApplyOffsets(reader, rect.fill.layer, rect.fill.group);
  PlaceOnPage(reader, ItemKind::kRectangle, slot, opening_line);
  return slot;
}

void WriteSubItem(ItemWriter& writer, ItemKind kind, int32_t slot, int32_t origin_x,
                  int32_t origin_y, int32_t& next_layer, int32_t group) {
  // Each (kind, slot) is written once per writer; a later request for the same sub-item, from any
  // composite, writes nothing.
  if (!writer.written_sub_items.insert({kind, slot}).second) return;
  const DesignModel& model = writer.model;
  const bool overridden = next_layer != -1;
  // With an override, layers are numbered one after another from next_layer, which the caller sees
  // advance; e.g. 7 gives this item 7 and leaves 8. Without one, the layer is the item's draw
  // position on the page.
  const int32_t layer = overridden ? next_layer++ : DrawIndexOf(model, writer.page, kind, slot);
  ConstItemFields fields = FieldsOf(model, kind, slot);
  // A sub-item FieldsOf cannot describe writes nothing but stays marked as written.
  if (!fields) return;
  const Identity id{layer, group, fields.uuid};
  // Subtracting the origin undoes the reader's shift, giving composite-relative coordinates.
  const Rect relative = Offset(*fields.rect, -origin_x, -origin_y);
  const auto s = static_cast<size_t>(slot);
  if (kind == ItemKind::kText) {
    WriteTextBlock(writer.out, model.texts[s], relative, id);
  } else if (kind == ItemKind::kButton) {
    WriteButtonBlock(writer, model.buttons[s], relative, id);
  } else if (kind == ItemKind::kRectangle) {
    WriteBkRect(writer.out, model.rects[s].fill, relative, id);
  }
}

}  // namespace rivo
