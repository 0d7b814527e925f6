/*
 * Reads and writes the item blocks of a design page. ReadItemBlock picks a reader by the opening
 * line. Each reader takes a slot from its kind's pool. When no slot is free it reads into a copy
 * of the kind's template instead, so the block's lines are still used up and then thrown away. A
 * kept item is placed on the page at the line where its block began; rectangles, texts and buttons
 * first get the reader's layer and group offsets. WriteItem does the reverse by kind, building
 * each block's identity from the item's layer, group and UUID and the overrides. UuidRegistry
 * gathers the design's UUIDs so that Assign hands out unique ones.
 */
#include <string>

#include "model/item_fields.h"
#include "project/block_parts.h"

namespace rivo {

// Sums the counts of every kind of dropped record; notes and pictures are not counted.
int ReadReport::Total() const {
  int total = 0;
  for (const auto& [what, count] : dropped)
    total += count;
  return total;
}

void ReportBeyondDrawList(ReadReport& report, int32_t count) {
  // Only a positive count makes an entry, so a page that fit its draw list adds no zero-valued key
  // to `dropped`.
  if (count > 0) report.Drop("items beyond a page's 1025 draw entries", count);
}

// Scans every slot of every kind's pool, whether or not a page owns the item, and keeps each UUID
// other than -1, which marks none.
UuidRegistry::UuidRegistry(const DesignModel& model) {
  for (ItemKind kind : kItemKinds) {
    for (int32_t slot = 0; slot < PoolCapacity(kind); ++slot) {
      int32_t uuid = FieldsOf(model, kind, slot).uuid;
      if (uuid != -1) used_.insert(uuid);
    }
  }
}

int32_t UuidRegistry::Assign(ItemKind kind, int32_t slot, int32_t read_uuid, bool new_uuids,
                             ReadReport& report) {
  int32_t uuid = read_uuid;
  // A UUID is chosen anew when new ones are asked for, when the file gave -1, or when the read one
  // is already held. Only the last case counts as a duplicate: reading 12 while 12 is held, with
  // new_uuids false, reports one renewed UUID and takes a free one.
  if (new_uuids || uuid == -1 || used_.count(uuid)) {
    if (!new_uuids && uuid != -1) report.Drop("duplicate UUIDs (renewed)");
    // Kept UUIDs of other items may hold the slot's own one.
    uuid = FreeUuid(kind, slot, [this](int32_t held) { return used_.count(held) > 0; });
  }
  // Recording the UUID now means a later item read with the same UUID is renewed rather than
  // sharing it.
  used_.insert(uuid);
  return uuid;
}

namespace {

// A rectangle in one of its three forms: a fill alone, or wrapped as a
// search box or a picture box.
void ReadRectangle(std::string_view opening, LineSource& source, ItemReader& reader) {
  // The position is taken before the body is read, so PlaceOnPage gets where the block began, not
  // where it ended.
  const size_t opening_line = source.position();
  const int32_t slot = TakeSlot(reader, ItemKind::kRectangle);
  RectItem scratch = reader.model.templates.rect;
  // A negative slot means no room: the body is read into `scratch` so the source moves past the
  // block, and the early return below drops it.
  RectItem& rect = slot >= 0 ? reader.model.rects[static_cast<size_t>(slot)] : scratch;
  // A bare BkRect opening is itself the fill. SearchBox and PictureBox wrap a nested BkRect with
  // LinkUUID, IP and Port keys, and the block passes over any other line.
  if (IsBlockStart(opening, "BkRect")) {
    ReadBkRectBody(source, rect.fill);
  } else {
    BlockLines block(source);
    std::string_view line;
    while (block.Next(line)) {
      if (IsBlockStart(line, "BkRect")) {
        ReadBkRectBody(source, rect.fill);
      } else if (line.substr(0, 9) == "LinkUUID=") {
        rect.link_uuid = ReadInt(line.substr(9));
      } else if (line.substr(0, 3) == "IP=") {
        rect.picture_box_address = ReadAddress(line.substr(3));
      } else if (line.substr(0, 5) == "Port=") {
        rect.picture_box_port = ReadInt(line.substr(5));
      } else {
        block.PassOver();
      }
    }
  }
  if (slot < 0) return;
  // The item's rectangle is copied from the fill's, because the writer hands rect.rect back to
  // WriteBkRect.
  rect.rect = rect.fill.rect;
  ApplyOffsets(reader, rect.fill.layer, rect.fill.group);
  PlaceOnPage(reader, ItemKind::kRectangle, slot, opening_line);
}

void ReadText(std::string_view opening, LineSource& source, ItemReader& reader) {
  const size_t opening_line = source.position();
  const int32_t slot = TakeSlot(reader, ItemKind::kText);
  TextItem scratch = reader.model.templates.text;
  TextItem& text = slot >= 0 ? reader.model.texts[static_cast<size_t>(slot)] : scratch;
  ReadTextBlock(opening, source, text);
  if (slot < 0) return;
  ApplyOffsets(reader, text.layer, text.group);
  PlaceOnPage(reader, ItemKind::kText, slot, opening_line);
}

void ReadButton(LineSource& source, ItemReader& reader) {
  const size_t opening_line = source.position();
  const int32_t slot = TakeSlot(reader, ItemKind::kButton);
  ButtonItem scratch = reader.model.templates.button;
  ButtonItem& button = slot >= 0 ? reader.model.buttons[static_cast<size_t>(slot)] : scratch;
  ReadButtonBody(source, reader, button);
  if (slot < 0) return;
  ApplyOffsets(reader, button.layer, button.group);
  PlaceOnPage(reader, ItemKind::kButton, slot, opening_line);
}

// Previews and lists share this reader: same slot-or-scratch pattern, but no layer or group
// offsets are applied.
template <class Item, class ReadBody>
void ReadSimpleItem(ItemKind kind, std::vector<Item>& pool, const Item& item_template,
                    LineSource& source, ItemReader& reader, ReadBody read_body) {
  const size_t opening_line = source.position();
  const int32_t slot = TakeSlot(reader, kind);
  Item scratch = item_template;
  Item& item = slot >= 0 ? pool[static_cast<size_t>(slot)] : scratch;
  read_body(source, reader, item);
  if (slot < 0) return;
  PlaceOnPage(reader, kind, slot, opening_line);
}

void WriteRectangle(ItemWriter& writer, const RectItem& rect, const Identity& id) {
  BlockWriter& out = writer.out;
  // At most one wrapper is written. A link UUID other than -1 makes a search box and wins, so with
  // link 5 and port 80 neither the address nor the port is written. Otherwise a nonzero port makes
  // a picture box, and with neither the fill stands alone.
  if (rect.link_uuid != -1) {
    out.Open("SearchBox");
    out.Int("LinkUUID", rect.link_uuid);
  } else if (rect.picture_box_port != 0) {
    out.Open("PictureBox");
    out.Address("IP", rect.picture_box_address);
    out.Int("Port", rect.picture_box_port);
  }
  WriteBkRect(out, rect.fill, rect.rect, id);
  // Same test as the opening, so a wrapper is closed only when one was opened.
  if (rect.link_uuid != -1 || rect.picture_box_port != 0) out.Close();
}

}  // namespace

bool ReadItemBlock(std::string_view opening, LineSource& source, ItemReader& reader) {
  DesignModel& model = reader.model;
  // "Time" opens a text item, and "Listen" opens a kGetBack control. Sliders, panels and matrices
  // take their slot here and pass it to their body readers.
  if (IsBlockStart(opening, "BkRect") || IsBlockStart(opening, "SearchBox") ||
      IsBlockStart(opening, "PictureBox")) {
    ReadRectangle(opening, source, reader);
  } else if (IsBlockStart(opening, "Text") || IsBlockStart(opening, "Time")) {
    ReadText(opening, source, reader);
  } else if (IsBlockStart(opening, "Button")) {
    ReadButton(source, reader);
  } else if (IsBlockStart(opening, "Slider")) {
    ReadControlBody(ItemKind::kSlider, source, reader, TakeSlot(reader, ItemKind::kSlider));
  } else if (IsBlockStart(opening, "Listen")) {
    ReadControlBody(ItemKind::kGetBack, source, reader, TakeSlot(reader, ItemKind::kGetBack));
  } else if (IsBlockStart(opening, "Preview")) {
    ReadSimpleItem(ItemKind::kSignal, model.signals, model.templates.signal, source, reader,
                   ReadPreviewBody);
  } else if (IsBlockStart(opening, "List")) {
    ReadSimpleItem(ItemKind::kList, model.lists, model.templates.list, source, reader,
                   ReadListBody);
  } else if (IsBlockStart(opening, "Panel")) {
    ReadPanelBody(source, reader, TakeSlot(reader, ItemKind::kPanel));
  } else if (IsBlockStart(opening, "Matrix")) {
    ReadMatrixBody(source, reader, TakeSlot(reader, ItemKind::kMatrix));
  } else {
    // Lets the caller deal with a line that opens no item block.
    return false;
  }
  return true;
}

int32_t WriteItem(ItemWriter& writer, ItemKind kind, int32_t slot, int32_t layer_override,
                  int32_t group_override) {
  const DesignModel& model = writer.model;
  const auto s = static_cast<size_t>(slot);
  // The layer after the override, returned by the single-block kinds: an override of 7 returns 8,
  // and -1 stays -1.
  const int32_t next = layer_override == -1 ? -1 : layer_override + 1;
  switch (kind) {
    case ItemKind::kRectangle: {
      const RectItem& rect = model.rects[s];
      WriteRectangle(writer, rect,
                     WrittenIdentity(rect.fill.layer, rect.fill.group, rect.fill.uuid,
                                     layer_override, group_override));
      return next;
    }
    case ItemKind::kText: {
      const TextItem& text = model.texts[s];
      WriteTextBlock(
          writer.out, text, text.rect,
          WrittenIdentity(text.layer, text.group, text.uuid, layer_override, group_override));
      return next;
    }
    case ItemKind::kButton: {
      const ButtonItem& button = model.buttons[s];
      WriteButtonBlock(
          writer, button, button.rect,
          WrittenIdentity(button.layer, button.group, button.uuid, layer_override, group_override));
      return next;
    }
    case ItemKind::kSignal: {
      const PreviewItem& item = model.signals[s];
      WritePreviewBlock(
          writer, item,
          WrittenIdentity(item.layer, item.group, item.uuid, layer_override, group_override));
      return next;
    }
    case ItemKind::kList: {
      const ListItem& item = model.lists[s];
      WriteListBlock(
          writer, item,
          WrittenIdentity(item.layer, item.group, item.uuid, layer_override, group_override));
      return next;
    }
    // Controls, panels and matrices work out their own next layer.
    case ItemKind::kSlider:
    case ItemKind::kGetBack:
      return WriteControlBlock(writer, kind, slot, layer_override, group_override);
    case ItemKind::kPanel:
      return WritePanelBlock(writer, slot, layer_override, group_override);
    case ItemKind::kMatrix:
      return WriteMatrixBlock(writer, slot, layer_override, group_override);
    case ItemKind::kNone:
      break;
  }
  // kNone writes nothing and returns the override unchanged.
  return layer_override;
}

}  // namespace rivo
