/*
 * Builds the command texts sent to nodes by appending fixed literals and decimal numbers in a
 * fixed order, one function per command. The anonymous helpers hold the pieces several texts
 * share: the two last octets of an address, the "#"-joined seat lists, the transfer endpoint, the
 * H264 snapshot body, rectangle fields, the System JSON prefix and the multicast group and port.
 * Every function returns a new string and keeps no state, so they can be called in any order. Text
 * parameters are pasted in unquoted and unescaped, so callers must pass them in the form the node
 * expects.
 */
#include "net/command_texts.h"

#include <algorithm>
#include <vector>

#include "model/stream_port.h"
#include "net/net_addresses.h"

namespace rivo {

namespace {

// Texts are built by appending, so no field can be cut short.
void Append(std::string& out, int64_t value) {
  // Every value is widened to int64_t and printed in decimal, a negative one with its sign: -1
  // gives "-1".
  out += std::to_string(value);
}

// The two last octets, "c.d".
std::string LastOctets(Ipv4 address) {
  // Octets 2 and 3 joined by a dot; for octets 5 and 17 this gives "5.17", which callers append to
  // "224.168." or "224.169.".
  return std::to_string(address.Octet(2)) + "." + std::to_string(address.Octet(3));
}

// The lists of the KVM seat service begin "name&" and join their entries
// with "#"; the node expects no "#" right after the "&".
std::string JoinSeatList(std::string_view head, const std::vector<std::string>& entries) {
  std::string out(head);
  for (size_t i = 0; i < entries.size(); ++i) {
    // The separator goes only between entries, so the head is followed directly by the first
    // entry, and an empty list gives the head alone.
    if (i > 0) out += '#';
    out += entries[i];
  }
  return out;
}

std::string TransferEndpoint(Ipv4 bind) {
  std::string out = bind.ToText();
  out += ',';
  Append(out, kDownloadPort);
  // Appended after the bind address and download port as a fixed literal, giving
  // "address,port,1208,500".
  out += ",1208,500";
  return out;
}

// Always enables an H264 snapshot with gop "50"; server_port is a uint16_t but goes through
// Append, so it prints as a number, not a character.
std::string H264SnapshotText(std::string_view server_ip, const H264Snapshot& s) {
  std::string out =
      R"({"Type":"Snap","Function":"setSnap","Value":{"enable":true,"type":"H264","gop":"50",)";
  out += R"("server_ip":")";
  out += server_ip;
  out += R"(","server_port":)";
  Append(out, s.server_port);
  out += R"(,"frame_rate":)";
  Append(out, s.frame_rate);
  out += R"(,"snap_pic_width":)";
  Append(out, s.picture_width);
  out += R"(,"snap_pic_height":)";
  Append(out, s.picture_height);
  out += R"(,"snap_crop_width":)";
  Append(out, s.crop_width);
  out += R"(,"snap_crop_height":)";
  Append(out, s.crop_height);
  out += R"(,"snap_pic_quality":)";
  Append(out, s.quality);
  out += "}}";
  return out;
}

void AppendRect(std::string& out, const Rect& rect) {
  for (int64_t value :
       {int64_t{rect.left}, int64_t{rect.top}, int64_t{rect.Width()}, int64_t{rect.Height()}}) {
    // Each field is preceded by a comma, so the rectangle follows the previous field with no
    // trailing comma; width and height come from Width() and Height(), not from right and bottom.
    out += ',';
    Append(out, value);
  }
}

// Opens the Function string; every user appends the function name and the closing quote.
constexpr std::string_view kSystem = R"({"Type":"System","Function":")";

std::string GroupAndPort(std::string_view group, std::string_view port) {
  std::string out = R"("mcast_ip":")";
  out += group;
  out += R"(","mcast_port":)";
  out += port;
  return out;
}

std::string EnableValue(Multicast state) {
  // Any state other than kOn gives 0.
  return state == Multicast::kOn ? R"("mcast_enable":1)" : R"("mcast_enable":0)";
}

}  // namespace

