#include "model/stream_port.h"

namespace rivo {

uint16_t StreamPort(const InputNode& input, int kind) {
  const int64_t c = input.address.Octet(2);
  const int64_t d = input.address.Octet(3);
  int64_t port = input.channel == 0 ? 30000 + 1024 * (c % 10) + 4 * d + kind
                                    : 44996 + 12 * d + 4 * int64_t{input.channel} + kind;
  return static_cast<uint16_t>(((port % 65536) + 65536) % 65536);
}

std::string PlannedStreamAddress(const InputNode& input, int kind) {
  const std::string group = std::to_string(input.address.Octet(2)) + "." +
                            std::to_string(input.address.Octet(3)) + ":" +
                            std::to_string(StreamPort(input, kind));
  return kind == kSnapshotStream ? "224.169." + group : "udp://224.168." + group;
}

uint16_t CellSnapshotPort(Ipv4 node) {
  return static_cast<uint16_t>((50000 + 256 * (node.Octet(2) % 10) + node.Octet(3)) % 65536);
}

}  // namespace rivo
