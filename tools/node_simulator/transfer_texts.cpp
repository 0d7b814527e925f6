/*
 * Builds and parses the transfer wire format: packets with an 8-byte little-endian header, and the
 * brace-and-semicolon command texts for uploads, acknowledgements and downloads. Each parser
 * returns nothing for any text it cannot read completely, so callers treat a malformed command as
 * absent.
 */
#include "transfer_texts.h"

#include <charconv>

#include "node_line.h"

namespace rivo::sim {
namespace {

// Keeps empty fields and always returns at least one part: "a;;b" gives "a", "", "b", and an empty
// text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// The fields of "{Name;a;b;...}" when the text is a `name` command.
std::optional<std::vector<std::string_view>> CommandFields(std::string_view text,
                                                           std::string_view name) {
  // Example: "{UploadFile;0;x}" gives "UploadFile", "0", "x"; the first field must match `name`
  // exactly, including case.
  if (!text.starts_with("{") || !text.ends_with("}")) return std::nullopt;
  std::vector<std::string_view> fields = Split(text.substr(1, text.size() - 2), ';');
  if (fields.front() != name) return std::nullopt;
  return fields;
}

// Little-endian: the bytes 03 00 00 00 read as 3.
uint32_t ReadU32(std::span<const uint8_t> bytes) {
  return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
         uint32_t{bytes[3]} << 24;
}

// Writes the low byte first, mirroring ReadU32.
void AppendU32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out += static_cast<char>(value >> shift & 0xFF);
}

}  // namespace

std::optional<PacketHeader> ReadPacketHeader(std::span<const uint8_t> datagram) {
  if (datagram.size() < kPacketHeader || datagram.size() > kPacketHeader + kPacketPayload)
    return std::nullopt;
  return PacketHeader{ReadU32(datagram.subspan(0, 4)), ReadU32(datagram.subspan(4, 4))};
}

std::string MakePacket(uint32_t total, uint32_t index, std::string_view payload) {
  std::string packet;
  packet.reserve(kPacketHeader + payload.size());
  AppendU32(packet, total);
  AppendU32(packet, index);
  packet += payload;
  return packet;
}

// Rounds up: 0 bytes give 0 packets, 1200 bytes give 1, and 1201 bytes give 2.
uint32_t PacketCount(size_t file_size) {
  return static_cast<uint32_t>((file_size + kPacketPayload - 1) / kPacketPayload);
}

std::optional<UploadRequest> ParseUploadRequest(std::string_view text) {
  auto fields = CommandFields(text, "UploadFile");
  if (!fields || fields->size() < 5) return std::nullopt;
  // Field 4 is the acknowledgement address; its port after the comma is optional and defaults to
  // 5006, and field 3 is never read.
  std::vector<std::string_view> reply = Split((*fields)[4], ',');
  std::optional<Ipv4> to = ParseDottedAddress(reply[0]);
  std::optional<uint16_t> port = reply.size() > 1 ? ParseNumber<uint16_t>(reply[1]) : 5006;
  if (!to || !port || *port == 0) return std::nullopt;
  return UploadRequest{std::string((*fields)[2]), *to, *port};
}

std::string UploadAck(std::string_view name, bool stored) {
  return "{UploadFile;0;" + std::string(name) + (stored ? ";0}" : ";1}");
}

std::optional<DownloadRequest> ParseDownloadRequest(std::string_view text) {
  auto fields = CommandFields(text, "DownloadFile");
  if (!fields || fields->size() < 4) return std::nullopt;
  std::vector<std::string_view> target = Split((*fields)[3], ',');
  std::optional<Ipv4> to = ParseDottedAddress(target[0]);
  std::optional<uint16_t> port =
      target.size() > 1 ? ParseNumber<uint16_t>(target[1]) : std::nullopt;
  if (!to || !port || *port == 0) return std::nullopt;
  // Any fifth field marks a resend; indexes that fail to parse are skipped, so a list of only bad
  // indexes gives a resend with no indexes.
  DownloadRequest request{std::string((*fields)[2]), *to, *port, fields->size() > 4, {}};
  if (request.resend) {
    for (std::string_view index : Split((*fields)[4], ',')) {
      if (auto number = ParseNumber<uint32_t>(index)) request.indices.push_back(*number);
    }
  }
  return request;
}

}  // namespace rivo::sim
