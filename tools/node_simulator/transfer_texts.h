#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace rivo::sim {

// A file travels in packets: u32 little-endian total, u32 little-endian
// index, then up to 1200 bytes of the file from index * 1200 on.
inline constexpr size_t kPacketHeader = 8;
inline constexpr size_t kPacketPayload = 1200;
inline constexpr uint32_t kMaxPackets = 20000;  // the designer's download buffer

struct PacketHeader {
  uint32_t total = 0;
  uint32_t index = 0;
};

// The header of a transfer packet; nothing for a datagram outside 8..1208 bytes.
std::optional<PacketHeader> ReadPacketHeader(std::span<const uint8_t> datagram);
std::string MakePacket(uint32_t total, uint32_t index, std::string_view payload);
uint32_t PacketCount(size_t file_size);

// "{UploadFile;0;NAME;224.168.1.3,5006,1208;A.B.C.D,5006}"
struct UploadRequest {
  std::string name;
  Ipv4 ack_to;
  uint16_t ack_port = 0;
};
std::optional<UploadRequest> ParseUploadRequest(std::string_view text);

// "{UploadFile;0;NAME;0}" when the file was stored, ";1}" when refused.
std::string UploadAck(std::string_view name, bool stored);

// "{DownloadFile;0;NAME;A.B.C.D,PORT,1208,500}", or with ";3,7,12" before
// the brace to ask again for the packets listed.
struct DownloadRequest {
  std::string name;
  Ipv4 to;
  uint16_t port = 0;
  bool resend = false;
  std::vector<uint32_t> indices;  // with `resend`
};
std::optional<DownloadRequest> ParseDownloadRequest(std::string_view text);

}  // namespace rivo::sim
