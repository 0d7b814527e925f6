#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace rivo {

// Services of the nodes, each on its own UDP port.
inline constexpr uint16_t kNodeControlPort = 41234;    // brace and JSON commands, transfers
inline constexpr uint16_t kKvmServicePort = 41236;     // "hotkey&", "relation&"
inline constexpr uint16_t kScreenAppsPort = 41237;     // on-screen applications
inline constexpr uint16_t kEncoderConfigPort = 12345;  // stream multicast settings
inline constexpr uint16_t kEncoderMarksPort = 12346;   // "{ClearMark;255}", "{EndMark;255}"
inline constexpr uint16_t kEncoderSearchPort = 3701;   // "FIND_NODE_MULTICAST"
inline constexpr uint16_t kEncoderBroadcastPort = 11;  // "FIND_NODE_UNI"

// Ports the designer itself listens on, at the bind address.
inline constexpr uint16_t kTransferPort = 5006;   // upload data and acknowledgements
inline constexpr uint16_t kDownloadPort = 41236;  // packets of a download

// Groups.
inline constexpr Ipv4 kNodeGroup = Ipv4::FromOctets(224, 168, 1, 1);  // discovery, notices
inline constexpr Ipv4 kTransferGroup = Ipv4::FromOctets(224, 168, 1, 3);
inline constexpr Ipv4 kEncoderSearchGroup = Ipv4::FromOctets(239, 255, 255, 250);
inline constexpr Ipv4 kBroadcast = Ipv4::AllOnes();

}  // namespace rivo