// For wall 7 of 3840 x 2160 and a cell at 1920,0 of 1920 x 1080, this gives
// "{SetVideoWall;7;3840,2160;1920,0,1920,1080}".
std::string SetVideoWall(int32_t wall_id, Size wall, const Rect& cell) {
  std::string out = "{SetVideoWall;";
  Append(out, wall_id);
  out += ';';
  Append(out, wall.width);
  out += ',';
  Append(out, wall.height);
  out += ';';
  Append(out, cell.left);
  out += ',';
  Append(out, cell.top);
  out += ',';
  Append(out, cell.Width());
  out += ',';
  Append(out, cell.Height());
  out += '}';
  return out;
}

std::string_view KvmVideoWall(KvmOutput output) {
  return output == KvmOutput::kUhd ? kKvmVideoWallUhd : kKvmVideoWallFullHd;
}

std::string BaseMapColour(Colour colour) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out =
      std::string(kSystem) + R"(setBaseMap","Value":{"model":"pure","background_colour":"#)";
  // Each part is written as two uppercase hex digits from its high and low nibble: 200 gives 200
  // >> 4 = 12, so 'C', and 200 & 0xF = 8, so "C8".
  for (uint32_t part : {RedOf(colour), GreenOf(colour), BlueOf(colour)}) {
    out += kHex[part >> 4];
    out += kHex[part & 0xF];
  }
  out += R"("}})";
  return out;
}

std::string RelationList(const KvmDef& kvm) {
  // Clamping keeps a negative or oversized count from reading beyond the seat's cells; negative
  // counts list nothing.
  const int rows = std::clamp(kvm.rows, 0, KvmDef::kMaxRows);
  const int columns = std::clamp(kvm.columns, 0, KvmDef::kMaxColumns);
  std::vector<std::string> cells;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const Ipv4 node = kvm.Screen(r, c);
      if (node.IsZero()) continue;
      // The column comes before the row: a screen at row 1, column 2 gives "2,1,address".
      cells.push_back(std::to_string(c) + "," + std::to_string(r) + "," + node.ToText());
    }
  }
  // Unlike HotkeyList, an empty seat returns an empty string rather than the bare head.
  if (cells.empty()) return {};
  return JoinSeatList("relation&", cells);
}

std::string HotkeyList(const DesignModel& model) {
  std::vector<bool> listed(model.inputs.size(), false);
  std::vector<std::string> hotkeys;
  auto add = [&](const InputRef& ref) {
    const int32_t index = FindInput(model, ref.address, ref.channel);
    // `listed` is indexed by input, so an input reached from several groups, or twice in one, is
    // handled only once, and an unknown input is skipped.
    if (index < 0 || listed[static_cast<size_t>(index)]) return;
    listed[static_cast<size_t>(index)] = true;
    const std::string& hotkey = model.inputs[static_cast<size_t>(index)].hotkey;
    // An empty hotkey still marks the input as listed, but it adds no entry; with no hotkeys at
    // all the result is "hotkey&" alone.
    if (!hotkey.empty()) hotkeys.push_back(hotkey);
  };
  for (const SignalGroup& group : model.signal_groups) ForEachGroupInput(model, group, add);
  return JoinSeatList("hotkey&", hotkeys);
}

std::string UploadRequest(std::string_view remote_name, Ipv4 bind) {
  std::string out = "{UploadFile;0;";
  out += remote_name;
  // The group, the ports and the trailing 1208 are literals here, not taken from the port
  // constants used elsewhere.
  out += ";224.168.1.3,5006,1208;";
  out += bind.ToText();
  out += ",5006}";
  return out;
}

std::string DownloadRequest(std::string_view name, Ipv4 bind) {
  std::string out = "{DownloadFile;0;";
  out += name;
  out += ';';
  out += TransferEndpoint(bind);
  out += '}';
  return out;
}

