/*
 * Builds the sections of the project file that the panels read and the design never reads back:
 * the smooth-switch flag, the relayed-camera and RTSP blocks, one panel-link block per linking
 * button, and the picture list. Each block writer walks the model once and writes through the
 * BlockWriter it is given, opening and closing its own block. The caller therefore only chooses
 * the order of blocks in the file. The panel-link writer parses each command's text into panel
 * rectangles and clips them to their walls. The picture list keeps only names whose files exist in
 * the data folder.
 */
#include "project/derived_sections.h"

#include <algorithm>
#include <cstdio>

#include "model/shown_pictures.h"
#include "platform/file_names.h"
#include "platform/named_files.h"
#include "platform/text_file.h"

namespace rivo {

std::string SmoothSwitchLine(const DesignModel& model) {
  // Any list that switches pages turns smooth switching off, whatever the buttons do.
  const bool list_switches = std::any_of(model.lists.begin(), model.lists.end(),
                                         [](const ListItem& list) { return list.page_switch; });
  if (list_switches) return "SmoothSwitch=0";
  // Smooth switching works while the buttons switch to fewer pages than exist.
  std::string seen;
  // `seen` holds two hex digits per distinct target, so the limit counts targets twice. With 4
  // pages the limit is 6, and a third distinct target page turns smoothing off. With one page or
  // none the limit is 0, so the first switching button turns it off.
  const size_t limit = 2 * static_cast<size_t>(std::max(model.page_count - 1, 0));
  for (const ButtonItem& button : model.buttons) {
    // A page switch of 0 means no switch and counts for nothing; with no switching button the
    // answer stays 1.
    if (button.page_switch == 0) continue;
    char hex[16];
    std::snprintf(hex, sizeof(hex), "%02X", static_cast<unsigned>(button.page_switch));
    if (seen.find(hex) == std::string::npos) seen += hex;
    if (seen.size() >= limit) return "SmoothSwitch=0";
  }
  return "SmoothSwitch=1";
}

void WriteTransmitNodesBlock(BlockWriter& out, const DesignModel& model, const NodeTable& nodes) {
  out.Open("TransmitNodes");
  for (const InputNode& input : model.inputs) {
    if (input.relay_address.IsZero()) continue;
    // A relay address that matches no node gives -1 here, and the line then writes 0 camera slots
    // instead of indexing the table.
    const int32_t relay = nodes.FindNodeByIp(input.relay_address);
    std::string line;
    BlockWriter::AppendInt(line, relay >= 0 ? nodes[static_cast<size_t>(relay)].camera_slots : 0);
    line += ',';
    BlockWriter::AppendAddress(line, input.address);
    // After the slots come the input address with "-0" appended, the two streams passed through
    // FieldText with ",", and the relay address.
    line += "-0,";
    line += FieldText(input.main_stream, ",");
    line += ',';
    line += FieldText(input.sub_stream, ",");
    line += ',';
    BlockWriter::AppendAddress(line, input.relay_address);
    out.Line(line);
  }
  out.Close();
}

namespace {

// The stream pair as the panels read it: two addresses joined by ",". A pair
// made of the input's own streams is written from them, each cleaned as in
// the "InNodes" line, so that the pair reads back the same.
std::string PairText(const InputNode& input) {
  // For example, main "a" and sub "b" with pair "a,b" is rebuilt from the FieldText forms of the
  // streams, while a pair "c,d" is written untouched.
  if (input.stream_pair != input.main_stream + "," + input.sub_stream) return input.stream_pair;
  return FieldText(input.main_stream, ",") + "," + FieldText(input.sub_stream, ",");
}

}  // namespace

void WriteRtspBlock(BlockWriter& out, const DesignModel& model) {
  out.Open("RTSP");
  for (const InputNode& input : model.inputs) {
    if (input.main_stream.compare(0, 7, "rtsp://") != 0) continue;
    std::string line;
    BlockWriter::AppendAddress(line, input.address);
    line += ',';
    line += PairText(input);
    out.Line(line);
  }
  out.Close();
}

namespace {

// The wall of the panel in use with this UUID, or null.
const PanelItem* PanelWithUuid(const DesignModel& model, int32_t uuid) {
  for (const PanelItem& panel : model.panels) {
    // The -1 check keeps panels without a UUID from matching a part that names -1.
    if (panel.uuid != -1 && panel.uuid == uuid) return &panel;
  }
  return nullptr;
}

// The line of one panel-link command, or nothing when the command is no
// panel link (fewer than two parts naming panels in use).
std::optional<std::string> PanelLinkLine(const DesignModel& model, const std::string& data) {
  // A command that does not start with exactly this text is no link, and its button may then get
  // no block at all.
  if (data.compare(0, 16, "{InlinePanelLink") != 0) return std::nullopt;
  std::string text;
  for (size_t i = 0; i < data.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(data[i]);
    // The byte pairs A3 BB and A3 AC become ';' and ',' before splitting, and every ASCII space is
    // dropped, so "1, 2" reads as "1,2".
    if (c == 0xA3 && i + 1 < data.size()) {
      const unsigned char next = static_cast<unsigned char>(data[i + 1]);
      if (next == 0xBB || next == 0xAC) {  // full-width ";" and ","
        text += next == 0xBB ? ';' : ',';
        ++i;
        continue;
      }
    }
    if (c != ' ') text += data[i];
  }
  const size_t semicolon = text.find(';');
  // The panel parts follow the first ';' and run to the first '}' or to the end of the text.
  if (semicolon == std::string::npos) return std::nullopt;
  std::string_view body(text);
  body.remove_prefix(semicolon + 1);
  body = body.substr(0, body.find('}'));

  struct Part {
    const PanelItem* panel;
    int32_t uuid, x, y, width, height;
  };
  std::vector<Part> parts;
  while (true) {
    const size_t bar = body.find('|');
    std::vector<int32_t> numbers = ReadIndexList(body.substr(0, bar));
    // Each part is read as uuid,x,y,width,height: missing numbers become 0 and extra ones are cut
    // off. A part whose uuid names no panel is left out before counting.
    numbers.resize(5, 0);
    if (const PanelItem* panel = PanelWithUuid(model, numbers[0])) {
      parts.push_back({panel, numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]});
    }
    if (bar == std::string_view::npos) break;
    body.remove_prefix(bar + 1);
  }
  // The two-part minimum is checked before clipping. A link whose parts all fall off their walls
  // therefore still counts, and it yields an empty line.
  if (parts.size() < 2) return std::nullopt;
  std::string line;
  for (const Part& part : parts) {
    // Each rectangle is clipped to its wall in 64-bit arithmetic so that x+width cannot overflow.
    // For example, x=-10, y=5, 100x50 on an 80x40 wall gives left 0, top 5, right 80, bottom 40,
    // written as "uuid,0,5,80x35". A part left with no area is skipped.
    const int64_t left = std::max<int64_t>(part.x, 0);
    const int64_t top = std::max<int64_t>(part.y, 0);
    const int64_t right = std::min<int64_t>(int64_t{part.x} + part.width, part.panel->wall_width);
    const int64_t bottom =
        std::min<int64_t>(int64_t{part.y} + part.height, part.panel->wall_height);
    if (right <= left || bottom <= top) continue;
    line += '|';
    BlockWriter::AppendInt(line, part.uuid);
    line += ',';
    BlockWriter::AppendInt(line, left);
    line += ',';
    BlockWriter::AppendInt(line, top);
    line += ',';
    BlockWriter::AppendInt(line, right - left);
    line += 'x';
    BlockWriter::AppendInt(line, bottom - top);
  }
  // Parts are joined by '|', and the leading bar is cut off.
  return line.empty() ? std::string() : line.substr(1);
}

}  // namespace

