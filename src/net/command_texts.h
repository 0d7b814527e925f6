#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/design_model.h"
#include "platform/geometry.h"

namespace rivo {

// Every text the designer sends to the nodes, and the command texts it stores
// in design items for the panels to send at run time. The nodes compare these
// texts byte for byte, so each one is kept exactly as the node software
// expects it, misspellings included ("setVencMuticast", "cmd_frome").

// --- Discovery ---------------------------------------------------------------

inline constexpr std::string_view kGetNodes = "{GetNodes}";
inline constexpr std::string_view kFindNodeUni = "FIND_NODE_UNI";
inline constexpr std::string_view kFindNodeMulticast = "FIND_NODE_MULTICAST";

// --- Snapshots, on-screen display, screen identification ---------------------

inline constexpr std::string_view kSnapOff =
    R"({"Type":"Snap","Function":"setSnap","Value":{"enable":false}})";
inline constexpr std::string_view kSnapPause =
    R"({"Type":"Snap","Function":"setSnap","Value":{"pause":true}})";
inline constexpr std::string_view kSnapResume =
    R"({"Type":"Snap","Function":"setSnap","Value":{"pause":false}})";
inline constexpr std::string_view kKvmOsdOn =
    R"({"Type":"System","Function":"setAdvancedConfig","Value":{"en_kvm_osd":true}})";
inline constexpr std::string_view kKvmOsdOff =
    R"({"Type":"System","Function":"setAdvancedConfig","Value":{"en_kvm_osd":false}})";
// 77 and 78 bytes.
inline constexpr std::string_view kLightenOn =
    R"({"Type":"System","Function":"setBasicConfig","Value":{"lighten_screen":true}})";
inline constexpr std::string_view kLightenOff =
    R"({"Type":"System","Function":"setBasicConfig","Value":{"lighten_screen":false}})";

// --- Reset before publishing -------------------------------------------------

inline constexpr std::string_view kLeaveVideoWall = "{SetVideoWall;-1;0,0;0,0,1920,1080}";
inline constexpr std::string_view kVencAudioOff =
    R"({"Type":"System","Function":"setVencMuticast","Value":{"name":"audio","mcast_enable":0}})";

// To port 41234 of every node, each text to all nodes before the next text.
inline constexpr std::array<std::string_view, 10> kResetTexts = {
    kLeaveVideoWall,    "{SetWindows;-1}",  "{SetAudios;-1}", "{DeleteFiles}", "{SaveClientInfo}",
    "{SubtitleOsd;-1}", "{SetTransmit;-1}", kSnapPause,       kVencAudioOff,   kKvmOsdOff};
// To port 41237: ends the node's on-screen applications.
inline constexpr std::array<std::string_view, 4> kScreenAppsQuitWords = {"PREVIEWQUIT", "OSDQUIT",
                                                                         "KVMQUIT", "DRAGQUIT:S"};
// To port 41236: ends the KVM seat service and empties its lists.
inline constexpr std::array<std::string_view, 5> kKvmServiceResetTexts = {
    "PREVIEWQUIT", "OSDQUIT", "KVMQUIT", "hotkey&", "relation&"};

// --- Roles and layouts -------------------------------------------------------

inline constexpr std::string_view kMatrixOutputVideoWall = "{SetVideoWall;101;0,0;0,0,1920,1080}";
inline constexpr std::string_view kKvmVideoWallUhd = "{SetVideoWall;100;3840,2160;0,0,3840,2160}";
inline constexpr std::string_view kKvmVideoWallFullHd =
    "{SetVideoWall;100;1920,1080;0,0,1920,1080}";
inline constexpr std::string_view kBaseMapPicture =
    R"({"Type":"System","Function":"setBaseMap","Value":{"model":"picture",)"
    R"("picture_path":"kvm_bk.jpg","picture_size":[0,0,1920,1080],)"
    R"("picture_crop":[0,0,1920,1080]}})";

// "{SetVideoWall;id;wall width,height;left,top,width,height}" for one cell.
std::string SetVideoWall(int32_t wall_id, Size wall, const Rect& cell);

// "{SetVideoWall;100;...}": 3840 x 2160 or 1920 x 1080.
enum class KvmOutput { kFullHd, kUhd };
std::string_view KvmVideoWall(KvmOutput output);

// The pure-colour base map of a KVM seat, "#RRGGBB".
std::string BaseMapColour(Colour colour);

// "relation&" and, per occupied cell of the seat row by row,
// "column,row,address", joined by "#". Empty when no cell is occupied: such a
// seat gets no seat commands.
std::string RelationList(const KvmDef& kvm);

// "hotkey&" and the switch hotkeys of the inputs that belong to a signal
// group (members first, then the cells of the group's multi-inputs), in group
// order, each input once, empty hotkeys left out, joined by "#".
std::string HotkeyList(const DesignModel& model);

// --- Publishing results ------------------------------------------------------

inline constexpr std::string_view kUploaded = "{Uploaded}";
// Tells a KVM seat's on-screen applications (port 41237) to reload; no braces.
inline constexpr std::string_view kUploadFileNotice = "UploadFile";

// --- File transfer -----------------------------------------------------------

// Announces a file to a node, which then expects it on the transfer group.
std::string UploadRequest(std::string_view remote_name, Ipv4 bind);
// Asks a node for one of its files, to be sent to the bind address.
std::string DownloadRequest(std::string_view name, Ipv4 bind);
// Asks again for the packets still missing. The indices are split over as
// many texts as needed so that each fits kMaxCommandBytes; every index
// appears exactly once. No texts when nothing is missing.
inline constexpr size_t kMaxCommandBytes = 1400;
std::vector<std::string> DownloadReRequests(std::string_view name, Ipv4 bind,
                                            std::span<const int32_t> missing);

// --- Panels that clone other panels ------------------------------------------

// One cell of the cloned panel and the tile it fills on the cloning panel.
struct CloneTile {
  Ipv4 node;  // the source cell's node
  Rect tile;  // on the cloning panel's wall
};
// "{SetWindows;uuid;node,udp://224.168.c.d:port,left,top,width,height...}".
std::string CloneWindows(int32_t cloning_uuid, std::span<const CloneTile> tiles);

struct H264Snapshot {
  uint16_t server_port = 0;
  int32_t frame_rate = 60;
  int32_t picture_width = 0;
  int32_t picture_height = 0;
  int32_t crop_width = 0;
  int32_t crop_height = 0;
  int32_t quality = 0;
};
// The cell node's snapshot to its own group 224.168.c.d.
std::string H264SnapshotToGroup(Ipv4 cell_node, const H264Snapshot& snapshot);
// The cell node's snapshot to the one node that shows it.
std::string H264SnapshotToNode(Ipv4 receiver, const H264Snapshot& snapshot);

// --- Camera multiviews -------------------------------------------------------

struct RelayedCamera {
  Ipv4 address;
  std::string main_source;  // the camera's own streams
  std::string sub_source;
  std::string main_url;  // where the relay multicasts them
  std::string sub_url;
  Rect window;  // the camera's place in the relay's multiview
};
// "{SetWindows;set;address,sub url,left,top,width,height...}".
std::string CameraWindows(int32_t window_set, std::span<const RelayedCamera> cameras);
// "{SetTransmit;set;main source,main url;sub source,sub url...}".
std::string CameraTransmit(int32_t window_set, std::span<const RelayedCamera> cameras);
// The multiview's MJPEG snapshot; group and port are texts taken from an
// input's snapshot address.
std::string MjpegSnapshot(std::string_view server_ip, std::string_view server_port, Size size);

// --- Stream multicast --------------------------------------------------------

enum class Multicast { kOff, kOn };

// Encoder channel streams (port 12345); `name` is "main" or "sub0".
std::string SetMulticast(int32_t channel, std::string_view name, std::string_view group,
                         std::string_view port);
// "hdmi<channel>" audio of an encoder channel.
std::string SetAuMulticastHdmi(int32_t channel, std::string_view group, std::string_view port);
// Analogue audio: "3.5mm" for channel 0, "3.5mm1" for the other channels.
std::string SetAuMulticastAnalogue(int32_t channel, std::string_view group, std::string_view port);
std::string SetSnapMulticast(int32_t channel, std::string_view group, std::string_view port);

// Forms tagged "kolu" that make an encoder use its own settings (channel 0).
std::string TaggedSetMulticast(std::string_view name, Multicast state);
std::string TaggedSetSnapMulticast(Multicast state);
std::string TaggedSetAuMulticast(std::string_view audio_name, Multicast state);
inline constexpr std::array<std::string_view, 6> kEncoderAudioNames = {"hdmi0", "hdmi1", "hdmi2",
                                                                       "hdmi3", "3.5mm", "3.5mm1"};

// Port 12346, in this order.
inline constexpr std::string_view kClearMark = "{ClearMark;255}";
inline constexpr std::string_view kEndMark = "{EndMark;255}";

// Streams of a node that also sends (port 41234); `name` is "main", "sub0"
// or "audio".
std::string VencMulticast(std::string_view name, std::string_view group, std::string_view port);
std::string VencSnapMulticast(std::string_view group, std::string_view port);
// `name` is "main", "sub0", "audio" or "snap".
std::string VencMulticastOff(std::string_view name);

// --- Command texts stored in design items ------------------------------------

// A slider's audio mix weight; "$data" is replaced by the panel.
std::string SetAoMixWeight(int32_t channel);
inline constexpr std::string_view kSetAoMixWeightNoChannel = "{SetAoMixWeight;-1:$data}";
inline constexpr std::string_view kSaveAoMixWeight = "{SaveAoMixWeight}";
// An audio level meter: the node's level data group and the port
// 60000 + the node's index in the node table.
std::string GetAoData(Ipv4 node, int32_t node_index);
inline constexpr std::string_view kGetAoDataValue = "{GetAoData;&value}";
inline constexpr std::string_view kInlineSwitchPagePrevious = "{InlineSwitchPage;-1}";
inline constexpr std::string_view kInlineSwitchPageNext = "{InlineSwitchPage;1}";

// Matrix templates; "$X_..." name the chosen output line, "$Y_..." the
// chosen input line.
inline constexpr std::string_view kMatrixCommandAddress = "$X_IP";
inline constexpr std::string_view kMatrixNoCommandAddress = "127.0.0.1";
inline constexpr std::string_view kMatrixAudioConnect = "{SetAudios;$X_CD1;0|$Y_CD1}";
inline constexpr std::string_view kMatrixAudioClear = "{SetAudios;$X_CD1}";
inline constexpr std::string_view kMatrixVideoConnect = "{SetWindows;$X_CD1;$Y_IP,$Y_CD1,$X_CD2}";
inline constexpr std::string_view kMatrixVideoClear = "{SetWindows;$X_CD1}";

}  // namespace rivo