std::vector<std::string> DownloadReRequests(std::string_view name, Ipv4 bind,
                                            std::span<const int32_t> missing) {
  std::string head = "{DownloadFile;0;";
  head += name;
  head += ';';
  head += TransferEndpoint(bind);
  head += ';';
  std::vector<std::string> texts;
  std::string text;
  for (int32_t index : missing) {
    const std::string number = std::to_string(index);
    const bool first = text.empty();
    // The closing brace must still fit after this index. A text always takes
    // at least one index, even under a name too long to leave room for it.
    if (!first && text.size() + 1 + number.size() + 1 > kMaxCommandBytes) {
      // The full text is closed and the index starts a new one, which repeats the head.
      texts.push_back(text + '}');
      text.clear();
    }
    if (text.empty()) {
      text = head + number;
    } else {
      text += ',';
      text += number;
    }
  }
  // The last text is closed only if any index opened it, so an empty `missing` gives no texts.
  if (!text.empty()) texts.push_back(text + '}');
  return texts;
}

std::string CloneWindows(int32_t cloning_uuid, std::span<const CloneTile> tiles) {
  std::string out = "{SetWindows;";
  Append(out, cloning_uuid);
  for (const CloneTile& tile : tiles) {
    out += ';';
    out += tile.node.ToText();
    // Each tile's stream is read from the source node's own group 224.168.c.d, on the port
    // CellSnapshotPort gives for that node.
    out += ",udp://224.168.";
    out += LastOctets(tile.node);
    out += ':';
    Append(out, CellSnapshotPort(tile.node));
    AppendRect(out, tile.tile);
  }
  out += '}';
  return out;
}

std::string H264SnapshotToGroup(Ipv4 cell_node, const H264Snapshot& snapshot) {
  return H264SnapshotText("224.168." + LastOctets(cell_node), snapshot);
}

std::string H264SnapshotToNode(Ipv4 receiver, const H264Snapshot& snapshot) {
  return H264SnapshotText(receiver.ToText(), snapshot);
}

std::string CameraWindows(int32_t window_set, std::span<const RelayedCamera> cameras) {
  std::string out = "{SetWindows;";
  Append(out, window_set);
  for (const RelayedCamera& camera : cameras) {
    out += ';';
    out += camera.address.ToText();
    out += ',';
    out += camera.sub_url;
    AppendRect(out, camera.window);
  }
  out += '}';
  return out;
}

std::string CameraTransmit(int32_t window_set, std::span<const RelayedCamera> cameras) {
  std::string out = "{SetTransmit;";
  Append(out, window_set);
  for (const RelayedCamera& camera : cameras) {
    out += ';';
    // Each camera adds two ";"-separated fields, main then sub, where CameraWindows adds one per
    // camera.
    out += camera.main_source;
    out += ',';
    out += camera.main_url;
    out += ';';
    out += camera.sub_source;
    out += ',';
    out += camera.sub_url;
  }
  out += '}';
  return out;
}

std::string MjpegSnapshot(std::string_view server_ip, std::string_view server_port, Size size) {
  // The frame rate is fixed at 20; server_port is inserted unquoted, so it must be bare digits for
  // the JSON to read as a number.
  std::string out = R"({"Type":"Snap","Function":"setSnap","Value":{"enable":true,"type":"MJPEG",)"
                    R"("frame_rate":20,"server_ip":")";
  out += server_ip;
  out += R"(","server_port":)";
  out += server_port;
  out += R"(,"snap_pic_width":)";
  Append(out, size.width);
  out += R"(,"snap_pic_height":)";
  Append(out, size.height);
  out += R"(,"snap_crop_width":)";
  Append(out, size.width);
  // The crop is the whole picture: crop width and height repeat the picture size.
  out += R"(,"snap_crop_height":)";
  Append(out, size.height);
  out += R"(,"snap_packet_interval":0}})";
  return out;
}

