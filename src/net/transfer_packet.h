#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace rivo {

// A file moves in numbered datagrams: a header of two 32-bit little-endian
// numbers (the file's packet count, this packet's index from 0) and up to
// 1200 bytes of the file.
inline constexpr size_t kPacketHeaderBytes = 8;
inline constexpr size_t kPacketPayloadBytes = 1200;
inline constexpr size_t kPacketBytes = kPacketHeaderBytes + kPacketPayloadBytes;
// The most packets a download accepts: 24,000,000 bytes.
inline constexpr uint32_t kMaxDownloadPackets = 20000;

inline uint32_t PacketCount(size_t file_bytes) {
  return static_cast<uint32_t>((file_bytes + kPacketPayloadBytes - 1) / kPacketPayloadBytes);
}

// Packet `index` of `file`.
std::string TransferPacket(std::span<const uint8_t> file, uint32_t index);

struct PacketHeader {
  uint32_t total = 0;
  uint32_t index = 0;
};

// The header of a datagram, when it is long enough to be a packet.
std::optional<PacketHeader> ReadPacketHeader(std::span<const uint8_t> datagram);

}  // namespace rivo
