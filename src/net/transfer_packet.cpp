/*
 * Builds file packets and reads their headers, writing and reading both header numbers as
 * little-endian 32-bit values.
 */
#include "net/transfer_packet.h"

#include <algorithm>

namespace rivo {
namespace {

void PutU32(std::string& out, uint32_t value) {
  // The lowest byte comes first.
  for (int i = 0; i < 4; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

uint32_t GetU32(std::span<const uint8_t> bytes) {
  return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
         uint32_t{bytes[3]} << 24;
}

}  // namespace

std::string TransferPacket(std::span<const uint8_t> file, uint32_t index) {
  // The offset is clamped, so an index past the end gives a header with no payload; e.g. a
  // 2500-byte file has 3 packets, and index 2 carries bytes 2400 to 2499.
  const size_t offset = std::min(file.size(), size_t{index} * kPacketPayloadBytes);
  const size_t length = std::min(kPacketPayloadBytes, file.size() - offset);
  std::string packet;
  packet.reserve(kPacketHeaderBytes + length);
  PutU32(packet, PacketCount(file.size()));
  PutU32(packet, index);
  packet.append(reinterpret_cast<const char*>(file.data() + offset), length);
  return packet;
}

std::optional<PacketHeader> ReadPacketHeader(std::span<const uint8_t> datagram) {
  if (datagram.size() < kPacketHeaderBytes) return std::nullopt;
  // The total comes first, then the index.
  return PacketHeader{GetU32(datagram.first(4)), GetU32(datagram.subspan(4, 4))};
}

}  // namespace rivo
