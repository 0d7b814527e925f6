/*
 * Reads and writes a matrix item's block: its rectangle, its sub-button and tool bar blocks, the
 * YList and XList blocks of input and output lines, and its keys. ReadMatrixBody fills a matrix
 * slot, or a throwaway copy of the template when the slot is negative, and clamps its sizes before
 * the item is placed on the page. WriteMatrixBlock writes the same keys back, with each line
 * written as an address, an optional channel and ';'-separated texts. It then writes the rectangle
 * and the sub-items, and returns the layer the caller goes on with.
 */
#include <algorithm>
#include <array>
#include <string>
#include <tuple>

#include "model/composite.h"
#include "model/draw_list.h"
#include "project/block_parts.h"

namespace rivo {
namespace {

// "address[-channel];text1;...;text5".
void ReadMatrixLine(std::string_view value, MatrixLine& line) {
  // Resetting first means that a channel or text the value does not give keeps its default. For
  // "A-3;x;y" the address comes from "A", the channel is 3, the first two texts are "x" and "y",
  // and the rest stay as reset.
  line = MatrixLine();
  size_t at = value.find(';');
  std::string_view head = value.substr(0, at);
  std::string_view address = head;
  // Only the part before the first ';' is searched for a dash, so a dash inside a text never
  // splits off a channel.
  size_t dash = head.find('-');
  if (dash != std::string_view::npos) {
    address = head.substr(0, dash);
    line.channel = ReadInt(head.substr(dash + 1));
  }
  line.address = ReadAddress(address);
  // Each ';' fills the next text in order, and the loop stops at the first text with no ';' before
  // it. Fields beyond the last text are ignored. The last field runs to the end of the value,
  // because substr with npos takes the rest.
  for (std::string& text : line.texts) {
    if (at == std::string_view::npos) break;
    value.remove_prefix(at + 1);
    at = value.find(';');
    text = std::string(value.substr(0, at));
  }
}

template <size_t N>
void ReadMatrixLines(LineSource& source, std::array<MatrixLine, N>& lines, bool skip,
                     ReadReport& report) {
  size_t count = 0;
  BlockLines block(source);
  std::string_view line;
  while (block.Next(line)) {
    // With skip set, every line is still taken from the block so the source stays in step, but
    // nothing is stored.
    if (skip) continue;
    // Lines past the array's N are reported and dropped, and the lines before them keep their
    // places.
    if (count >= N) {
      report.Drop("matrix lines beyond the matrix");
      continue;
    }
    ReadMatrixLine(line, lines[count++]);
  }
}

// Writes the texts from index first onward, each after a ';', which matches the order in which
// ReadMatrixLine reads them back.
void AppendTexts(std::string& out, const MatrixLine& line, size_t first) {
  for (size_t t = first; t < line.texts.size(); ++t) {
    out += ';';
    out += FieldText(line.texts[t], ";");
  }
}

}  // namespace

void ReadMatrixBody(LineSource& source, ItemReader& reader, int32_t slot) {
  DesignModel& model = reader.model;
  // A copy of the template takes the lines when slot is negative. The block is still read through
  // in step, and the design is left unchanged.
  MatrixItem scratch = model.templates.matrix;
  MatrixItem& matrix = slot >= 0 ? model.matrices[static_cast<size_t>(slot)] : scratch;
  const bool discard = slot < 0;
  BlockLines block(source);
  std::string_view line;
  while (block.Next(line)) {
    if (IsBlockStart(line, "BkRect")) {
      // The matrix rectangle is taken from its fill after the fill's layer and group are offset.
      // The Button and ToolBar branches use matrix.rect, so they see this position only when
      // BkRect comes earlier in the block.
      ReadBkRectBody(source, matrix.fill);
      ApplyOffsets(reader, matrix.fill.layer, matrix.fill.group);
      matrix.rect = matrix.fill.rect;
    } else if (IsBlockStart(line, "Button")) {
      ReadSubButton(source, reader, matrix.rect.left, matrix.rect.top, discard);
    } else if (IsBlockStart(line, "ToolBar")) {
      ReadToolBarBody(source, reader, matrix.tool_bar, matrix.rect, discard);
    } else if (IsBlockStart(line, "YList")) {
      ReadMatrixLines(source, matrix.inputs, reader.new_uuids, reader.report);
    } else if (IsBlockStart(line, "XList")) {
      ReadMatrixLines(source, matrix.outputs, reader.new_uuids, reader.report);
    } else if (auto kv = block.KeyLine(line)) {
      auto [key, value] = *kv;
      if (key == "Scale") {
        std::tie(matrix.input_count, matrix.output_count) = ReadSize(value);
      } else if (key == "Mode") {
        matrix.mode = ReadInt(value);
      } else if (key == "TextH") {
        matrix.text_height = ReadInt(value, kLength);
      } else if (key == "TextClr") {
        matrix.text_colour = ReadColour(value);
      } else if (key == "EgClr") {
        matrix.edge_colour = ReadColour(value);
      } else if (key == "SpaceX") {
        matrix.spacing_x = ReadInt(value, kLength);
      } else if (key == "SpaceY") {
        matrix.spacing_y = ReadInt(value, kLength);
      } else if (key == "EgWidth") {
        matrix.edge_width = ReadInt(value, kLength);
      } else if (key == "FullLine") {
        matrix.full_line = ReadFlag(value);
      } else if (key == "ToolBarEn") {
        matrix.tool_bar_enabled = ReadFlag(value);
      } else if (key == "SceneEn") {
        matrix.scene_enabled = ReadFlag(value);
      } else if (key == "Layer") {
        matrix.layer = ReadInt(value);
      } else if (key == "Group") {
        matrix.group = ReadInt(value);
      } else if (key == "UUID") {
        matrix.uuid = ReadInt(value);
      } else {
        // Unknown keys are passed over, so they do not end the read.
        block.PassOver();
      }
    }
  }
  if (discard) return;
  // A matrix without lines would divide by zero wherever its cells are laid out.
  const int32_t inputs = std::clamp(matrix.input_count, 1, MatrixItem::kMaxInputs);
  const int32_t outputs = std::clamp(matrix.output_count, 1, MatrixItem::kMaxOutputs);
  // For example, a Scale with 0 inputs becomes 1 and is reported. Counts within range pass
  // unchanged, and nothing is reported for them.
  if (inputs != matrix.input_count || outputs != matrix.output_count) {
    reader.report.Drop("matrix sizes out of range (clamped)");
  }
  matrix.input_count = inputs;
  matrix.output_count = outputs;
  // The matrix's own layer and group are offset only for a kept matrix, which is then placed on
  // the page using the block's opening line.
  ApplyOffsets(reader, matrix.layer, matrix.group);
  PlaceOnPage(reader, ItemKind::kMatrix, slot, block.opening_line());
}

int32_t WriteMatrixBlock(ItemWriter& writer, int32_t slot, int32_t layer_override,
                         int32_t group_override) {
  const DesignModel& model = writer.model;
  const MatrixItem& matrix = model.matrices[static_cast<size_t>(slot)];
  const Identity id =
      WrittenIdentity(matrix.layer, matrix.group, matrix.uuid, layer_override, group_override);
  BlockWriter& out = writer.out;
  out.Open("Matrix");
  // Scale is written with the stored counts. The loops below clamp those counts to 0 .. max so
  // they never index past the line arrays.
  out.Size("Scale", matrix.input_count, matrix.output_count);
  out.Open("YList");
  const int32_t inputs = std::clamp(matrix.input_count, 0, MatrixItem::kMaxInputs);
  for (int32_t l = 0; l < inputs; ++l) {
    const MatrixLine& line = matrix.inputs[static_cast<size_t>(l)];
    std::string text;
    BlockWriter::AppendAddress(text, line.address);
    // When the address and channel name a known input, the line carries the channel, and its
    // second text is replaced by that input's main stream. Otherwise the texts are written as
    // stored and no channel is written.
    const int32_t input = FindInput(model, line.address, line.channel);
    if (input >= 0) {
      text += '-';
      BlockWriter::AppendInt(text, line.channel);
      text += ';';
      text += FieldText(line.texts[0], ";");
      text += ';';
      text += FieldText(model.inputs[static_cast<size_t>(input)].main_stream, ";");
      AppendTexts(text, line, 2);
    } else {
      AppendTexts(text, line, 0);
    }
    out.Line(text);
  }
  out.Close();
  out.Open("XList");
  const int32_t outputs = std::clamp(matrix.output_count, 0, MatrixItem::kMaxOutputs);
  for (int32_t l = 0; l < outputs; ++l) {
    std::string text;
    BlockWriter::AppendAddress(text, matrix.outputs[static_cast<size_t>(l)].address);
    AppendTexts(text, matrix.outputs[static_cast<size_t>(l)], 0);
    out.Line(text);
  }
  out.Close();
  out.Int("Mode", matrix.mode);
  out.Int("TextH", matrix.text_height);
  out.Colour("TextClr", matrix.text_colour);
  out.Int("SpaceX", matrix.spacing_x);
  out.Int("SpaceY", matrix.spacing_y);
  out.Int("EgWidth", matrix.edge_width);
  out.Colour("EgClr", matrix.edge_colour);
  out.Int("FullLine", matrix.full_line ? 1 : 0);
  out.Int("ToolBarEn", matrix.tool_bar_enabled ? 1 : 0);
  out.Int("SceneEn", matrix.scene_enabled ? 1 : 0);
  out.Int("Layer", id.layer);
  out.Int("Group", id.group);
  out.Int("UUID", id.uuid);
  // The fill is written with the matrix's written layer and group, but it keeps its own UUID.
  WriteBkRect(out, matrix.fill, matrix.rect, Identity{id.layer, id.group, matrix.fill.uuid});

  // Sub-items go one layer above the override, and they stay at -1 when there is no override. For
  // example, an override of 3 gives the button and tool bar layer 4, and 4 is returned.
  int32_t next_layer = layer_override == -1 ? -1 : layer_override + 1;
  const int32_t button = CellButtonOf(model, writer.page, matrix.group);
  // The cell button is written at the matrix's top-left corner, and only when one is found for
  // this page and group.
  if (button >= 0) {
    WriteSubItem(writer, ItemKind::kButton, button, matrix.rect.left, matrix.rect.top, next_layer,
                 id.group);
  }
  WriteToolBarBlock(writer, matrix.tool_bar, 4, ToolBarRectOf(model, writer.page, matrix.group),
                    matrix.rect, next_layer, id.group);
  out.Close();
  return next_layer;
}

}  // namespace rivo
