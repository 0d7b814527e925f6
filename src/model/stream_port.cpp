/*
 * Derives the multicast ports and addresses of an input's streams from the last two octets of its
 * address and from its channel, so a port is computed rather than stored. StreamPort is the single
 * formula. PlannedStreamAddress builds whole addresses around it, and ReplanStreamPorts rewrites
 * only the ports of addresses already set.
 */
#include "model/stream_port.h"

namespace rivo {

uint16_t StreamPort(const InputNode& input, int kind) {
  const int64_t c = input.address.Octet(2);
  const int64_t d = input.address.Octet(3);
  // Example: channel 0 at x.y.3.7, sub stream (kind 1): 30000 + 1024*3 + 4*7 + 1 = 33101. The sum
  // runs in 64 bits, so it cannot overflow before the wrap below.
  int64_t port = input.channel == 0 ? 30000 + 1024 * (c % 10) + 4 * d + kind
                                    : 44996 + 12 * d + 4 * int64_t{input.channel} + kind;
  // Adding 65536 before the second modulo keeps a negative sum within 0 to 65535.
  return static_cast<uint16_t>(((port % 65536) + 65536) % 65536);
}

std::string PlannedStreamAddress(const InputNode& input, int kind) {
  const std::string group = std::to_string(input.address.Octet(2)) + "." +
                            std::to_string(input.address.Octet(3)) + ":" +
                            std::to_string(StreamPort(input, kind));
  return kind == kSnapshotStream ? "224.169." + group : "udp://224.168." + group;
}

void ReplanStreamPorts(InputNode& input) {
  auto replan = [&input](std::string& stream, int kind, bool scheme) {
    std::string_view host = stream;
    if (scheme) host.remove_prefix(6);
    host = host.substr(0, host.find(':'));
    stream = (scheme ? "udp://" : "") + std::string(host) + ":" +
             std::to_string(StreamPort(input, kind));
  };
  if (input.main_stream.compare(0, 6, "udp://") == 0) replan(input.main_stream, kMainStream, true);
  if (input.sub_stream.compare(0, 6, "udp://") == 0) replan(input.sub_stream, kSubStream, true);
  if (!input.snapshot_stream.empty()) replan(input.snapshot_stream, kSnapshotStream, false);
  input.stream_pair = input.main_stream + "," + input.sub_stream;
}

uint16_t CellSnapshotPort(Ipv4 node) {
  return static_cast<uint16_t>((50000 + 256 * (node.Octet(2) % 10) + node.Octet(3)) % 65536);
}

}  // namespace rivo
