#pragma once

// Pieces shared by the item block readers and writers of project/.

#include <cstdint>
#include <string>

#include "model/basic_items.h"
#include "project/item_io.h"

namespace rivo {

// Layer, group and UUID as one item writes them.
struct Identity {
  int32_t layer = -1;
  int32_t group = -1;
  int32_t uuid = -1;
};

// The identity an item is written with: its own layer and group unless an
// override (not -1) replaces them.
Identity WrittenIdentity(int32_t layer, int32_t group, int32_t uuid, int32_t layer_override,
                         int32_t group_override);

// Adds the reader's offsets: the layer offset to the layer, the group offset
// to a group that is not -1.
void ApplyOffsets(const ItemReader& reader, int32_t& layer, int32_t& group);

// Skips the rest of a block of rows whose opening line was read, line by
// line up to its closing line: a row that happens to end in "{" opens
// nothing. Returns the number of rows skipped.
int SkipBlock(LineSource& source);

// A free slot of `kind` reset from its template, or -1 when the reader
// discards or the pool is full (reported); the caller then reads into a
// scratch record.
int32_t TakeSlot(ItemReader& reader, ItemKind kind);

// Puts a read item on the reader's page: ownership, page field and UUID.
// An item without a layer is noted against its block's opening line.
void PlaceOnPage(ItemReader& reader, ItemKind kind, int32_t slot, size_t opening_line);

// The fill record.
void ReadBkRectBody(LineSource& source, BkRect& fill);
void WriteBkRect(BlockWriter& out, const BkRect& fill, const Rect& position, const Identity& id);

// The command record.
void ReadCmdBody(LineSource& source, CmdSpec& command);
void WriteCmd(BlockWriter& out, const CmdSpec& command);

// A text ("Text{" body), or a clock ("Time{" body holding a Text block and a
// "Type=" line). The text height rule is applied after reading.
void ReadTextBlock(std::string_view opening, LineSource& source, TextItem& text);
void WriteTextBlock(BlockWriter& out, const TextItem& text, const Rect& position,
                    const Identity& id);

// The button block; its rectangle is taken from state 0's fill. Each state
// writes its first `command_count` commands.
void ReadButtonBody(LineSource& source, ItemReader& reader, ButtonItem& button);
void WriteButtonBlock(ItemWriter& writer, const ButtonItem& button, const Rect& position,
                      const Identity& id);

// Sub-items of composites: a text, button or rectangle read inside the
// composite's block into a free slot on the same page, its rectangle made
// absolute by adding `origin`. Returns the slot or -1.
int32_t ReadSubText(std::string_view opening, LineSource& source, ItemReader& reader,
                    int32_t origin_x, int32_t origin_y, bool discard);
int32_t ReadSubButton(LineSource& source, ItemReader& reader, int32_t origin_x, int32_t origin_y,
                      bool discard);
int32_t ReadSubRect(LineSource& source, ItemReader& reader, int32_t origin_x, int32_t origin_y,
                    bool discard);

// Writes sub-item `slot` of `kind` of a composite whose top-left corner is
// `origin`: its rectangle relative to the origin; its layer the next
// override number when `next_layer` is not -1 (which then advances), else
// its draw position; its group `group`. Nothing when another composite of
// the group has written it already.
void WriteSubItem(ItemWriter& writer, ItemKind kind, int32_t slot, int32_t origin_x,
                  int32_t origin_y, int32_t& next_layer, int32_t group);

// The rectangle moved by (dx, dy).
Rect Offset(const Rect& rect, int32_t dx, int32_t dy);

// The "ToolBar" block of a panel or matrix: its settings, and its fill as a
// rectangle sub-item placed relative to the owner's rectangle.
void ReadToolBarBody(LineSource& source, ItemReader& reader, ToolBarSpec& tool_bar,
                     const Rect& owner, bool discard);
// Writes it, when the owner's group holds the tool-bar rectangle `slot`,
// with the mode `mode` (a matrix always writes 4).
void WriteToolBarBlock(ItemWriter& writer, const ToolBarSpec& tool_bar, int32_t mode, int32_t slot,
                       const Rect& owner, int32_t& next_layer, int32_t group);

// The stream a panel's screens are played from: 1 when a screen of its grid
// is an E700 node, else 4.
int32_t PanelStream(const PanelItem& panel, const NodeTable& nodes);

// "i,j,x,y,wxh" of a cell and "x,y,wxh" of a dock position, as written.
std::string CellPositionValue(int32_t i, int32_t j, const Rect& rect);
std::string PositionValue(const Rect& rect);

// Whether position `index` of a dock lies entirely inside a later position
// of the same dock (it is then not written).
bool IsEnclosedByLater(const DockDef& dock, size_t index);

// Composite blocks, each reading the body after its opening line.
void ReadControlBody(ItemKind kind, LineSource& source, ItemReader& reader, int32_t slot);
int32_t WriteControlBlock(ItemWriter& writer, ItemKind kind, int32_t slot, int32_t layer_override,
                          int32_t group_override);
void ReadPreviewBody(LineSource& source, ItemReader& reader, PreviewItem& item);
void WritePreviewBlock(ItemWriter& writer, const PreviewItem& item, const Identity& id);
void ReadListBody(LineSource& source, ItemReader& reader, ListItem& item);
void WriteListBlock(ItemWriter& writer, const ListItem& item, const Identity& id);
void ReadPanelBody(LineSource& source, ItemReader& reader, int32_t slot);
int32_t WritePanelBlock(ItemWriter& writer, int32_t slot, int32_t layer_override,
                        int32_t group_override);
void ReadMatrixBody(LineSource& source, ItemReader& reader, int32_t slot);
int32_t WriteMatrixBlock(ItemWriter& writer, int32_t slot, int32_t layer_override,
                         int32_t group_override);

}  // namespace rivo