void WritePanelLinkBlocks(BlockWriter& out, const DesignModel& model) {
  for (const ButtonItem& button : model.buttons) {
    // A button without a UUID gets no block, because the block's ID line is that UUID.
    if (button.uuid == -1) continue;
    std::vector<std::string> lines;
    bool any_link = false;
    const ButtonState& state = button.states[0];
    // Only the stored commands of state 0 are read.
    for (size_t c = 0; c < state.commands.stored(); ++c) {
      if (auto line = PanelLinkLine(model, state.commands[c].data)) {
        any_link = true;
        if (!line->empty()) lines.push_back(std::move(*line));
      }
    }
    // A button with a link but no surviving rectangle still gets a block, holding only its ID.
    if (!any_link) continue;
    out.Open("PanelLink");
    out.Int("ID", button.uuid);
    for (const std::string& line : lines)
      out.Line(line);
    out.Close();
  }
}

std::vector<std::string> DesignPictureNames(const DesignModel& model) {
  std::vector<std::string> names;
  for (const ShownPicture& picture : ShownPictures(model)) {
    // A seat's background goes to its seat alone, never in the container.
    if (picture.shower.kind == PictureShower::Kind::kKvmSeat) continue;
    // The first occurrence wins, so names keep the order ShownPictures gives.
    if (std::find(names.begin(), names.end(), picture.name) == names.end())
      names.push_back(picture.name);
  }
  return names;
}

std::string BuildPictureList(const DesignModel& model, const std::string& data_folder,
                             const CodePage& code_page) {
  // The list starts with '|' and every name is followed by one, so searching for "|name" finds a
  // name already collected.
  std::string list = "|";
  auto collect = [&](const std::string& name) {
    if (list.find("|" + name) != std::string::npos) return;
    // A name with no path in the code page, or whose file is missing, is left out of the list.
    const std::optional<std::string> path = NamedFilePath(data_folder, name, code_page);
    if (!path || !FileExists(*path)) return;
    list += name;
    list += '|';
  };
  for (const std::string& name : DesignPictureNames(model))
    collect(name);
  // The tool-bar pictures come after the design's pictures and pass the same existence and
  // duplicate checks.
  for (const char* name :
       {"main_menu_exit.png", "main_menu_min.png", "main_menu_user.png", "toolbar_clear.png",
        "toolbar_cutline.png", "toolbar_preset.png", "toolbar_publish.png", "toolbar_refresh.png",
        "toolbar_scene.png", "toolbar_subtitle.png"}) {
    collect(name);
  }
  return list;
}

}  // namespace rivo