std::string SetMulticast(int32_t channel, std::string_view name, std::string_view group,
                         std::string_view port) {
  std::string out = std::string(kSystem) + R"(setMulticast","Value":{"channel":"chn)";
  Append(out, channel);
  out += R"(","name":")";
  out += name;
  out += R"(","mcast_enable":1,)";
  out += GroupAndPort(group, port);
  out += "}}";
  return out;
}

std::string SetAuMulticastHdmi(int32_t channel, std::string_view group, std::string_view port) {
  std::string out = std::string(kSystem) + R"(setAuMulticast","Value":{"name":"hdmi)";
  Append(out, channel);
  out += R"(","mcast_enable":1,)";
  out += GroupAndPort(group, port);
  out += "}}";
  return out;
}

std::string SetAuMulticastAnalogue(int32_t channel, std::string_view group, std::string_view port) {
  std::string out = std::string(kSystem) + R"(setAuMulticast","Value":{"name":")";
  // Any channel other than 0, a negative one included, gives "3.5mm1".
  out += channel == 0 ? "3.5mm" : "3.5mm1";
  out += R"(","mcast_enable":1,)";
  out += GroupAndPort(group, port);
  out += "}}";
  return out;
}

std::string SetSnapMulticast(int32_t channel, std::string_view group, std::string_view port) {
  std::string out = std::string(kSystem) + R"(setSnapMulticast","Value":{"channel":"chn)";
  Append(out, channel);
  out += R"(","mcast_enable":1,)";
  out += GroupAndPort(group, port);
  // The frequency follows the group and port, and the two braces close Value and the outer object.
  out += R"(,"mcast_freq":20}})";
  return out;
}

std::string TaggedSetMulticast(std::string_view name, Multicast state) {
  std::string out = std::string(kSystem) +
                    R"(setMulticast","Value":{"channel":"chn0","cmd_frome":"kolu","name":")";
  out += name;
  out += R"(",)";
  out += EnableValue(state);
  out += "}}";
  return out;
}

std::string TaggedSetSnapMulticast(Multicast state) {
  std::string out =
      std::string(kSystem) + R"(setSnapMulticast","Value":{"channel":"chn0","cmd_frome":"kolu",)";
  out += EnableValue(state);
  out += "}}";
  return out;
}

std::string TaggedSetAuMulticast(std::string_view audio_name, Multicast state) {
  std::string out =
      std::string(kSystem) + R"(setAuMulticast","Value":{"cmd_frome":"kolu","name":")";
  out += audio_name;
  out += R"(",)";
  out += EnableValue(state);
  out += "}}";
  return out;
}

std::string VencMulticast(std::string_view name, std::string_view group, std::string_view port) {
  std::string out = std::string(kSystem) + R"(setVencMuticast","Value":{"name":")";
  out += name;
  out += R"(","mcast_enable":1,)";
  out += GroupAndPort(group, port);
  out += "}}";
  return out;
}

std::string VencSnapMulticast(std::string_view group, std::string_view port) {
  std::string out =
      std::string(kSystem) + R"(setVencMuticast","Value":{"name":"snap","mcast_enable":1,)";
  out += GroupAndPort(group, port);
  out += R"(,"mcast_freq":20}})";
  return out;
}

std::string VencMulticastOff(std::string_view name) {
  std::string out = std::string(kSystem) + R"(setVencMuticast","Value":{"name":")";
  out += name;
  out += R"(","mcast_enable":0}})";
  return out;
}

std::string SetAoMixWeight(int32_t channel) {
  std::string out = "{SetAoMixWeight;";
  Append(out, channel);
  // "$data" stays literal for the panel to replace: channel 2 gives "{SetAoMixWeight;2:$data}".
  out += ":$data}";
  return out;
}

std::string GetAoData(Ipv4 node, int32_t node_index) {
  std::string out = "{GetAoData;100;224.169.";
  out += LastOctets(node);
  out += ',';
  // The addition is done in 64 bits so a large index cannot overflow; node index 3 gives port
  // 60003.
  Append(out, int64_t{60000} + node_index);
  out += '}';
  return out;
}

}  // namespace rivo
